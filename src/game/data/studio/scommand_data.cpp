/*
 * Turns one command line into scripts and answers what those scripts name, build, cost and allow.
 * The constructor gathers the build lines of all steps; later queries use that list or search the
 * scripts by action code. `GetModel()` caches the model that the command builds, directly or
 * through a set that it opens, and both price methods ask it first. `CanRun()` judges single lines
 * against the current programme and studio map. The executed flags record what ran in a
 * production; they are saved with the game and reset between productions.
 */
#include "game/data/studio/scommand_data.h"

#include "game/data/people/character.h"
#include "game/data/people/skill_data.h"
#include "game/data/record_line.h"
#include "game/data/record_lists.h"
#include "game/data/save_fields.h"
#include "game/data/studio/chip_model.h"
#include "game/data/studio/set_data.h"
#include "game/sim/maps/map.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/app_data.h"

namespace quendrast {

namespace {

constexpr int CATEGORY_PROP = 0;
constexpr int TROPHY_SPONSOR_PERCENT = 80;

Ptr<const ScriptLine> FindCondition(const Script& script, int code) {
    for (const ScriptLine& line : script) {
        if (line[TERM_LINE_CODE] == code) return &line;
    }
    return nullptr;
}

// The arguments of such a line begin with a type of person and an index among those.
bool MovesPersonOfType(const ScriptLine& line, int type) {
    const bool moves = line[0] == SCR_S_MOVE_ROUTE || line[0] == SCR_S_SET_POSTION || line[0] == SCR_S_MOVE_WARP;
    return moves && line[1] == type;
}

bool HasRoomFor(const Map& studio, int action, const ChipModel& model) {
    // Runs the searches in the order given and stops at the first that yields a chip, because the
    // fold over `||` short-circuits. One hit is enough.
    const auto anyOf = [&](auto... searches) { return (((studio.*searches)(model).chip != nullptr) || ...); };
    constexpr auto TOP = &Map::SearchBuildMapChipUegawa;
    constexpr auto LEFT = &Map::SearchBuildMapChipHidarigawa;
    constexpr auto RIGHT = &Map::SearchBuildMapChipMigigawa;
    constexpr auto BOTTOM = &Map::SearchBuildMapChipShitagawa;
    switch (action) {
        case SCR_S_BUILD_KABEGAWA: return anyOf(TOP, LEFT, RIGHT, BOTTOM);
        case SCR_S_BUILD_MIGIGAWA: return anyOf(RIGHT);
        case SCR_S_BUILD_SHITAGAWA: return anyOf(BOTTOM);
        case SCR_S_BUILD_TEMAEGAWA: return anyOf(BOTTOM, RIGHT);
        case SCR_S_BUILD_KADO: return anyOf(&Map::SearchBuildMapChipKado, LEFT, TOP, RIGHT, BOTTOM);
        case SCR_S_BUILD_KADO_HIDARI: return anyOf(&Map::SearchBuildMapChipKadoA);
        default: return true;  // the line names its own cell
    }
}

}  // namespace

SCommandData::SCommandData(int no, const String& src) : sort_(no) {
    const RecordLine cells(src);
    id_ = cells.Int(0);
    type_ = cells.Int(1);
    setId_ = cells.Int(2);
    name_ = cells.Text(3);
    refModelId_ = cells.Int(4);
    cost_ = cells.Int(5);
    costPoint_ = cells.Int(6);
    visibleTermScript_ = cells.OneScript(7);
    termsScript_ = cells.Scripts(8);
    execScript_ = cells.Scripts(9);
    bonusWeek_ = cells.Int(10);
    bonusMoney_ = cells.Int(11);
    flag_ = cells.Int(12);

    // The collected pointers lead into the lines of `execScript_`, so those scripts have to stay
    // in place for as long as the command lives.
    for (const ScriptRef& step : execScript_) {
        for (const ScriptLine& line : *step) {
            if (IsBuildAction(line[0])) buildLines_.Add(&line);
        }
    }
}

void SCommandData::NewGame() {
    NewGameWithoutMark();
    // Depends on the found state as `NewGameWithoutMark()` leaves it, so that call has to come
    // first.
    new_ = !IsFound();
    visible_ = false;
    ResetExecutedFlag();
}

// Reads the fields in exactly the order in which `Serialize()` writes them. A field added to one
// needs the same place in the other, or all later data in the stream is misread.
void SCommandData::Deserialize(InputStream& stream) {
    ReadState(stream);
    executed_ = StreamUtil::ReadBoolean(stream);
    Overlay(executedScript_, ReadFlags(stream));
    visible_ = StreamUtil::ReadBoolean(stream);
    new_ = StreamUtil::ReadBoolean(stream);
}

void SCommandData::Serialize(OutputStream& os) const {
    WriteState(os);
    StreamUtil::WriteBoolean(os, executed_);
    WriteFlags(os, executedScript_);
    StreamUtil::WriteBoolean(os, visible_);
    StreamUtil::WriteBoolean(os, new_);
}

void SCommandData::ResetExecutedFlag() {
    executed_ = false;
    // One flag for each step, so the array is sized by the scripts and not by a fixed number.
    executedScript_ = Array<bool>(execScript_.Size());
}

void SCommandData::ClearExecuted() {
    for (SCommandData& command : AppData::GetInstance().scommandData_) command.ResetExecutedFlag();
}

Ptr<const ScriptLine> SCommandData::FindAction(int code) const {
    for (const ScriptRef& step : execScript_) {
        // The namespace has to be spelled out: inside the class the plain name finds this member,
        // which hides the free function that searches a single script.
        if (const Ptr<const ScriptLine> line = quendrast::FindAction(*step, code)) return line;
    }
    return nullptr;
}

bool SCommandData::HasAnyAction(std::initializer_list<int> codes) const {
    return std::ranges::any_of(codes, [this](int code) { return FindAction(code) != nullptr; });
}

Ptr<ChipModel> SCommandData::GetRefModel() const { return AppData::GetInstance().chipModels_.OrNull(refModelId_); }

Ptr<SetData> SCommandData::GetSetdata() const { return AppData::GetInstance().setData_.OrNull(setId_); }

Ptr<ChipModel> SCommandData::GetModel() const {
    // The optional tells two cases apart: empty means that nobody has asked yet, while a null
    // pointer inside means that the search ran and found no model. A command that builds nothing
    // is therefore searched only once.
    if (!model_) {
        // A chain of sets may lead back here; it then finds this provisional answer and ends.
        model_ = Ptr<ChipModel>();
        model_ = SearchModel();
    }
    return *model_;
}

// Walks the lines in order, and the first one that builds decides. A line that opens a set counts
// as building if some command of that set has a model of its own, which `GetModel()` finds in
// turn; otherwise the walk goes on with the next line.
Ptr<ChipModel> SCommandData::SearchModel() const {
    const AppData& game = AppData::GetInstance();
    for (const ScriptRef& step : execScript_) {
        for (const ScriptLine& line : *step) {
            if (IsBuildAction(line[0])) return GetSubject(game.chipModels_, &line);
            if (line[0] != SCR_S_SET_EXEC) continue;

            const Ptr<SCommandData> builder = game.scommandData_.First(
                [&](const SCommandData& command) { return command.setId_ == line[1] && command.GetModel(); });
            if (builder) return builder->GetModel();
        }
    }
    return nullptr;
}

Ptr<Character> SCommandData::GetJoinCharacter() const {
    return GetSubject(AppData::GetInstance().characters_, FindAction(SCR_S_JOIN));
}

Ptr<Character> SCommandData::GetSponsorCharacter() const {
    return GetSubject(AppData::GetInstance().characters_, FindAction(SCR_S_SPONSOR));
}

Ptr<SkillData> SCommandData::GetSkillData() const {
    return GetSubject(AppData::GetInstance().skillData_, FindAction(SCR_S_SKILL));
}

Ptr<Character> SCommandData::GetStaffCharacter() const {
    const Ptr<const ScriptLine> headCount = FindCondition(*visibleTermScript_, TERM_S_NINNZUU);
    if (!headCount) return nullptr;

    // The second argument of the condition counts staff from 1, while the list counts from 0: a 3
    // picks index 2. An argument of 0 gives -1, which `HasIndex()` turns into a null result, as it
    // does a number beyond the current staff.
    const int index = (*headCount)[TERM_LINE_ARGS + 1] - 1;
    const Vector<Ptr<Character>> staff = Character::GetStaffList();
    return staff.HasIndex(index) ? staff[index] : nullptr;
}

// Steps are searched in order and only the first match is returned, so parameters that later steps
// ask for do not show up here.
std::optional<ParamValue> SCommandData::GetTermPara() const {
    for (const ScriptRef& terms : termsScript_) {
        if (const Ptr<const ScriptLine> line = FindCondition(*terms, TERM_S_PARA)) {
            return ParamValue{(*line)[TERM_LINE_ARGS], (*line)[TERM_LINE_ARGS + 1]};
        }
    }
    return std::nullopt;
}

// `line` is the index of a step and is used unchecked, so it must lie within `execScript_`. The
// other overload looks through all steps and ignores which person of the type is moved.
bool SCommandData::ExistMoveRouteCommand(int line, int type, int humanindex) const {
    return std::ranges::any_of(*execScript_[line], [&](const ScriptLine& action) {
        return MovesPersonOfType(action, type) && action[2] == humanindex;
    });
}

bool SCommandData::ExistMoveRouteCommand(int type) const {
    const auto moves = [type](const ScriptLine& action) { return MovesPersonOfType(action, type); };
    return std::ranges::any_of(execScript_, [&](const ScriptRef& step) { return std::ranges::any_of(*step, moves); });
}

int SCommandData::GetKenchikuIchiFrame() const {
    // Only the first build line chooses the icon, even if later lines build elsewhere. A line that
    // names its own cell ends in the default and gets no icon.
    if (buildLines_.IsEmpty()) return -1;
    switch ((*buildLines_[0])[BUILDINFO_SCRID]) {
        case SCR_S_BUILD_KABEGAWA: return 0;
        case SCR_S_BUILD_TEMAEGAWA: return 1;
        case SCR_S_BUILD_SHITAGAWA: return 2;
        case SCR_S_BUILD_MIGIGAWA: return 3;
        case SCR_S_BUILD_KADO:
        case SCR_S_BUILD_KADO_HIDARI: return 4;
        default: return -1;
    }
}

bool SCommandData::IsBuildCommand() const { return !Check(FLAG_AUTO) && !buildLines_.IsEmpty(); }

// Looks through all steps, unlike `GetKenchikuIchiFrame()`, so a command can count as both wall
// and front building if its lines mix the two.
bool SCommandData::IsKabegawa() const {
    return HasAnyAction({SCR_S_BUILD_KABEGAWA, SCR_S_BUILD_KADO, SCR_S_BUILD_KADO_HIDARI});
}

bool SCommandData::IsTemaegawa() const {
    return HasAnyAction({SCR_S_BUILD_MIGIGAWA, SCR_S_BUILD_SHITAGAWA, SCR_S_BUILD_TEMAEGAWA});
}

// A single line that cannot run blocks the whole command, whichever step it is in. The step
// conditions in `termsScript_` are not consulted here, and a command without lines passes.
bool SCommandData::IsEnableExec() const {
    const auto canRun = [this](const ScriptLine& line) { return CanRun(line); };
    return std::ranges::all_of(execScript_, [&](const ScriptRef& step) { return std::ranges::all_of(*step, canRun); });
}

bool SCommandData::IsUsedUp() const { return executed_ && !Check(FLAG_FUKUSUU_ZIKKOU_OK); }

bool SCommandData::CanRun(const ScriptLine& line) const {
    const AppData& game = AppData::GetInstance();
    const int action = line[0];
    if (action == SCR_S_SKILL) return game.bangumi_->GetEffStaffHuman() != nullptr;
    // A set cannot be opened from within itself.
    if (action == SCR_S_SET_EXEC) return line[1] != game.bangumi_->GetCurrentSetId();
    if (!IsBuildAction(action)) return true;

    const ChipModel& model = *game.chipModels_[line[BUILDINFO_MODELID]];
    // Being used up is tested for build lines only, so here an executed command without any is not
    // held back. The test comes before the searches of the map, which it can spare.
    if (IsUsedUp() || !HasRoomFor(*game.mapS_, action, model)) return false;
    return model.category_ != CATEGORY_PROP || game.mapS_->GetKodouguNum() == 0;  // one prop a studio
}

// The built model's price at its current level goes first, then the talent's fee, and the
// command's own column serves only when neither exists.
int SCommandData::GetCost() const {
    if (const Ptr<ChipModel> model = GetModel()) return model->GetCost();
    if (const Ptr<Character> talent = GetJoinCharacter()) return talent->GetSyutuenRyou(true);
    return cost_;
}

int SCommandData::GetCostPoint() const {
    const Ptr<ChipModel> model = GetModel();
    const int points = model ? model->GetCostPoint() : costPoint_;
    // The sponsor is looked up first, so the buildings are counted only for commands that take
    // one. One trophy is enough, and more of them do not lower the points further.
    const bool discounted =
        GetSponsorCharacter() && AppData::GetInstance().map_->CountBuildings(ChipModel::ID_TROPY_P2) > 0;
    // Multiplying before dividing keeps the precision, and the integer division rounds down: 13
    // points become 1040 / 100, which is 10.
    return discounted ? points * TROPHY_SPONSOR_PERCENT / 100 : points;
}

}  // namespace quendrast
