// Raising a staff member's level in their job: the choice of who, and then their new statuses, salary and prospects.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/staff/family.h"
#include "game/screens/subwindow/staff/growth/growth_rules.h"
#include "game/screens/subwindow/staff/staff_page.h"

namespace quendrast::windows {
namespace {

// ---- The choice ----

void InitChoice(SubForm& form) {
    InitStaffPages(form);
    RunOnceAfter(EventData::ID_STAFF_SYOKUGYOU, EventData::ID_LEVELUP_GAMEN_HIRAITA);
}

void BuyLevel(SubForm& form) {
    // The points are paid here, but the level rises later, in Promote, once the window opened
    // below has counted through its lines. Somebody at the top level is turned away before a cost
    // is asked for.
    Character& person = GetShownPerson(form);
    if (person.CheckLevelMax()) {
        form.Push(u"最大レベルです");
    } else if (RequirePoints(form, person.GetLevelUpCost())) {
        // The level has not risen yet, so this is the same cost that was just checked.
        Game().SubPoint(person.GetLevelUpCost());
        // Init of the new window reads chara_, so it has to be set before that Init runs.
        Open(form, SubForm::TYPE_LEVELUP).chara_ = &person;
    }
}

// Once, when several people have nothing left to learn in their job.
void SuggestNewJobs() {
    AppData& game = Game();
    // Either event having run is enough to end this, so the two are alternatives and the player
    // does not get both from here.
    if (game.CheckAlreadyEvent(EventData::ID_STAFF_TENSYOKU) || game.CheckAlreadyEvent(EventData::ID_STAFF_TENSYOKU2))
        return;
    const auto isMaster = [](Ptr<Character> person) { return person->CheckLevelMax(); };
    // One master is not enough: it takes at least two.
    if (std::ranges::count_if(Character::GetStaffList(), isMaster) <= 1) return;
    // Acknowledge runs this event when somebody masters a job. Whether it has been seen decides
    // which of the two events follows.
    const bool isReminder = game.CheckAlreadyEvent(EventData::ID_TENSYOKU_YUUDOU);
    game.ExecEvent(isReminder ? EventData::ID_STAFF_TENSYOKU : EventData::ID_STAFF_TENSYOKU2);
}

void UpdateChoice(SubForm& form) {
    if (ChooseOnStaffPages(form)) return BuyLevel(form);
    if (!SoftKeyPressed(SOFT_MODORU)) return;
    // Comes before the pop, while the choice is still open, and so on leaving rather than on
    // entering.
    SuggestNewJobs();
    form.Pop();
}

void DrawPrice(Graphics& g, const Edges& box, int points) {
    const int y = box.bottom - 11;
    DrawLabel(g, u"Lvｱｯﾌﾟに", box.right - 121, y, BLUE, RIGHT_MIDDLE);
    DrawIcon(g, RESCOM_DATA, box.right - 85, y, 0, RIGHT_MIDDLE);
    DrawDigits(g, GetPointPriceSheet(points), points, box.right - 55, y, RIGHT_MIDDLE);
    DrawLabel(g, u"使用", box.right - 46, y, BLUE, LEFT_MIDDLE);
}

void DrawChoice(SubForm& form, Graphics& g) {
    const std::optional<Window> window = DrawStaffPage(g, form, {.title = u"社員選択"});
    if (!window) return;
    // Reached only with a window in hand. The top level has no further step to price, so a prompt
    // takes the place of the cost.
    if (GetShownPerson(form).CheckLevelMax()) {
        DrawStaffPrompt(g, *window, u"最大レベルに達しています");
    } else {
        DrawPrice(g, window->box, GetShownPerson(form).GetLevelUpCost());
    }
    DrawStaffButton(g, form, *window, u"ﾚﾍﾞﾙｱｯﾌﾟ");
}

// ---- The level-up ----

constexpr int STEP_OPENING = 0;
constexpr int STEP_COUNTING = 1;
constexpr int STEP_DONE = 2;
// Entered from Acknowledge, when the new level has opened up jobs. Steps are compared by size, as
// for the cheering pose, so this has to stay above STEP_DONE.
constexpr int STEP_NEW_JOBS = 3;

constexpr int OPENING_FRAMES = 25;
// Must not be later than LINE_FRAMES, where the time starts again: a later frame would never come
// and the figure would not rise.
constexpr int RISE_FRAME = 4;
constexpr int LINE_FRAMES = 20;
constexpr int NEW_JOBS_FRAMES = 8;
constexpr int SPARKLING_FRAMES = 120;
// The count goes through the statuses, and then this line.
constexpr int SALARY_LINE = Character::MAIN_STATUS.Size();

// Gives names to the form's general fields. It holds nothing but the reference, so it can be
// passed by value, and its const methods still hand out fields that can be written.
struct LevelUp {
    SubForm& form;
    Character& Person() const { return *form.chara_; }
    int& Shown(int line) const { return form.list1_[line]; }
    int Rise(int line) const { return form.list2_[line]; }
    int& NewSalary() const { return form.value3_; }
    Array<int>& NewJobs() const { return form.list5_; }
    int& Step() const { return form.mode_; }
    int& Line() const { return form.select_; }
    int& Time() const { return form.frame_; }  // in this step or line
    int& TotalTime() const { return form.frame2_; }
    // Both are worded before the level rises.
    String& LevelText() const { return form.text_; }
    String& SalaryText() const { return form.text2_; }
    // Presses are held off through the opening and the counting, and again for 8 frames while the
    // line about a new job moves in.
    bool IsReady() const { return Step() == STEP_DONE || (Step() == STEP_NEW_JOBS && Time() >= NEW_JOBS_FRAMES); }

