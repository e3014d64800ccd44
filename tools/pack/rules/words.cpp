// How the Japanese texts are typeset: the marks, spaces and letters that a Japanese reader expects of a sentence.
#include "core/text/string_util.h"
#include "pack/rules/rules.h"

namespace quendrast::pack {
namespace {

// Columns that hold names and the words that titles are made of, not sentences: their spaces are theirs, and so are
// the names' marks.
const std::set<std::string> NAME_COLUMNS = {"name",  "company", "openers",     "closers",
                                            "words", "frames",  "rival_shows", "layout"};
// The columns whose words the game makes programmes' titles of, which take the full-width marks of its sentences.
const std::set<std::string> TITLE_COLUMNS = {"openers", "closers", "words", "frames", "rival_shows"};
// The column whose words sentences put in, where the rest of the sentence is written in full-width letters.
const std::string CALLED_COLUMN = "called";
// Texts written a word at a time on purpose, as a child, a robot or a signal from space spells them out.
const std::set<std::string> SPACED_ON_PURPOSE = {"request.royal_visit", "request.hello_earth", "person.robo",
                                                 "news.galaxy_won_news"};
// Stands for what the game puts in at a placeholder: no letter of either kind.
constexpr char16_t PUT_IN = u'\uFFFC';

bool IsHalfWidthKatakana(char16_t c) { return c >= u'ｦ' && c <= u'ﾟ'; }
bool IsFullWidthKatakana(char16_t c) { return (c >= u'ァ' && c <= u'ヺ') || c == u'ー'; }
bool IsHiragana(char16_t c) { return c >= u'ぁ' && c <= u'ゖ'; }
bool IsKatakana(char16_t c) { return IsHalfWidthKatakana(c) || IsFullWidthKatakana(c); }

// A word of katakana as it reads, whatever its width: half-width letters become full-width ones, with their voicing
// marks joined to them.
String InFullWidth(StringView word) {
    static constexpr StringView HALF = u"ｦｧｨｩｪｫｬｭｮｯｰｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜﾝ";
    static constexpr StringView FULL =
        u"ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロ"
        u"ワン";
    String full;
    for (const char16_t c : word) {
        const std::size_t at = HALF.find(c);
        if (at != StringView::npos) {
            full += FULL[at];
        } else if (c == u'ﾞ' && !full.empty()) {
            full.back() = full.back() == u'ウ' ? u'ヴ' : static_cast<char16_t>(full.back() + 1);
        } else if (c == u'ﾟ' && !full.empty()) {
            full.back() = static_cast<char16_t>(full.back() + 2);
        } else {
            full += c;
        }
    }
    return full;
}

// A letter, mark or full-width form of Japanese writing.
bool IsJapanese(char16_t c) {
    return IsHiragana(c) || IsFullWidthKatakana(c) || IsHalfWidthKatakana(c) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0x3000 && c <= 0x303F) || (c >= u'！' && c <= u'～') || c == u'…';
}

// The lines of a text as they are read: colour tags gone, and a mark in place of each placeholder.
std::vector<String> LinesOf(const String& text) {
    String plain;
    for (std::size_t at = 0; at < text.size(); at++) {
        const std::size_t close = text.find(u'>', at);
        if (text[at] != u'<' || close == String::npos) {
            plain += text[at];
            continue;
        }
        const String tag = text.substr(at + 1, close - at - 1);
        if (tag == u"br")
            plain += u'\n';
        else if (!tag.starts_with(u"co=") && tag != u"/co")
            plain += PUT_IN;
        at = close;
    }
    std::vector<String> lines;
    for (const String& line : StringUtil::Split(StringUtil::Replace(plain, u"¥n", u"\n"), u"\n", false, false, false))
        lines.push_back(line);
    return lines;
}

// A line that ends as a Japanese sentence does: in a verb's or a particle's kana, or in a mark that closes one.
bool IsSentence(const String& line) {
    const std::size_t last = line.find_last_not_of(u" \u3000");
    if (last == String::npos) return false;
    const char16_t end = line[last];
    return IsHiragana(end) || StringView(u"。！？!?…」』").find(end) != StringView::npos;
}

// The counter ｺ, which the game writes half-width after a number, whatever the rest of the text.
bool IsCounter(const String& line, std::size_t at) {
    if (line[at] != u'ｺ' || at == 0) return false;
    const char16_t before = line[at - 1];
    return before == PUT_IN || (before >= u'0' && before <= u'9') || (before >= u'０' && before <= u'９');
}

struct Checked {
    Place place;
    std::string what;  // the record and column, or the code's text
    const std::string& text;
};

void Complain(Problems& problems, const Checked& checked, const std::string& fault) {
    problems.Add(checked.place, checked.what + " " + fault + ": " + checked.text);
}

// The counter ｺ is half-width katakana too: beside full-width words it is a text in two widths.
void CheckKatakana(const Checked& checked, const std::vector<String>& lines, Problems& problems) {
    bool half = false, counter = false, full = false;
    for (const String& line : lines) {
        for (std::size_t at = 0; at < line.size(); at++) {
            half |= IsHalfWidthKatakana(line[at]) && !IsCounter(line, at);
            counter |= IsCounter(line, at);
            full |= IsFullWidthKatakana(line[at]);
        }
    }
    if (half && full) return Complain(problems, checked, "writes katakana in both widths");
    if (counter && full) Complain(problems, checked, "counts in a half-width ｺ beside full-width katakana");
}

// The numeral 〇 is a zero; the mark of a good fit, as in 相性○, is the circle ○.
void CheckCircles(const Checked& checked, const std::vector<String>& lines, Problems& problems) {
    for (const String& line : lines) {
        if (line.find(u'〇') != String::npos)
            return Complain(problems, checked, "writes the numeral 〇 where the circle ○ belongs");
    }
}

void CheckTitleMarks(const Checked& checked, const std::vector<String>& lines, Problems& problems) {
    for (const String& line : lines) {
        for (std::size_t at = 1; at < line.size(); at++) {
            if ((line[at] == u'!' || line[at] == u'?') && IsJapanese(line[at - 1]))
                return Complain(problems, checked,
                                "is a title's word with a half-width ! or ?, where ！ and ？ belong");
        }
    }
}

// Where the tables' sentences write each katakana word, in each width: one place for each.
class WordWidths {
public:
    void Add(const Checked& checked, const std::vector<String>& lines) {
        for (const String& line : lines) {
            for (std::size_t at = 0; at < line.size();) {
                if (!IsKatakana(line[at])) {
                    at++;
                    continue;
                }
                std::size_t end = at;
                while (end < line.size() && IsKatakana(line[end])) end++;
                const StringView word = StringView(line).substr(at, end - at);
                // A lone letter, such as the counter ｺ, is no word.
                if (word.size() > 1) {
                    const bool half = std::ranges::any_of(word, IsHalfWidthKatakana);
                    seen_[InFullWidth(word)][half ? 1 : 0].try_emplace(checked.what, checked.place);
                }
                at = end;
            }
        }
    }

