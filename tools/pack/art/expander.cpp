/*
 * Turns the lines of the .art files into plain statements, free of macros, loops, conditions and
 * variables. The constructor reads all the files first and then collects their macros and outer
 * variables, since a file may call a macro that another one defines. ExpandAll walks each file:
 * Expand sends a block to ExpandBlock and a macro call to ExpandMacro, both of which come back to
 * Expand with the lines inside, and what remains ends in Emit. Emitted statements gather in out_,
 * which is emptied after each file.
 */
#include "pack/art/expander.h"

#include <set>
#include <span>

#include "pack/art/expression.h"

namespace quendrast::pack {
namespace {

constexpr int MAX_DEPTH = 40;

// The options that take no value. Any other bare word is an argument.
const std::set<std::string> FLAGS = {"bare", "behind", "bold",   "diagonal", "dither", "flat",
                                     "flip", "flipv",  "across", "inside",   "mirror", "odd"};
const std::set<std::string> OPENERS = {"def", "for", "each", "if"};

struct Line {
    Place place;
    std::vector<std::string> tokens;  // quotes kept

    // Relies on ReadLines, which drops lines without tokens.
    const std::string& Verb() const { return tokens.front(); }
    [[noreturn]] void Fail(const std::string& message) const { throw SourceError(place, message); }
};
using Lines = std::span<const Line>;
using Variables = std::map<std::string, std::string>;

std::vector<std::string> Tokenise(std::string_view text) {
    std::vector<std::string> tokens;
    bool quoted = false;
    bool inToken = false;
    for (std::size_t i = 0; i < text.size(); i++) {
        const char c = text[i];
        if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            inToken = false;
            continue;
        }
        // A # opens a comment at the start of a line, or where a space or the end of the line
        // follows, so an argument such as #abc stays a token.
        if (!inToken && c == '#' && (tokens.empty() || i + 1 == text.size() || text[i + 1] == ' ')) break;
        if (!inToken) tokens.emplace_back();
        // A leading | is a token by itself even with no space after it: `|ab cd` gives `|`, `ab`
        // and `cd`.
        inToken = !(c == '|' && tokens.size() == 1 && tokens[0].empty());
        quoted ^= c == '"';
        tokens.back() += c;
    }
    return tokens;
}

std::vector<Line> ReadLines(const Project& project, const std::string& file) {
    std::vector<Line> lines;
    int number = 0;
    for (const std::string& text : SplitList(project.ReadText(file), '\n')) {
        Line line{{file, ++number}, Tokenise(text)};
        if (!line.tokens.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

// The position of the `end` that closes the block at the front, or of its `else` if that is asked for and comes first.
std::size_t FindCloser(Lines lines, bool orElse = false) {
    int depth = 0;
    for (std::size_t i = 0; i < lines.size(); i++) {
        // The opener at the front brings the depth to 1, so the count returns to 0 at its own end:
        // for, if, end, end gives position 3.
        depth += OPENERS.contains(lines[i].Verb()) - (lines[i].Verb() == "end");
        if (depth == 0 || (orElse && depth == 1 && lines[i].Verb() == "else")) return i;
    }
    lines.front().Fail(lines.front().Verb() + " has no end");
}

bool IsNameLetter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Arithmetic is worked out before it is stored, so that `$a*2` never depends on how `a` was written.
std::string Simplified(const std::string& text) {
    // Text without an operator skips Evaluate and keeps its spelling, so 007 stays 007. With a set
    // to 2+3, 5 is stored, and $a*2 comes to 10, not 8.
    const bool isArithmetic = text.find_first_of("+-*/%(?<>=!&") != std::string::npos;
    const std::optional<double> value = isArithmetic ? Evaluate(text) : std::nullopt;
    return value ? NumberToText(*value) : text;
}

// Fills in `$name`, and then each `{...}`: with its value if it is arithmetic, and else just without the braces.
std::string Substitute(const Line& line, std::string text, const Variables& variables) {
    for (auto at = text.find('$'); at != std::string::npos; at = text.find('$', at)) {
        const std::string name(text.begin() + at + 1,
                               std::find_if_not(text.begin() + at + 1, text.end(), IsNameLetter));
        if (!name.empty() && !variables.contains(name)) line.Fail("$" + name + " has no value (write {$a}_b to join)");
        const std::string value = name.empty() ? "$" : variables.at(name);
        text.replace(at, name.size() + 1, value);
        // Steps past the value, so a $ within it is not filled in again.
        at += value.size();
    }
    // The first } pairs with the nearest { before it, so inner braces go first: {{2+3}*2} becomes
    // {5*2} and then 10.
    for (auto close = text.find('}'); close != std::string::npos; close = text.find('}')) {
        const auto open = text.rfind('{', close);
        if (open == std::string::npos) line.Fail("} without {");
        text.replace(open, close - open + 1, Simplified(text.substr(open + 1, close - open - 1)));
    }
    return text;
}

std::string Unquoted(std::string text) {
    std::erase(text, '"');
    return text;
}

Statement ToStatement(const Line& line, const Variables& variables) {
    Statement statement{line.place, Substitute(line, line.Verb(), variables)};
    for (const std::string& token : std::span(line.tokens).subspan(1)) {
        const auto afterName = std::ranges::find_if_not(token, IsNameLetter);
        const std::string_view rest(afterName, token.end());
        const bool isOption = statement.verb != Statement::ROW && rest.starts_with('=') && !rest.starts_with("==");
        const std::string text = Substitute(line, isOption ? std::string(rest.substr(1)) : token, variables);
        if (isOption) {
            statement.options[{token.begin(), afterName}] = Unquoted(text);
        } else if (!text.empty()) {
            // Words keep their quotes until Emit, so a word written as "" is kept though it comes
            // out empty, while a variable with an empty value leaves no word.
            statement.words.push_back(text);
        }
    }
    return statement;
}

class Expander {
public:
    Expander(Project& project, Tongue tongue) : project_(project) {
        globals_["en"] = tongue == Tongue::English ? "1" : "0";
        for (const std::string& file : project.ListFiles("content/art", ".art"))
            files_[file] = ReadLines(project, file);
        // The macros are views into files_, so every file has to be read before this, and files_
        // must not change afterwards.
        for (const auto& [file, lines] : files_) project.problems.Guard([&] { CollectMacros(lines); });
    }

    std::map<std::string, std::vector<Statement>> ExpandAll() {
        std::map<std::string, std::vector<Statement>> expanded;
        for (const auto& [file, lines] : files_) {
            Variables variables = fileVariables_[file];
            project_.problems.Guard([&] { Expand(lines, variables, 0); });
            expanded[file] = std::exchange(out_, {});
        }
        return expanded;
    }

private:
    // Macros are known in every file. Each sees the variables that its own file sets outside any block.
    void CollectMacros(Lines lines) {
        if (lines.empty()) return;
        Variables& variables = fileVariables_[lines.front().place.file] = globals_;
        for (; !lines.empty(); lines = lines.subspan(LengthOfFirst(lines))) {
            const Line& line = lines.front();
            // Outer lets run in order, so one can use those above it, but it fails on a name that
            // only a block sets.
            if (line.Verb() == "let") Assign(ToStatement(line, variables), variables);
            if (line.Verb() != "def") continue;
            if (line.tokens.size() < 2) line.Fail("def needs a name");
            // emplace keeps the first definition, and files come in the order of their names, so
            // that one stays in force when a second is reported.
            const auto [known, isNew] = macros_.emplace(line.tokens[1], lines.first(FindCloser(lines)));
            if (!isNew)
                project_.problems.Add(line.place,
                                      line.tokens[1] + " is also defined at " + known->second[0].place.ToString());
        }
    }

    static std::size_t LengthOfFirst(Lines lines) {
        return OPENERS.contains(lines.front().Verb()) ? FindCloser(lines) + 1 : 1;
    }

    static void Assign(const Statement& let, Variables& variables) { variables[let.Word(0)] = Simplified(let.Word(1)); }

    // A block has no variables of its own: what a loop or condition sets is still there after its
    // end. A macro call gets a fresh set.
    void Expand(Lines lines, Variables& variables, int depth) {
        for (; !lines.empty(); lines = lines.subspan(LengthOfFirst(lines))) {
            if (lines.front().Verb() == "def") continue;
            Statement statement = ToStatement(lines.front(), variables);
            if (OPENERS.contains(statement.verb)) {
                ExpandBlock(statement, lines.first(FindCloser(lines) + 1), variables, depth);
            } else if (statement.verb == "let") {
                Assign(statement, variables);
            } else if (macros_.contains(statement.verb)) {
                ExpandMacro(statement, depth + 1);
            } else {
                Emit(std::move(statement));
            }
        }
    }

    void ExpandBlock(const Statement& head, Lines block, Variables& variables, int depth) {
        const Lines body = block.subspan(1, block.size() - 2);
        if (head.verb == "if") {
            // Positions in the block are one more than in the body. For if, A, else, B, end the
            // split is 2: one line of the body comes before the else, and B is at its position 2.
            // Without an else the split lies past the body, and min leaves the other branch empty.
            const std::size_t split = FindCloser(block, true);
            return Expand(IsTrue(head) ? body.first(split - 1) : body.subspan(std::min(split, body.size())), variables,
                          depth);
        }
        const std::vector<std::string> names = SplitList(head.Word(0), ',');
        int position = 0;
        for (const std::string& value : LoopValues(head)) {
            // With a single name the value is not split, so it may hold commas. `each a,b 1,2 3,4`
            // runs with 1 and 2, then with 3 and 4.
            const std::vector<std::string> parts = names.size() > 1 ? SplitList(value, ',') : std::vector{value};
            if (parts.size() != names.size()) head.Fail("\"" + value + "\" does not fit " + head.Word(0));
            for (std::size_t i = 0; i < names.size(); i++) variables[names[i]] = Simplified(parts[i]);
            if (head.Has("index")) variables[*head.Option("index")] = std::to_string(position++);
            Expand(body, variables, depth);
        }
    }

    static bool IsTrue(const Statement& condition) {
        // One word is true unless it is 0. Otherwise the first word is compared as text with each
        // word after the test: `c not a b` is true, and so is `c is a c`.
        if (condition.Count() == 1) return condition.Number(0) != 0;
        const int test = condition.Choose(condition.Word(1), {"is", "not"});
        return std::count(condition.words.begin() + 2, condition.words.end(), condition.Word(0)) > 0 ? test == 0
                                                                                                     : test == 1;
    }

    static std::vector<std::string> LoopValues(const Statement& loop) {
        if (loop.verb == "each") return {loop.words.begin() + 1, loop.words.end()};
        std::vector<std::string> values;
        const int step = loop.Int(3, 1);
        if (step == 0) loop.Fail("the step is 0");
        // The end is included and the step may be negative: 5 1 -2 gives 5, 3, 1. If the step
        // leads away from the end, there are no values.
        for (int i = loop.Int(1); (loop.Int(2) - i) * step >= 0; i += step) values.push_back(std::to_string(i));
        return values;
    }

    void ExpandMacro(const Statement& call, int depth) {
        if (depth > MAX_DEPTH) call.Fail("calls itself without end");
        const Lines macro = macros_.at(call.verb);
        // The macro sees the outer variables of its own file, with their final values, and not
        // those of its caller.
        Variables variables = fileVariables_[macro.front().place.file];
        auto options = call.options;
        int given = 0;
        for (const std::string& parameter : std::span(macro.front().tokens).subspan(2)) {
            const std::string name = parameter.substr(0, parameter.find('='));
            // An option of the parameter's name comes first, then the next unnamed argument, then
            // the default. Taking the option out of the copy leaves just the unknown ones for the
            // check below.
            if (auto option = options.extract(name)) {
                variables[name] = Simplified(option.mapped());
            } else if (given < call.Count()) {
                variables[name] = Simplified(call.words[given++]);
            } else if (name.size() < parameter.size()) {
                // A default may use the parameters before it: with `def m a b=$a*2`, `m 3` makes b
                // 6.
                variables[name] = Simplified(Substitute(macro.front(), parameter.substr(name.size() + 1), variables));
            } else {
                call.Fail("needs a value for " + name);
            }
        }
        if (given < call.Count() || !options.empty()) call.Fail("has arguments that the macro does not take");
        Expand(macro.subspan(1), variables, depth);
    }

    void Emit(Statement statement) {
        std::vector<std::string> words;
        for (const std::string& word : statement.words) {
            if (statement.verb != Statement::ROW && FLAGS.contains(word)) {
                // The entry alone marks the flag. Flags are picked out here and not earlier, so a
                // macro receives a bare flip as an ordinary argument, and a quoted "flip" stays a
                // word.
                statement.options[word];
            } else {
                words.push_back(Unquoted(word));
            }
        }
        statement.words = std::move(words);
        out_.push_back(std::move(statement));
    }

    Project& project_;
    Variables globals_;
    std::map<std::string, std::vector<Line>> files_;
    std::map<std::string, Variables> fileVariables_;
    std::map<std::string, Lines> macros_;  // from the def line up to its end
    std::vector<Statement> out_;
};

}  // namespace

std::map<std::string, std::vector<Statement>> ExpandArtSources(Project& project, Tongue tongue) {
    return Expander(project, tongue).ExpandAll();
}

}  // namespace quendrast::pack
