/*
 * Checks the records of people, programmes and business for values that the game depends on, and
 * adds a problem for each rule that is broken. Each of the three entry points at the end builds a
 * Checker over the loaded tables and hands the records, one by one, to the function for their
 * kind. The Checker looks up and counts records and turns a failed test into a problem; the tests
 * after it still run. Rules about a whole table are reported at the schema of that table, as no
 * single record is to blame.
 */
#include "game/data/people/character.h"
#include "game/data/people/skill_data.h"
#include "game/data/people/zimusyo_data.h"
#include "game/data/programmes/genru_data.h"
#include "game/data/script_codes.h"
#include "game/state/constants/rules.h"
#include "pack/rules/rules.h"

namespace quendrast::pack {
namespace {

constexpr int WRITER_JOB = 0;
constexpr int LEVEL_UPS = 4;
// The messages spell this limit out as 99, so they have to change along with it.
constexpr int TOP_GRADE = 99;
constexpr int FIRST_SPONSOR = 89;  // has the first logo
constexpr int RIVALS_PER_AWARD = 6;
constexpr int FAN_GROUPS = 10;
constexpr int TRAINED_STATS = 4;

using Records = std::vector<Record>;

// True if all the given bits are set, not just one of them. Asked for 2 | 4, flags of 6 pass, but
// flags of 2 do not, since 2 & 6 is 2.
bool HasFlags(const Record& record, int flags) { return (record.Int("flags") & flags) == flags; }
// Looks at the Japanese text alone: a cell with nothing but English counts as empty.
bool Has(const Record& record, const std::string& column) { return !record.cells.at(column).japanese.empty(); }

// Keeps references to the database and the problems, so both must outlive it. Its methods can be
// const and still add problems, because the list belongs to the caller.
class Checker {
public:
    Checker(const GameData& game, Problems& problems) : database_(game.database), problems_(problems) {}

    const Records& All(const std::string& table) const { return database_.GetTable(table).records; }
    // The id must exist in the table, since the result of Find is dereferenced without a test.
    // Callers rule out negative ids, which stand for no record, before they come here.
    const Record& Get(const std::string& table, int id) const { return *database_.GetTable(table).Find(id); }
    bool IsPersonOfType(int id, int type) const { return id >= 0 && Get("person", id).Int("type") == type; }

    // `what` completes the sentence "<name> needs ...". It is built before the call even if the
    // rule holds, so whatever goes into it must be valid in both cases.
    void Need(const Record& record, bool holds, const std::string& what) const {
        if (!holds) problems_.Add(record.GetPlace(), record.name + " needs " + what);
    }

    // `counts` is a test on one record; the records of the table that pass it are counted.
    void NeedAtLeast(int count, const std::string& table, const std::string& what, auto counts) const {
        if (std::ranges::count_if(All(table), counts) >= count) return;
        problems_.Add(database_.GetTable(table).schema->place,
                      "the game needs at least " + std::to_string(count) + " " + what);
    }

