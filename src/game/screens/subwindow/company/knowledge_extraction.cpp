// The staff draw knowledge from a programme that has left its slot: the longer it ran, the more of its values teach.

#include "game/screens/subwindow/company/family.h"
#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/desk_scene.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/results/programme_view.h"

namespace quendrast::windows {
namespace {

// The order matters, as modes are compared with < and >=. A run goes from WAITING to DONE one by
// one, or from COUNTING straight to FAILED. FAILED lies above DONE so that AwaitsPlayer covers
// both endings with one test.
enum Mode { WAITING, COUNTING, COUNTED, CONVERTING, CONVERTED, DONE, FAILED = 9 };

constexpr int WORK_FRAMES = 60;
constexpr int PAUSE_FRAMES = 20;
constexpr int LESSONS = ITEM_HENGE_UNLOCK_NUM.Size();
// The last threshold serves as the full length of the gauge, which requires ITEM_HENGE_UNLOCK_NUM
// to be in ascending order. The loop in Count relies on that too.
constexpr int FULL_RUN = ITEM_HENGE_UNLOCK_NUM[LESSONS - 1];

// The form's generic fields, under the names that this window gives them.
struct Extraction {
    // A reference, so an Extraction can be built on the spot with {form} and passed by value,
    // while all that is written through it lands in the form.
    SubForm& form;
    int& Broadcasts() { return form.value1_; }       // counted so far
    int& Unlocked() { return form.value2_; }         // how many lessons
    Array<int>& Sparks() { return form.list1_; }     // by lesson: frames left
    Array<int>& Params() { return form.list2_; }     // by lesson; -1 while it is locked
    Array<int>& Knowledge() { return form.list3_; }  // by staff status
};

int GetSparkFrames() { return ComSprite(RESCOM_FIREWORKS)->GetMaxFrame(); }
// A value of 250 gives 35 and a value of 0 still gives 10. The cap of 500 is reached at 4900.
int GetKnowledge(int paramValue) { return std::min(paramValue / 10 + 10, 500); }

// The programme's strongest values teach first.
int GetLessonParam(const Bangumi& programme, int lesson) {
    // Sorts a copy, so MAIN_PARAMS keeps its order. The sort is stable: for values 30, 80, 80, 10
    // the lessons take the second, third, first and fourth param. Equal values therefore never
    // make two lessons pick the same param, though the sort is repeated for each lesson.
    auto params = Bangumi::MAIN_PARAMS;
    std::ranges::stable_sort(params, std::greater(), [&](int param) { return programme.params_[param]; });
    return params[lesson];
}

void Init(SubForm& form) {
    Extraction work{form};
    work.Sparks() = Array<int>(LESSONS);
    // No param is -1, so DrawLesson can tell a locked param simply by its absence from this list.
    work.Params() = Array<int>(LESSONS, -1);
    work.Knowledge() = Array<int>(Character::STATUS_END);
    work.Broadcasts() = 0;
}

void Count(Extraction work, int speed) {
    SubForm& form = work.form;
    work.Broadcasts() = Graph::Easing(0, form.bangumi_->housouNum_, WORK_FRAMES, form.frame_, 0);
    // A loop and not a single test, because the eased count can pass more than one threshold
    // between two frames, above all at triple speed or with a programme that ran for long.
    while (work.Unlocked() < LESSONS && work.Broadcasts() >= ITEM_HENGE_UNLOCK_NUM[work.Unlocked()]) {
        const int lesson = work.Unlocked()++;
        work.Sparks()[lesson] = GetSparkFrames();
        work.Params()[lesson] = GetLessonParam(*form.bangumi_, lesson);
        Game().PlaySe(RESSOUND_SE01);
    }
    // Stops at zero: with 2 frames left and a speed of 3 the result would be -1, and the sum below
    // could then miss zero or cancel out.
    for (int& left : work.Sparks()) left = std::max(left - speed, 0);
    // Waits for the last firework as well as for the count. Not a single unlocked lesson means
    // that the programme fell short of even the first threshold.
    if (form.frame_ >= WORK_FRAMES && Util::Sum(work.Sparks()) == 0)
        EnterMode(form, work.Unlocked() > 0 ? COUNTED : FAILED);
}

void Convert(Extraction work, int speed) {
    SubForm& form = work.form;
    // Only the unlocked part is read, since the rest holds -1 and would be a bad index. The
    // statuses of locked lessons keep their zero, and go to the next window like that.
    for (const int param : work.Params().Slice(0, work.Unlocked())) {
        const int whole = GetKnowledge(form.bangumi_->params_[param]);
        work.Knowledge()[Character::MAIN_STATUS[param]] = Graph::Easing(0, whole, WORK_FRAMES, form.frame_, 0);
    }
    // The result goes up at frames 5, 15, 25 and so on. Comparing it with the frame before this
    // update finds the step even when speed 3 jumps over it, as from 4 to 7.
    const auto chimes = [](int frame) { return (frame + 5) / 10; };
    if (chimes(form.frame_) != chimes(form.frame_ - speed)) Game().PlaySe(RESSOUND_NYUKIN);
    if (form.frame_ >= WORK_FRAMES) EnterMode(form, CONVERTED);
}

void Acknowledge(Extraction work) {
    SubForm& form = work.form;
    // The same key press means two things: before the count it starts the work, and after it, it
    // closes the window.
    if (form.mode_ == WAITING) return EnterMode(form, COUNTING);
    if (form.mode_ == FAILED) {
        RunOnce(EventData::ID_MAIKAI_BANGUMI_KENSYOU_SHIPPAI);
    } else {
        SubForm& choice = Open(form, SubForm::TYPE_ITEM_HENGE_CHARA);
        choice.list3_ = work.Knowledge();
        choice.bangumi_ = form.bangumi_;
        // DrawChoice dereferences chara_, so a person is set here already and not left to the
        // first update of that window.
        choice.chara_ = Character::GetStaffList().FirstElement();
    }
    form.Pop();
}

bool AwaitsPlayer(const SubForm& form) { return form.mode_ == WAITING || form.mode_ >= DONE; }

SoftKeys GetSoftKeys(const SubForm&) { return SkipSoftKeys(SAVEI_SKIP_ITEM_HENGE); }

void Update(SubForm& form) {
    const int speed = UpdateSkipSwitch(SAVEI_SKIP_ITEM_HENGE) ? 3 : 1;
    // Skipping does not shorten the modes but runs three frames in one update. Count and Convert
    // also get the speed, because the fireworks and the chimes have to keep up with frame_.
    for (int step = 0; step < speed; step++) Advance(form.frame_);
    if (form.mode_ == COUNTING) return Count({form}, speed);
    if (form.mode_ == CONVERTING) return Convert({form}, speed);
    if (AwaitsPlayer(form)) {
        AnimateNextArrow();
        if (SelectPressed()) Acknowledge({form});
    } else if (form.frame_ >= PAUSE_FRAMES) {
        // Only COUNTED and CONVERTED get here. They are short rests that let the player see the
        // result before the next step.
        EnterMode(form, form.mode_ == COUNTED ? CONVERTING : DONE);
    }
}

// Four chevrons, which light up one by one during the mode that they stand for.
void DrawChevrons(Graphics& g, const SubForm& form, int mode, int x, float y) {
    constexpr int CHEVRONS = 4;
    if (form.mode_ < mode) return;
    // Each step lasts 20 frames. The fifth is cut back to four chevrons, so the full row stays for
    // 40 frames before it starts again from one. Once the mode has passed, all four stay lit.
    const int lit = form.mode_ == mode ? std::min(form.frame_ / 20 % 5 + 1, CHEVRONS) : CHEVRONS;
    for (int i = 0; i < lit; i++) EventSprite(RESEVENT_YAZIRUSHI2)->DrawAnchor(g, x + 6 * i, y, 0, LEFT_MIDDLE);
}

// The secretary watches the programme on a television.
void DrawViewing(Graphics& g, const SubForm& form, const Rect& picture) {
    const Bangumi& programme = *form.bangumi_;
    const Rect screen(picture.X + 63, picture.Y + 16, 59, 34);
    EventSprite(RESEVENT_BG3)->Draw(g, picture.X, picture.Y, 0);
    GameSprite(RESGAME_TV)->Draw(g, picture.X + 59, picture.Y + 12, 0);
    DrawRecordedSet(g, programme, screen,
                    programme.GetSetdata()->GetOffSet(screen.Width, screen.Height) + Point(0, 10));

    const Point seat(picture.GetRight() - 28, picture.Y + 47);
    // The pauses between the two working modes count as work too, so she does not stop typing at
    // COUNTED.
    const bool typing = form.mode_ >= COUNTING && form.mode_ <= CONVERTING && !Blinks(form.frame_, 2);
    DeskScene(g, *Game().characters_[CHARA_HISYO], seat.X, seat.Y).DrawAtComputer(typing ? SIT_OPERATE2 : SIT_OPERATE1);
    if (!AwaitsPlayer(form)) return;
    const int words = form.mode_ == WAITING ? FUKIDASHI_GANBARUZO
                      : form.mode_ == DONE  ? FUKIDASHI_KANRYOU
                                            : FUKIDASHI_ACHAA;
    Game().DrawFukidashi(g, seat.X, seat.Y - 33, words, form.frame_);
}

void DrawBroadcasts(Graphics& g, Extraction work, const Rect& picture) {
    const int count = work.Broadcasts();
    const Rect gauge(picture.X + 94, picture.Y + 67, 80, 11);
    // The count is capped for the gauge only, so that a very long run cannot overfill it. The
    // label below still tells the real number.
    GUtil::DrawFillGaugeBar(g, gauge.X, gauge.Y, gauge.Width, gauge.Height, std::int64_t{std::min(count, FULL_RUN)},
                            std::int64_t{FULL_RUN}, WHITE, GUtil::COLOR_AQUA, BLACK);
    for (const int needed : ITEM_HENGE_UNLOCK_NUM) {
        // A key stands for a lesson still to be earned, and goes as soon as its threshold is
        // reached.
        if (count >= needed) continue;
        // The gauge is 80 wide with 78 inside its border. A threshold of half the full run is
        // marked at gauge.X + 38, and the last one at gauge.X + 77, where the 2 pixel mark still
        // ends inside the border.
        const int x = gauge.X - 1 + needed * (gauge.Width - 2) / FULL_RUN;
        g.FillRect(x, gauge.Y + 1, 2, 9, RED);
        DrawScaled(g, ComSprite(RESCOM_KEY), x + 1, gauge.Y - 9, 0, CENTER_BOTTOM, 0.5f);
        GUtil::DrawNumImage(g, RESNUM_NUM31, {}, needed, {}, x + 1, gauge.Y - 5, 0, CENTER_MIDDLE);
    }
    DrawChevrons(g, work.form, COUNTING, picture.X + 66, picture.Y + 72.5f);

    const FontScope small(g, 10);
    DrawOutlinedLabel(g, u"放送回数", picture.X + 42, picture.Y + 61, DARK_BLUE, CENTER_MIDDLE);
    DrawOutlinedLabel(g, Text(u"<0>回", count), picture.X + 42, picture.Y + 73, BLACK, CENTER_MIDDLE);
}

void DrawLesson(Graphics& g, Extraction work, const Rect& row, int param, int chevronX) {
    constexpr FixedArray FILLS{Rgb(255, 255, 166), Rgb(210, 249, 250), Rgb(241, 255, 203), Rgb(255, 193, 218)};
    const SubForm& form = work.form;
    const int status = Character::MAIN_STATUS[param];
    const bool locked = !work.Params().Contains(param);
    const int y = row.GetCenter().Y;
    {
        const RenderModeScope dimmed(g, Graphics::OP_REPL, 192, 255, locked);
        GUtil::FillRect(g, row, FILLS[param]);
        DrawParamIcon(g, param, row.X + 24, y);
        Game().DrawBangumiNum(g, RESNUM_NUM13, form.bangumi_->params_[param], row.X + 76, y, RIGHT_MIDDLE);
        if (!locked) DrawChevrons(g, form, CONVERTING, chevronX, y);
        DrawIcon(g, RESCOM_ICON_STATUS, row.X + 114, y, status);
        DrawLabelIn(g, Character::STATUSNAME[status], row.X + 134, y, 42, BLACK, LEFT_MIDDLE);
        // The number bounces up to 4 pixels in a cycle of 20 frames, only while it grows and only
        // in rows that teach.
        const int hop = !locked && form.mode_ == CONVERTING ? GUtil::GetYamanariH(form.frame_ % 20, 20, 4, 0) : 0;
        DrawDigits(g, RESNUM_NUM7, work.Knowledge()[status], row.GetRight() - 5, y - hop, RIGHT_MIDDLE);
    }
    // Drawn after the dimmed scope has ended, so the key stands out at full strength on the faded
    // row.
    if (locked) DrawIcon(g, RESCOM_KEY, row.X + 4, y);
}

void DrawLessons(Graphics& g, Extraction work, const Rect& box, int chevronX) {
    const Rect inside = GUtil::ContractRect(GUtil::FillRect(g, box, BLACK), 1);
    const Array<Rect> rows = GUtil::SplitRectV(inside, 0, Array<int>(LESSONS, inside.Height / LESSONS));
    // Rows are placed by the param's own number, not by its rank as a lesson, so the table keeps
    // its layout whichever value is strongest. The params must therefore be valid indices of rows
    // and FILLS.
    for (const int param : Bangumi::MAIN_PARAMS) DrawLesson(g, work, rows[param], param, chevronX);
    // A second pass over the rows, as a firework may reach beyond its own row and would be painted
    // over by the next one.
    for (int lesson = 0; lesson < work.Unlocked(); lesson++) {
        const Rect& row = rows[work.Params()[lesson]];
        // The list holds the frames left, so the frame to draw is the total less those: with 9
        // left of 12 it is frame 3.
        DrawOnce(g, ComSprite(RESCOM_FIREWORKS), row.X + 24, row.GetCenter().Y,
                 GetSparkFrames() - work.Sparks()[lesson]);
    }
}

String DescribeProgress(const SubForm& form) {
    if (form.mode_ == DONE) return Text(u"『<0>』の知識GET！", form.bangumi_->name_);
    return form.mode_ == FAILED ? u"失敗しました" : u"番組から知識を抽出中…";
}

void Draw(SubForm& form, Graphics& g) {
    const Window window = DrawStandardWindow(
        g, form, {.title = Text(u"『<0>』の検証", form.bangumi_->name_), .height = 207, .top = 91, .flag = 0});
    const Rect picture(window.left + 21, window.top + 7, WidthOf(EventSprite(RESEVENT_BG3)),
                       HeightOf(EventSprite(RESEVENT_BG3)));
    DrawViewing(g, form, picture);
    DrawBroadcasts(g, {form}, picture);
    DrawLessons(g, {form}, window.box.ToRect(), picture.X + 66);
    DrawFooter(g, window, DescribeProgress(form));
    if (AwaitsPlayer(form)) DrawNextArrow(g, window.right - 6, window.bottom - 4);
    TapAnywhere();
}

}  // namespace

WindowType KnowledgeExtractionWindow() {
    return {.type = SubForm::TYPE_ITEM_HENGE,
            .init = Init,
            .update = Update,
            .draw = Draw,
            .liveSoftKeys = GetSoftKeys,
            .backKey = BackSelects};
}

}  // namespace quendrast::windows
