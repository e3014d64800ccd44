// A training or a part-time job. Its outcome is rolled as it opens, counted up, and applied when it closes. A training
// shows its progress in a small window of its own first.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/staff/family.h"
#include "game/screens/subwindow/staff/growth/growth_rules.h"
#include "game/sim/maps/map.h"
#include "game/sim/people/human.h"

namespace quendrast::windows {
namespace {

// Plays a prepared outcome. Init turns the roll into a row of figures for each status, Animate
// moves the shown figures towards their end, and the drawing reads those rows and leaves them as
// they are. The person's statuses stay untouched until Conclude adds the stored changes, whereas a
// wage is paid as soon as the counting ends. A job passes through all four steps, while a training
// starts at the counting and leaves the earlier part to the progress window. chara_ and training_
// must be set before Init.
constexpr int STEP_WORKING = 0;
constexpr int STEP_PAUSE = 1;
// The order counts: reactions and messages begin at any step from this one on.
constexpr int STEP_COUNTING = 2;
constexpr int STEP_OUTCOME = 3;

constexpr int WORKING_FRAMES = 28;
constexpr int PAUSE_FRAMES = 18;
// The change is shown from here and stands still until COUNTING_FRAME, so it can be read before it
// melts into the status.
constexpr int CHANGES_FRAME = 12;
constexpr int COUNTING_FRAME = 40;
constexpr int MESSAGE_FRAMES = 12;

// The figures of one status. The first three are as the player sees them, with all bonuses.
constexpr int ROW_BEFORE = 0;
// This figure and the one still to count add up to the final figure throughout. CountUp moves
// amounts from one to the other.
constexpr int ROW_SHOWN = 1;
constexpr int ROW_TO_COUNT = 2;
// The raw change, which Conclude adds to the person. It is not used for counting, since what the
// player sees may move by another amount.
constexpr int ROW_CHANGE = 3;

// A named view of the form's fields. Copies share the one form, so a step set through any of them
// is seen by all.
struct Lesson {
    SubForm& form;
    Character& Person() const { return *form.chara_; }
    const TrainingData& Training() const { return *form.training_; }
    // A negative cost marks a job. A cost of 0 is still a training, though StartTraining takes no
    // money for it.
    bool IsJob() const { return Training().cost_ < 0; }
    Array<Array<int>>& Rows() const { return form.qlist1_; }
    // Counts the statuses whose visible figure moves. At 0 a training is reported as failed, even
    // if raw changes are waiting to be added.
    int& ChangedRows() const { return form.value2_; }
    int& Wage() const { return form.value3_; }
    bool IsBigSuccess() const { return form.trainingBigBonus_; }
    int& Step() const { return form.mode_; }
    int& Time() const { return form.frame_; }  // in this step
    int& TotalTime() const { return form.frame2_; }
    // Starts with the counting and is not reset by GoTo, so a pose runs on smoothly into the
    // outcome.
    int& ReactionTime() const { return form.frame3_; }
    bool IsReady() const { return Step() == STEP_OUTCOME && Time() >= MESSAGE_FRAMES; }

