// One person at work on a stage (mode_) of the programme. Points fly off them and land on the four main parameters,
// and become the programme's when the player confirms.

#include "game/screens/studio/game_form.h"
#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/desk_scene.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/making/family.h"
#include "game/screens/subwindow/making/work_rules.h"
#include "game/sim/maps/map.h"
#include "game/sim/people/human.h"
#include "game/state/main.h"
#include "graphics/resource_manager.h"
#include "shell/sound/sound_base.h"

namespace quendrast::windows {
namespace {

// The values of Work::Pose(). The opening and launching poses run out and pass into the thinking
// one; the finished pose stays until the window closes.
constexpr int POSE_OPENING = 0;
constexpr int POSE_THINKING = 1;
constexpr int POSE_LAUNCHING = 2;
constexpr int POSE_FINISHED = 99;

// A point in flight. It rises from the worker out of the picture, and falls back onto its parameter.
constexpr int TOKEN_PARAM = 0;
// Height relative to the point's rest, negative upwards. A point starts at 0 with speed -3, turns
// at -57, the first value below FLIGHT_TOP, and lands at 3, the first above 0. That is 19 moves up
// and 20 down, 39 in all.
constexpr int TOKEN_Y = 1;
constexpr int TOKEN_SPEED = 2;
constexpr int FLIGHT_SPEED = 3;
constexpr int FLIGHT_TOP = -55;

// How far an icon is pressed down at each step of its bounce. Its value rises as it leaves the counting step.
constexpr FixedArray KIKAKU_PARAM_ANIM{0, 1, 2, 3, 3, 2, 1, 0};
// A bounce runs from step 1 to 8 and reads the table at step - 1, so the value goes up just before
// the icon reaches its deepest entries.
constexpr int COUNTING_STEP = 3;

// Gives names to the general-purpose lists of the form. It holds nothing but the reference, so it
// can be passed by value, and a const Work still hands out writable state. Init has to fill the
// lists before the accessors that index them are used.
struct Work {
    SubForm& form;
    int Stage() const { return form.mode_; }
    Bangumi& Programme() const { return *form.bangumi_; }
    Character& Worker() const { return *form.chara_; }
    Array<int>& Progress() const { return form.list1_; }
    int& Pose() const { return form.list2_[0]; }
    int& PoseFrame() const { return form.list2_[1]; }
    // The value that the player sees. It starts as a copy of the programme's and goes back in
    // StorePoints, so the programme's own main parameters stay unchanged while points are flying.
    int& Shown(int param) const { return form.qlist1_[param][0]; }
    int& Bounce(int param) const { return form.qlist1_[param][1]; }  // from 1; 0 at rest
    Vector<Array<int>>& Tokens() const { return form.ary1_; }
    bool& Done() const { return form.switch1_; }

