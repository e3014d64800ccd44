// Every record can be reached from a new game. Time, money and skill are taken for granted; what is followed is which
// record opens which.
#include "game/data/progress/event_ids.h"
#include "game/data/script_codes.h"
#include "pack/rules/scripts.h"

namespace quendrast::pack {
namespace {

using Event = EventIds;

constexpr int FLAG_KNOWN = 1;
// These must stay consecutive: a person whose type lies outside 0 to 2 is taken for scenery.
constexpr int TYPE_STAFF = 0, TYPE_TALENT = 1, TYPE_SPONSOR = 2;
constexpr int FLAG_FOUNDER = 2;
constexpr int ENDING_YEAR = 16, DATE_YEAR = 10'000'000;

// The code asks whether these have run, but never runs them.
const std::set<int> SWITCH_EVENTS = {Event::ID_SPONSOR_ON,
                                     Event::ID_RANKUP_MENU_ON,
                                     Event::ID_SETSUBI_TOUSHI,
                                     Event::ID_OTAYORI_MENU_ON,
                                     Event::ID_ROKEHAN_MENU_ON,
                                     Event::ID_AWARD_ON,
                                     Event::ID_KOYOU_UNAGASHJITA,
                                     Event::ID_SENDEN_UNAGASHITA,
                                     Event::ID_ZISSEKI_MENU_ON,
                                     Event::ID_AREA_SEIHA0,
                                     Event::ID_AREA_SEIHA1,
                                     Event::ID_AREA_SEIHA2,
                                     Event::ID_AREA_SEIHA3,
                                     Event::ID_AREA_SEIHA4,
                                     Event::ID_AREA_SEIHA5,
                                     Event::ID_AREA_SEIHA6,
                                     Event::ID_VTR_ON,
                                     Event::ID_STAFF_SYOKUGYOU,
                                     Event::ID_KYOUIKU_YUUDOU_ATO,
                                     Event::ID_BANGUMIHYOU_DOUNYUU1_ATO,
                                     Event::ID_HAZIMETE_BIJUTSU_SETTI_ATO};

// The tables that are followed, each with the column of conditions that the game watches, if any.
const std::map<std::string, std::string> WATCHED_COLUMNS = {{"achievement", "found_when"},
                                                            {"agency", ""},
                                                            {"award", ""},
                                                            {"chip", ""},
                                                            {"cut_in", ""},
                                                            {"event", "when"},
                                                            {"genre", "found_when"},
                                                            {"goal", ""},
                                                            {"hint", "shown_when"},
                                                            {"item", "found_when"},
                                                            {"job", "found_when"},
                                                            {"location", ""},
                                                            {"news", ""},
                                                            {"person", "found_when"},
                                                            {"phrase", ""},
                                                            {"recruit", "found_when"},
                                                            {"request", "found_when"},
                                                            {"set", ""},
                                                            {"talk", ""},
                                                            {"theme", "found_when"},
                                                            {"training", "found_when"}};

// The table of the record that an action brings out. Any further arguments of a talk or a cut-in are phrases.
const std::map<int, std::string> REVEALS = {{SCR_EVENT, "event"},      {SCR_TALK, "talk"},
                                            {SCR_NEWS, "news"},        {SCR_EVTMSG, "cut_in"},
                                            {SCR_ITEM, "item"},        {SCR_AWARD_ITEM, "item"},
                                            {SCR_CHARACTER, "person"}, {SCR_GENRU, "genre"},
                                            {SCR_THEME, "theme"},      {SCR_TRAINING, "training"},
                                            {SCR_RECRUIT, "recruit"},  {SCR_FIND_CHIP, "chip"},
                                            {SCR_FIND_SET, "set"},     {SCR_FIND_ROKEHAN, "location"}};

// Conditions that wait for one record, and those that wait for a number of them.
const std::map<int, std::string> NEEDS_RECORD = {{TERM_EVENT, "event"},          {TERM_FIND_CHARACTER, "person"},
                                                 {TERM_FIND_GENRU, "genre"},     {TERM_KESSAKU_GENRU, "genre"},
                                                 {TERM_FIND_THEME, "theme"},     {TERM_KESSAKU_THEME, "theme"},
                                                 {TERM_LEVEL_THEME, "theme"},    {TERM_LEVEL_JOB, "job"},
                                                 {TERM_YOUBOU_CLEAR, "request"}, {TERM_ZISSEKI_CLEAR, "achievement"},
                                                 {TERM_PRIZE, "award"},          {TERM_FIND_AWARD, "award"}};
const std::map<int, std::string> NEEDS_COUNT = {
    {TERM_GENRU_FIND_NUM, "genre"}, {TERM_THEME_FIND_NUM, "theme"},     {TERM_SET_FIND_NUM, "set"},
    {TERM_CHIP_FIND_NUM, "chip"},   {TERM_YOUBOU_CLEAR_NUM, "request"}, {TERM_ZISSEKI_CLEAR_NUM, "achievement"},
    {TERM_AWARD_CLEAR_NUM, "award"}};

// Works out which records a game can reach. The constructor does all the exploring, and Report
// then lists what is left. Records are added and never taken back, so the order of the tables does
// not change the result, just the number of passes.
class Explorer {
public:
    explicit Explorer(const Database& database) : database_(database) {
        // Repeats until a whole pass finds nothing new, since a record may depend on one from a
        // later table. The exchange compares the total before the last pass with the present one
        // and stores the latter. SIZE_MAX differs from the initial 0 and so starts the first pass.
        // If that reaches 5 records, 0 and 5 differ and a second pass runs; if this adds none, 5
        // equals 5 and the loop ends.
        for (std::size_t before = SIZE_MAX; std::exchange(before, total_) != total_;) {
            ForEachUnreached([&](const std::string& table, const Record& record) {
                if (Opens(table, record)) Reach(table, record.id);
            });
        }
    }

