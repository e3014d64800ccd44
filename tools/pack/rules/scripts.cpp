/*
 * Walks every condition and action script in the tables and reports those that would go wrong when
 * the game runs them. CheckScripts builds a ScriptChecker, whose Run visits each record of each
 * table and then turns to the duties of particular events. GetScripts gathers a record's scripts,
 * both for the checker and for the two getters that other rules may call. Breaches go into the
 * shared Problems, while an event that runs itself without end is thrown as a SourceError.
 */
#include "pack/rules/scripts.h"

#include "game/data/progress/event_data.h"
#include "game/data/script_codes.h"

namespace quendrast::pack {
namespace {

using Event = EventData;

// The game ignores `not` on these.
const std::set<int> DIRECT_CONDITIONS = {TERM_S_NOT_JOIN,
                                         TERM_S_SCMD_FINISH,
                                         TERM_S_AKICHI,
                                         TERM_S_BUILDING,
                                         TERM_S_SET,
                                         TERM_S_BUILD_HISTORY,
                                         TERM_S_BUILD_TYPE_HISTORY,
                                         TERM_S_STAFF_SKILL_ENABLE,
                                         TERM_FIND_GENRU,
                                         TERM_FIND_THEME,
                                         TERM_STAFF_NUM_IKA,
                                         TERM_LEVEL_JOB,
                                         TERM_YOUBOU_CLEAR,
                                         TERM_ZISSEKI_CLEAR,
                                         TERM_FIND_AWARD,
                                         TERM_KESSAKU_GENRU,
                                         TERM_KESSAKU_THEME,
                                         TERM_RIVAL,
                                         TERM_TREND};

// Classify takes an action that is missing here as one that never waits, so a new action that
// opens a window must be added or its callers go unchecked.
const std::set<int> WINDOW_ACTIONS = {
    SCR_TALK,     SCR_NEWS,          SCR_EVTMSG,     SCR_WAIT,         SCR_ITEM,       SCR_AWARD_ITEM,
    SCR_GENRU,    SCR_THEME,         SCR_SUBSCRIBER, SCR_SPECIAL_TALK, SCR_SPECIAL,    SCR_FIND_CHIP,
    SCR_FIND_SET, SCR_KENKYUU_POINT, SCR_SUBFORM,    SCR_FIND_ROKEHAN, SCR_FAN_UPDOWN, SCR_FAN_UPDOWN_PERCENT};

// The code only announces these sums, and passes them as the first argument.
const std::set<int> PAYING_EVENTS = {Event::ID_PAY_STAFF_COST, Event::ID_SECRET_MONEY1, Event::ID_HESOKURI2};
constexpr FixedArray PRESS_EVENTS{Event::ID_FAN_ZOUKA_ZASSHI, Event::ID_FAN_ZOUKA_RAZIO};
constexpr FixedArray TREND_EVENTS{Event::ID_WADAI_P0, Event::ID_WADAI_P1, Event::ID_WADAI_P2, Event::ID_WADAI_P3,
                                  Event::ID_WADAI_TALENT};

std::vector<OwnedScript> GetScripts(const Table& table, const Record& record, const std::string& kind) {
    std::vector<OwnedScript> scripts;
    for (const Column& column : table.schema->columns) {
        // Chosen by the start of the column's form, not by its name, so "action" also takes in a
        // form such as "actions".
        if (!column.form.starts_with(kind)) continue;
        // One column can give several scripts; each gets its own entry under the same column name.
        for (Record::Rows& lines : record.Scripts(column.name)) scripts.push_back({column.name, std::move(lines)});
    }
    return scripts;
}

// The range relies on the numeric order of the TERM codes: a code inserted between its two ends
// counts as a studio condition too.
bool NeedsTheStudio(int code) {
    return (code >= TERM_S_NINNZUU && code <= TERM_S_BUILD_CHECK) || code == TERM_S_STAFF_SKILL_ENABLE ||
           code == TERM_S_SKILL_USE_NUM;
}

// There is no lower bound, so ordinary numbers in a script must lie at or above the end of the
// argument range.
bool IsPassedArgument(int number) { return number < SCRIPT_ARG_FIRST + SCRIPT_ARG_COUNT; }

// Keeps references alone, so the database and the problems must outlive it.
class ScriptChecker {
public:
    ScriptChecker(const Database& database, Problems& problems)
        : database_(database), events_(database.GetTable("event")), problems_(problems) {}

    void Run() {
        for (const auto& [name, table] : database_.GetTables()) {
            for (const Record& record : table.records) {
                for (const OwnedScript& script : GetConditionScripts(table, record))
                    CheckConditions(name, record, script);
                for (const OwnedScript& script : GetActionScripts(table, record)) CheckActions(name, record, script);
            }
        }
        CheckDuties();
    }

private:
    void Complain(const Record& record, const std::string& message) {
        problems_.Add(record.GetPlace(), record.name + " " + message);
    }

    void CheckConditions(const std::string& table, const Record& record, const OwnedScript& script) {
        for (const Line& line : script.lines) {
            // Condition reads its first two numbers with at(), so a line with fewer than two
            // throws.
            const Condition condition(line);
            if (condition.negated && DIRECT_CONDITIONS.contains(condition.code))
                Complain(record, "negates a direct condition in " + script.column + ", which the game would ignore");
            if (NeedsTheStudio(condition.code) && table != "command")
                Complain(record, "asks about the studio in " + script.column + ", which only a command may");
        }
    }