    void Report(Problems& problems) const {
        for (const auto& [word, widths] : seen_) {
            if (widths[0].empty() || widths[1].empty()) continue;
            const auto& [fullWhat, fullPlace] = *widths[0].begin();
            const auto& [halfWhat, halfPlace] = *widths[1].begin();
            problems.Add(halfPlace, halfWhat + " writes " + ToUtf8(word) + " in half-width, where " + fullWhat + " (" +
                                        fullPlace.ToString() + ") writes it full-width");
        }
    }

private:
    std::map<String, std::array<std::map<std::string, Place>, 2>> seen_;
};

void CheckSentences(const Checked& checked, const std::vector<String>& lines, bool spacedOnPurpose,
                    Problems& problems) {
    for (const String& line : lines) {
        for (std::size_t at = 0; at < line.size(); at++) {
            const char16_t c = line[at];
            const bool afterJapanese = at > 0 && IsJapanese(line[at - 1]);
            const bool besideJapanese = afterJapanese || (at + 1 < line.size() && IsJapanese(line[at + 1]));
            if ((c == u'!' || c == u'?') && afterJapanese) {
                return Complain(problems, checked, "has a half-width ! or ? in Japanese, where ！ and ？ belong");
            }
            if (c == u' ' && besideJapanese && IsSentence(line) && !spacedOnPurpose) {
                return Complain(problems, checked, "has a half-width space in a Japanese sentence");
            }
        }
    }
}

struct Kind {
    bool isName = false;
    bool isTitle = false;
    bool spacedOnPurpose = false;
};

void CheckText(const Checked& checked, const Kind& kind, Problems& problems, WordWidths* widths = nullptr) {
    if (!HoldsJapanese(checked.text)) return;
    const std::vector<String> lines = LinesOf(FromUtf8(checked.text));
    CheckKatakana(checked, lines, problems);
    CheckCircles(checked, lines, problems);
    if (kind.isTitle) CheckTitleMarks(checked, lines, problems);
    if (!kind.isName) CheckSentences(checked, lines, kind.spacedOnPurpose, problems);
    if (!kind.isName && widths) widths->Add(checked, lines);
}

}  // namespace

void CheckWords(const GameData& game, Problems& problems) {
    static const std::set<std::string> TEXT_FORMS = {"text", "texts", "pages", "cells", "scenes"};
    WordWidths widths;
    for (const auto& [name, table] : game.database.GetTables()) {
        for (const Column& column : table.schema->columns) {
            if (!TEXT_FORMS.contains(column.form)) continue;
            for (const Record& record : table.records) {
                const auto cell = record.cells.find(column.name);
                if (cell == record.cells.end()) continue;
                const std::string key = name + "." + record.name;
                for (const std::string& text : TextsOf(cell->second.japanese)) {
                    const Checked checked{record.GetPlace(), key + " " + column.name, text};
                    const Kind kind{.isName = NAME_COLUMNS.contains(column.name) || column.name == CALLED_COLUMN,
                                    .isTitle = TITLE_COLUMNS.contains(column.name),
                                    .spacedOnPurpose = SPACED_ON_PURPOSE.contains(key)};
                    CheckText(checked, kind, problems, &widths);
                    if (column.name == CALLED_COLUMN &&
                        std::ranges::any_of(FromUtf8(text), [](char16_t c) { return IsHalfWidthKatakana(c); })) {
                        Complain(problems, checked, "goes into sentences and must be written full-width");
                    }
                }
            }
        }
    }
    for (const CodeText& code : game.codeTexts) CheckText({code.place, "the code's text", code.japanese}, {}, problems);
    widths.Report(problems);
}

}  // namespace quendrast::pack
