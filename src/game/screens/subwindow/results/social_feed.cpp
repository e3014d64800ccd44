// The secretary looks the programme in production up on the social network, and posts pop up around her.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/desk_scene.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/results/family.h"
#include "game/screens/subwindow/results/report_card.h"

namespace quendrast::windows {
namespace {

// The phases run in this order. A press ends the intro, time or a press ends the posts, and the
// verdict stays until it is closed.
constexpr int PHASE_INTRO = 0;
constexpr int PHASE_POSTS = 1;
constexpr int PHASE_VERDICT = 2;

constexpr int POST_TEXT = 0;  // a FUKIDASHI_*
constexpr int POST_TIME = 1;
constexpr int POST_X = 2;  // from the secretary
constexpr int POST_Y = 3;

constexpr int READING_FRAMES = 20;

// Names the form's general fields for this window and, like any reference, writes through to them.
// The expectation has to be set before Init runs, as it decides the number of posts.
struct Feed {
    SubForm& form;
    int Expectation() const { return form.value1_; }
    int PairingRank() const { return form.value2_; }
    int& Phase() const { return form.mode_; }
    int& PostsTime() const { return form.frame2_; }
    int& VerdictTime() const { return form.frame3_; }
    Array<Array<int>>& Posts() const { return form.qlist1_; }
    // Needs at least one post. RollPostCount never gives fewer than 2.
    int LastPostTime() const { return Posts()[Posts().Size() - 1][POST_TIME]; }
};

int RollPostCount(int expectation) {
    // The ranges don't overlap, so the crowd shows the expectation: 2 to 4 posts, 8 to 11, or 16
    // to 20. An expectation outside the three levels gets exactly 16.
    if (expectation == Bangumi::KITAI_SMALL) return 2 + AppData::SRandom(3);
    if (expectation == Bangumi::KITAI_MIDDLE) return 8 + AppData::SRandom(4);
    return expectation == Bangumi::KITAI_BIG ? 16 + AppData::SRandom(5) : 16;
}

// The posts go round the four corners, ever faster and ever closer in.
void Init(SubForm& form) {
    // Each corner is followed by the one diagonally opposite or by one on the other side, so
    // neighbours in time don't pile up.
    constexpr FixedArray<Point, 4> CORNERS{{{-1, -1}, {1, 1}, {-1, 1}, {1, -1}}};
    const Feed feed{form};
    const int count = RollPostCount(feed.Expectation());
    feed.Posts().Clear();
    int time = 0;
    for (int i = 0; i < count; i++) {
        const Point corner = CORNERS[i % CORNERS.Size()];
        const int text = SNS_FUKIDASHI[AppData::SRandom(SNS_FUKIDASHI.Size())];
        // Rounded down to steps of 5, from 20 to 55: a roll of 47 becomes 45.
        const int across = (20 + AppData::SRandom(40)) / 5 * 5;
        // Each round of four corners brings the posts 6 to 9 pixels closer in height. Post 9 is in
        // round 2 and lies 18 to 24 away. The largest crowd, 20 posts, ends in round 4, where 36 -
        // 4 * 9 is 0, so no post crosses to the other side of the centre. More posts or a larger
        // step would break that.
        const int along = 36 - i / CORNERS.Size() * (6 + AppData::SRandom(4));
        // The gap between posts shrinks from 8 frames towards 2. As the gaps are added up, the
        // list is sorted by time, which DrawPosts and LastPostTime rely on.
        time += Graph::Easing(8, 2, count, i, -50);
        feed.Posts().Add({text, time, corner.X * across, corner.Y * along});
    }
}

void Update(SubForm& form) {
    const Feed feed{form};
    const int readTime = feed.LastPostTime() + READING_FRAMES;
    AnimateNextArrow();
    // The clock of the posts runs only in their own phase, as the second test is skipped in the
    // others. Once they have been up for READING_FRAMES, the verdict follows without a press.
    if (feed.Phase() == PHASE_POSTS && Advance(feed.PostsTime()) > readTime) feed.Phase() = PHASE_VERDICT;
    if (feed.Phase() == PHASE_VERDICT) Advance(feed.VerdictTime());
    if (!SelectPressed()) return;

    if (feed.Phase() == PHASE_INTRO) {
        feed.Phase() = PHASE_POSTS;
    } else if (feed.Phase() == PHASE_POSTS) {
        feed.Phase() = PHASE_VERDICT;
        // DrawPosts goes by this clock in the verdict as well, so skipping ahead has to move it
        // past the last post, or the posts still to come would be missing.
        feed.PostsTime() = readTime;
    } else if (feed.VerdictTime() < UNROLLING_FRAMES) {
        // The first press in the verdict completes the message, and only the next one closes the
        // window.
        feed.VerdictTime() = UNROLLING_FRAMES;
    } else {
        form.Pop();
    }
}

String GetVerdict(Feed feed) {
    // Comes before the expectation, so an odd pairing gets its own message however high the hopes
    // are.
    if (feed.PairingRank() <= Bangumi::BONUSRANK_FOOL) {
        return u"ジャンルとテーマの意外な\n組合せがSNSで話題になっています！\n番組の品質を高めましょう！";
    }
    switch (feed.Expectation()) {
        case Bangumi::KITAI_BIG:
            return u"ジャンルとテーマの組合せが良く\n期待の声が高まっています！\n視聴率が楽しみです！";
        case Bangumi::KITAI_MIDDLE:
            return u"ジャンルとテーマの組合せが良く\nSNSで話題になっています！\n視聴率に期待が持てそうです！";
        case Bangumi::KITAI_SMALL: return u"期待の声をわずかに\n見つけることができました！\n番組の品質を高めましょう！";
        default: return {};
    }
}

void DrawSecretary(Graphics& g, Feed feed, int x, int y) {
    constexpr int SCALE = 400;
    constexpr int COMPUTER_HEIGHT = 36;  // its origin is at its top
    const auto drawComputer = [&](int layer) {
        GUtil::DrawSebLayerScale2(g, x - 20, y - COMPUTER_HEIGHT, GameSprite(RESGAME_PC), DIR_DOWN, layer, SCALE);
    };
    // The hands move only while posts come in, changing pose with the clock of the posts.
    const bool types = feed.Phase() == PHASE_POSTS && !Blinks(feed.PostsTime(), 2);
    const int face = feed.Phase() == PHASE_VERDICT ? GOBJPFLAG_EYE_SMILE | GOBJPFLAG_MOUTH_OPEN : 0;
    // The order puts the secretary between the two layers of the computer, behind its front and
    // before its back.
    drawComputer(PC_BACK_LAYER);
    Game().characters_[CHARA_HISYO]->Draw(g, x, y, RESBODY_SIT_D, types ? SIT_OPERATE2 : SIT_OPERATE1, -1, -1, SCALE,
                                          face);
    drawComputer(PC_FRONT_LAYER);
}

void DrawPosts(Graphics& g, Feed feed, const Window& window, Point center) {
    const FontScope small(g, 10);
    for (const Array<int>& post : feed.Posts()) {
        // The posts are in order of time, so the first one still to come ends the loop.
        if (post[POST_TIME] > feed.PostsTime()) break;
        const String& text = FUKIDASHITEXT[post[POST_TEXT]];
        const bool onLeft = post[POST_X] < 0;
        const int width = g.StringWidth(text) + 16;
        // The offset marks the side nearer the secretary, so a post on the left extends further
        // left by its width. At -40 with a width of 70 it covers -110 to -40 from the centre. The
        // clamp then keeps long posts inside the window.
        const int x = Util::Clamp(center.X + post[POST_X] - (onLeft ? width : 0), window.left, window.right - width);
        const int y = center.Y + post[POST_Y];
        Game().DrawFukidashiSNS(g, x, y - 12, width, 24, onLeft);
        DrawLabel(g, text, x + width / 2, y - 1, BLACK, CENTER_MIDDLE);
    }
}

void Draw(SubForm& form, Graphics& g) {
    const Feed feed{form};
    WashScreen(g, BLACK);
    const Window window =
        DrawStandardWindow(g, form, {.width = 230, .height = 174, .top = 87, .bottom = 9, .flag = WNDFLAG_HIDE});
    const Edges& box = window.box;
    const Rect stage = GetStageAbove(box);
    const Rect page = GUtil::ContractRect(box.ToRect(), 4);
    // She is drawn before the box, as her base is 4 pixels below the box's top edge and the fill
    // has to cover it.
    DrawSecretary(g, feed, stage.GetCenter().X, stage.GetBottom() + 6);
    GUtil::FillRect3(g, box.left, box.top, box.width, box.height, Rgb(8, 82, 15), Rgb(53, 183, 65), WHITE);
    if (feed.Phase() != PHASE_INTRO) DrawPosts(g, feed, window, stage.GetCenter());
    if (feed.Phase() != PHASE_POSTS) {
        const int cry = feed.Phase() == PHASE_INTRO ? FUKIDASHI_WAKUWAKU : FUKIDASHI_YATTA;
        Game().DrawFukidashiText(g, stage.GetCenter().X, stage.GetBottom() - 70, FUKIDASHITEXT[cry], DARK_BLUE, 1.5f);
    }

    if (feed.Phase() == PHASE_VERDICT) {
        DrawUnrolling(g, GetVerdict(feed), page, feed.VerdictTime());
    } else {
        DrawParagraph(g, u"制作中の番組をSNSで\nエゴサーチしたところ…", page, BLACK, 4);
    }
    // While posts are still appearing there is no arrow, though a press already skips them. It
    // returns for the reading pause after the last one.
    const bool waits = feed.Phase() != PHASE_POSTS || feed.PostsTime() > feed.LastPostTime();
    if (waits) DrawNextArrow(g, page.GetRight() - 4, page.GetBottom());
    TapAnywhereElse();
}

}  // namespace

WindowType SocialFeedWindow() {
    return {.type = SubForm::TYPE_SNS, .init = Init, .update = Update, .draw = Draw, .backKey = BackSelects};
}

}  // namespace quendrast::windows
