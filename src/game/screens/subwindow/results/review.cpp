// The magazine's review of a finished programme: four scores roll and settle one after another, then the total rises.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/results/family.h"

namespace quendrast::windows {
namespace {

constexpr int ROLL_MAX = 10;
constexpr int FULL_MARKS = 25;
constexpr int PONDERING_FRAMES = 20;

// Frames since the last score settled.
constexpr int LABELS_FRAME = 10;
constexpr int TOTAL_FRAME = 20;
// The total moves a pixel a frame, so this is TOTAL_FRAME plus TOTAL_DROP, 20 + 17. Changing one
// of the three means adjusting the others.
constexpr int TOTAL_UP_FRAME = 37;
constexpr int STAMP_FRAME = 41;
constexpr int STAMPED_FRAME = 45;
constexpr int READY_FRAME = 50;
constexpr int HALL_OF_FAME_READY_FRAME = 60;

// Gives names to the general fields of the form that this window uses. It holds only a reference,
// so a copy is cheap, and a change made through a const or copied Review still reaches the form.
struct Review {
    SubForm& form;
    const Bangumi& Programme() const { return *form.bangumi_; }
    Array<int>& RollsLeft() const { return form.list1_; }
    Array<int>& RollingDigits() const { return form.list2_; }
    int& Settled() const { return form.frame2_; }
    bool IsHallOfFame() const { return Programme().GetDendouIriIcon() != -1; }
    int GetEndFrame() const { return IsHallOfFame() ? HALL_OF_FAME_READY_FRAME : READY_FRAME; }
};

void Init(SubForm& form) {
    const Review review{form};
    // Has to come first, as the number of scores decides how many rolls are set up below.
    form.bangumi_->MakeCorssReview();
    review.RollsLeft().Clear();
    review.RollingDigits().Clear();
    for (int i = 0; i < review.Programme().CrossTen.Size(); i++) {
        // Each reviewer rolls 20 frames longer than the one before: 60, 80, 100, 120. This
        // staggers the settling.
        review.RollsLeft().Add(60 + 20 * i);
        review.RollingDigits().Add(AppData::SRandom(ROLL_MAX + 1));
    }
}

// The reviewers take turns to change their digit. False once none of them is rolling.
bool Roll(Review review) {
    bool rolling = false;
    for (int i = 0; i < review.RollsLeft().Size(); i++) {
        int& left = review.RollsLeft()[i];
        if (left == 0) continue;
        rolling = true;
        // Every reviewer has one frame in four. The starting counts are all multiples of 4, so the
        // remainders stay in step and no two digits change in the same frame. Reviewer 1, starting
        // from 80, changes at 77, 73 and so on. A fifth reviewer would never match. At 0 the real
        // score takes over, so no digit is needed.
        if (--left == 0 || left % 4 != i) continue;
        int& digit = review.RollingDigits()[i];
        const int next = AppData::SRandom(ROLL_MAX) + 1;
        // A repeated digit would look like a missed turn, so it goes up by one: a second 7 becomes
        // 8. Only a second 10 stays as it is.
        digit = next != digit ? next : std::min(digit + 1, ROLL_MAX);
    }
    return rolling;
}

void Update(SubForm& form) {
    const Review review{form};
    int& settled = review.Settled();
    const bool rolling = Roll(review);
    // Roll still reports true in the frame in which the last score settles, so this clock starts
    // one frame later.
    if (!rolling) Advance(settled);
    if (settled >= review.GetEndFrame()) AnimateNextArrow();
    if (!SelectPressed()) return;

    // Presses work through the show in steps: the first settles all the scores, the next brings
    // the total to rest, another skips to the end, and then one closes the window. Waiting has the
    // same effect as all but the last.
    if (settled >= READY_FRAME) {
        if (review.IsHallOfFame()) RunOnce(EventData::ID_HAZIMETE_DENDOUIRI);
        form.Pop();
    } else if (rolling) {
        review.RollsLeft().Fill(0);
    } else {
        // At frame 12 this jumps to 37, where the total is at rest. At frame 40 it goes on to the
        // end frame, 50 or, for the hall of fame, 60.
        settled = settled < TOTAL_UP_FRAME ? TOTAL_UP_FRAME : review.GetEndFrame();
    }
}

// The page's red band ends on the window's top row + 4, and the strip under it, that holds the title and the total,
// on row + 23. The total drops into the strip from above, unseen until it is clear of the band, and comes to rest two
// rows under it.
constexpr int BAND_BOTTOM = 4;
constexpr int TOTAL_BOTTOM = 23;
constexpr int TOTAL_DROP = 17;
constexpr int LABELS_BOTTOM = TOTAL_BOTTOM - 3;

void DrawTotal(Graphics& g, Review review, const Window& window) {
    constexpr int RIGHT_BOTTOM = RIGHT | Graphics::ANCHOR_BOTTOM;
    const int time = review.Settled();
    if (time < LABELS_FRAME) return;

    const FontScope small(g, 10);
    DrawLabel(g, u"合計", window.left + 167, window.top + LABELS_BOTTOM, BLACK, RIGHT_BOTTOM);
    DrawLabel(g, u"点", window.right - 18, window.top + LABELS_BOTTOM, BLACK, LEFT | Graphics::ANCHOR_BOTTOM);
    if (review.IsHallOfFame() && time >= STAMP_FRAME) {
        // Stands 4 pixels left of the 合計 label, whose width is measured in the small type set
        // above. It first appears 2 pixels higher and drops into place at STAMPED_FRAME.
        UifSprite(RESUIF_DENDOU0)
            ->DrawAnchor(g, window.left + 163 - g.StringWidth(u"合計"), window.top + (time < STAMPED_FRAME ? 20 : 22),
                         review.Programme().GetDendouIriIcon(), RIGHT_BOTTOM);
    }
    if (time < TOTAL_FRAME) return;
    const ImageClipScope slot(g, window.left, window.top + TOTAL_BOTTOM - TOTAL_DROP, window.width, TOTAL_DROP);
    // The bottom of the digits moves from row 6 to row 23. At frame 20 it is 23 - 17 = 6, the top
    // of the clip, so nothing shows yet; at frame 30 it is 16, and from frame 37 on it stays at
    // 23.
    const int bottom = window.top + TOTAL_BOTTOM - std::clamp(TOTAL_UP_FRAME - time, 0, TOTAL_DROP);
    DrawDigits(g, RESNUM_NUM10, review.Programme().crossTenTotal_, window.right - 20, bottom, RIGHT_BOTTOM);
}

void DrawReviewer(Graphics& g, Review review, const Rect& panel, int index, const Character& reviewer) {
    const int rollsLeft = review.RollsLeft()[index];
    const int score = rollsLeft != 0 ? review.RollingDigits()[index] : review.Programme().CrossTen[index];
    const Rect scoreBox{panel.GetRight() - 29, panel.Y + 1, 28, 30};
    GUtil::FillRect(g, panel, WHITE);
    GUtil::FillRect2(g, scoreBox, Rgb(249, 219, 115), Rgb(255, 251, 181));
    // A rolling digit stops at ROLL_MAX, so only a settled score can get the sheet for full marks.
    DrawDigits(g, score == FULL_MARKS ? RESNUM_NUM20 : RESNUM_NUM38, score, scoreBox.GetCenter().X,
               scoreBox.GetCenter().Y, CENTER_MIDDLE);
    EventSprite(RESEVENT_CROSS_REVIEW_CHARA_BACK)->Draw(g, panel.X + 5, panel.Y + 4, 0);
    DrawPortrait(g, reviewer.id_, panel.X + 18, panel.Y + 24);
    // The verdict stays blank until the last 20 frames of the roll, which show the pondering; the
    // text itself waits for the score.
    if (rollsLeft > PONDERING_FRAMES) return;

    const FontScope small(g, 10);
    const Rect verdict{panel.X + 38, panel.Y + 2, 120, 28};
    // A full stop or a closing bracket may hang into the white before the score.
    DrawParagraph(g, rollsLeft == 0 ? review.Programme().CrossText[index] : u"う～ん", verdict, BLACK, 4, LEFT_MIDDLE,
                  scoreBox.X - verdict.GetRight());
}

void Draw(SubForm& form, Graphics& g) {
    const Review review{form};
    const Window window = form.DrawCrossReview(g, SubForm::WND_L_WIDTH, SubForm::WND_L_HEIGHT, u"雑誌レビュー", 7, 31,
                                               6, -1, WNDFLAG_BOX, form.page_, form.pagesNum_);
    // The title gives up 30 pixels from the frame in which the stamp appears beside it.
    const int titleWidth = review.IsHallOfFame() && review.Settled() >= STAMP_FRAME ? 90 : 120;
    DrawLabelIn(g, review.Programme().name_, window.left + 5, window.top + 12, titleWidth, DARK_BLUE, CENTER_MIDDLE);
    DrawTotal(g, review, window);

    // Matched to the scores by index, so the list has to hold at least as many reviewers as there
    // are scores.
    const Vector<Ptr<Character>> reviewers = Character::GetKankyakuList();
    for (int i = 0; i < review.RollsLeft().Size(); i++) {
        DrawReviewer(g, review, {window.left + 9, window.top + 26 + 33 * i, 206, 32}, i, *reviewers[i]);
    }
    if (review.IsHallOfFame()) {
        // The effect's clock reads 0 in the frame in which the total comes to rest, and is
        // negative before that.
        DrawOnce(g, UifSprite(RESUIF_DENDOU_EFFECT), window.right - 39, window.top + 13,
                 review.Settled() - TOTAL_UP_FRAME);
    }
    TapAnywhereElse();
    if (review.Settled() >= review.GetEndFrame()) DrawNextArrow(g, window.right - 6, window.bottom - 4);
}

}  // namespace

WindowType ReviewWindow() {
    return {.type = SubForm::TYPE_CROSS_REVIEW, .init = Init, .update = Update, .draw = Draw, .backKey = BackSelects};
}

}  // namespace quendrast::windows