    // Whether some studio command has this action for the record.
    bool HasButton(int action, const Record& record) const {
        for (const Record& command : All("command")) {
            for (const Record::Rows& step : command.Scripts("steps")) {
                for (const std::vector<int>& line : step) {
                    // The second value is read only once the action matches, so a line of another
                    // action may have no arguments.
                    if (line.at(0) == action && line.at(1) == record.id) return true;
                }
            }
        }
        return false;
    }

private:
    const Database& database_;
    Problems& problems_;
};

// ---- People ----

void CheckStaffMember(const Checker& check, const Record& person) {
    const int job = person.Int("job");
    // With a job of -1 the && stops before the lookup, and hasJob then keeps the next line from
    // using -1 as an index into the levels.
    const bool hasJob = job >= 0 && check.Get("job", job).Int("type") == Character::TYPE_STAFF;
    check.Need(person, hasJob && person.Ints("levels").at(job) > 0, "a staff job, and a level in it");
    check.Need(person, person.Int("grade") >= 0 && person.Int("grade") <= TOP_GRADE, "a grade from 0 to 99");
    check.Need(person, person.Ints("stats").at(Character::STATUS_ENERGY) > 0, "some stamina");
}

void CheckTalent(const Checker& check, const Record& person) {
    const int job = person.Int("calling");
    check.Need(person, job >= 0 && check.Get("job", job).Int("type") == Character::TYPE_TALENT, "a talent's calling");
    check.Need(person, person.Int("agency") >= 0, "an agency");
    check.Need(person, check.HasButton(SCR_S_JOIN, person), "a command to join a shoot");
}

void CheckPerson(const Checker& check, const Record& person) {
    const int type = person.Int("type");
    const bool works = type == Character::TYPE_STAFF || type == Character::TYPE_TALENT;
    // These two ids are excused from the speed alone; the other rules for their type still apply.
    const bool onlyWatches = person.id == CHARA_HISYO || person.id == CHARA_SYATYOU;
    check.Need(person, onlyWatches || person.Int("speed") > 0, "a speed above 0");
    check.Need(person, !works || !HasFlags(person, Character::FLAG_SPECIAL), "flags without extra, to be saved whole");
    if (type == Character::TYPE_STAFF) CheckStaffMember(check, person);
    if (type == Character::TYPE_TALENT) CheckTalent(check, person);
    if (type == Character::TYPE_SPONSOR) {
        // Ids of sponsors are tied to the logos: 89 passes and 88 is reported.
        check.Need(person, person.id >= FIRST_SPONSOR, "an id from 89 on, for a logo");
        check.Need(person, check.HasButton(SCR_S_SPONSOR, person), "a command to sponsor a shoot");
    }
}

void CheckHeadCounts(const Checker& check) {
    const auto people = [](int type, int flags) {
        // Captures by copy, because the returned test is used after `people` has returned and its
        // parameters are gone.
        return [=](const Record& person) { return person.Int("type") == type && HasFlags(person, flags); };
    };
    const auto isFounder = people(Character::TYPE_STAFF, Character::FLAG_INIT_MEMBER);
    const auto isContractor = people(Character::TYPE_STAFF, Character::FLAG_GAITYUU | Character::FLAG_INIT_FIND);

    check.NeedAtLeast(3, "person", "founders", isFounder);
    // The counts are independent, so one person can serve several of them: three founders, one of
    // them a writer, satisfy both this rule and the one before.
    check.NeedAtLeast(1, "person", "founder who is a writer",
                      [&](const Record& person) { return isFounder(person) && person.Int("job") == WRITER_JOB; });
    // Two founders leave the third stage of a programme to a contractor, and this grade is all that a new station gets.
    check.NeedAtLeast(3, "person", "known contractors of grade 10 to 30", [&](const Record& person) {
        // Both ends are included: grades 10 and 30 count, 9 and 31 do not.
        return isContractor(person) && person.Int("grade") >= 10 && person.Int("grade") <= 30;
    });
    check.NeedAtLeast(1, "person", "known talent", people(Character::TYPE_TALENT, Character::FLAG_INIT_FIND));
    check.NeedAtLeast(15, "person", "talents on the title", people(Character::TYPE_TALENT, Character::FLAG_TITLE));
    check.NeedAtLeast(6, "person", "staff on the title", people(Character::TYPE_STAFF, Character::FLAG_TITLE));
    check.NeedAtLeast(1, "person", "member of the audience", people(Character::TYPE_NONE, Character::FLAG_KANKYAKU));
}

void CheckJob(const Checker& check, const Record& job) {
    if (job.Int("type") == Character::TYPE_STAFF) {
        // The two lists run side by side, so each needs exactly four entries; more are reported
        // just like fewer.
        check.Need(job, job.Ints("level_costs").size() == LEVEL_UPS && job.Lines("level_gains").size() == LEVEL_UPS,
                   "the costs and gains of four levels");
    } else {
        // The raw text is examined, where one @ parts two names: "a@b" has one and passes, "a" has
        // none and "a@b@c" has two. Each language is counted separately, so a translation cannot
        // lose a speciality.
        const Cell& specialities = job.cells.at("specialities");
        check.Need(
            job,
            std::ranges::count(specialities.japanese, '@') == 1 && std::ranges::count(specialities.english, '@') == 1,
            "two specialities");
    }
}

void CheckSkill(const Checker& check, const Record& skill) {
    const bool lands = HasFlags(skill, SkillData::FLAG_FROM) || HasFlags(skill, SkillData::FLAG_TO);
    // Narration is the one skill that may have neither flag.
    check.Need(skill, lands || skill.id == SkillData::ID_NARRATION, "the flag on_user or on_cast");
    check.Need(skill, HasFlags(skill, SkillData::FLAG_INIT), "to be known from the start");
    check.Need(skill, check.HasButton(SCR_S_SKILL, skill), "a command to use it");
}

// ---- Programmes ----

void CheckTopics(const Checker& check, const std::string& table) {
    // A single record must have both flags; one that is known and another that is preselected do
    // not add up.
    check.NeedAtLeast(1, table, table + " that is known and preselected", [](const Record& topic) {
        return HasFlags(topic, GenruData::FLAG_INIT_FIND | GenruData::FLAG_INI_SET);
    });
    for (const Record& topic : check.All(table)) {
        // General words can serve at either end, so they suffice alone. Without them a topic needs
        // openers as well as closers.
        check.Need(topic, Has(topic, "words") || (Has(topic, "openers") && Has(topic, "closers")),
                   "words for both ends of a title");
    }
}

// The differences between neighbouring areas are divisors of the rating and income curves.
void CheckArea(const Checker& check, const Record& area) {
    for (const std::string column : {"viewers", "top_income", "top_rating", "top_popularity"}) {
        // Area ids must run from 0 without gaps, since the neighbour is found by id - 1. The first
        // area is compared with 0, so its own values must be positive. After 300 viewers, 301 pass
        // and another 300 are reported, because their difference would be 0.
        const int before = area.id > 0 ? check.Get("area", area.id - 1).Int(column) : 0;
        check.Need(area, area.Int(column) > before, column + " above " + std::to_string(before));
    }
    check.Need(area, area.Int("fatigue") > 0, "a fatigue above 0");

    // A fresh programme at the top rating, in a slot that it does not suit.
    const int best = area.Int("top_rating") * area.Int("regular_share") * (100 + area.Int("poaching")) / 10'000;
    // The product is divided last, so the shares lose nothing before the final rounding down. With
    // a top rating of 20, a share of 50 and poaching of 15, it is 20 * 50 * 115 / 10,000 = 11. A
    // rival at 10 passes and one at 11 is reported, as a tie is not a win.
    check.Need(area, std::ranges::max(area.Ints("rival_ratings")) < best,
               "rivals below " + std::to_string(best) + ", so that they can be beaten");
}

void CheckAward(const Checker& check, const Record& award) {
    // The award's id is the index into each rival's marks, so award 2 reads the third mark. One
    // rival may count for several awards.
    check.NeedAtLeast(RIVALS_PER_AWARD, "rival", "rivals for the award " + award.name,
                      [&](const Record& rival) { return rival.Ints("awards").at(award.id) == 1; });
}

// ---- Business ----

// Each level of an investment takes its price from a record of that level.
void CheckLevel(const Checker& check, const std::string& table, const Record& record) {
    const int level = record.Int("level");
    // The first level has no level below it to build on, so it needs no price here.
    if (level <= 1) return;
    check.Need(record, record.Int("level_cost") > 0, "a level_cost");
    // Run for every record, this demands an unbroken chain: a record of level 3 needs one of level
    // 2, which in turn needs one of level 1.
    check.NeedAtLeast(1, table, table + " of level " + std::to_string(level - 1),
                      [&](const Record& other) { return other.Int("level") == level - 1; });
}

// Rows of a gain and its limit, by which the game divides.
void CheckGains(const Checker& check, const Record& record, const std::string& column, std::size_t rowCount) {
    const Record::Rows rows = record.Lines(column);
    check.Need(record, rows.size() == rowCount, std::to_string(rowCount) + " rows of " + column);
    // The limit matters only where there is a gain: the row 0, 0 passes, 5, 20 passes and 5, 0 is
    // reported.
    check.Need(record, std::ranges::all_of(rows, [](const auto& row) { return row.at(0) <= 0 || row.at(1) > 0; }),
               "a limit above 0 for each gain");
}

void CheckLocation(const Checker& check, const Record& location) {
    const std::vector<int> marks = location.Ints("finds_at");
    // Marks and finds are paired by position. A location without any passes this rule and the
    // next.
    check.Need(location, marks.size() == location.Scripts("finds").size(), "one find for each of finds_at");
    check.Need(location, std::ranges::all_of(marks, [](int mark) { return mark <= 100; }), "finds_at up to 100");
    check.Need(location, location.Int("most_points") > location.Int("least_points"), "most_points above least_points");
    // One positive value is enough; the others may be 0.
    check.Need(location, std::ranges::max(location.Ints("footage")) > 0, "footage that raises something");
    // An id of -1 is reported as well, because it is no person of any type.
    for (const int id : location.Ints("reporters"))
        check.Need(location, check.IsPersonOfType(id, Character::TYPE_TALENT), "talents as its reporters");
}

}  // namespace

void CheckPeople(const GameData& game, Problems& problems) {
    const Checker check(game, problems);
    CheckHeadCounts(check);
    for (const Record& person : check.All("person")) CheckPerson(check, person);
    for (const Record& job : check.All("job")) CheckJob(check, job);
    for (const Record& skill : check.All("skill")) CheckSkill(check, skill);
    for (const Record& agency : check.All("agency"))
        check.Need(agency, agency.Scripts("rewards").size() == ZimusyoData::LEVEL_MAX, "five rewards");
    // Only the upper end is tested here, unlike the grade of a staff member.
    for (const Record& method : check.All("recruit"))
        check.Need(method, method.Int("grade") <= TOP_GRADE, "a grade up to 99");
}

void CheckProgrammes(const GameData& game, Problems& problems) {
    const Checker check(game, problems);
    CheckTopics(check, "genre");
    CheckTopics(check, "theme");
    for (const Record& area : check.All("area")) CheckArea(check, area);
    for (const Record& award : check.All("award")) CheckAward(check, award);
}

void CheckBusiness(const GameData& game, Problems& problems) {
    const Checker check(game, problems);
    for (const Record& training : check.All("training")) {
        CheckLevel(check, "training", training);
        // Training has a row for each of 4 stats, and publicity below has one for each of 10
        // groups of fans.
        CheckGains(check, training, "gains", TRAINED_STATS);
    }
    for (const Record& publicity : check.All("publicity")) {
        CheckLevel(check, "publicity", publicity);
        CheckGains(check, publicity, "fans", FAN_GROUPS);
    }
    for (const Record& location : check.All("location")) CheckLocation(check, location);
}

}  // namespace quendrast::pack
