/*
 * Turns TOML values from the content sources into the text of table cells, once for each language.
 * The column's form decides how CellWriter reads a value and which separators join its parts;
 * names become numbers through the database on the way. Checks run while the text is built, so a
 * value that does not fit throws instead of giving a broken cell. CompileSpots does a similar job
 * for spots on a piece, but works out their positions for four facings.
 */
#include "game/data/script_codes.h"
#include "pack/data/database.h"

namespace quendrast::pack {
namespace {

template <class Items>
std::string Join(const Items& items, char separator, auto toText) {
    std::string joined;
    bool first = true;
    for (const auto& item : items) {
        if (!std::exchange(first, false)) joined += separator;
        joined += toText(item);
    }
    return joined;
}

std::string JoinNumbers(const std::vector<int>& numbers) {
    return Join(numbers, ',', [](int number) { return std::to_string(number); });
}

// Writes one cell in one language. It holds only references, so it must not outlive the arguments
// of its constructor.
class CellWriter {
public:
    CellWriter(const Database& database, const TableSchema& table, const Column& column, Tongue tongue)
        : database_(database), table_(table), column_(column), tongue_(tongue) {}

    std::string Write(const toml::node& value) const {
        const std::string& form = column_.form;
        if (form == "int") return std::to_string(Number(value));
        if (form == "flags") return std::to_string(Flags(value));
        if (form == "list") return Nested(value, ",");
        // The separators run from the outermost list inwards: [[1, 2], [3, 4]] becomes "1,2&3,4".
        if (form == "rows") return Nested(value, "&,");
        if (form == "blocks") return Nested(value, "@&,");
        if (form == "by") return JoinNumbers(Indexed(value));
        if (form == "text") return Text(value, {});
        if (form == "texts") return Texts(value, '&');
        if (form == "pages") return Texts(value, '|');
        if (form == "cells") return Texts(value, '\t');
        if (form == "scenes") return Join(AsList(value), '\t', [&](const toml::node& scene) { return Scene(scene); });
        if (form == "actions" || form == "conditions") return Script(value);
        if (form == "action_steps" || form == "condition_steps") {
            // Three levels: '|' between steps, '&' between the lines of a step and ',' between the
            // numbers of a line.
            return Join(AsList(value), '|', [&](const toml::node& step) { return Script(step); });
        }
        throw SourceError(table_.place, "there is no form " + form);
    }

private:
    // ---- Numbers ----

    int Number(const toml::node& value) const {
        if (value.is_boolean()) return value.value_or(false);
        if (value.is_string()) return database_.Resolve(PlaceOf(value), column_.names, AsText(value));
        // The second test catches whole numbers that do not fit an int.
        if (!value.is_integer() || !value.value<int>()) Fail(value, column_.name + " needs a whole number or a name");
        return *value.value<int>();
    }

    int Flags(const toml::node& value) const {
        int bits = 0;
        // Each entry is a mask and not a bit's position. Naming a flag twice changes nothing, and
        // an empty list gives 0.
        for (const toml::node& flag : AsList(value)) bits |= Number(flag);
        return bits;
    }

    // Takes one separator off for each level of lists and writes a plain number when none is left.
    std::string Nested(const toml::node& value, std::string_view separators) const {
        if (separators.empty()) return std::to_string(Number(value));
        // The column's length applies to the innermost lists only: in "rows" it counts the numbers
        // of a row, not the rows.
        if (separators.size() == 1) CheckLength(value, AsList(value).size());
        return Join(AsList(value), separators[0],
                    [&](const toml::node& inner) { return Nested(inner, separators.substr(1)); });
    }

    void CheckLength(const toml::node& value, std::size_t length) const {
        // A negative length means that any will do.
        if (column_.length < 0 || length == static_cast<std::size_t>(column_.length)) return;
        Fail(value, column_.name + " needs " + std::to_string(column_.length) + " entries");
    }

    // One number for each record of a table, or each value of an enum. A list of names marks those with 1; in a table
    // of names or tags and numbers, later entries overrule earlier ones.
    std::vector<int> Indexed(const toml::node& value) const {
        // Entries that the value does not mention keep the column's fallback, or 0 if it has none
        // or it is not a whole number.
        std::vector<int> numbers(KeyCount(), ParseWhole(column_.fallback.value_or("0")).value_or(0));
        const auto set = [&](const toml::node& where, const std::string& key, int number) {
            for (const int index : IndicesFor(where, key)) {
                // Has to come before the write, as the index may come from a name or number that
                // lies outside the column's range.
                if (index < 0 || index >= KeyCount()) Fail(where, key + " is outside " + column_.keys);
                numbers[index] = number;
            }
        };
        if (value.is_array()) {
            for (const toml::node& key : AsList(value)) set(key, AsText(key), 1);
        } else {
            // A TOML table iterates by sorted key, which would lose the order that decides here:
            // in {weapon = 2, sword = 5}, a record called sword with the tag weapon must end up
            // with 5.
            for (const auto& [key, number] : InWrittenOrder(value)) set(*number, key, Number(*number));
        }
        return numbers;
    }