    void GoTo(int step) const {
        Step() = step;
        Time() = 0;
    }
};

void Init(SubForm& form) {
    const Lesson lesson{form};
    // Rolled once and stored, so that what is counted on the screen and what Conclude applies come
    // from the same roll.
    const TrainingOutcome outcome = RollTraining(lesson.Person(), lesson.Training());
    form.trainingBigBonus_ = outcome.bigSuccess;
    lesson.Wage() = outcome.wage;
    for (int effect = 0; effect < TrainingData::EFFID_END; effect++) {
        const int status = TrainingData::EFFIDSTATUS[effect];
        const int before = lesson.Person().GetStatus(status);
        const int after = PreviewStatus(lesson.Person(), status, outcome.changes[effect]);
        // If a status reads 30 and would read 34 after a raw change of 3, the row is 30, 30, 4, 3:
        // it counts up by 4, and 3 is added in the end.
        lesson.Rows().Add({before, before, after - before, outcome.changes[effect]});
        if (after != before) lesson.ChangedRows()++;
    }
    // A job shows its work in this window, through STEP_WORKING and STEP_PAUSE, and needs no
    // progress window.
    if (lesson.IsJob()) return;

    SubForm& progress = Open(form, SubForm::TYPE_TRAINING_EFFECT);
    progress.chara_ = form.chara_;
    progress.training_ = form.training_;
    // The progress window stands in for the first two steps, so this one is ready to count when
    // that closes.
    lesson.GoTo(STEP_COUNTING);
}

// False once there is nothing left to count.
bool CountUp(Lesson lesson) {
    bool counted = false;
    for (Array<int>& row : lesson.Rows()) {
        const int left = row[ROW_TO_COUNT];
        // Takes a fifth while 5 or more is left, then one at a time, so the count slows towards
        // its end. From 12 it goes to 10, 8, 7, 6 and on down by ones to 0. Division cuts towards
        // zero, so falls work alike: -7 moves by -1. The step is never 0 while something is left,
        // and never overshoots.
        const int step = std::abs(left) >= 5 ? left / 5 : std::clamp(left, -1, 1);
        row[ROW_SHOWN] += step;
        row[ROW_TO_COUNT] -= step;
        // All rows move in the same frame, and the one that takes longest decides when the
        // counting is over.
        counted = counted || step != 0;
    }
    return counted;
}

void AnimateCounting(Lesson lesson) {
    const bool changed = lesson.ChangedRows() > 0;
    // A job sounds for its wage whether or not a status moves. If one does, the second sound
    // follows at frame 7.
    if (lesson.Time() == 1 && (lesson.IsJob() || !changed))
        Game().PlaySe(lesson.IsJob() ? RESSOUND_NYUKIN : RESSOUND_SE02);
    if (lesson.Time() == 7 && changed) Game().PlaySe(RESSOUND_SE01);
    // CountUp is not called before frame 40, because the test of the time comes first. After that
    // it runs once a step until a call finds nothing left to move.
    if (lesson.Time() < COUNTING_FRAME || CountUp(lesson)) return;
    lesson.GoTo(STEP_OUTCOME);
    // Leaving STEP_COUNTING just above ensures that the wage is paid once. It does not wait for
    // the player's press.
    if (lesson.IsJob()) Game().AddMoney(lesson.Wage(), REPORT_STAFF);
}

void Animate(Lesson lesson) {
    Advance(lesson.Time());
    Advance(lesson.TotalTime());
    // Has to follow the step and not its time, as it covers both the counting and the outcome.
    if (lesson.Step() >= STEP_COUNTING) Advance(lesson.ReactionTime());
    if (lesson.Step() == STEP_COUNTING) return AnimateCounting(lesson);
    if (lesson.Step() == STEP_WORKING && lesson.Time() == WORKING_FRAMES) return lesson.GoTo(STEP_PAUSE);
    if (lesson.Step() == STEP_PAUSE && lesson.Time() == PAUSE_FRAMES) lesson.GoTo(STEP_COUNTING);
}

// Between programmes, somebody who is worn out drops what they are doing, and so goes home to rest.
void LetTiredPersonGo(const Character& person) {
    const Ref<Human> human = Game().map_->SearchHuman(person);
    // Somebody who is not on the map, or not sitting, has nothing here to drop.
    if (Game().bangumi_ || !human || human->state_ != Human::STATE_SIT) return;
    const int energy = person.energy_;
    // Below 1 they always leave. At 1 they leave on a 0 from a roll of 2, at 2 on a 0 from a roll
    // of 6, and from 3 up they stay.
    if (energy < 1 || (energy <= 2 && AppData::SRandom(energy == 1 ? 2 : 6) == 0)) human->ClearScript();
}

void Conclude(Lesson lesson) {
    Character& person = lesson.Person();
    for (int effect = 0; effect < TrainingData::EFFID_END; effect++) {
        // Init added the rows in this same order, so the effect's number finds its row.
        const int change = lesson.Rows()[effect][ROW_CHANGE];
        person.status_[TrainingData::EFFIDSTATUS[effect]] += change;
        // The same change is also summed apart from the status, so the two have to be written
        // together.
        person.trainingStatus_[TrainingData::EFFIDSTATUS[effect]] += change;
    }
    if (person.shinkirokuAura_ || person.shinkirokuAuraUsing_) person.StopShinkirokuAura();
    // StartTraining has already taken the energy for this lesson, so the person is judged by what
    // is left after it.
    LetTiredPersonGo(person);
    if (lesson.IsJob() && Game().GetRank() >= GRADE_E) SaveInt(SAVEI_ARUBAITO_NUM)--;
    lesson.form.Pop();
}

void Update(SubForm& form) {
    const Lesson lesson{form};
    // Repeats whole steps, since the sounds and the ends of the first steps wait for an exact
    // frame. The press is read once, after them.
    for (int steps = TakeSkipSteps(SAVEI_SKIP); steps > 0; steps--) Animate(lesson);
    if (lesson.IsReady() && SelectPressed()) Conclude(lesson);
}

// ---- Drawing ----

// Behind a counter, in its uniform, with the face above the counter. Both scenes return where the person stands.
int DrawPartTimer(Graphics& g, Lesson lesson, const Edges& box) {
    const Ref<Seb>& shop = GameSprite(RESGAME_TRAIN_BG1);
    const int y = box.top + 56 + (Blinks(lesson.TotalTime(), 4) ? 0 : 1);
    // The head moves only while working, and rests on frame 0 from the pause on.
    const int frame = lesson.Step() == STEP_WORKING ? Game().GetBodyFrame(RESBODY_HEAD_R, lesson.Time()) : 0;
    shop->Draw(g, box.left + 16, box.top + 10, 0, 0);
    Game().DrawHuman(g, box.left + 40, y, RESBODY_HEAD_R, frame, lesson.Person().id_, Character::BODY_TEST, -1, 0, -1,
                     100, Rect(0, 0, SCREEN_SIZE, box.top + 57), true);
    // Drawn after the person, so that the counter covers them. The clip above already ends the
    // figure at 57 below the top of the box.
    shop->Draw(g, box.left + 16, box.top + 10, lesson.TotalTime(), 1);
    return y;
}

int DrawPupil(Graphics& g, Lesson lesson, const Edges& box) {
    // The reaction waits 4 frames into the counting. Until then the time is negative and the
    // person stands still.
    const int time = lesson.ReactionTime() - 4;
    const bool cheers = time >= 0 && lesson.IsBigSuccess();
    const bool fidgets = time >= 0 && lesson.ChangedRows() == 0;
    const int pose = cheers ? RESBODY_S_YOROKOBU_R : RESBODY_STAND_R;
    const int y = box.top + 78;
    GameSprite(RESGAME_TRAIN_BG)->Draw(g, box.left + 16, box.top + 10, 0);
    // Somebody whose statuses did not move stays in the standing pose, but animated. After an
    // ordinary success they keep to frame 0.
    lesson.Person().Draw(g, box.left + 40, y, pose, cheers || fidgets ? Game().GetBodyFrame(pose, time) : 0);
    return y;
}

void DrawStatuses(Graphics& g, Lesson lesson, const Edges& box) {
    const int right = box.left + 174;
    const int time = lesson.Time() - CHANGES_FRAME;
    for (int effect = 0; effect < TrainingData::EFFID_END; effect++) {
        const Array<int>& row = lesson.Rows()[effect];
        const int y = box.top + 16 + effect * 18;
        const int left = row[ROW_TO_COUNT];
        DrawStatusRow(g, TrainingData::EFFIDSTATUS[effect], row[ROW_SHOWN], box.left + 94, right, y,
                      GetChangeSheet(row[ROW_SHOWN] - row[ROW_BEFORE]));
        // A status that does not move has nothing left from the start and never shows a change.
        // One that does loses it as its count reaches 0.
        if (lesson.Step() != STEP_COUNTING || time < 0 || left == 0) continue;
        GUtil::DrawNumImage(g, GetChangeSheet(left), left > 0 ? GUtil::NUM_PLUS : GUtil::NUM_MINUS, std::abs(left), {},
                            right + Graph::Easing(0, 5, 3, time, 80), y, 0, LEFT_MIDDLE);
    }
}

String GetMessage(Lesson lesson) {
    const bool counted = lesson.Step() == STEP_OUTCOME;
    // Jobs are answered first, so one that moves no status reports its wage and is not called a
    // failure.
    if (lesson.IsJob()) return Text(counted ? u"報酬<0>GET！" : u"報酬 <0>", MoneyText(lesson.Wage()));
    if (lesson.IsBigSuccess()) return counted ? u"能力が大幅アップしました！" : u"大成功！";
    if (lesson.ChangedRows() == 0) return u"失敗…";
    return counted ? u"能力がアップしました" : u"完了";
}

void DrawMessage(Graphics& g, Lesson lesson, const Edges& box) {
    const int top = box.bottom - 18;
    const auto drawLine = [&](const String& text, int y, int color) {
        DrawLabelIn(g, text, box.left + 4, y, box.width - 4, color, CENTER);
    };
    if (lesson.Step() >= STEP_COUNTING) {
        // A job's line changes its wording at the outcome and slides in both times. A training's
        // line stands still while counting and slides in at the outcome.
        const bool rises = lesson.IsJob() || lesson.Step() == STEP_OUTCOME;
        const ClipScope band(g, 0, top - 1, SCREEN_SIZE, 15);
        // The line starts 12 low and climbs by 1 a frame: at time 5 it is 7 low, and from time 12
        // on it is in place, which is also when a press is first accepted.
        drawLine(GetMessage(lesson), top + (rises ? std::max(MESSAGE_FRAMES - lesson.Time(), 0) : 0),
                 lesson.IsBigSuccess() && !lesson.IsJob() ? DARK_BLUE : BLACK);
    } else if (lesson.Step() == STEP_WORKING || lesson.Time() < 10) {
        drawLine(lesson.Training().execName_, top, BLUE);
        // The time starts again with the pause, so the gauge is held full by hand. It stays for
        // the first 10 of the 18 pause frames and then goes.
        const int progress = lesson.Step() == STEP_WORKING ? lesson.Time() : WORKING_FRAMES;
        Game().DrawGauge(g, box.left + 16, box.top + 10, 48, progress, WORKING_FRAMES, 3);
        HoldAnywhere();
    }
}

void Draw(SubForm& form, Graphics& g) {
    const Lesson lesson{form};
    const Window window = DrawStandardWindow(g, form, {.title = u"教育中", .height = SubForm::WND_M_HEIGHT});
    const Edges& box = window.box;
    DrawHeader(g, window, lesson.Person().name_, BLACK);
    // The scene follows the training's animation, not its cost. Both scenes give back the person's
    // height, which places the balloon above the head.
    const bool inShop = lesson.Training().animation_ == TrainingData::ANIMATION_BAITO;
    const int y = inShop ? DrawPartTimer(g, lesson, box) : DrawPupil(g, lesson, box);
    if (lesson.IsBigSuccess() && lesson.Step() >= STEP_COUNTING) {
        Game().DrawFukidashi(g, box.left + 40, y - 35, FUKIDASHI_YATTA, lesson.Time());
    }
    DrawStatuses(g, lesson, box);
    DrawMessage(g, lesson, box);
    if (lesson.IsReady()) DrawAcknowledgement(g, form, window);
}

// ---- The progress window ----

void UpdateProgress(SubForm& form) {
    constexpr int LENGTH = 34;
    // Here the steps can be added in one go, because the end is tested with a greater-than and
    // cannot be jumped over.
    form.frame_ += TakeSkipSteps(SAVEI_SKIP);
    if (form.frame_ > LENGTH) form.Pop();
}

void DrawProgress(SubForm& form, Graphics& g) {
    const Rect panel = GUtil::FillRect2(g, 35, 92, 170, 55, Rgb(74, 114, 4), Rgb(255, 200, 67));
    GUtil::DrawGradation(g, GUtil::ContractRect(panel, 2), WHITE, Rgb(255, 252, 177));
    Game().DrawGauge(g, panel.X + 10, panel.Y + 34, 150, Graph::Easing(0, 100, 20, form.frame_ - 5, 0), 100, 1, 0);
    form.chara_->Draw(g, panel.X + 10, panel.Y + 32, RESBODY_BUSTUP, 3);
    DrawLabelIn(g, form.training_->execName_, panel.X + 20, panel.Y + 22, 130, BLACK, CENTER_MIDDLE);
    HoldAnywhere();
}

}  // namespace

WindowType TrainingWindow() {
    return {.type = SubForm::TYPE_TRAINING,
            .init = Init,
            .update = Update,
            .draw = Draw,
            .liveSoftKeys = CommonSkipSoftKeys,
            .backKey = BackSelects};
}

WindowType TrainingProgressWindow() {
    // Has no init of its own: the person and the training are set by Init of the training window,
    // which opens it.
    return {.type = SubForm::TYPE_TRAINING_EFFECT,
            .update = UpdateProgress,
            .draw = DrawProgress,
            .liveSoftKeys = CommonSkipSoftKeys};
}

}  // namespace quendrast::windows