    void CheckActions(const std::string& table, const Record& record, const OwnedScript& script) {
        // Ids are compared only within the event table, as a record of another table may have the
        // same number.
        const bool getsArgument = table == "command" || (table == "event" && PAYING_EVENTS.contains(record.id));
        for (const Line& line : script.lines) {
            if (!getsArgument && std::ranges::any_of(line, IsPassedArgument))
                Complain(record, "uses an argument that the game does not always pass");
            // A window keeps one script to resume, so the caller's rest would replace the event's own.
            if (line[0] == SCR_EVENT && &line != &script.lines.back() && Classify(line[1]) == Waiting::Midway) {
                // Find cannot give null here: Classify answers Never for an unknown id, so Midway
                // means that the event exists.
                Complain(record, "must run " + events_.Find(line[1])->name + " last, as that waits for a window");
            }
        }
    }

    // AtTheEnd leaves nothing of the event to resume after its window, so the caller may have more
    // lines; Midway leaves some, so the caller must not.
    enum class Waiting { Never, AtTheEnd, Midway };

    // Where an event first stops at a window, before any delay hands control back to its caller.
    Waiting Classify(int id, std::size_t depth = 0) const {
        const Record* event = events_.Find(id);
        if (!event) return Waiting::Never;
        // A chain without a repeat is at most as deep as the number of records less one. With 3
        // events it reaches depths 0 to 2, so depth 4 proves a loop.
        if (depth > events_.records.size()) throw SourceError(event->GetPlace(), event->name + " runs itself for ever");
        const Record::Rows lines = event->Lines("actions");
        for (const Line& line : lines) {
            if (line[0] == SCR_DELAY) break;
            const Waiting own = WINDOW_ACTIONS.contains(line[0]) ? Waiting::AtTheEnd : Waiting::Never;
            const Waiting waiting = line[0] == SCR_EVENT ? Classify(line[1], depth + 1) : own;
            // The first line that waits decides. If A ends by running B, and B is a single talk,
            // both are AtTheEnd; with one more line after B, A is Midway. Addresses are compared
            // because two lines may hold equal numbers.
            if (waiting != Waiting::Never) return &line == &lines.back() ? waiting : Waiting::Midway;
        }
        return Waiting::Never;
    }

    // One fulfilling line anywhere is enough. An id without an event is passed over, but an event
    // with no actions is reported.
    void Require(int id, const std::string& duty, auto fulfils) {
        const Record* event = events_.Find(id);
        if (event && std::ranges::none_of(event->Lines("actions"), fulfils)) Complain(*event, "must " + duty);
    }

    // What the code leaves to particular events.
    void CheckDuties() {
        for (const int id : PAYING_EVENTS) {
            Require(id, "do `money arg0`",
                    [](const Line& line) { return line[0] == SCR_MONEY && line[1] == SCRIPT_ARG_FIRST; });
        }
        Require(Event::ID_AWARD_ITEM, "do `award_item`", [](const Line& line) { return line[0] == SCR_AWARD_ITEM; });

        const auto bringsFans = [](const Line& line) { return line[0] == SCR_FAN_UPDOWN && line[1] > 0; };
        for (const int id : PRESS_EVENTS) Require(id, "do `fans N`", bringsFans);
        for (const int id : TREND_EVENTS) {
            // The size is tested before the third number is read, so a line without one does not
            // count; any value but 0 does.
            Require(id, "do `fans N 1`",
                    [&](const Line& line) { return bringsFans(line) && line.size() > 2 && line[2] != 0; });
        }
        Require(Event::ID_HAZIMETE_BIJUTSU_SETTI, "run the event that lets the player leave set mode",
                [](const Line& line) {
                    // The whole line is compared, so an SCR_EVENT line with further numbers would
                    // not count.
                    return line == Line{SCR_EVENT, Event::ID_HAZIMETE_BIJUTSU_SETTI_ATO};
                });

        for (const int id : Event::FANLETTER_ID) {
            if (const Record* letter = events_.Find(id)) CheckMasterpieceLetter(*letter);
        }
    }

    void CheckMasterpieceLetter(const Record& letter) {
        const Record::Rows lines = letter.Lines("when");
        // TERM_NG stands in when there are no conditions, so that an empty script is reported as
        // well. Negation is left to CheckConditions, as both wanted codes are in
        // DIRECT_CONDITIONS.
        const int first = lines.empty() ? TERM_NG : Condition(lines[0]).code;
        if (first != TERM_KESSAKU_GENRU && first != TERM_KESSAKU_THEME)
            Complain(letter, "must have kessaku_genru or kessaku_theme as its first condition");
    }

    const Database& database_;
    // Resolves the ids that SCR_EVENT lines and the duties name.
    const Table& events_;
    Problems& problems_;
};

}  // namespace

std::vector<OwnedScript> GetActionScripts(const Table& table, const Record& record) {
    return GetScripts(table, record, "action");
}

std::vector<OwnedScript> GetConditionScripts(const Table& table, const Record& record) {
    return GetScripts(table, record, "condition");
}

void CheckScripts(const GameData& game, Problems& problems) { ScriptChecker(game.database, problems).Run(); }

}  // namespace quendrast::pack