    void SetPose(int pose) const { form.list2_ = {pose, 0}; }
};

// One history per stage, so planning one programme and editing the next is no repetition. It is
// returned by reference because LogWorker changes it in place.
Array<int>& GetHistory(int stage) {
    if (stage == SubForm::MODE_KIKAKU) return Game().logKikakuChara_;
    return stage == SubForm::MODE_SET ? Game().logSetChara_ : Game().longHensyuuChara_;
}

// Each stage has three ordinary greetings, followed by a weary one and an eager one.
void Greet(Work work, Repeat repeat) {
    // Indexed by the stage, like the tables in Draw, so the modes for planning, set and editing
    // have to be 0, 1 and 2 in that order.
    constexpr FixedArray GREETINGS{EventData::ID_KIKAKU_NORMAL1, EventData::ID_SET_JUNBI_NORMAL,
                                   EventData::ID_HENSYUU_NORMAL};
    // The mood is added to an event id, so the five greetings of a stage need consecutive ids.
    // Doing the job twice in a row gets an ordinary greeting, just like no repetition.
    const int mood = repeat == Repeat::Thrice ? 3 : repeat == Repeat::AfterBreak ? 4 : AppData::SRandom(3);
    const Bangumi& programme = work.Programme();
    RunAs(work.Worker(), GREETINGS[work.Stage()] + mood,
          Arguments(programme.GetArea()->name_, programme.GetGenru()->name_, programme.GetTheme()->name_,
                    programme.GetGenru()->called_, programme.GetTheme()->called_));
}

void Init(SubForm& form) {
    const Work work{form};
    // This changes the history, so it runs once per stage. Its answer scales the power below and
    // also picks the greeting.
    const Repeat repeat = LogWorker(GetHistory(work.Stage()), work.Worker().id_);
    const int power = GetWorkPower(work.Worker(), work.Stage(), IsOriginalPairing(work.Programme()));
    // All zero, so no burst is pending and the first step is due as soon as the opening pose has
    // passed.
    work.Progress() = Array<int>(FP_END);
    work.Progress()[FP_POWER] = RollRepeatPower(power, repeat);
    work.SetPose(POSE_OPENING);
    work.Tokens().Clear();
    form.qlist1_.Clear();
    // Shown and Bounce look up by parameter number, which works only while MAIN_PARAMS counts up
    // from 0.
    for (const int param : Bangumi::MAIN_PARAMS) form.qlist1_.Add({work.Programme().params_[param], 0});
    Greet(work, repeat);
    form.frame_ = -4;
}

// ---- The animation ----

SoundBase& GetWorkTune() { return *SoundBase::Of(Game().resSound_->sound[RESSOUND_WORK]); }

// Asks for the tune again whenever it is found not playing, so that it lasts as long as the work
// does.
void KeepMusicGoing(Work work) {
    if (work.Done()) return Game().PlayBgm(Game().frmGame_->GetBGM());
    if (GetWorkTune().GetState() != SoundBase::PLAYING) work.form.jingle_ = RESSOUND_WORK;
}

void AnimatePose(Work work) {
    // A launch is shown for half the rhythm, 1 frame at rhythm 3 and 3 frames at rhythm 6, so the
    // worker is back to thinking before the next point leaves.
    const int length = work.Pose() == POSE_OPENING ? 10 : work.Progress()[FP_RHYTHM] / 2;
    const bool passes = work.Pose() == POSE_OPENING || work.Pose() == POSE_LAUNCHING;
    if (Advance(work.PoseFrame()) >= length && passes) work.SetPose(POSE_THINKING);
}

// A step needs both an expired countdown and the thinking pose, so it cannot cut into the opening
// or a launch.
void AwaitNextStep(Work work) {
    constexpr int SILENCE = 10;
    Array<int>& progress = work.Progress();
    const bool goesOn = progress[FP_UPEND] == 0;
    // The remark disappears ten frames before the next one, which makes a short silence. After the
    // last step it stays until the closing remark replaces it.
    if (goesOn && progress[FP_NEXT] == SILENCE) work.form.text_.clear();
    if (progress[FP_NEXT] > 0) progress[FP_NEXT]--;
    if (goesOn && progress[FP_NEXT] == 0 && work.Pose() == POSE_THINKING) {
        work.form.text_ = TakeWorkStep(progress, work.Worker(), work.Programme(), work.Stage());
    }
}

void LaunchTokens(Work work) {
    Array<int>& progress = work.Progress();
    if (progress[FP_TIME] <= 0) return;
    // The countdown takes frames of its own: at rhythm 3 a point leaves on every fourth frame.
    if (progress[FP_WAIT] > 0) {
        progress[FP_WAIT]--;
        return;
    }
    work.Tokens().Add({RollPointParam(work.Stage(), IsOriginalPairing(work.Programme())), 0, -FLIGHT_SPEED});
    // No wait is set after the last point, so the next burst can begin in the very frame of its
    // step.
    if (--progress[FP_TIME] > 0) progress[FP_WAIT] = progress[FP_RHYTHM];
    if (work.Pose() == POSE_THINKING) work.SetPose(POSE_LAUNCHING);
}

// A bounce that is cut short before it has counted its point counts it now.
void Land(Work work, int param) {
    // Step 3 is still uncounted here, because FlyTokens runs before AnimateBounces has dealt with
    // it. Without this line, two points that land on one parameter within two frames of each other
    // would add only one.
    if (work.Bounce(param) >= 1 && work.Bounce(param) <= COUNTING_STEP) work.Shown(param)++;
    work.Bounce(param) = 1;
}

void FlyTokens(Work work) {
    // Backwards, so that removing a point does not shift those still to be moved.
    for (int i = work.Tokens().Size() - 1; i >= 0; i--) {
        Array<int>& token = work.Tokens()[i];
        token[TOKEN_Y] += token[TOKEN_SPEED];
        if (token[TOKEN_Y] < FLIGHT_TOP) token[TOKEN_SPEED] = FLIGHT_SPEED;
        // At 0 the point lies exactly over the resting icon; it lands with the move after that.
        if (token[TOKEN_Y] <= 0) continue;
        Land(work, token[TOKEN_PARAM]);
        work.Tokens().RemoveElementAt(i);
    }
}

// An icon at rest has counted its points, so the shown values are complete when this lets the work
// end. An empty sky also means that the burst is over: a flight takes 39 frames and launches are
// at most 7 apart, so a point is in the air as long as more are to come.
void EndWhenSettled(Work work) {
    const bool bounces = std::ranges::any_of(Bangumi::MAIN_PARAMS, [&](int param) { return work.Bounce(param) > 0; });
    if (work.Done() || work.Progress()[FP_UPEND] == 0 || !work.Tokens().IsEmpty() || bounces) return;
    work.Done() = true;
    work.form.text_ = RollClosingRemark(work.Progress()[FP_KAISU]);
    work.SetPose(POSE_FINISHED);
}

void AnimateBounces(Work work) {
    for (const int param : Bangumi::MAIN_PARAMS) {
        int& step = work.Bounce(param);
        if (step == COUNTING_STEP) work.Shown(param)++;
        // Step 8 goes to 9 % 9 = 0, which is rest; a bounce at rest is left alone.
        if (step > 0) step = (step + 1) % (KIKAKU_PARAM_ANIM.Size() + 1);
    }
}

// ---- The result ----

// Originality also makes a programme talked about.
void StorePoints(Work work) {
    Array<int>& params = work.Programme().params_;
    const int originality = work.Shown(Bangumi::PARAM1);
    if (work.Stage() == SubForm::MODE_KIKAKU) {
        params[Bangumi::PARAM_WADAI] = originality;
    } else {
        // Adds only what this stage has gained, and needs the old originality for that, so it must
        // come before the loop below overwrites it. If originality goes from 12 to 17, a value of
        // 15 becomes 20.
        params[Bangumi::PARAM_WADAI] += originality - params[Bangumi::PARAM1];
    }
    for (const int param : Bangumi::MAIN_PARAMS) params[param] = work.Shown(param);
}

SubForm& OpenVerdict(Work work, int type, int rank) {
    SubForm& verdict = Open(work.form, type);
    verdict.genru_ = work.Programme().GetGenru();
    verdict.theme_ = work.Programme().GetTheme();
    verdict.value1_ = rank;
    return verdict;
}

// Planning and set building mark the pairing as discovered and open a verdict. Editing runs an
// event instead, and its ids have to follow each other in the order of the ranks.
void ConcludeStage(Work work) {
    Bangumi& programme = work.Programme();
    if (work.Stage() == SubForm::MODE_KIKAKU) {
        programme.SetMakingProcess(Bangumi::FPROC_KIKAKU, Bangumi::MAKING_TIME_KIKAKU);
        Game().frmGame_->FocusInfo(GameForm::INFO_MAKING);
        programme.GetTheme()->findGenruBonus_[programme.genru_] = true;
        OpenVerdict(work, SubForm::TYPE_GENRU_THEME_RESULT, programme.bonusRank_);
    } else if (work.Stage() == SubForm::MODE_SET) {
        const Ptr<SetData> set = programme.GetSetdata();
        set->findThemeBonus_[programme.theme_] = true;
        OpenVerdict(work, SubForm::TYPE_SET_THEME_RESULT, set->themeBonus_[programme.theme_]).setdata_ = set;
    } else {
        Game().ExecEvent(EventData::ID_HENSYUU_KUMIAWASE_HYOUKA + programme.bonusRank_);
    }
}

// From the second programme on somebody asks for training, once; preferably somebody who is at their desk.
void SuggestTraining(const Bangumi& programme) {
    if (Game().CheckAlreadyEvent(EventData::ID_KYOUIKU_YUUDOU) || programme.number_ <= 1) return;
    const Vector<Ptr<Character>> staff = Character::GetStaffList();
    Vector<Ptr<Character>> seated = staff;
    // Somebody who is not found on the map drops out too, so that test comes before the state is
    // read.
    seated.RemoveIf([](Ptr<Character> member) {
        const Ref<Human> human = Game().map_->SearchHuman(*member);
        return !human || human->state_ != Human::STATE_SIT;
    });
    const Vector<Ptr<Character>>& choice = seated.IsEmpty() ? staff : seated;
    // Without any staff there is nobody to draw at random.
    if (choice.IsEmpty()) return;
    const Character& speaker = *choice[AppData::SRandom(choice.Size())];
    RunAs(speaker, EventData::ID_KYOUIKU_YUUDOU, speaker.name_);
}

// The points are stored first, so that the windows and events after it find the programme up to
// date. The form is needed until the end, so it is closed last.
void Commit(Work work) {
    StorePoints(work);
    ConcludeStage(work);
    // An aura ends with the stage, whether it is still held or already in use.
    if (work.Worker().shinkirokuAura_ || work.Worker().shinkirokuAuraUsing_) work.Worker().StopShinkirokuAura();
    Main::SetJingle(nullptr, Main::JINGLE_WAIT);
    if (GetWorkTune().GetState() == SoundBase::PLAYING) GetWorkTune().Stop();
    SuggestTraining(work.Programme());
    if (work.Stage() == SubForm::MODE_KIKAKU) RunOnce(EventData::ID_HAZIMETE_KIKAKU_OWATTA);
    work.form.Pop();
}

void Update(SubForm& form) {
    const Work work{form};
    // Skipping runs several whole steps in one update, in the usual order, so it changes the pace
    // and not the rules.
    for (int steps = TakeSkipSteps(SAVEI_SKIP); steps > 0; steps--) {
        KeepMusicGoing(work);
        // Leaves the update, not just this step, so the lead-in from -4 to -1 takes four updates
        // even when skipping.
        if (form.frame_++ < 0) return;
        AnimatePose(work);
        AwaitNextStep(work);
        LaunchTokens(work);
        FlyTokens(work);
        EndWhenSettled(work);
        AnimateBounces(work);
        // The button counts only once the work is done. Commit closes the form, so the remaining
        // steps must not run.
        if (work.Done() && SelectPressed()) return Commit(work);
    }
}

// ---- Drawing. Each scene returns the point that the tokens start from ----

constexpr int WARM_UP_FRAMES = 3;

int GetSeatedFrame(Work work) {
    // A launch has its own picture on its first frame only, which gives each one a visible stroke.
    if (work.Pose() == POSE_LAUNCHING) return work.PoseFrame() > 0 ? SIT_OPERATE1 : SIT_OPERATE3;
    const bool busy =
        work.Pose() == POSE_THINKING || (work.Pose() == POSE_OPENING && work.PoseFrame() > WARM_UP_FRAMES);
    return busy ? SIT_OPERATE1 : SIT_NORMAL;
}

int GetHammerFrame(Work work) {
    if (work.Pose() == POSE_OPENING) return work.PoseFrame() > WARM_UP_FRAMES ? 1 : 0;
    return work.Pose() == POSE_FINISHED || Blinks(work.form.frame_, 4) ? 0 : 1;
}

// Returns the picture's place, from whose edges the caller positions the worker and the start of
// the points.
Rect DrawWorkplace(Graphics& g, const Edges& box, const Ref<Seb>& sprite) {
    const Rect picture{box.left + 10, box.top + 8, WidthOf(sprite), HeightOf(sprite)};
    GUtil::FillRect(g, GUtil::ExpandRect(picture, 1), Rgb(91, 94, 105));
    sprite->Draw(g, picture.X, picture.Y, 0, 0);
    return picture;
}

Point DrawOffice(Graphics& g, Work work, const Edges& box) {
    const Point floor{box.left + 51, box.bottom - 27};
    const ClipTo inside(g, GUtil::ContractRect(box.ToRect(), 1));
    DeskScene(g, work.Worker(), floor.X, floor.Y).DrawAtComputer(GetSeatedFrame(work));
    return floor;
}

Point DrawWorkshop(Graphics& g, Work work, const Edges& box) {
    const Ref<Seb>& workshop = EventSprite(RESEVENT_BG5);
    const Rect picture = DrawWorkplace(g, box, workshop);
    Game().DrawHuman(g, picture.GetRight() - 15, picture.GetBottom() - 8, RESBODY_S_MAKE_SET_D, GetHammerFrame(work),
                     work.Worker().id_);
    // Drawn after the worker, so this part of the workshop covers them.
    workshop->Draw(g, picture.X, picture.Y, 0, 1);
    return {picture.GetRight() - 36, picture.GetBottom() + 10};
}

Point DrawEditingRoom(Graphics& g, Work work, const Edges& box) {
    constexpr int CHIP_EDITING_CHAIR = 83;
    const Rect picture = DrawWorkplace(g, box, EventSprite(RESEVENT_BG6));
    const int right = picture.GetRight();
    const int bottom = picture.GetBottom();
    Game().DrawHuman(g, right - 28, bottom - 22, RESBODY_SIT_L, GetSeatedFrame(work), work.Worker().id_);
    Game().resChip_->seb[CHIP_EDITING_CHAIR]->Draw(g, right - 36, bottom - 18, DIR_LEFT);
    return {right - 28, bottom - 14};
}

// Icons, values and falling points all take their x from here, so they stay in line. The first 76
// pixels are left to the worker.
int GetColumnX(const Edges& box, int param) {
    return AppData::GetEvenlyDivisionArea(box.left + 76, box.right - 2, 0, param, Bangumi::MAIN_PARAMS.Size()).center;
}

void DrawParams(Graphics& g, Work work, const Edges& box) {
    for (const int param : Bangumi::MAIN_PARAMS) {
        const int x = GetColumnX(box, param);
        const int dip = work.Bounce(param) > 0 ? KIKAKU_PARAM_ANIM[work.Bounce(param) - 1] : 0;
        Game().DrawBangumiNum(g, RESNUM_NUM13, work.Shown(param), x, box.bottom - 30, CENTER);
        DrawParamIcon(g, param, x, box.bottom - 53 + dip, CENTER);
    }
}

void DrawTokens(Graphics& g, Work work, const Edges& box, Point start) {
    // Points are cut off at the upper edge of the picture, which DrawWorkplace puts 8 pixels down.
    // The office fills the box, so there only the border is kept clear.
    const int top = box.top + (work.Stage() == SubForm::MODE_KIKAKU ? 1 : 8);
    const ClipScope below(g, 0, top, SCREEN_SIZE, SCREEN_SIZE - top);
    for (const Array<int>& token : work.Tokens()) {
        const int param = token[TOKEN_PARAM];
        // The sign of the speed picks the place: above the worker while rising, in the parameter's
        // column while falling.
        if (token[TOKEN_SPEED] < 0) {
            DrawParamIcon(g, param, start.X, start.Y + token[TOKEN_Y] - 28, CENTER_BOTTOM);
        } else {
            DrawParamIcon(g, param, GetColumnX(box, param), box.bottom + token[TOKEN_Y] - 53, CENTER);
        }
    }
}

// Under the columns' values, since the points fall through everything above them.
void DrawStepCount(Graphics& g, Work work, const Edges& box) {
    const int steps = work.Progress()[FP_KAISU];
    if (!work.Done() && steps <= 1) return;
    const int x = (GetColumnX(box, Bangumi::PARAM0) + GetColumnX(box, Bangumi::PARAM3)) / 2;
    DrawOutlinedLabel(g, work.Done() ? u"完了" : Text(u"<0>回目", steps), x, box.bottom - 8, BLUE, CENTER_MIDDLE);
}

void Draw(SubForm& form, Graphics& g) {
    constexpr FixedArray CAPTIONS{u"企画を作成中", u"セットの準備中", u"番組の編集中"};
    constexpr FixedArray SCENES{&DrawOffice, &DrawWorkshop, &DrawEditingRoom};
    const Work work{form};
    const Window window = DrawStandardWindow(
        g, form, {.title = NameText(u"<0>さん", work.Worker().name_), .height = SubForm::WND_M_HEIGHT});
    DrawHeader(g, window, CAPTIONS[work.Stage()]);
    // The scene comes first and the points after the icons, so that they pass in front of both.
    const Point start = SCENES[work.Stage()](g, work, window.box);
    HoldAnywhere();
    DrawParams(g, work, window.box);
    DrawTokens(g, work, window.box, start);
    DrawStepCount(g, work, window.box);
    DrawLabelIn(g, form.text_, window.left + 4, window.footerY, window.width - 8, BLACK, CENTER);
    // Update ignores the button until the work is done, so the arrow and the touch area appear no
    // earlier.
    if (!work.Done()) return;

    AnimateNextArrow();
    DrawNextArrow(g, window.box.right - 5, window.bottom - 3);
    GameView::AddTouch(GameView::ID_KEYCLICK, KEYID_SELECT);
}

}  // namespace

// One window serves all three stages; the form's mode_ tells them apart.
WindowType WorkWindow() {
    return {.type = SubForm::TYPE_KIKAKU,
            .init = Init,
            .update = Update,
            .draw = Draw,
            .liveSoftKeys = CommonSkipSoftKeys,
            .backKey = BackSelects};
}

}  // namespace quendrast::windows
