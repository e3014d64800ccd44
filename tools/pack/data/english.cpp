/*
 * Turns content/english into two dictionaries, one for texts and one for soft keys, and checks
 * them against the literals in src/. The constructor reads the TOML files, AddTo writes the
 * dictionaries into the archive, and FindMissing scans the C++ source for Japanese without English
 * and for translations whose Japanese is gone. Texts from both sides pass through InTableForm
 * before they are stored or compared, since the lookups need an exact match. The two dictionaries
 * and the never-shown list share places_.
 */
#include "pack/data/english.h"

#include "core/text/string_util.h"
#include "pack/art/statement.h"
#include "pack/data/toml_source.h"

namespace quendrast::pack {
namespace {

const std::string FRAMEWORK_TABLES = "src/text/";
// Marks a literal as a MatchedText, which the game only searches for and cannot show.
constexpr std::string_view MATCHED_SUFFIX = "_matched";

// As the game spells a text when it looks it up.
std::string InTableForm(const std::string& utf8) {
    String text = FromUtf8(utf8);
    // A tab or line break must not survive here, because ToFile uses them to part the columns and
    // the rows.
    for (const auto& [from, to] : {std::pair{u"\\", u"¥"}, {u"\t", u"¥t"}, {u"\n", u"<br>"}})
        text = StringUtil::Replace(text, from, to);
    // Lowers a colour tag up to its '>', so "<co=FF00AA>" becomes "<co=ff00aa>". The search goes
    // on one character further, or it would find the same tag forever.
    for (auto tag = text.find(u"<co="); tag != String::npos; tag = text.find(u"<co=", tag + 1)) {
        const auto length = text.find(u'>', tag) - tag;
        text.replace(tag, length, StringEx::ToLowerCase(text.substr(tag, length)));
    }
    return ToUtf8(text);
}

void AddText(Problems& problems, std::map<std::string, std::string>& table, std::map<std::string, Place>& places,
             const std::string& japanese, const toml::node& node) {
    // The checks come before the first insertion, so a text that fails one enters neither map.
    const std::string english = InTableForm(AsText(node));
    if (HoldsJapanese(english)) Fail(node, "the English holds Japanese");
    CheckPlaceholders(japanese, node);
    CheckColourTags(japanese, node);
    CheckColourTags(AsText(node), node);
    // Filed before the dictionary entry, so a place exists for each key that ListPairs meets. The
    // first place stays when a text is translated twice.
    places.emplace(InTableForm(japanese), PlaceOf(node));
    // emplace keeps the first English. A repeat with the same English passes silently; a different
    // one is reported and not used.
    if (table.emplace(InTableForm(japanese), english).first->second != english) {
        problems.AddStandIn("one English for " + InTableForm(japanese) + ", which " + PlaceOf(node).ToString() +
                            " translates differently");
    }
}

Bytes ToFile(const std::map<std::string, std::string>& table) {
    std::string rows;
    // Line breaks stand between rows, with none after the last, and the map sorts the rows by
    // their Japanese.
    for (const auto& [japanese, english] : table) rows += (rows.empty() ? "" : "\n") + japanese + "\t" + english;
    return ToBytes(rows);
}

struct Literal {
    std::string text;
    int line;
    // False in log calls, and for those that the game only searches for.
    bool shown;
};

// The cast matters: isalnum is undefined for a negative char, which a byte of UTF-8 text can be.
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// One past the quote that closes the literal opened by the quote at `open`, or the end of its line.
std::size_t EndOfQuoted(const std::string& code, std::size_t open) {
    const char quote = code[open];
    // A backslash takes the next character with it, so in "a\"b" the middle quote does not close
    // the literal. That step can pass the end of the code, hence the min.
    std::size_t at = open + 1;
    while (at < code.size() && code[at] != quote && code[at] != '\n') at += code[at] == '\\' ? 2 : 1;
    return std::min(at + 1, code.size());
}

// One past the end of the raw literal whose quote is at `open`.
std::size_t EndOfRaw(const std::string& code, std::size_t open) {
    const std::size_t paren = code.find('(', open);
    if (paren == std::string::npos) return code.size();
    // The delimiter between quote and parenthesis belongs to the end mark: R"x(...)x" closes at
    // )x" and not at an earlier quote.
    const std::string closer = ")" + code.substr(open + 1, paren - open - 1) + "\"";
    const std::size_t end = code.find(closer, paren);
    return end == std::string::npos ? code.size() : end + closer.size();
}

// The u"..." literals of C++ source, with neighbouring ones joined. Those in comments are no part of the code.
std::vector<Literal> FindLiterals(const std::string& code) {
    std::vector<Literal> literals;
    std::size_t previousEnd = 0;
    for (std::size_t at = 0; at < code.size();) {
        const char c = code[at];
        if (code.compare(at, 2, "//") == 0) {
            at = std::min(code.find('\n', at), code.size());
        } else if (code.compare(at, 2, "/*") == 0) {
            const std::size_t close = code.find("*/", at + 2);
            at = close == std::string::npos ? code.size() : close + 2;
        } else if (c != '"' && c != '\'') {
            at++;
        } else {
            // Walks back over the name before the quote: a prefix such as u or R, or the digits
            // before a separator.
            std::size_t prefix = at;
            while (prefix > 0 && IsNameChar(code[prefix - 1])) prefix--;
            const std::string_view name(code.data() + prefix, at - prefix);
            if (c == '\'') {
                // A digit separator, as in 1'000, opens nothing; u'"' is a character.
                at =
                    !name.empty() && std::isdigit(static_cast<unsigned char>(name[0])) ? at + 1 : EndOfQuoted(code, at);
                continue;
            }
            // Covers uR and the other raw prefixes as well. Raw literals are skipped whole and do
            // not enter the list.
            if (name.ends_with('R')) {
                at = EndOfRaw(code, at);
                continue;
            }
            const std::size_t open = at, close = EndOfQuoted(code, at) - 1;
            at = close + 1;
            // Plain, L and u8 literals are passed over, but only after `at` has moved behind them,
            // so that a "//" inside one does not start a comment.
            if (name != "u") continue;
            const String written = FromUtf8(code.substr(open + 1, close - open - 1));
            const std::string text = ToUtf8(StringUtil::Escape(StringUtil::Replace(written, u"\\\"", u"\"")));
            // On the first line rfind gives npos, and adding 1 wraps it to 0, the start of the
            // code.
            const auto lineStart = code.rfind('\n', open) + 1;
            // The search for Log:: covers the part of the literal's own line that stands before
            // it.
            const bool isLog = code.substr(lineStart, open - lineStart).find("Log::") != std::string::npos;
            const bool isMatched = code.compare(close + 1, MATCHED_SUFFIX.size(), MATCHED_SUFFIX) == 0;
            // With nothing but spaces and line breaks since the last u"..." literal, this one
            // continues it: u"ab" u"cd" is the single text "abcd". It keeps the line and the shown
            // flag of the first part.
            if (!literals.empty() && code.find_first_not_of(" \n", previousEnd) == prefix) {
                literals.back().text += text;
            } else {
                const int line = static_cast<int>(std::count(code.begin(), code.begin() + open, '\n')) + 1;
                literals.push_back({text, line, !isLog && !isMatched});
            }
            previousEnd = close + 1;
        }
    }
    return literals;
}

}  // namespace

EnglishTexts::EnglishTexts(Project& project) {
    Problems& problems = project.problems;
    for (const toml::table& file : ReadTomlFolder(project, "content/english")) {
        for (const auto& [key, node] : InWrittenOrder(file)) {
            problems.Guard([&] {
                if (key == "never_shown") {
                    // These texts have no English and stay out of the dictionaries. They still get
                    // a place, so FindMissing reports them too once the code no longer writes
                    // them.
                    for (const toml::node* text : ElementsOf(node)) {
                        neverShown_.insert(InTableForm(AsText(*text)));
                        places_.emplace(InTableForm(AsText(*text)), PlaceOf(*text));
                    }
                } else if (key == "softkey") {
                    for (const auto& [label, english] : InWrittenOrder(*node))
                        AddText(problems, softKeys_, places_, label, *english);
                } else {
                    AddText(problems, texts_, places_, key, *node);
                }
            });
        }
    }
}

// These exist only in English; under their plain names, Japanese players would get them too.
void EnglishTexts::AddTo(FileSet& archive, TranslationTemplates& templates) const {
    for (const auto& [file, table] : {std::pair{"text.txt", &texts_}, {"softkey.txt", &softKeys_}}) {
        archive[ENGLISH_FOLDER + file] = ToFile(*table);
        templates.AddDictionary(file, *table);
    }
}

std::vector<CodeText> EnglishTexts::ListShown() const {
    std::vector<CodeText> shown;
    // Going through places_ lists a text once, even if it is both a text and a soft key.
    for (const auto& [japanese, place] : places_) {
        if (!neverShown_.contains(japanese)) shown.push_back({japanese, place});
    }
    return shown;
}

std::vector<TextPair> EnglishTexts::ListPairs() const {
    std::vector<TextPair> pairs;
    // A text in both dictionaries gives two pairs with the same place, told apart by the ending of
    // `where`.
    for (const auto& table : {&texts_, &softKeys_}) {
        for (const auto& [japanese, english] : *table) {
            pairs.push_back(
                {places_.at(japanese).ToString() + (table == &softKeys_ ? " soft key" : " code"), japanese, english});
        }
    }
    return pairs;
}

void EnglishTexts::FindMissing(Project& project) const {
    std::set<std::string> covered = neverShown_;
    // Holds hidden literals too, so a translation of a text that the code merely logs or searches
    // for does not count as outdated.
    std::set<std::string> written;
    std::map<std::string, Place> needed;
    for (const char* extension : {".h", ".cpp"}) {
        for (const std::string& file : project.ListFiles("src", extension)) {
            for (const Literal& literal : FindLiterals(project.ReadText(file))) {
                const std::string text = InTableForm(literal.text);
                written.insert(text);
                if (!literal.shown) continue;
                if (file.starts_with(FRAMEWORK_TABLES)) covered.insert(text);
                // emplace keeps the first place, so a text used many times is reported once.
                if (HoldsJapanese(literal.text)) needed.emplace(text, Place{file, literal.line});
            }
        }
    }
    // Compared after all files are read, because a framework table may come later than the code
    // that uses its text.
    for (const auto& [text, place] : needed) {
        if (covered.contains(text) || texts_.contains(text) || softKeys_.contains(text)) continue;
        project.problems.AddStandIn("English for " + place.ToString() + " " + text);
    }
    // A line whose Japanese the code no longer writes would go on passing for a translation.
    for (const auto& [text, place] : places_) {
        if (!written.contains(text)) project.problems.Add(place, "the code writes no such Japanese text: " + text);
    }
}

}  // namespace quendrast::pack