    void Report(Problems& problems) {
        ForEachUnreached([&](const std::string& table, const Record& record) {
            // Scenery is sorted out here and not while exploring, so it can still be reached and
            // have its scripts followed.
            if (!IsScenery(table, record))
                problems.Add(record.GetPlace(), "no game can reach " + table + " " + record.name);
        });
    }

private:
    void ForEachUnreached(auto visit) {
        for (const auto& [table, column] : WATCHED_COLUMNS) {
            for (const Record& record : database_.GetTable(table).records) {
                // Tested right before each visit, so a record that a script has reached earlier in
                // the same pass is skipped. The loops go over the tables and not over reached_,
                // which lets `visit` add to it meanwhile.
                if (!reached_[table].contains(record.id)) visit(table, record);
            }
        }
    }

    // Walls, presenters and the like are simply there.
    bool IsScenery(const std::string& table, const Record& record) const {
        if (table == "person") return record.Int("type") < TYPE_STAFF || record.Int("type") > TYPE_SPONSOR;
        if (table != "chip") return false;
        const auto isItsTrophy = [&](const Record& award) { return award.Int("trophy") == record.id; };
        // A trophy has a negative category like other scenery but has to be won, so it is still
        // reported.
        return record.Int("category") < 0 && std::ranges::none_of(database_.GetTable("award").records, isItsTrophy);
    }

    // Whether a record comes without a script that hands it over.
    bool Opens(const std::string& table, const Record& record) {
        // Comes before the flags, so that even a known record waits until it can be cleared;
        // reaching it also follows its scripts, with what they hand over. A record that fails here
        // is asked again in the next pass. One that a script hands over is reached without this
        // test.
        if (record.cells.contains("cleared_when") && !CanHold(record.Lines("cleared_when"))) return false;
        if (record.cells.contains("flags") && (record.Int("flags") & FLAG_KNOWN)) return true;

        const std::string& column = WATCHED_COLUMNS.at(table);
        const Record::Rows conditions = column.empty() ? Record::Rows() : record.Lines(column);
        // Without conditions a record does not open by itself, although an empty list would pass
        // CanHold. It then depends on what the code does with its table.
        return conditions.empty() ? ComesFromTheCode(table, record) : CanHold(conditions);
    }

