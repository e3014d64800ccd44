// The verdict on how well the programme's theme goes with its genre, or with its set. value1_ is the rank.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/results/family.h"
#include "game/screens/subwindow/results/report_card.h"

namespace quendrast::windows {
namespace {

// The two things slide in, meet with a bump, and the verdict pops out of them.
constexpr int FIRST_FRAME = 10;
constexpr int SECOND_FRAME = 20;
constexpr int CROSS_FRAME = 40;
constexpr int BUMP_FRAME = 60;
constexpr int BUMP_SOUND_FRAME = 64;
constexpr int WORD_FRAME = 66;
constexpr int JINGLE_FRAME = 70;
constexpr int REACTION_FRAME = 80;
constexpr int READY_FRAME = 120;

constexpr int STAGE_EDGE = Rgb(64, 113, 61);
// From the stage's bottom to the first name's middle. Over the meeting room the genre stands on the whiteboard, just
// clear of its frame and tray; the set's name stands over the set.
constexpr int GENRE_RISE = 41;
constexpr int SET_RISE = 36;
// How far in from each side of the stage an onlooker's balloon reaches, for cries up to four full-width characters.
constexpr int BALLOON_SPACE = 44;
constexpr int NO_JINGLE = -1;
constexpr int NO_STAMP = -1;

struct Rating {
    int fontSize;
    int color;
    int stamp;
    int jingle;
    // How the secretary and the president take it.
    int pose;
    const char16_t* cry;
    int cryColor;
    const char16_t* message;
};

constexpr FixedArray<Rating, 6> PAIRING_RATINGS{{
    {22, Rgb(106, 108, 118), 2, RESSOUND_JINGLE_KANASHIMI, RESBODY_SAD, u"ｼｮﾝﾎﾞﾘ", RED,
     u"組合せが悪いですね…\n人気が出るか心配です"},
    {22, Rgb(124, 56, 182), 2, RESSOUND_JINGLE_KANASHIMI, RESBODY_SAD, u"う～ん", RED,
     u"ｲﾏｲﾁな組合せですが…\n制作で挽回しましょう"},
    {26, Rgb(2, 173, 10), 1, NO_JINGLE, RESBODY_FRONT, u"頑張ろう", BLACK, u"制作が開始されました\n完成が楽しみですね"},
    {30, Rgb(255, 138, 12), 0, RESSOUND_JINGLE_YOROKOBI, RESBODY_HAPPY, u"ナイス！", DARK_BLUE,
     u"良い企画ですね\nそれでは制作を進めましょう"},
    {34, Rgb(255, 83, 204), 0, RESSOUND_JINGLE_YOROKOBI, RESBODY_HAPPY, u"イエイ♪", DARK_BLUE,
     u"傑作の予感がします！\n番組の完成が楽しみです"},
    {30, Rgb(20, 113, 254), 3, NO_JINGLE, RESBODY_FRONT, u"ワクワク", BLACK,
     u"実に独創的ですね\nただの色物番組にならなければ\n良いのですが…"},
}};

constexpr FixedArray<Rating, 2> SET_RATINGS{{
    {26, Rgb(2, 173, 10), NO_STAMP, NO_JINGLE, RESBODY_FRONT, u"う～ん", BLACK,
     u"スタジオセットとテーマの\n組合せが微妙ですね…\n撮影で挽回しましょう"},
    {34, Rgb(255, 83, 204), NO_STAMP, RESSOUND_JINGLE_YOROKOBI, RESBODY_HAPPY, u"イエイ♪", DARK_BLUE,
     u"テーマを活かせる\nスタジオセットが完成しました！\n撮影が楽しみです"},
}};

bool JudgesSet(const SubForm& form) { return form.type_ == SubForm::TYPE_SET_THEME_RESULT; }

// A set that clashes with the theme gets the same lukewarm report as one that merely does not help.
const Rating& GetRating(const SubForm& form) {
    return JudgesSet(form) ? SET_RATINGS[std::max(form.value1_, 0)] : PAIRING_RATINGS[form.value1_];
}

String GetWord(const SubForm& form) {
    return JudgesSet(form) ? form.setdata_->GetThemeBonusName(form.theme_->id_) : Bangumi::BONUS_NAMES[form.value1_];
}

void Update(SubForm& form) {
    const int before = form.frame_;
    const bool acknowledged = RunAnnouncement(form, READY_FRAME, EarlySelect::Skips);
    if (form.frame_ == BUMP_SOUND_FRAME) Game().PlaySe(RESSOUND_SE01);
    if (before < JINGLE_FRAME && form.frame_ >= JINGLE_FRAME) form.jingle_ = GetRating(form).jingle;
    if (!acknowledged) return;

    if (!JudgesSet(form) && form.value1_ == Bangumi::BONUSRANK_DOKUSOUTEKI) {
        RunOnce(EventData::ID_HAZIMETE_DOKUSOUTEKI_KUMIAWASE, Arguments(form.genru_->called_, form.theme_->called_));
    }
    form.Pop();
}

// ---- Drawing ----

struct [[nodiscard]] FadeIn : AlphaScope {
    FadeIn(Graphics& g, int length, int time) : AlphaScope(g, Graph::Easing(0, 255, length, time, 50), time < length) {}
};

void DrawBackdrop(Graphics& g, const SubForm& form, const Rect& stage) {
    if (JudgesSet(form)) {
        GUtil::DrawGradationBox(g, stage.X, stage.Y, stage.Width, stage.Height, STAGE_EDGE, WHITE, GUtil::COLOR_AQUA);
    } else {
        GUtil::FillRect(g, stage, STAGE_EDGE);
    }
    const ClipTo inside(g, GUtil::ContractRect(stage, 1));
    if (JudgesSet(form)) {
        form.setdata_->Draw(g, stage.X - 4, stage.Y, stage.Width, stage.Height, 52, 24);
    } else {
        EventSprite(RESEVENT_BG3)->DrawAnchor(g, stage.GetCenter().X, stage.GetCenter().Y, 0, CENTER_MIDDLE);
    }
}

// An icon and a name that slide to the centre from one `side` of it, -1 or 1. A name wider than `room` is drawn
// smaller.
void DrawSlidingName(Graphics& g, int icon, const String& name, Point center, int side, int time, float room) {
    constexpr int SMALL_ICON = 1;
    constexpr int LENGTH = 20;
    if (time <= 0) return;
    const int iconWidth = WidthOf(ComSprite(icon), SMALL_ICON) + 2;
    const float nameRoom = room - iconWidth;
    const int half = ToInt((iconWidth + g.TextWidth(name, nameRoom)) / 2);
    const int x = center.X - half + Graph::Easing(side * half, 0, LENGTH, time, 50);
    const FadeIn fade(g, LENGTH, time);
    DrawIcon(g, icon, x, center.Y, SMALL_ICON);
    g.SetColor(BLACK);
    g.DrawTextBold(name, x + iconWidth, center.Y, nameRoom, WHITE, LEFT_MIDDLE);
}

void DrawMeeting(Graphics& g, const SubForm& form, const Rect& stage) {
    constexpr FixedArray BUMP{0, 1, 2, 2, -2, -2};
    const int time = form.frame_;
    const int apart = BUMP.HasIndex(time - BUMP_FRAME) ? BUMP[time - BUMP_FRAME] : 0;
    const int x = stage.GetCenter().X;
    const int bottom = stage.GetBottom();
    // The first name stands between the onlookers' balloons.
    const int rise = JudgesSet(form) ? SET_RISE : GENRE_RISE;
    DrawSlidingName(g, JudgesSet(form) ? RESCOM_ICON_SET : RESCOM_ICON_GENRU,
                    JudgesSet(form) ? form.setdata_->name_ : form.genru_->name_, {x, bottom - rise - apart}, 1,
                    time - FIRST_FRAME, stage.Width - 2 * BALLOON_SPACE);
    DrawSlidingName(g, RESCOM_ICON_THEME, form.theme_->name_, {x, bottom - 10 + apart}, -1, time - SECOND_FRAME,
                    stage.Width);
    if (time <= CROSS_FRAME) return;
    const FadeIn fade(g, 10, time - CROSS_FRAME);
    NumSprite(RESNUM_NUM33)->DrawAnchor(g, x, bottom - 22, GUtil::NUM_FRAME_MUL, CENTER_MIDDLE);
}

void DrawWord(Graphics& g, const SubForm& form, const Rect& stage, int time) {
    const Rating& rating = GetRating(form);
    const int x = stage.GetCenter().X;
    {
        const FontScope large(g, Speaks(Languages::English) ? rating.fontSize * 2 / 3 : rating.fontSize);
        const FadeIn fade(g, 20, time);
        DrawHeadline(g, GetWord(form), x, stage.Y + 18 - GUtil::GetYamanariH(time, 10, 10, 0), rating.color, WHITE,
                     Rgb(180, 190, 196), CENTER_MIDDLE);
    }
    DrawOnce(g, ComSprite(RESCOM_FIREWORKS), x, stage.Y + 20, time);
}

void DrawOnlookers(Graphics& g, const Rating& rating, const Rect& stage, int time) {
    const bool reacts = time > 0;
    const int pose = reacts ? rating.pose : RESBODY_FRONT;
    const int frame = reacts ? Game().GetBodyFrame(pose, time) : 0;
    const int feet = stage.GetBottom() - 1;
    Game().DrawHuman(g, stage.X + 22, feet, pose, frame, CHARA_HISYO);
    Game().DrawHuman(g, stage.GetRight() - 22, feet, pose, frame, CHARA_SYATYOU);
    for (const int x : {stage.X + 22, stage.GetRight() - 24}) {
        Game().DrawFukidashiText(g, x, feet - 32, reacts ? rating.cry : u"ﾄﾞｷﾄﾞｷ", reacts ? rating.cryColor : BLACK, 1);
    }
}

void Draw(SubForm& form, Graphics& g) {
    const Rating& rating = GetRating(form);
    const int time = form.frame_;
    const Window window =
        DrawStandardWindow(g, form, {.title = u"報告", .width = 200, .height = 174, .top = 87, .bottom = 9});
    const Rect stage = GetStageAbove(window.box);
    DrawBackdrop(g, form, stage);
    if (rating.stamp != NO_STAMP && time >= REACTION_FRAME) {
        EventSprite(RESEVENT_KUMIAWASE_WAKU)
            ->DrawAnchor(g, stage.GetCenter().X, stage.Y + 18, rating.stamp, CENTER_MIDDLE);
    }
    // The names go over the onlookers' balloons, which a long set name reaches.
    DrawOnlookers(g, rating, stage, time - REACTION_FRAME);
    DrawMeeting(g, form, stage);
    if (time >= WORD_FRAME) DrawWord(g, form, stage, time - WORD_FRAME);

    const Rect page = GUtil::ContractRect(window.box.ToRect(), 4);
    if (time > REACTION_FRAME) DrawUnrolling(g, rating.message, page, time - REACTION_FRAME);
    if (time >= READY_FRAME) DrawNextArrow(g, page.GetRight() - 4, page.GetBottom());
    TapAnywhereElse();
}

WindowType MakeRow(int type) { return {.type = type, .update = Update, .draw = Draw, .backKey = BackSelects}; }

}  // namespace

WindowType PairingVerdictWindow() { return MakeRow(SubForm::TYPE_GENRU_THEME_RESULT); }

WindowType SetVerdictWindow() { return MakeRow(SubForm::TYPE_SET_THEME_RESULT); }

}  // namespace quendrast::windows