    // How many numbers the cell has. A set length wins, then an enum, then the table's count of
    // ids.
    int KeyCount() const {
        if (column_.length >= 0) return column_.length;
        const auto& enums = database_.GetSchema().enums;
        if (!enums.contains(column_.keys)) return database_.GetTable(column_.keys).GetIdCount();
        int count = 0;
        // Goes by the largest value and not by the number of names: values 0, 1 and 4 need five
        // places, and the gaps get the fallback.
        for (const auto& [name, value] : enums.at(column_.keys)) count = std::max(count, value + 1);
        return count;
    }

    // A key can stand for several records, through a tag or "all". Only when no record matches
    // does it go to Resolve as a single name, which is also the way for enums.
    std::vector<int> IndicesFor(const toml::node& where, const std::string& key) const {
        std::vector<int> indices;
        if (database_.GetTables().contains(column_.keys)) {
            for (const Record& record : database_.GetTable(column_.keys).records) {
                if (record.name == key || record.HasTag(key) || key == "all") indices.push_back(record.id);
            }
        }
        if (indices.empty()) indices.push_back(database_.Resolve(PlaceOf(where), column_.keys, key));
        return indices;
    }

    // ---- Texts ----

    // ["日本語", "English"], or one text for both.
    std::string Text(const toml::node& value, std::optional<char> separator) const {
        if (value.is_array() && AsList(value).size() != 2) Fail(value, "a text is [\"Japanese\", \"English\"]");
        // Runs for both languages, so a pair with different placeholders fails whichever is
        // written first.
        if (value.is_array()) CheckPlaceholders(AsText(AsList(value)[0]), AsList(value)[1]);
        // The comparison serves as the index: 0 for Japanese, 1 for English. A single text goes
        // into both cells, so it must pass the English check below as well.
        return Checked(value.is_array() ? AsList(value)[tongue_ == Tongue::English] : value, separator);
    }

    std::string Checked(const toml::node& value, std::optional<char> separator) const {
        const std::string& text = AsText(value);
        // FileText puts tabs between cells and the table's separator between records, and Join
        // puts `separator` between the texts of a list. Any of them inside a text would shift what
        // follows. Without a list separator, the tab is simply tested twice.
        for (const char forbidden : {'\t', table_.separator, separator.value_or('\t')}) {
            if (text.find(forbidden) == std::string::npos) continue;
            Fail(value, forbidden == '\n' ? "break lines with <br> here"
                                          : std::string("'") + forbidden + "' would cut this text in two");
        }
        if (tongue_ == Tongue::English && HoldsJapanese(text)) Fail(value, "the English holds Japanese: " + text);
        CheckColourTags(text, value);
        return text;
    }

    // A list of texts, or {ja = [...], en = [...]} where the languages need different ones.
    std::string Texts(const toml::node& value, char separator) const {
        const toml::node* own =
            value.is_table() ? value.as_table()->get(tongue_ == Tongue::English ? "en" : "ja") : &value;
        if (!own) Fail(value, column_.name + " needs both ja and en");
        CheckLength(value, AsList(*own).size());
        // Needed in one pass only, since it looks at both languages. It comes after the test of
        // `own`, so "en" is known to be there.
        if (value.is_table() && tongue_ == Tongue::English) CheckPlaceholdersOfBoth(*value.as_table());
        return Join(AsList(*own), separator, [&](const toml::node& text) { return Text(text, separator); });
    }

    // Lists of one length pair off their texts; others must at least fill in the same placeholders between them.
    void CheckPlaceholdersOfBoth(const toml::table& both) const {
        const toml::node* japanese = both.get("ja");
        if (!japanese) Fail(both, column_.name + " needs both ja and en");
        const toml::array &inJapanese = AsList(*japanese), &inEnglish = AsList(*both.get("en"));
        if (inJapanese.size() == inEnglish.size()) {
            for (std::size_t i = 0; i < inJapanese.size(); i++) CheckPlaceholders(AsText(inJapanese[i]), inEnglish[i]);
            return;
        }
        // Gathers into a set, so it does not matter how often a placeholder occurs or in which
        // text.
        const auto gathered = [](const toml::array& texts) {
            std::set<std::string> marks;
            for (const toml::node& text : texts) marks.merge(PlaceholdersIn(AsText(text)));
            return marks;
        };
        // With no English text to point at, the error points at the whole table.
        CheckPlaceholders(gathered(inJapanese), gathered(inEnglish), inEnglish.empty() ? both : inEnglish[0]);
    }

    // [number, "日本語", "English"]
    std::string Scene(const toml::node& value) const {
        const toml::array& parts = AsList(value);
        if (parts.size() != 3) Fail(value, "a scene is [picture, \"Japanese\", \"English\"]");
        CheckPlaceholders(AsText(parts[1]), parts[2]);
        // '&' already parts the number from the text, so the text may not hold one.
        return std::to_string(Number(parts[0])) + "&" + Checked(parts[tongue_ == Tongue::English ? 2 : 1], '&');
    }

    // ---- Scripts: a line or a ";" for each action or condition ----