    // Each step measures its waits from 0, so the time has to be reset together with the step.
    // TotalTime runs on, which keeps the sparkle going across steps.
    void GoTo(int step) const {
        Step() = step;
        Time() = 0;
    }
};

int GetLevelGain(const Character& person, int status) {
    // The table has a row for each level that can be left: going from level 1 to 2 reads row 0.
    // This must therefore be asked before the level is raised.
    return person.GetJob()->lvupStatus_[person.GetJobLevel() - 1][status];
}

void Init(SubForm& form) {
    const LevelUp up{form};
    Character& person = up.Person();
    for (const int status : Character::MAIN_STATUS) {
        form.list1_.Add(person.GetStatus(status));
        // Holds the rise in the figure the player sees, which need not equal the raw gain. If a
        // status reads 50 and its preview 53, the line counts 3. Both lists follow the order of
        // MAIN_STATUS, and a line number indexes either.
        form.list2_.Add(PreviewStatus(person, status, GetLevelGain(person, status)) - person.GetStatus(status));
    }
    const int percent = person.GetSalalyUpRatio();
    // Kept aside for now. The person's own salary stays as it is until Acknowledge, so the text
    // below can still show both.
    up.NewSalary() = GetRaisedSalary(person.cost_, percent);
    // The ratio is a percentage of the old salary, so 110 is worded as a rise of 10.
    up.SalaryText() =
        Text(u"年俸 <0>%ｱｯﾌﾟ <1> → <2>", percent - 100, MoneyText(person.cost_), MoneyText(up.NewSalary()));
    up.LevelText() = Text(u"<0>Lv.<1>になります", person.GetJob()->name_, person.GetJobLevel() + 1);
}

void Promote(LevelUp up) {
    Character& person = up.Person();
    // The gains are added before the level goes up. After it, GetLevelGain would read the next
    // row: going from 2 to 3 must use row 1, not row 2.
    for (const int status : Character::MAIN_STATUS) person.jobBonus_[status] += GetLevelGain(person, status);
    person.jobLevels_[person.job_]++;
    // Comes after the raise, so that the search for jobs sees the new level. The result decides
    // whether Acknowledge has another step to show.
    up.NewJobs() = person.UpdateFindJobs();
    up.GoTo(STEP_DONE);
}

void Animate(LevelUp up) {
    Advance(up.Time());
    Advance(up.TotalTime());
    if (up.Step() == STEP_OPENING && up.Time() >= OPENING_FRAMES) return up.GoTo(STEP_COUNTING);
    if (up.Step() != STEP_COUNTING) return;
    // Tested for equality, so the rise is added once for each line. The salary line is left out
    // because the two lists have no entry for it.
    if (up.Time() == RISE_FRAME && up.Line() < SALARY_LINE) {
        up.Shown(up.Line()) += up.Rise(up.Line());
        Game().PlaySe(RESSOUND_SE01);
    }
    if (up.Time() < LINE_FRAMES) return;
    up.Time() = 0;
    // The salary line gets its full time too, and the count then ends one past it. DrawStatuses
    // relies on this: every status line is then behind the current one and its gain stands still.
    if (++up.Line() > SALARY_LINE) Promote(up);
}

// The first master of a job brings up changing jobs; in the first office only if there is a job to change to.
void Acknowledge(LevelUp up) {
    Character& person = up.Person();
    // With new jobs this runs on both presses. It writes the same prepared amount each time, so
    // the raise is not applied twice.
    person.cost_ = up.NewSalary();
    // The first press only moves on to the announcement. The second comes with STEP_NEW_JOBS,
    // falls through and closes the window.
    if (up.Step() == STEP_DONE && !up.NewJobs().IsEmpty()) return up.GoTo(STEP_NEW_JOBS);

    const bool hints = person.CheckLevelMax() && !Game().CheckAlreadyEvent(EventData::ID_TENSYOKU_YUUDOU);
    // A job was just announced, so there is one to change to and the office does not matter. In
    // the other branch, floor level 0 gives no hint, and the event stays unseen for a later master
    // to bring up.
    if (hints && up.Step() == STEP_NEW_JOBS) {
        Game().ExecEvent(EventData::ID_TENSYOKU_YUUDOU);
    } else if (hints && SaveInt(SAVEI_FLOORLEVEL) >= 1) {
        RunAs(person, EventData::ID_TENSYOKU_YUUDOU);
    }
    up.form.Pop();
}

void Update(SubForm& form) {
    const LevelUp up{form};
    // Fast forward repeats whole steps instead of adding to the time, so that no frame tested for
    // equality is jumped over.
    for (int steps = TakeSkipSteps(SAVEI_SKIP); steps > 0; steps--) Animate(up);
    if (up.IsReady() && SelectPressed()) Acknowledge(up);
}

void Finish(SubForm& form) { SaveInt(SAVEI_LAST_LEVELUP_CHARAID) = form.chara_->id_; }

void DrawPerson(Graphics& g, LevelUp up, const Edges& box) {
    const bool cheers = up.Step() >= STEP_DONE;
    const int pose = cheers ? RESBODY_S_YOROKOBU_R : RESBODY_STAND_R;
    const int x = box.left + 40;
    const int y = box.top + 68;
    GameSprite(RESGAME_TRAIN_BG)->Draw(g, box.left + 16, box.top + 10, 0);
    // The cheer is timed from the start of its step, so it starts over when the new job is
    // announced.
    Game().DrawHuman(g, x, y, pose, Game().GetBodyFrame(pose, cheers ? up.Time() : up.form.loopCounter_),
                     up.Person().id_, GOBJPFLAG_USEAURA_HIDE);
    // Five frames of 3 ticks each make a round of 15: time 14 shows frame 4, and time 15 shows
    // frame 0 again. The 120 ticks hold eight rounds.
    if (up.TotalTime() < SPARKLING_FRAMES) ComSprite(RESCOM_POWUP_EFFECT)->Draw(g, x, y, up.TotalTime() / 3 % 5);
    if (cheers) Game().DrawFukidashi(g, x, y - 35, FUKIDASHI_YATTA, up.Time());
}

void DrawStatuses(Graphics& g, LevelUp up, const Edges& box) {
    constexpr int SLOT_HEIGHT = 12;
    for (int line = 0; line < SALARY_LINE; line++) {
        const int y = box.top + 16 + line * 18;
        DrawStatusRow(g, Character::MAIN_STATUS[line], up.Shown(line), box.left + 99, box.left + 171, y);
        if (up.Step() == STEP_OPENING || line > up.Line()) continue;
        // The current gain drops in from above: at time 1 it is 10 too high, and from time 6 on it
        // is in place. Earlier lines stay at 0.
        const int drop = line == up.Line() ? std::min(2 * up.Time() - SLOT_HEIGHT, 0) : 0;
        // Cuts the gain off at its own slot, so that while dropping it does not show over the line
        // above.
        const ClipScope slot(g, 0, y - SLOT_HEIGHT / 2, SCREEN_SIZE, SLOT_HEIGHT);
        DrawGain(g, RESNUM_NUM18, up.Rise(line), box.left + 176, y + drop, LEFT_MIDDLE);
    }
}

// One line shows, and each new one pushes the last down and out.
void DrawTicker(Graphics& g, LevelUp up, const Edges& box) {
    constexpr int PITCH = 14;
    const bool announcesJob = up.Step() == STEP_NEW_JOBS;
    const bool moves = announcesJob || (up.Step() == STEP_COUNTING && up.Line() == SALARY_LINE);
    // Pushes by 2 a frame up to the pitch of 14, so a change of line takes 7 frames. STEP_DONE
    // keeps the full push, which leaves the salary in the band.
    const int pushed = moves ? std::min(2 * up.Time(), PITCH) : up.Step() == STEP_DONE ? PITCH : 0;
    const int top = box.bottom - 19;
    // STEP_NEW_JOBS is entered only with a job in the list, so the first entry exists. If there
    // are several, the first is the one named.
    const String incoming =
        announcesJob ? Text(u"<co=28,37,239><0></co>に転職できます！", Game().jobData_[up.NewJobs()[0]]->name_)
                     : up.SalaryText();
    const ClipScope band(g, 0, top, SCREEN_SIZE, PITCH);
    const int y = top + PITCH / 2 + pushed;
    DrawLabelIn(g, incoming, box.left + 4, y - PITCH, box.width - 8, BLACK, CENTER_MIDDLE);
    // When a job is announced the salary becomes the outgoing line. Its place at push 0 is where
    // it stood as the incoming line at push 14, so it does not jump.
    DrawLabelIn(g, announcesJob ? up.SalaryText() : up.LevelText(), box.left + 4, y, box.width - 8, BLUE,
                CENTER_MIDDLE);
}

void Draw(SubForm& form, Graphics& g) {
    const LevelUp up{form};
    const Window window = DrawStandardWindow(g, form, {.height = SubForm::WND_M_HEIGHT});
    DrawLevelUpHeading(g, window, form.draw_);
    DrawHeader(g, window, up.Person().name_, BLACK);
    DrawPerson(g, up, window.box);
    DrawStatuses(g, up, window.box);
    DrawTicker(g, up, window.box);
    if (!up.IsReady()) return;
    // This press will close the window. Below is the other case, STEP_DONE with jobs still to
    // announce, where the footer says that more follows.
    if (up.Step() == STEP_NEW_JOBS || up.NewJobs().IsEmpty()) return DrawAcknowledgement(g, form, window);

    DrawFooter(g, window, u"さらに…", BLACK);
    AnimateNextArrow();
    DrawNextArrow(g, window.box.right - 5, window.bottom - 3);
    TapAnywhere();
}

}  // namespace

WindowType LevelUpChoiceWindow() {
    return MakeStaffPageRow(SubForm::TYPE_LEVELUP_CHARA, InitChoice, UpdateChoice, DrawChoice);
}

WindowType LevelUpWindow() {
    return {.type = SubForm::TYPE_LEVELUP,
            .init = Init,
            .update = Update,
            .draw = Draw,
            .finish = Finish,
            .liveSoftKeys = CommonSkipSoftKeys,
            .backKey = BackSelects};
}

}  // namespace quendrast::windows
