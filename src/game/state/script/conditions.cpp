// Condition scripts. A code is of one of four kinds, and a line reads, with bounds that may be left out:
//   a measure            {negate, code, min, max}
//   a measure of x       {negate, code, x, min, max}
//   a fact about x       {negate, code, x}
//   a direct test        {ignored, code, arguments...}
#include <algorithm>

#include "game/data/records.h"
#include "game/data/util.h"
#include "game/sim/maps/building.h"
#include "game/sim/maps/map.h"
#include "game/sim/maps/map_chip.h"
#include "game/sim/people/human.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/footprint.h"
#include "game/state/script/script_run.h"

namespace quendrast {
namespace {

using Measure = std::optional<std::int64_t>;
using Answer = std::optional<bool>;

// Places of a line's arguments after its code. What each one means depends on the kind of code:
// for a plain measure X is already the lower bound, while for a measure of x or a fact the bounds
// start at Y.
constexpr int X = TERM_LINE_ARGS;
constexpr int Y = TERM_LINE_ARGS + 1;
constexpr int Z = TERM_LINE_ARGS + 2;
constexpr int FRAME = TERM_LINE_ARGS + 3;

// The first element negates a line only when it is exactly 1, so other values leave the answer as
// it is. The direct tests never ask this, except TestSeated when it falls back on TestRange.
bool IsNegated(const ScriptLine& line) { return line[0] == 1; }

// The lower bound is element `first` of the line, and the upper one follows it.
bool TestRange(std::int64_t value, const ScriptLine& line, int first) {
    // A bound that the line leaves out does not limit the value, and both bounds are inclusive.
    // With a min of 3 and a max of 5, the values 3, 4 and 5 are inside and 6 is not. A line that
    // ends before `first` accepts every value.
    const bool inside =
        !(line.HasIndex(first) && value < line[first]) && !(line.HasIndex(first + 1) && value > line[first + 1]);
    // Comparing the two flags as unequal flips the answer for a negated line: 6 against 3 to 5 is
    // outside, so it passes only if the line is negated.
    return inside != IsNegated(line);
}

// The list holds references, and the test receives the object behind each one, so no element may
// be null. An empty list gives false.
template <class List, class Test>
bool Any(const List& list, Test test) {
    return std::any_of(list.begin(), list.end(), [&](const auto& element) { return test(*element); });
}

// The measures that are simply an int of the game save.
constexpr struct {
    int code;
    int slot;
} SAVED_MEASURES[] = {
    {TERM_YEAR, SAVEI_YEAR},
    {TERM_MONTH, SAVEI_MONTH},
    {TERM_WEEK, SAVEI_WEEK},
    {TERM_DATA, SAVEI_POINT},
    {TERM_NOMINATE, SAVEI_NOMINATE_COUNT},
    {TERM_HOUSOU_SYUURYOU_KAISUU, SAVEI_HOUSOU_SYUURYOU_KAISUU},
    {TERM_HOUSOU_KAISHI_KAISUU, SAVEI_HOUSOU_KAISHI_KAISUU},
    {TERM_BEST_SHITYOURITSU, SAVEI_BEST_SHITYOURITSU},
    {TERM_RANK, SAVEI_RANK},
    {TERM_BANGUMI_SEISAKU_KAISUU, SAVEI_BANGUMI_SEISAKU_KAISUU},
    {TERM_HEIKIN_SHITYOURITSU, SAVEI_BEST_HEIKIN_SITYOURITSU},
    {TERM_DENDOU_KAISUU, SAVEI_DENDOUIRI_KAISUU},
    {TERM_BEST_STUDIO_KANRAN, SAVEI_BEST_STUDIO_KANRAN_NUM},
    {TERM_BEST_FENRO_HUMAN, SAVEI_BEST_FENRO_NINNZUU},
    {TERM_FLOOR_LEVEL, SAVEI_FLOORLEVEL},
    {TERM_REVIEW, SAVEI_BEST_REVIEW_TENSUU},
    {TERM_ROKEHAN_NUM, SAVEI_ROKEHAN_NUM},
};

// Adds up how often each award was won, so one award won three times counts as 3. This differs
// from TERM_PRIZE, which only asks whether a single award was won at all.
int CountPrizes(const AppData& game) {
    int total = 0;
    for (const AwardData& award : game.awardData_) total += award.prizeCount_;
    return total;
}

// Both states count towards TERM_ZISSEKI_CLEAR_NUM. TERM_ZISSEKI_CLEAR in TestProgress is stricter
// and accepts STATE_GET alone.
bool IsAchieved(const ZissekiData& goal) {
    return goal.state_ == ZissekiData::STATE_CLEAR || goal.state_ == ZissekiData::STATE_GET;
}

// A code without a meaning measures 0.
std::int64_t GetMeasure(const AppData& game, int code) {
    // The table is searched before the switch, so a code listed there never reaches the cases
    // below.
    for (const auto& measure : SAVED_MEASURES) {
        if (measure.code == code) return game.save_->ints[measure.slot];
    }
    switch (code) {
        case TERM_MONEY: return game.GetMoney();
        case TERM_HOUR: return game.GetHour();
        // The same saved int as TERM_FLOOR_LEVEL, but counted from 1: a saved 0 measures 0 there
        // and 1 here.
        case TERM_OFFICE: return game.save_->ints[SAVEI_FLOORLEVEL] + 1;
        case TERM_BEST_SALES: return game.save_->lngs[SAVEL_BANGUMI_BEST_SALES];
        case TERM_BEST_SHITYOUSYASUU: return game.save_->lngs[SAVEL_BEST_SHITYOUSYASUU];
        case TERM_PRIZE_TOTAL: return CountPrizes(game);
        case TERM_TALENT_FIND_NUM: return Character::GetTalentNum(true);
        case TERM_GENRU_FIND_NUM: return GenruData::GetFindNum();
        case TERM_THEME_FIND_NUM: return ThemeData::GetFindNum();
        case TERM_SET_FIND_NUM: return SetData::GetFindNum();
        case TERM_CHIP_FIND_NUM: return ChipModel::GetFindNum();
        case TERM_YOUBOU_CLEAR_NUM: return YoubouData::GetClearNum();
        case TERM_YOUBOU_CLEAR_NUM2: return YoubouData::GetClearNum2();
        case TERM_STAFF_NUM: return game.GetStaffNum();
        case TERM_FAN_TOTAL: return Util::Sum(game.fan_);
        case TERM_ZISSEKI_CLEAR_NUM: return game.zissekiData_.Count(IsAchieved);
        case TERM_AWARD_CLEAR_NUM: return AwardData::GetClearNum();
        case TERM_LEVELUP_NUM: return Character::GetLevelUpNum();
        default: return 0;
    }
}

// The planned cast counts as present even before it has walked in.
int CountAtLeastCast(const AppData& game, int type, int count) {
    // The larger of the two numbers is taken, not their sum, because a talent who is already on
    // the map may also be in the cast. With 2 on the map and a cast of 3 the result is 3. Other
    // types keep their own count.
    return type == Human::TYPE_S_TALENT ? std::max(count, game.bangumi_->chara_.Size()) : count;
}

// Giving nothing means that the code is not a measure of x, which is different from a measured 0.
// CheckTermScript relies on that to go on to the plain measures.
Measure GetMeasureOf(const AppData& game, const ScriptLine& line) {
    switch (line[TERM_LINE_CODE]) {
        case TERM_S_NINNZUU: return CountAtLeastCast(game, line[X], game.mapS_->humans_[line[X]].Size());
        case TERM_S_PARA: return game.bangumi_->params_[line[X]];
        case TERM_S_SKILL_USE_NUM: return game.bangumi_->GetSkillHumanList(game.skillData_[line[X]]).Size();
        // The saved bests lie in consecutive slots, and x is the offset from the first of them.
        case TERM_BANGUMI_STATUS: return game.save_->ints[SAVEI_BEST_P0 + line[X]];
        case TERM_STAFF_STATUS: return Character::GetStatffStatusMax(line[X]);
        // Despite its name the first of these reads a theme as well, and packs may rely on that.
        case TERM_LEVEL_GENRU:
        case TERM_LEVEL_THEME: return game.themeData_[line[X]]->level_;
        case TERM_CMB_GENRU_THEME: return ThemeData::GetKumiawaseNum(line[X]);
        case TERM_CMB_THEME_SET: return SetData::GetKumiawaseNum(line[X]);
        default: return std::nullopt;
    }
}

// A date is written YYMMWhhmm, its hour and minute those that the clock shows. Only the parts that it does not leave
// at 0 are compared, so it can recur.
bool HasReachedDate(const AppData& game, int date) {
    // Both numbers have the same layout, so one comparison orders year, month, week, hour and
    // minute. The date 10420000 is year 1, month 4, week 2 with no time; in week 3 of that month
    // `now` is 10430000 and the date is reached. Without its year it is 420000, which holds from
    // month 4, week 2 until the year turns and then again the next year. A date of 0 has always
    // been reached.
    const Property& save = *game.save_;
    std::int64_t now = 0;
    if (date % 100 != 0) now += game.GetMinute();
    if (date / 100 % 100 != 0) now += game.GetHour() * 100;
    if (date / 10'000 % 10 != 0) now += save.ints[SAVEI_WEEK] * 10'000;
    if (date / 100'000 % 100 != 0) now += save.ints[SAVEI_MONTH] * 100'000;
    // The multiplication is done in 64 bits, since a large year times ten million would overflow
    // an int.
    if (date / 10'000'000 != 0) now += save.ints[SAVEI_YEAR] * std::int64_t{10'000'000};
    return date <= now;
}

// Nothing is returned for a code that is not a fact. TERM_NG is a fact that is never true, so a
// line with it passes only when it is negated.
Answer GetFact(const AppData& game, const ScriptLine& line) {
    switch (line[TERM_LINE_CODE]) {
        case TERM_NG: return false;
        case TERM_EVENT: return game.CheckAlreadyEvent(line[X]);
        case TERM_FLAG: return game.Check(line[X]);
        case TERM_FIND_CHARACTER: return game.characters_[line[X]]->IsFound();
        case TERM_DATE: return HasReachedDate(game, line[X]);
        case TERM_AREA: return game.areaData_[line[X]]->IsFound();
        case TERM_PRIZE: return game.awardData_[line[X]]->prizeCount_ > 0;
        default: return std::nullopt;
    }
}

// The caller names the field to compare, so genre and theme share this search. A programme must be
// both a back number and of the great rank to count.
bool HasMasterpiece(const AppData& game, int Bangumi::*topic, int id) {
    return Any(game.bangumiList_, [&](const Bangumi& bangumi) {
        return bangumi.state_ == Bangumi::STATE_BACKNUMBER && bangumi.bonusRank_ == Bangumi::BONUSRANK_GREAT &&
               bangumi.*topic == id;
    });
}

Answer TestProgress(const AppData& game, const ScriptLine& line) {
    switch (line[TERM_LINE_CODE]) {
        case TERM_FIND_GENRU: return game.genruData_[line[X]]->IsFound();
        case TERM_FIND_THEME: return game.themeData_[line[X]]->IsFound();
        case TERM_FIND_AWARD: return game.awardData_[line[X]]->IsFound();
        // The limit is inclusive, and the test also fails for as long as a recruit id is saved,
        // however few the staff are.
        case TERM_STAFF_NUM_IKA: return game.save_->ints[SAVEI_RECRUIT_ID] == -1 && game.GetStaffNum() <= line[X];
        // One person has to reach the level alone; levels are not added up over the staff.
        case TERM_LEVEL_JOB:
            return Any(Character::GetStaffList(),
                       [&](const Character& staff) { return staff.jobLevels_[line[X]] >= line[Y]; });
        case TERM_YOUBOU_CLEAR: return game.youbouData_[line[X]]->state_ == YoubouData::STATE_CLEAR;
        case TERM_ZISSEKI_CLEAR: return game.zissekiData_[line[X]]->state_ == ZissekiData::STATE_GET;
        case TERM_KESSAKU_GENRU: return HasMasterpiece(game, &Bangumi::genru_, line[X]);
        case TERM_KESSAKU_THEME: return HasMasterpiece(game, &Bangumi::theme_, line[X]);
        case TERM_RIVAL: return game.areaData_[line[X]]->win_[line[Y]];
        case TERM_TREND: return game.save_->ints[SAVEI_BEST_TREND_RANK] <= line[X];
        default: return std::nullopt;
    }
}

bool StandsAt(const MapChip& cell, ChipModel& model, int frame) {
    // The frame has to be resolved before either comparison, because the cells are compared with
    // the resolved number.
    frame = model.ResolveFrame(frame);
    // Ground art is looked for among all the layers of the cell, so it is found even if it is not
    // the only one there. Other art must be the cell's own model.
    if (!model.Check(ChipModel::FLAG_GROUND)) return cell.GetModel() == &model && cell.GetFrame() == frame;
    return std::ranges::any_of(cell.usModelObj_.ToArray(), [&](const ModelObject& layer) {
        return layer.model_ == &model && layer.frame_ == frame;
    });
}

// Asks the production's history and not the map, so a piece that has since been removed still
// counts.
bool HasBuiltType(const AppData& game, int type) {
    return game.chipModels_.Count([&](const ChipModel& model) {
        return model.type_ == type && game.bangumi_->modelHistory_[model.id_] != 0;
    }) > 0;
}

// A person whose `skill_` is already set does not qualify, even if the job offers the wanted
// skill.
bool CanUseSkill(const Human& staff, int skill) {
    return !staff.skill_ && staff.GetCharacter()->GetJob()->skill_ == skill;
}

// Being assigned a place is not enough: the place must carry the flag and the person must have no
// movement left. `home_` must not be null, which TestSeated checks first.
bool IsSettled(const Human& human) { return human.home_->Check(ChipModel::FLAG_TYAKUSEKI) && !human.ExistMoveScript(); }

// Whether enough people have taken their places. Unless a talent is about to join a running shoot, it takes one more
// than the line says, and negation is ignored.
bool TestSeated(const AppData& game, const ScriptLine& line, Ptr<SCommandData> scmd) {
    const int type = line[X];
    const HumanList& people = game.mapS_->humans_[type];
    const Ptr<Character> joining = scmd ? scmd->GetJoinCharacter() : nullptr;
    if (joining && joining->type_ != Character::TYPE_TALENT) return false;
    // With no planned cast to count, fewer people on the map than the line asks for can never be
    // enough. Planned talents skip this, as they count before they arrive.
    if (CountAtLeastCast(game, type, 0) == 0 && people.Size() < line[Y]) return false;

    // A command that brings nobody along accepts whoever has a place, even if still walking there.
    // Without a command, or with a talent joining, people must have settled.
    const bool anyPlaceWillDo = scmd && !joining;
    int seated = 0;
    for (const Ref<Human>& human : people) seated += human->home_ && (anyPlaceWillDo || IsSettled(*human)) ? 1 : 0;
    seated = CountAtLeastCast(game, type, seated);
    // With 3 in the line, 3 seated are enough for a talent who joins during a shoot, where the
    // line also may give an upper bound and be negated. In the other cases it takes 4.
    return joining && IsShooting(game) ? TestRange(seated, line, Y) : seated > line[Y];
}

// These are asked only during a production, while there is a studio map.
Answer TestStudio(const AppData& game, const ScriptLine& line, Ptr<SCommandData> scmd) {
    switch (line[TERM_LINE_CODE]) {
        // Both places are checked, since somebody can be in the cast without being on the map yet,
        // or the other way round.
        case TERM_S_NOT_JOIN: return !game.bangumi_->chara_.Contains(line[X]) && !game.mapS_->SearchHuman(line[X]);
        case TERM_S_SCMD_FINISH:
            return Any(game.bangumi_->scmdHistory_, [&](const SCommandData& done) { return done.id_ == line[X]; });
        case TERM_S_SET:
            return Any(game.bangumi_->scmdHistory_, [&](const SCommandData& done) { return done.setId_ == line[X]; });
        case TERM_S_AKICHI:
            // The whole footprint of the piece must be vacant; one occupied cell fails the test.
            return std::ranges::all_of(
                GetFootprint(*game.mapS_, *game.chipModels_[line[X]], line[Y], line[Z], line[FRAME]),
                [](const Ref<MapChip>& cell) { return IsVacant(*cell); });
        case TERM_S_BUILDING:
            return StandsAt(*game.mapS_->GetCell(line[Y], line[Z]), *game.chipModels_[line[X]], line[FRAME]);
        // The last argument is the wanted answer: 1 asks that the piece was built, and other
        // values ask that it was not.
        case TERM_S_BUILD_HISTORY: return (game.bangumi_->modelHistory_[line[X]] != 0) == (line[Y] == 1);
        // A type of -1 passes whatever was built and whatever answer is wanted.
        case TERM_S_BUILD_TYPE_HISTORY: return line[X] == -1 || HasBuiltType(game, line[X]) == (line[Y] == 1);
        case TERM_S_NINNZUU_TYAKUSEKI: return TestSeated(game, line, scmd);
        case TERM_S_STAFF_SKILL_ENABLE:
            return Any(game.mapS_->humans_[Human::TYPE_S_STAFF],
                       [&](const Human& staff) { return CanUseSkill(staff, line[X]); });
        default: return std::nullopt;
    }
}

}  // namespace

bool AppData::CheckTermScript(const ScriptLine& terms, Ptr<SCommandData> scmd) {
    // A fact that is true is tested as a measured 0, which lies inside when the line has no
    // bounds, so the result is true unless negated. One that is false passes only if negated.
    if (const Answer fact = GetFact(*this, terms)) return *fact ? TestRange(0, terms, Y) : IsNegated(terms);
    if (const Answer answer = TestProgress(*this, terms)) return *answer;
    if (const Answer answer = TestStudio(*this, terms, scmd)) return *answer;
    if (const Measure value = GetMeasureOf(*this, terms)) return TestRange(*value, terms, Y);
    // This has to come last: GetMeasure has an answer for every code, so it would swallow the
    // codes of the other kinds as 0.
    return TestRange(GetMeasure(*this, terms[TERM_LINE_CODE]), terms, X);
}

bool AppData::CheckTermScript(const ScriptRef& terms, Ptr<SCommandData> scmd) {
    // All lines must hold, and checking ends at the first that does not. No script, or one without
    // lines, sets no condition and passes.
    return !terms || std::ranges::all_of(*terms, [&](const ScriptLine& line) { return CheckTermScript(line, scmd); });
}

bool AppData::CheckSameTermScript(const ScriptRef& terms0, const ScriptRef& terms1) {
    // Two scripts are compared by their lines, so equal copies are the same. If either is missing
    // they match only when both are, and a missing script differs from an empty one.
    return terms0 && terms1 ? *terms0 == *terms1 : terms0 == terms1;
}

}  // namespace quendrast
