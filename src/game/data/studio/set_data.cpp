/*
 * Loads studio sets from table lines, keeps and saves what the player has done with each, and
 * scores a set against themes, genres and added art. The constructor has to run first, since
 * NewGame and Deserialize size findThemeBonus_ by the themeBonus_ column. Parameters and cost are
 * worked out from extendScmd_ at each call and not stored, so a change to that list shows at once.
 * NewGame and Deserialize both end by dropping the cached build lists, which would otherwise
 * outlive the state they came from.
 */
#include "game/data/studio/set_data.h"

#include "game/data/programmes/theme_data.h"
#include "game/data/record_line.h"
#include "game/data/record_lists.h"
#include "game/data/save_fields.h"
#include "game/data/studio/chip_model.h"
#include "game/data/studio/piece.h"
#include "game/data/studio/scommand_data.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/app_data.h"

namespace quendrast {

// Indexed by the theme marks 0 and 1; GetThemeBonusName takes the name for a negative mark from
// Bangumi.
const FixedArray<String, 2> SetData::BONUS_NAMES = {u"相性△", u"相性○"};

namespace {

// A count stands before the lists, before each list's entries and before each entry's numbers.
// ReadBuildLists relies on this nesting.
void WriteBuildLists(OutputStream& os, const BuildLists& lists) {
    StreamUtil::WriteInt(os, lists.Size());
    for (const VList<BuildEntry>& list : lists) {
        StreamUtil::WriteInt(os, list.Size());
        for (const BuildEntry& entry : list) WriteIntCountedList(os, entry, StreamUtil::WriteInt);
    }
}

BuildLists ReadBuildLists(InputStream& stream) {
    BuildLists lists;
    for (int listsLeft = ReadIntCount(stream); listsLeft > 0; --listsLeft) {
        VList<BuildEntry> list;
        for (int entriesLeft = ReadIntCount(stream); entriesLeft > 0; --entriesLeft) {
            list.AddElement(ReadList(stream, ReadIntCount(stream), StreamUtil::ReadInt));
        }
        lists.AddElement(std::move(list));
    }
    return lists;
}

// What a piece gives to one parameter, in the `company` of the other kinds of art that suit the set.
int GetArtBonus(const ChipModel& model, bool suitsSet, const Vector<Ptr<ChipModel>>& company, int param) {
    if (param != Bangumi::PARAM_STUDIO_NETSU) {
        // A suitable piece with bonus 3 and two others in its company gives 5. A bonus of 0 or
        // less stays as it is, whatever the company.
        const int bonus = model.GetBonusParam(param);
        return bonus > 0 && suitsSet ? bonus + company.Size() : bonus;
    }

    // Heat comes from the company alone, not from the piece itself. Each value is halved before it
    // is added, so 3 and 5 give 1 + 2 = 3.
    int heat = 0;
    for (const Ptr<ChipModel> other : company) {
        for (const int value : other->bonusParam_) heat += value / 2;
    }
    return heat;
}

}  // namespace

SetData::SetData(int no, const String& src) : sort_(no) {
    const RecordLine cells(src);
    id_ = cells.Int(0);
    name_ = cells.Text(1);
    mapId_ = cells.Int(2);
    cost_ = cells.Int(3);
    numMin_ = cells.Int(4);
    mode_ = cells.Int(5);
    bgm_ = cells.Int(6);
    kanransekiSeb_ = cells.Int(7);
    offsetX_ = cells.Int(8);
    offsetY_ = cells.Int(9);
    costMax_ = cells.Int(10);
    themeBonus_ = cells.Ints(11);
    cmbType_ = cells.Int(12);
    flag_ = cells.Int(13);
}

void SetData::NewGame() {
    NewGameWithoutMark();
    level_ = count_ = exp_ = 0;
    findThemeBonus_ = Array<bool>(themeBonus_.Size());
    extendScmd_.Clear();
    overwriteBuildInfo_.Clear();
    ClearBuildInfo();
}

void SetData::Deserialize(InputStream& stream) {
    DiscoverableData::Deserialize(stream);
    for (int* value : {&level_, &count_, &exp_}) *value = StreamUtil::ReadInt(stream);
    // The saved flags are fitted to the present number of themes, so that a theme id indexes both
    // arrays.
    findThemeBonus_ = FitTo(themeBonus_.Size(), ReadFlags(stream));
    extendScmd_ =
        LookUp(AppData::GetInstance().scommandData_, ReadList(stream, ReadByteCount(stream), StreamUtil::ReadInt));
    overwriteBuildInfo_ = ReadBuildLists(stream);
    ClearBuildInfo();
}

void SetData::Serialize(OutputStream& os) const {
    DiscoverableData::Serialize(os);
    for (const int value : {level_, count_, exp_}) StreamUtil::WriteInt(os, value);
    WriteFlags(os, findThemeBonus_);
    // Only ids are saved, in their order; Deserialize looks the commands up again. The order
    // matters because GetParam depends on it.
    WriteByteCountedList(os, GetIds(extendScmd_), StreamUtil::WriteInt);
    WriteBuildLists(os, overwriteBuildInfo_);
}

Vector<Ptr<SetData>> SetData::GetSetDataList() {
    return Ordered(AppData::GetInstance().setData_.Select(IsFoundRecord),
                   [](const SetData& a, const SetData& b) { return a.sort_ > b.sort_; });
}

int SetData::GetFindNum() { return AppData::GetInstance().setData_.Count(IsFoundRecord); }

bool SetData::IsNew() { return AppData::GetInstance().setData_.Count(IsNewRecord) > 0; }

int SetData::GetKumiawaseNum(int type) {
    int count = 0;
    for (const SetData& set : AppData::GetInstance().setData_) {
        count += CountSeenMarks(set.themeBonus_, set.findThemeBonus_, type);
    }
    return count;
}

String SetData::GetThemeBonusName(int theme) const {
    const int mark = themeBonus_[theme];
    return mark < 0 ? Bangumi::BONUS_NAMES[Bangumi::BONUSRANK_BAD] : BONUS_NAMES[mark];
}

int SetData::GetBonusRank(int genru, int theme) const {
    const int themeMark = themeBonus_[theme];
    // A genre bonus above 1 counts as 1, so mark 1 with genre bonus 3 still makes 2, which is
    // great. Mark 1 with genre bonus 0 is good, and mark -1 with genre bonus 1 is normal.
    const int sum = themeMark + std::min(AppData::GetInstance().themeData_[theme]->genruBonus_[genru], 1);
    if (sum == -2) return Bangumi::BONUSRANK_BAD;
    if (themeMark == 0) return Bangumi::BONUSRANK_FOOL;
    if (sum == 2) return Bangumi::BONUSRANK_GREAT;
    return sum == 1 ? Bangumi::BONUSRANK_GOOD : Bangumi::BONUSRANK_NORMAL;
}

int SetData::GetAisyou(Ptr<const ChipModel> model) const {
    // One shared bit is enough: 6 and 4 suit each other. A null model is ordinary.
    return model && (model->cmbType_ & cmbType_) != 0 ? AISYOU_YOI : AISYOU_HUTSUU;
}

// Each piece combines with the suitable kinds of art that were added before it.
int SetData::GetParam(int param) const {
    int sum = 0;
    Vector<Ptr<ChipModel>> suitableSoFar;
    for (const Ptr<SCommandData> command : extendScmd_) {
        const Ptr<ChipModel> model = command->GetModel();
        if (!model) continue;

        const bool suitsSet = GetAisyou(model) == AISYOU_YOI;
        // A piece added again leaves the company first, so it never counts as its own company.
        // With A, B, A, all suitable and of bonus 2, the sum is 2 + 3 + 3 = 8.
        suitableSoFar.RemoveElement(model);
        sum += GetArtBonus(*model, suitsSet, suitableSoFar, param);
        if (suitsSet) suitableSoFar.AddElement(model);
    }
    return sum;
}

int SetData::GetCost() const {
    int cost = 0;
    for (const Ptr<SCommandData> command : extendScmd_) {
        // Every build line is charged, so a command that lays three pieces costs three times.
        for (const Ptr<const ScriptLine> line : command->GetBuildLines()) cost += Piece(*line).model->GetBuildCost();
    }
    return cost;
}

}  // namespace quendrast
