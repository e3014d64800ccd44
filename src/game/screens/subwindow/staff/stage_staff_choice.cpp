// The choice of who does a stage (mode_) of the programme: one of the staff, or one of up to three contractors.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/making/production.h"
#include "game/screens/subwindow/making/work_rules.h"
#include "game/screens/subwindow/staff/family.h"
#include "game/screens/subwindow/staff/staff_page.h"
#include "game/sim/maps/map.h"
#include "game/sim/people/human.h"

namespace quendrast::windows {
namespace {

struct Stage {
    const char16_t* title;
    int param;   // the parameter that it mostly raises,
    int status;  // and the status that does so
    // The save slot for the id of whoever was last chosen for this stage: Choose writes it, and
    // DrawStanding reads it to mark that person.
    int lastWorkerSlot;
};

// Indexed by mode_, so the order must follow the values of MODE_KIKAKU, MODE_SET and MODE_HENSYUU.
constexpr FixedArray<Stage, 3> STAGES{{
    {u"企画を頼む人", Bangumi::PARAM0, Character::STATUS0, SAVEI_LAST_STAFF_KIKAKU},
    {u"セットの準備を頼む人", Bangumi::PARAM3, Character::STATUS3, SAVEI_LAST_STAFF_SET},
    {u"編集を頼む人", Bangumi::PARAM2, Character::STATUS2, SAVEI_LAST_STAFF_HENSYUU},
}};

// The Character::recruitRank_ of the contractors who work for a station of each rank.
struct RankRange {
    // Both ends count as inside the range.
    int lowest;
    int highest;
};
// Indexed by the station's rank, with one entry for each up to GRADE_SS. At rank 3 contractors of
// 20 to 40 are asked. The ranges overlap, and a contractor of rank 30 fits them all.
constexpr FixedArray<RankRange, GRADE_SS + 1> CONTRACTOR_RANKS{
    {{10, 30}, {10, 30}, {10, 30}, {20, 40}, {20, 40}, {20, 100}, {30, 100}, {30, 100}, {30, 100}}};

constexpr int TOPIC_COUNT_MAX = 100;

// ---- The offer ----

// Nobody does two stages of one programme.
bool HasDoneEarlierStage(int id, int stage) {
    // Planning matches neither test, so nobody is ruled out there. The set rules out the planner,
    // and editing rules out both the planner and the one who did the set.
    return (stage >= SubForm::MODE_SET && id == Game().logKikakuChara_[0]) ||
           (stage == SubForm::MODE_HENSYUU && id == Game().logSetChara_[0]);
}

// The ablest first.
Vector<int> ListStaff(int stage) {
    Array<int> ids = IdsOf(Character::GetStaffList());
    // The sort is stable, so people of equal power stay in the order of the staff list.
    std::ranges::stable_sort(ids, std::greater(),
                             [&](int id) { return Game().characters_[id]->GetBangumiParamPower(STAGES[stage].param); });
    return Vector<int>(ids);
}

// The weakest first.
Vector<int> ListContractors(const SubForm& form) {
    const RankRange range = CONTRACTOR_RANKS[Game().GetRank()];
    // Planning an original pairing ranks contractors by STATUS1 instead of the stage's own status.
    // The pairing is looked at only in the planning stage.
    const bool needsSense = form.mode_ == SubForm::MODE_KIKAKU && IsOriginalPairing(*form.bangumi_);
    const int status = needsSense ? Character::STATUS1 : STAGES[form.mode_].status;
    Array<int> ids = IdsOf(Game().characters_.Select([&](const Character& person) {
        return person.IsFound() && person.Check(Character::FLAG_GAITYUU) && range.lowest <= person.recruitRank_ &&
               person.recruitRank_ <= range.highest;
    }));
    // PickContractors relies on this rising order: it takes a low place as weak and a high one as
    // able.
    std::ranges::stable_sort(ids, {}, [&](int id) { return Game().characters_[id]->GetStatus(status); });
    return Vector<int>(ids);
}

// A cheap one, a middling one and an able one.
Array<int> PickContractors(Vector<int> pool) {
    Array<int> picked;
    // Each pick leaves the pool, so nobody is offered twice. The clamp catches a random place
    // beyond the end, but it needs at least one person in the pool, which is why every call is
    // guarded.
    const auto take = [&](int place) {
        place = std::clamp(place, 0, pool.Size() - 1);
        picked.Add(pool[place]);
        pool.RemoveElementAt(place);
    };
    // The draw among the weakest needs more than two in the pool and at least three staff;
    // otherwise it is simply the weakest.
    if (!pool.IsEmpty()) take(pool.Size() > 2 && Game().GetStaffNum() >= 3 ? AppData::SRandom(3) : 0);
    // Counts from the middle of those who remain after the first pick, not of the full pool.
    if (!pool.IsEmpty()) take(pool.Size() / 2 + AppData::SRandom2(3));
    if (pool.Size() >= 2) {
        // With 6 left this starts at place 3. At least two must be left, or half the size would be
        // 0 and the draw would have no range. The line below may pass over this place for the
        // ablest of all.
        const int upperHalf = pool.Size() / 2 + AppData::SRandom(pool.Size() / 2);
        take(AppData::SRandom(3) == 0 ? pool.Size() - 1 : upperHalf);
    } else if (!pool.IsEmpty()) {
        take(0);
    }
    return picked;
}

void Init(SubForm& form) {
    const int stage = form.mode_;
    if (stage == SubForm::MODE_KIKAKU) {
        RunOnce(EventData::ID_HAZIMETE_KIKAKU_TANOMUHITO_SENTAKU);
    } else {
        Game().ExecEvent(stage == SubForm::MODE_SET ? EventData::ID_SET_JUNBI_TANOMUHITO
                                                    : EventData::ID_HENSYUU_TANOMUHITO);
    }

    Vector<int> offered = ListStaff(stage);
    // Done before the contractors are added, so this pass goes through the staff alone.
    offered.RemoveIf([&](int id) { return HasDoneEarlierStage(id, stage); });
    // Contractors come after the staff, so one can be at the head of the list only if no staff
    // member was left to offer. GetFee depends on this order.
    offered.AddAll(PickContractors(ListContractors(form)));
    // With nobody else to ask, somebody has to do a second stage.
    form.list1_ = offered.IsEmpty() ? ListStaff(stage) : offered;
    InitMainSheet(form);
}

// ---- The choice ----

// Until the station has been on air, a contractor at the head of the list works for nothing.
int GetFee(const SubForm& form) {
    const Character& worker = GetShownPerson(form);
    const bool waived = form.page_ == 0 && SaveInt(SAVEI_HOUSOU_KAISHI_KAISUU) == 0;
    // The condition is the whole of the two tests together: staff cost nothing, nor does a waived
    // contractor, and anyone else costs their order price.
    return worker.state_ == Character::STATE_EMPLOY || waived ? 0 : worker.GetOrderCost();
}

// The location's talents appear on the office's monitor.
void StartVtr(const RokehanData& location) {
    for (int i = 0; i < location.vtrChara_.Size(); i++) {
        const int id = location.vtrChara_[i];
        // A talent not yet found is skipped, but i still counts them. The two special cases below
        // therefore go by place in vtrChara_, not by how many have appeared.
        if (!Game().characters_[id]->IsFound()) continue;
        const Ref<Human> performer = Game().map_->CreateHuman(Human::TYPE_VTR, id);
        if (i == 0) performer->ParamUp(location.GetVTREikyou().FirstElement().param, 1, false);
        // The second performer waits at least 30 before starting, so that the two don't begin
        // together.
        if (i == 1) performer->AddCommandWait(30 + AppData::SRandom(20));
    }
}

void NoteTopic(TopicData& topic, Array<int>& history, int lastSlot) {
    SaveInt(lastSlot) = topic.id_;
    // Stops at the limit: 99 becomes 100, and 100 stays 100.
    topic.count_ = std::min(topic.count_ + 1, TOPIC_COUNT_MAX);
    Util::ArrayShift(history, true, topic.id_);
}

// The money was checked when the plan was made, and is taken even if a contractor has had some of it since.
void Commission(Bangumi& programme) {
    AppData& game = Game();
    // Derived from the programme number instead of being counted up, so planning again under the
    // same number gives the same value: number 4 always gives 5.
    SaveInt(SAVEI_BANGUMI_SEISAKU_KAISUU) = SaveInt(SAVEI_BANGUMI_NUMBER) + 1;
    game.SubMoney(programme.cost_, REPORT_BANGUMI);
    programme.UpdateKeikenTask();
    // A programme without a location puts no performers on the monitor.
    if (const Ptr<RokehanData> location = programme.GetRokehan()) StartVtr(*location);

    NoteTopic(*programme.GetGenru(), game.logGenru_, SAVEI_LAST_GENRU);
    NoteTopic(*programme.GetTheme(), game.logTheme_, SAVEI_LAST_THEME);
    SaveInt(SAVEI_LAST_AREA) = programme.area_;
    // The area is a plain value without a TopicData to count, so its slot and its history are
    // written here and not through NoteTopic.
    Util::ArrayShift(game.logArea_, true, programme.area_);
    SaveInt(SAVEI_LAST_VTR) = programme.rokehanId_;
    game.lastTalent_ = programme.chara_;
}

void Choose(SubForm& form) {
    Character& worker = GetShownPerson(form);
    // The fee is settled before the work window opens. If the money is short, nothing has changed
    // and another person can be chosen.
    if (const int fee = GetFee(form); fee > 0) {
        if (!RequireMoney(form, fee)) return;
        Game().SubMoney(fee, REPORT_BANGUMI);
    }
    SubForm& work = Open(form, SubForm::TYPE_KIKAKU);
    work.mode_ = form.mode_;
    work.bangumi_ = form.bangumi_;
    work.chara_ = &worker;
    SaveInt(STAGES[form.mode_].lastWorkerSlot) = worker.id_;
    // The programme's own cost is taken at planning only, on top of the fee just paid; the later
    // two stages cost no more than the fee.
    if (form.mode_ == SubForm::MODE_KIKAKU) Commission(*form.bangumi_);
    form.Pop(1);
}

void Update(SubForm& form) {
    // The answer to the question from AskToCancelProduction is taken first, so a yes closes the
    // window before any new input is read.
    if (TakeYes(form)) {
        // The flag is true at the set and editing stages, which come after Commission has taken
        // the programme's cost.
        CancelProduction(*form.bangumi_, form.mode_ != SubForm::MODE_KIKAKU);
        form.Pop();
    } else if (SoftKeyPressed(SOFT_STOP)) {
        AskToCancelProduction(form);
    } else if (ChooseOnStaffPages(form)) {
        Choose(form);
    }
}

// ---- Drawing ----

void DrawStanding(Graphics& g, const SubForm& form, const Window& window) {
    const Character& person = GetShownPerson(form);
    const int right = window.box.right - 5;
    const int y = window.headerY + 6;
    // This test comes first, so a contractor who also did the stage last time gets the
    // contractor's label and not the one for last time.
    if (person.state_ != Character::STATE_EMPLOY && person.Check(Character::FLAG_GAITYUU)) {
        // Leaves 5 pixels on either side: a text of 24 gets a frame of 34, while the text itself
        // ends 5 pixels short of the edge. It is measured in the font that Draw has set.
        const int width = g.StringWidth(u"外注") + 10;
        DrawLabel(g, u"外注", right, y, BLACK, RIGHT_MIDDLE);
        g.DrawRect2(window.box.right - width, y - 7.5f, width, 15, DARK_BLUE);
    } else if (person.id_ == SaveInt(STAGES[form.mode_].lastWorkerSlot)) {
        DrawLabel(g, u"前回", right, y, RED, RIGHT_MIDDLE);
    }
}

// Only a contractor with a signing fee of their own is shown as too dear.
void DrawFee(Graphics& g, const Edges& box, const Character& worker, int fee) {
    const int y = box.bottom - 11;
    const bool tooDear = fee > 0 && worker.contract_ > 0 && !Game().CheckMoney(fee);
    DrawLabel(g, u"費用", box.left + 10, y, BLUE, LEFT_MIDDLE);
    DrawLabel(g, fee == 0 ? u"無料" : MoneyText(fee), box.left + 50, y, tooDear ? RED : BLACK, LEFT_MIDDLE);
}

void Draw(SubForm& form, Graphics& g) {
    const Stage& stage = STAGES[form.mode_];
    const std::optional<Window> window =
        DrawStaffPage(g, form, {.title = stage.title, .salary = false, .markedStatus = stage.status});
    if (!window) return;
    const Edges& box = window->box;
    {
        // The smaller font ends with this block, so the button below is measured and drawn in the
        // normal one.
        const FontScopeIf small(g, Speaks(Languages::English), 11);
        DrawStanding(g, form, *window);
        DrawFee(g, box, GetShownPerson(form), GetFee(form));
    }
    g.SetColor(BLACK);
    const int x = box.right - g.StringWidth(u"決定") - 16;
    AddTouch(g, GameView::ID_DLGCMD, form.DrawCommand(g, u"決定", x, box.bottom - 17, CENTER, true, 10, true));
    DrawFooter(g, *window, u"決定で頼む人を選びます", BLACK);
}

}  // namespace

// Has no finish step, unlike the rows from MakeStaffPageRow, so this window itself doesn't clear
// the new marks of the people it shows.
WindowType StageStaffChoiceWindow() {
    return {.type = SubForm::TYPE_KIKAKU_SELECT,
            .init = Init,
            .update = Update,
            .draw = Draw,
            .softKeys = {SOFT_NONE, SOFT_STOP},
            .backKey = BackSelects};
}

}  // namespace quendrast::windows