    bool ComesFromTheCode(const std::string& table, const Record& record) const {
        if (table == "event") {
            // An event with a fixed id is run by the code, unless it is one of the switches. Those
            // need a script that runs them or conditions of their own.
            return database_.GetTable(table).schema->fixedIds.contains(record.id) && !SWITCH_EVENTS.contains(record.id);
        }
        if (table == "person") return record.Int("flags") & FLAG_FOUNDER;
        // Any value other than 0 counts, so a job opens this way if it requires at least one
        // thing. With nothing but zeros it needs conditions, the known flag or a script.
        if (table == "job") return std::ranges::any_of(record.Ints("requires"), std::identity());
        // For tables not named in this function the answer is no, so their records need the known
        // flag, conditions or another record that leads to them.
        return table == "training" || table == "hint" || table == "achievement";
    }

    bool CanHold(const Record::Rows& conditions) {
        // Each condition is judged on its own, and whether all can hold at the same moment is not
        // examined. An empty list holds.
        return std::ranges::all_of(conditions, [&](const Line& line) { return CanHold(Condition(line)); });
    }

    bool CanHold(const Condition& condition) {
        // What must not have happened yet is true in a new game, so a negated condition never
        // blocks. This comes first and therefore covers a negated TERM_NG too.
        if (condition.negated) return true;
        if (condition.code == TERM_NG) return false;
        // Every condition that gets this far needs an argument, even one that the default case
        // accepts, or at() throws.
        const int first = condition.arguments.at(0);
        // The lookup makes an empty set for a table of which nothing is reached yet, which is why
        // this method is not const.
        if (NEEDS_RECORD.contains(condition.code)) return reached_[NEEDS_RECORD.at(condition.code)].contains(first);
        // Here the argument is a number and not an id: a condition for 5 genres holds once 5
        // different ones are reached.
        if (NEEDS_COUNT.contains(condition.code)) return std::ssize(reached_[NEEDS_COUNT.at(condition.code)]) >= first;
        switch (condition.code) {
            case TERM_TALENT_FIND_NUM: return talents_ >= first;
            case TERM_YEAR: return first <= ENDING_YEAR;
            // The division leaves the year: 163,000,000 gives 16 and can come, while 170,000,000
            // gives 17 and lies past the ending.
            case TERM_DATE: return first / DATE_YEAR <= ENDING_YEAR;
            default: return true;
        }
    }

    void Reach(const std::string& name, int id) {
        const Table& table = database_.GetTable(name);
        const Record* record = table.Find(id);
        // An id that is not in the table ends the trail quietly. The record is marked before its
        // scripts are followed, so records that lead back to each other do not recurse forever.
        if (!record || !reached_[name].insert(id).second) return;
        total_++;
        // Follows a conversation to its end, which comes when `next` names no record or one
        // already reached.
        if (name == "talk") Reach(name, record->Int("next"));
        if (name == "person" && record->Int("type") == TYPE_TALENT) {
            talents_++;
            // No condition is asked for an agency: it comes with the first talent who belongs to
            // it.
            Reach("agency", record->Int("agency"));
        }
        for (const OwnedScript& script : GetActionScripts(table, *record)) {
            // What a script gives only after a failure does not count, so such a record needs
            // another way in.
            if (script.column == "on_failure") continue;
            for (const Line& line : script.lines) Follow(line);
        }
    }

    void Follow(const Line& action) {
        const int code = action[0];
        if (REVEALS.contains(code)) Reach(REVEALS.at(code), action.at(1));
        if (code != SCR_TALK && code != SCR_EVTMSG && code != SCR_SPECIAL_TALK) return;
        // The first argument of a talk or cut-in is the record itself, so its phrases begin at
        // index 2, while those of a special talk begin at 1. A talk line with the arguments 7, 3,
        // 4 reaches talk 7 and phrases 3 and 4; a special talk with 3, 4 reaches the same two
        // phrases.
        for (const int phrase : std::span(action).subspan(code == SCR_SPECIAL_TALK ? 1 : 2)) Reach("phrase", phrase);
    }

    const Database& database_;
    // Ids by table name, since the same id can occur in several tables.
    std::map<std::string, std::set<int>> reached_;
    // Counts the records of all tables together and serves to notice whether a pass has made
    // progress.
    std::size_t total_ = 0;
    // Kept apart from the set of people, which also holds staff and sponsors. Each talent is
    // counted once, as Reach returns early for a record it already has.
    int talents_ = 0;
};

}  // namespace

// The temporary has finished exploring by the time Report is called on it.
void CheckReach(const GameData& game, Problems& problems) { Explorer(game.database).Report(problems); }

}  // namespace quendrast::pack
