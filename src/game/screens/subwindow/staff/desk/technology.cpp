// A staff member applies a technique (item_) to the programme. The points of a raised parameter drop in one by one.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/desk_scene.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/staff/desk/technology_rules.h"
#include "game/screens/subwindow/staff/family.h"

namespace quendrast::windows {
namespace {

constexpr int STEP_EFFORT = 2;
constexpr int STEP_COUNTING = 3;

// The three frames must keep this order: the gauge is full at 60, the result is rolled at 80, and
// a key press counts from 90, when the result is sure to exist.
constexpr int GAUGE_FRAMES = 60;
constexpr int EFFECT_END_FRAME = 80;
constexpr int READY_FRAME = 90;

constexpr int DROP_INTERVAL = 6;
constexpr int DROP_HEIGHT = 55;
constexpr int DROP_SPEED = 3;
constexpr int BOUNCE_FRAMES = 5;

// Marks an item that raises no parameter and fires up the staff instead.
constexpr int NO_PARAM = -1;
constexpr int POINTS_PER_BLOOPER = 2;

// Gives names to the general-purpose fields of the form. It holds nothing but the reference, so it
// can be passed by value and even a const one changes the form. All progress of the window lives
// in these fields, and no other use may be made of them while it is open.
struct Technology {
    SubForm& form;
    const Character& User() const { return *form.chara_; }
    Bangumi& Programme() const { return *form.bangumi_; }
    int Item() const { return form.item_->id_; }
    // The first items have the numbers of their parameters.
    int Param() const { return Item() <= ItemData::ITEMID_TYPO ? Item() : NO_PARAM; }
    // STEP_EFFORT comes first; STEP_COUNTING follows only for a main parameter that has risen.
    int& Step() const { return form.mode_; }
    int& Time() const { return form.frame_; }  // in this step
    int& Result() const { return form.value2_; }
    // Dropped counts the points that have started to fall and Landed those that have arrived, so
    // Landed <= Dropped <= Result while counting.
    int& Dropped() const { return form.value3_; }
    int& Landed() const { return form.value4_; }
    // 0 at rest, otherwise the current frame of the bounce, 1 to 4.
    int& Bounce() const { return form.value5_; }
    Vector<Array<int>>& Drops() const { return form.ary1_; }  // each is its y above the counter