    std::string Script(const toml::node& value) const {
        std::vector<std::string> lines;
        Place place = PlaceOf(value);
        // SplitList keeps empty lines in the middle, so `place.line` stays in step with the
        // source.
        const std::vector<std::string> written = SplitList(AsText(value), '\n');
        // The line break that follows the opening quotes is not part of the text.
        place.line += value.source().end.line > value.source().begin.line;
        for (const std::string& text : written) {
            // The comment is cut off before the split, so a ';' behind '#' starts no new
            // statement.
            for (const std::string& statement : SplitList(text.substr(0, text.find('#')), ';')) {
                if (const auto words = SplitWords(statement); !words.empty())
                    lines.push_back(JoinNumbers(ScriptLine(place, words)));
            }
            place.line++;
        }
        return Join(lines, '&', std::identity());
    }

    // Gives the numbers of one statement: for a condition a 0 or 1 for "not", then the verb's
    // code, then the arguments. "not" before a condition with the argument arg2 gives 1, its code
    // and SCRIPT_ARG_FIRST + 2. `words` must not be empty, which Script makes sure of.
    std::vector<int> ScriptLine(const Place& place, std::span<const std::string> words) const {
        const bool isCondition = column_.form.starts_with("condition");
        std::vector<int> line;
        // A lone "not" is taken as the name of a condition, so that a word is left to look up.
        if (isCondition) line.push_back(words[0] == "not" && words.size() > 1);
        if (isCondition && line[0]) words = words.subspan(1);

        const auto& verbs = isCondition ? database_.GetSchema().conditions : database_.GetSchema().actions;
        if (!verbs.contains(words[0]))
            throw SourceError(place, "there is no " + std::string(isCondition ? "condition " : "action ") + words[0]);
        const Verb& verb = verbs.at(words[0]);
        const auto arguments = words.subspan(1);
        // An open verb takes more arguments than it lists; the extra ones are resolved like its
        // last.
        if (arguments.size() < verb.required || (arguments.size() > verb.arguments.size() && !verb.open)) {
            throw SourceError(place, words[0] + " takes: " + Join(verb.arguments, ' ', std::identity()));
        }

        line.push_back(verb.code);
        for (std::size_t i = 0; i < arguments.size(); i++) {
            const std::string& word = arguments[i];
            // Only "arg" with a whole number behind it is a passed argument; any other word that
            // starts so is resolved as a name.
            const std::optional<int> passed = word.starts_with("arg") ? ParseWhole(word.substr(3)) : std::nullopt;
            line.push_back(
                passed ? SCRIPT_ARG_FIRST + *passed
                       : database_.Resolve(place, verb.arguments[std::min(i, verb.arguments.size() - 1)], word));
        }
        return line;
    }

    const Database& database_;
    const TableSchema& table_;
    const Column& column_;
    Tongue tongue_;
};

}  // namespace

// Writes the value from scratch for each language, so both sets of checks must pass before there
// is a cell.
Cell CompileCell(const Database& database, const TableSchema& table, const Column& column, const toml::node& value) {
    return {CellWriter(database, table, column, Tongue::Japanese).Write(value),
            CellWriter(database, table, column, Tongue::English).Write(value)};
}

// The game wants each spot once for every facing, in pixels from the box of the piece's nearest cell.
Cell CompileSpots(const Database& database, const Record& chip, const toml::node& value) {
    constexpr int CELL = 8, FACINGS = 4, DOWN = 2;
    const auto place = [&](const toml::node& spot, int frame) {
        const toml::array& parts = AsList(spot);
        if (parts.size() != 4) Fail(spot, "a spot is [x, y, height, facing]");
        int x = parts[0].value_or(0), y = parts[1].value_or(0);
        int width = chip.Int("width") * CELL, depth = chip.Int("depth") * CELL;
        // Spots are written for the facing DOWN, so frame 2 needs no turn, frame 3 one, frame 0
        // two and frame 1 three.
        const int turns = (frame - DOWN + FACINGS) % FACINGS;
        for (int turn = 0; turn < turns; turn++) {
            // A quarter turn: the new x is depth - y and the new y is the old x. The sides swap
            // afterwards, as the next turn needs them. In a box of 16 by 8, (3, 2) becomes (6, 3)
            // in a box of 8 by 16.
            y = std::exchange(x, depth - y);
            std::swap(width, depth);
        }
        // Moves the origin to the box of the nearest cell: the turned (6, 3) above becomes (6,
        // -5).
        x -= width - CELL;
        y -= depth - CELL;
        const int facing = database.Resolve(PlaceOf(spot), "facing", AsText(parts[3]));
        // Projects to the slanted view: (6, -5) gives 6 + 5 + 8 = 19 across and 1 >> 1 = 0 down.
        // The shift rounds negative sums down, where a division would round toward zero. The
        // facing turns along with the piece.
        return JoinNumbers({x - y + CELL, (x + y) >> 1, parts[2].value_or(0), (facing + turns) % FACINGS});
    };
    const std::string text = Join(FixedArray{0, 1, 2, 3}, '@', [&](int frame) {
        return Join(AsList(value), '&', [&](const toml::node& spot) { return place(spot, frame); });
    });
    return {text, text};
}

}  // namespace quendrast::pack
