/*
 * Turns one line of the model table into a map object model and keeps the part that changes in
 * play: its state, its level and a list of set ids. The constructor fills the fixed fields, and
 * NewGame or Deserialize then sets the changing ones. Sizes, costs and bonuses are worked out on
 * demand from both. The studio commands, sets and sprites it works with are looked up through
 * AppData, so those tables must be loaded before the methods that use them run.
 */
#include "game/data/studio/chip_model.h"

#include "core/geometry/dir.h"
#include "core/log.h"
#include "core/math/morvo_math.h"
#include "game/data/record_line.h"
#include "game/data/save_fields.h"
#include "game/data/studio/scommand_data.h"
#include "game/data/studio/set_data.h"
#include "game/data/studio/visit_anime_data.h"
#include "game/state/app_data.h"
#include "graphics/resource_manager.h"

namespace quendrast {

namespace {

using UsePositions = Array<ChipModel::UsePosition>;

constexpr int SEBS_PER_BANK = 1000;

constexpr int AUDIENCE_SEATS = 6;
constexpr int SEAT_ROW_STEP_X = 10;
constexpr int SEAT_ROW_STEP_Y = -5;

constexpr FixedArray TROPHY_IDS{ChipModel::ID_TROPY_P2,     ChipModel::ID_TROPY_P3, ChipModel::ID_TROPY_P1,
                                ChipModel::ID_TROPY_SEMIGP, ChipModel::ID_TROPY_NG, ChipModel::ID_TROPY_GP,
                                ChipModel::ID_TROPHY_DAIZA};
constexpr FixedArray MARU_BATSU_DESK_IDS{ChipModel::ID_S_Q1_C0, ChipModel::ID_S_Q1_C1, ChipModel::ID_S_Q1B_C1,
                                         ChipModel::ID_S_Q1B_C2, ChipModel::ID_S_Q1B_C3};

// The table may give only the first one or two seats of a stand. The others repeat them further along the stand, in
// the two frames in which the audience is seen from the front.
ChipModel::UsePosition GetAudienceSeat(const UsePositions& given, int frame, int seat) {
    if (seat < given.Size()) return given[seat];
    // The table must give at least one seat for each frame, because the first seat stands in for
    // missing ones.
    if (frame != Dir::RIGHT && frame != Dir::DOWN) return given[0];

    // With two given seats, seat 5 has abreast 2 and steps 2: it is given seat 1 moved by 20 in x
    // and -10 in y for RIGHT, or by -20 and -10 for DOWN.
    const int abreast = given.Size() > 1 ? 2 : 1;
    const int steps = seat / abreast;
    ChipModel::UsePosition position = given[seat % abreast];
    position[ChipModel::P_X] += steps * (frame == Dir::RIGHT ? SEAT_ROW_STEP_X : -SEAT_ROW_STEP_X);
    position[ChipModel::P_Y] += steps * SEAT_ROW_STEP_Y;
    return position;
}

Array<UsePositions> FillAudienceSeats(const Array<UsePositions>& given) {
    Array<UsePositions> seats(Dir::END);
    for (int frame = 0; frame < Dir::END; ++frame) {
        for (int seat = 0; seat < AUDIENCE_SEATS; ++seat) seats[frame].Add(GetAudienceSeat(given[frame], frame, seat));
    }
    return seats;
}

template <class T>
String Join(const Array<T>& items, StringView separator, auto describe) {
    String text;
    for (int i = 0; i < items.Size(); ++i) text += Concat(i > 0 ? separator : u"", describe(items[i]));
    return text;
}

}  // namespace

ChipModel::ChipModel(int no, const String& src) : sort_(no) {
    const RecordLine cells(src);
    id_ = cells.Int(0);
    name_ = cells.Text(1);
    flag_ = cells.Int(2);
    type_ = cells.Int(3);
    category_ = cells.Int(4);
    seb_ = cells.Int(5);
    // A negative cell becomes frame 0.
    frame_ = std::max(cells.Int(6), 0);
    sizeWidth_ = cells.Int(7);
    sizeHeight_ = cells.Int(8);
    rotateFlag_ = cells.Int(9);
    visitAnime_ = cells.Int(10);
    usePos_ = cells.IntBlocks(11);
    height_ = cells.Int(12);
    users_ = cells.Int(13);
    explain_ = cells.Text(14);
    // The cells hold one less than the value in use: a cell of 4 gives 5.
    cost1_ = cells.Int(15) + 1;
    cost2_ = cells.Int(16) + 1;
    cost_ = cells.Int(17);
    costPoint_ = cells.Int(18);
    bonusParam_ = cells.Ints(19);
    cmbType_ = cells.Int(20);

    // A model of more than one cell counts as a Building even if its flag cell lacks the bit: 2 by
    // 1 sets it, 1 by 1 leaves the flags as read.
    if (sizeWidth_ * sizeHeight_ > 1) flag_ |= FLAG_BUILDING;
    // Needs type_ and usePos_ from the cells above. Afterwards each frame has exactly six seats; a
    // seventh in the table is dropped.
    if (type_ == TYPE_S_KANRANSEKI) usePos_ = FillAudienceSeats(usePos_);
}

void ChipModel::NewGame() {
    NewGameWithoutMark();
    level_ = 1;
    findSetBonus_.Clear();
    // Without a Seb, checkHeight_ keeps its value. Bounds that begin above the origin, such as a Y
    // of -12, make it true.
    if (const Ref<Seb> seb = GetSeb()) checkHeight_ = seb->GetBRect().Y < 0;

    const Ptr<SCommandData> command = IsFound() ? GetBuildSCommandData() : nullptr;
    if (command) {
        command->ChangeState(STATE_FINDED);
        // Comes after ChangeState, so the command ends up not new whatever that call does to the
        // mark.
        command->new_ = false;
    }
}

void ChipModel::Deserialize(InputStream& stream) {
    ReadState(stream);
    // A level above LEVEL_MAX is lowered to it, and a negative count below gives an empty list.
    level_ = std::min(StreamUtil::ReadByte(stream), LEVEL_MAX);
    const int setCount = std::max(StreamUtil::ReadByte(stream), 0);
    findSetBonus_ = Vector<int>(ReadList(stream, setCount, StreamUtil::ReadByte));
}

// The order must match Deserialize: state, level, then the counted set ids. More than 127 set ids
// throw.
void ChipModel::Serialize(OutputStream& os) const {
    WriteState(os);
    StreamUtil::WriteByte(os, level_);
    WriteByteCountedList(os, findSetBonus_, StreamUtil::WriteByte);
}

// Finding a model also finds the first command that builds it, so the player can use both. A state
// that does not count as found leaves the command alone.
void ChipModel::ChangeState(int state) {
    DiscoverableData::ChangeState(state);
    if (!IsFound()) return;
    if (const Ptr<SCommandData> command = GetBuildSCommandData()) command->ChangeState(STATE_FINDED);
}

int ChipModel::GetFindNum() {
    return AppData::GetInstance().chipModels_.Count(
        [](const ChipModel& model) { return model.IsFound() && model.category_ != -1; });
}

int ChipModel::GetTrophyNum() {
    return AppData::GetInstance().chipModels_.Count(
        [](const ChipModel& model) { return model.IsFound() && TROPHY_IDS.Contains(model.id_); });
}

Ref<Seb> ChipModel::GetSeb() const {
    const Ref<ResourceManager> bank = GetResource();
    // Only the remainder picks the entry, since there is a single bank: a seb_ of 2015 reads entry
    // 15. The result is null while the bank is unset or for a negative seb_.
    return bank && seb_ >= 0 ? bank->seb[seb_ % SEBS_PER_BANK] : nullptr;
}

Ref<ResourceManager> ChipModel::GetResource() { return AppData::GetInstance().resChip_; }

Ptr<VisitAnimeData> ChipModel::GetVisitAnime() const {
    return AppData::GetInstance().visitAnimeData_.OrNull(visitAnime_);
}

bool ChipModel::IsTurned(int rotationFrame) const {
    const int frame = ResolveFrame(rotationFrame);
    // The shift binds tighter than the &, so this tests the frame's own bit in rotateFlag_. UP and
    // DOWN never swap the sides, even if their bits are set.
    return (frame == Dir::RIGHT || frame == Dir::LEFT) && (rotateFlag_ & 1 << frame) != 0;
}

// A 3 by 1 model that is turned is 1 wide and 3 high.
int ChipModel::GetWidthNum(int rotationFrame) const { return IsTurned(rotationFrame) ? sizeHeight_ : sizeWidth_; }

int ChipModel::GetHeightNum(int rotationFrame) const { return IsTurned(rotationFrame) ? sizeWidth_ : sizeHeight_; }

// Where the line from the back corner to the front one crosses the line that leaves the left corner.
Point ChipModel::GetCenter(int drawX, int drawY, int frame) const {
    // For a 1 by 1 model drawn at (0, 0), the line from (8, 0) to (8, 7) crosses the one from (0,
    // 4) to (16, 4) at (8, 4), which is also the fallback when no crossing is found.
    const float x = drawX;
    const float y = drawY;
    const int across = 8 * GetWidthNum(frame);
    const int deep = 4 * (GetWidthNum(frame) + GetHeightNum(frame));
    const PointF centre = MorvoMath::CheckHitLine(x - across + 16, y - deep + 8, x + 8, y + 7, x - across + 8,
                                                  y - across / 2 + 8, x + across + 8, y - deep + 12)
                              .value_or(PointF(x + 8, y + 4));
    return Point(ToInt(centre.X), ToInt(centre.Y));
}

int ChipModel::GetOnHeight(int /*dir*/) const {
    // Desks are tested first, so a model with both flags gets the desk height.
    if (Check(FLAG_DESK)) return type_ == TYPE_MEETING_DESK ? 8 : 16;
    if (Check(FLAG_CHAIR)) return type_ == TYPE_CHIEF_CHAIR || type_ == TYPE_ASSIST_CHAIR ? 9 : 8;
    return 0;
}

std::optional<Point> ChipModel::GetDeskToolPosition(int dir) const {
    if (!Check(FLAG_DESK)) return std::nullopt;
    if (dir == Dir::UP) return Point(-6, -2);
    if (dir == Dir::RIGHT) return Point(14, -5);
    // Every direction but DOWN has returned after this line, so the desk types below matter for
    // DOWN alone.
    if (dir != Dir::DOWN) return Point(0, 0);
    if (type_ == TYPE_CHIEF_DESK) return Point(26, -3);
    return type_ == TYPE_ASSIST_DESK ? Point(20, -4) : Point(0, -4);
}

Ptr<const ChipModel::UsePosition> ChipModel::GetUsePos(int dir, int index) const {
    // The pointer leads into usePos_, so it must not outlive the model or a change to that list.
    return Check(FLAG_STUDIO) ? &usePos_[dir][index] : nullptr;
}

void ChipModel::PrintUsePos() const {
    const auto describePosition = [](const UsePosition& p) {
        return Concat(u"(", p[P_X], u",", p[P_Y], u",", p[P_H], u",", p[P_DIR], u")");
    };
    Log::Info(Join(usePos_, u"\n", [&](const UsePositions& frame) { return Join(frame, u",", describePosition); }));
}

bool ChipModel::IsQuizMaruBatsuTsukue() const { return MARU_BATSU_DESK_IDS.Contains(id_); }

Ptr<SCommandData> ChipModel::GetBuildSCommandData() const {
    // A build line has the layout of a build entry, so BUILDINFO_MODELID finds the model in it.
    const auto buildsThis = [this](Ptr<const ScriptLine> line) { return (*line)[BUILDINFO_MODELID] == id_; };
    return AppData::GetInstance().scommandData_.First(
        [&](const SCommandData& command) { return std::ranges::any_of(command.GetBuildLines(), buildsThis); });
}

bool ChipModel::IsDestructOK() const {
    const Ptr<SCommandData> command = GetBuildSCommandData();
    // A model that no command builds cannot be removed, and neither can one whose command is
    // automatic.
    return command && !command->Check(SCommandData::FLAG_AUTO);
}

// The longer side decides: 3 by 2 gives 3.
int ChipModel::GetBuildCost() const { return std::max(sizeWidth_, sizeHeight_); }

bool ChipModel::CheckFindSetBonus(const SetData& setdata) const { return findSetBonus_.Contains(setdata.id_); }

// The factor is a percentage and the division drops the fraction: a cost_ of 15 at 110 gives 16.
int ChipModel::GetCost(int lv) const { return cost_ * COST_KEISUU[lv] / 100; }

int ChipModel::GetBonusParam(int index, int lv) const {
    // A missing, zero or negative bonus stays 0 at every level, so levels only raise a bonus the
    // model already has.
    if (index >= bonusParam_.Size() || bonusParam_[index] <= 0) return 0;
    return bonusParam_[index] + (GetBuildCost() == 2 ? MASU2_LEVEL_BONUS : MASU3_LEVEL_BONUS)[lv];
}

bool ChipModel::IsLevelUpOK() const { return AppData::GetInstance().GetRank() >= GetLevelUpRank(); }

// Level 1 asks for rank 0, level 2 for rank 3 and level 3 for rank 4.
int ChipModel::GetLevelUpRank() const { return level_ == 1 ? 0 : level_ + 1; }

int ChipModel::GetLevelUpCost() const {
    int placed = 0;
    for (const SetData& set : AppData::GetInstance().setData_) {
        // Compares by identity and counts each use, so a set that holds the model twice adds two.
        for (const Ptr<SCommandData> command : set.extendScmd_) placed += command->GetModel().get() == this ? 1 : 0;
    }
    // The sets that use the model pay the rise in its price: at level 2, with a cost of 100 now,
    // 120 at level 3 and 3 uses, the sum is 200 + 3 * 20 = 260.
    return GetCost() * level_ + placed * (GetCost(level_ + 1) - GetCost());
}

// Neither checks the rank nor charges the cost; both are left to the caller. At LEVEL_MAX it
// changes nothing.
void ChipModel::LevelUP() { level_ = std::min(level_ + 1, LEVEL_MAX); }

}  // namespace quendrast