    // The step has to be asked first, because Time starts again from 0 when the counting begins.
    bool HasResult() const { return Step() == STEP_COUNTING || Time() >= EFFECT_END_FRAME; }
    // Counting ends when the last point has landed and its bounce has run out, not at a fixed
    // frame.
    bool IsReady() const {
        return Step() == STEP_EFFORT ? Time() >= READY_FRAME : Landed() >= Result() && Bounce() == 0;
    }
};

// Only the step is set here. The frame and the counters are used as the form brings them, and the
// code below relies on their starting at 0.
void Init(SubForm& form) { Technology{form}.Step() = STEP_EFFORT; }

// The change of the parameter, or the number of people who were fired up.
int RollResult(Technology technology) {
    const Bangumi& programme = technology.Programme();
    // The number of uses before this one, so the first use is rolled with 0. The count goes up on
    // every call, which is why a technique may be rolled only once.
    const int uses = technology.Programme().useItemNum_[technology.Item()]++;
    const int param = technology.Param();
    const int job = technology.User().job_;
    // The staff are fired up at this moment, while a change to a parameter is merely returned and
    // waits for Conclude.
    if (param == NO_PARAM) return FireUpStaff(technology.User(), RollFireCount(uses, Game().GetRank()));
    // Removed bloopers are a negative change, and Conclude turns the sign round again for the
    // points and the message.
    const int change = param == Bangumi::PARAM_TYPO ? -RollBloopersRemoved(programme.params_[param], uses, job)
                                                    : RollTechnologyGain(param, uses, Game().GetRank(), job);
    return programme.GetClampParam(param, change);
}

void AnimateDrops(Technology technology) {
    int& bounce = technology.Bounce();
    // Runs through 1, 2, 3, 4 and back to 0. The landing below sets it to 1 again, so a new point
    // restarts the bounce.
    if (bounce != 0) bounce = (bounce + 1) % BOUNCE_FRAMES;
    for (Array<int>& drop : technology.Drops()) drop[0] += DROP_SPEED;
    // Looking at the front drop is enough: drops start 6 frames apart and fall 3 a frame, so they
    // are 18 apart and no two land in the same frame.
    if (!technology.Drops().IsEmpty() && technology.Drops()[0][0] >= 0) {
        technology.Drops().RemoveElementAt(0);
        technology.Landed()++;
        bounce = 1;
        Game().PlaySe(RESSOUND_SE_COIN);
    }
    // One point starts at frames 1, 7, 13 and so on. It is added after the others have moved, and
    // from -55 it takes 19 moves to reach the counter.
    if (technology.Time() % DROP_INTERVAL == 1 && technology.Dropped() < technology.Result()) {
        technology.Dropped()++;
        technology.Drops().Add(Array<int>{-DROP_HEIGHT});
    }
}

void Animate(Technology technology) {
    const int time = Advance(technology.Time());
    if (technology.Step() == STEP_COUNTING) return AnimateDrops(technology);
    if (time == 1) Game().PlaySe(RESSOUND_FIRE);
    // Frames pass one at a time, even when several are run in one update, so this equality is met
    // exactly once.
    if (time == EFFECT_END_FRAME) technology.Result() = RollResult(technology);
}

void Conclude(Technology technology) {
    AppData& game = Game();
    Array<int>& params = technology.Programme().params_;
    const int param = technology.Param();
    const int result = technology.Result();
    // This must come before any use of param as an index, since NO_PARAM is -1.
    if (param == NO_PARAM) {
        game.ExecEvent(result < 1 ? EventData::ID_FIRE_TECHNOROGY_NG : EventData::ID_FIRE_TECHNOROGY_OK,
                       Concat(result));
    } else if (result == 0) {
        const String name = param == Bangumi::PARAM_TYPO ? String(u"NG数") : String(Bangumi::PARAMNAMES[param]);
        game.ExecEvent(EventData::ID_NOTCHANGE_BANGUMI_PARAM, name);
    } else if (param == Bangumi::PARAM_TYPO) {
        // The result is negative here: with -4, the player gets 8 points and the programme loses 4
        // bloopers.
        game.AddPoint(-result * POINTS_PER_BLOOPER);
        params[param] += result;
        game.ExecEvent(EventData::ID_AMEND_TYPO, Arguments(-result, -result * POINTS_PER_BLOOPER));
    } else {
        params[param] += result;
        // A rise of PARAM1 raises PARAM_WADAI by the same amount.
        if (param == Bangumi::PARAM1) params[Bangumi::PARAM_WADAI] += result;
    }
    technology.form.Pop(1);
}

void Update(SubForm& form) {
    const Technology technology{form};
    // Skipping runs more frames in one update instead of jumping ahead, so sounds, the roll and
    // landings all still happen in order.
    for (int steps = TakeSkipSteps(SAVEI_SKIP); steps > 0; steps--) Animate(technology);
    if (!technology.IsReady() || !SelectPressed()) return;

    // Bloopers, fired-up staff and a rise of 0 have nothing to count, so the first key press
    // concludes them at once.
    const bool hasPoints = Bangumi::MAIN_PARAMS.Contains(technology.Param()) && technology.Result() > 0;
    if (technology.Step() == STEP_COUNTING || !hasPoints) return Conclude(technology);
    technology.Step() = STEP_COUNTING;
    // Counting from 0 again makes the first point drop in the next frame and restarts the speech
    // balloon.
    technology.Time() = 0;
}

// Bloopers are hunted on paper, and everything else is done at the computer.
void DrawUser(Graphics& g, Technology technology, int x, int y) {
    const bool onPaper = technology.Item() == ItemData::ITEMID_TYPO;
    const bool counting = technology.Step() == STEP_COUNTING;
    const int time = technology.Time();
    const int frame = onPaper ? SIT_WRITE1 : SIT_OPERATE1;
    const int face = GOBJPFLAG_EYE_SMILE | (counting ? GOBJPFLAG_MOUTH_CLOSE : GOBJPFLAG_MOUTH_OPEN);
    const DeskScene desk(g, technology.User(), x, y);
    if (technology.HasResult() && !onPaper) {
        desk.DrawAtComputer(frame, face);
    } else {
        // Drawn from back to front, with the person last, over the chair, desk and paper.
        desk.DrawFlames(time);
        desk.DrawChair();
        desk.DrawDesk();
        if (technology.HasResult()) desk.DrawPaper();
        desk.DrawPerson(frame + DeskScene::GetArmSwing(time), technology.HasResult() ? face : 0);
    }
    if (counting || time < 40)
        Game().DrawFukidashi(g, x, y - 35, counting ? FUKIDASHI_YOKUDEKITA : FUKIDASHI_ORYAA, time);
}

void DrawCounter(Graphics& g, Technology technology, const Edges& box) {
    const int param = technology.Param();
    const int x = box.right - 60;
    const int y = box.bottom - 50;
    // The icon and number are drawn before the clip is set, so it affects the falling points
    // alone.
    DrawParamIcon(g, param, x, y + Util::Easing2(0, 2, BOUNCE_FRAMES, technology.Bounce(), 80), CENTER);
    // Shows the points that have landed, so the number climbs with each coin.
    Game().DrawBangumiNum(g, GetParamSheet(param), technology.Landed(), x, box.bottom - 27, CENTER);
    // Cuts off a point that is still above the top edge of the box.
    const ClipScope inBox(g, 0, box.top + 1, SCREEN_SIZE, SCREEN_SIZE);
    for (const Array<int>& drop : technology.Drops()) DrawParamIcon(g, param, x, y + drop[0], CENTER);
}

void Draw(SubForm& form, Graphics& g) {
    const Technology technology{form};
    const bool counting = technology.Step() == STEP_COUNTING;
    const Window window = DrawDeskWindow(g, form, Text(u"<0>使用中", form.item_->name_), BLUE, technology.Param());
    const Edges& box = window.box;
    DrawUser(g, technology, box.left + 51, box.bottom - 27);
    if (counting) {
        DrawCounter(g, technology, box);
    } else {
        // The gauge stops at its full width at frame 60, although the step goes on for 30 more.
        Game().DrawGauge(g, box.right - 100, box.top + 30, 80, std::min(technology.Time(), GAUGE_FRAMES), GAUGE_FRAMES,
                         0);
        if (technology.HasResult()) DrawLabel(g, u"完了！", box.right - 60, box.top + 48, PURE_BLUE, CENTER);
    }
    if (!technology.IsReady()) return HoldAnywhere();

    if (counting) {
        // Naming the parameter by index is sound here, because counting is reached only with one
        // of the main parameters.
        DrawFooter(g, window,
                   Text(u"<0>が<1>ｱｯﾌﾟしました！", Bangumi::PARAMNAMES[technology.Param()], technology.Result()),
                   PURE_BLUE);
    }
    AnimateNextArrow();
    DrawNextArrow(g, box.right - 5, window.bottom - 3);
    TapAnywhere();
}

}  // namespace

WindowType TechnologyWindow() {
    return {.type = SubForm::TYPE_USE_TECHNOROGY,
            .init = Init,
            .update = Update,
            .draw = Draw,
            .liveSoftKeys = CommonSkipSoftKeys,
            .backKey = BackSelects};
}

}  // namespace quendrast::windows
