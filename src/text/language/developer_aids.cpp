// Forced translation, which translates what a save or a screenshot holds in Japanese, and a page of the built-in texts.

#include <algorithm>

#include "core/log.h"
#include "graphics/graphics.h"
#include "host/host.h"
#include "text/language/builtin_tables.h"
#include "text/language/language_state.h"

namespace morvo {
namespace {

constexpr int MAX_CELL_LENGTH = 127;
constexpr int ROW_HEIGHT = 12;

// Also true for an empty text, which is how PairCells passes over empty cells.
bool IsLatin(StringView text) {
    return std::ranges::all_of(text, [](char16_t c) { return c <= 0xFF; });
}

// Pairs cells by position, so both files must have the same layout; surplus cells of the longer
// one are ignored. A source that comes up again takes the later translation.
void PairCells(StringView japanese, StringView english, TextMap<String>& pairs) {
    const auto sources = scan::Cut(japanese, u'\t');
    const auto translations = scan::Cut(english, u'\t');
    for (std::size_t i = 0; i < std::min(sources.size(), translations.size()); i++) {
        const StringView source = sources[i];
        // The text is cut at tabs alone, so a piece that runs from one row into the next holds a
        // line break and is left out here.
        const bool isText = Length(source) <= MAX_CELL_LENGTH && !scan::Contains(source, u'\n') && !IsLatin(source);
        if (isText && source != translations[i]) pairs[String(source)] = translations[i];
    }
}

// The data files in both languages make a dictionary, cell by cell.
void LearnFromDataFiles() {
    auto archive = OpenResourceArchive(u"xls.bytes");
    if (!archive) return;
    // Each read sets the pack switch itself, because the two reads in the call below may run in
    // either order. The Japanese file is read without the pack and the English one through it.
    const auto read = [&](const String& path, bool throughPack) {
        archive->SetUseLanguagePack(throughPack);
        return ReadTextFile(archive->GetData(path).value_or(Bytes()));
    };
    TextMap<String> pairs;
    for (const String& path : archive->GetFiles()) {
        constexpr StringView JAPANESE_FOLDER = u"japanese.lproj/";
        if (!path.starts_with(JAPANESE_FOLDER)) continue;
        // For example, japanese.lproj/a.txt is matched with english.lproj/a.txt; a file without
        // such a partner teaches nothing.
        const String english = Concat(u"english.lproj/", path.substr(JAPANESE_FOLDER.size()));
        if (archive->Exist(english)) PairCells(read(path, false), read(english, true), pairs);
    }
    for (const auto& [source, translation] : pairs) LanguageState::Get().choice.texts.Add(source, translation);
}

// The first cell of a line is a pattern and the last its translation; cells between them are
// ignored.
std::vector<ForcedTranslation> ReadForcedTranslations(StringView text) {
    std::vector<ForcedTranslation> rows;
    for (StringView line : scan::Cut(text, u'\n')) {
        const auto cells = scan::Cut(line, u'\t');
        const StringView pattern = scan::Trim(cells.front());
        if (line.starts_with(u"//") || cells.size() < 2 || pattern.empty()) continue;
        // While the game speaks Japanese, only patterns in Latin characters apply, so Japanese
        // text is not matched by a Japanese pattern.
        if (Language::Japanese() && !IsLatin(pattern)) continue;
        rows.push_back({host::Get().GetRegex().Compile(pattern), String(scan::Trim(cells.back()))});
    }
    return rows;
}

}  // namespace

// The cache is cleared last, once the dictionary, the patterns and the flag are in place, so texts
// translated earlier are not served from before the change. Without the resource, the patterns
// already in the state remain.
void Language::StartForceTranslation() {
    LanguageState& state = LanguageState::Get();
    if (!Japanese()) LearnFromDataFiles();
    if (const auto text = ReadResourceText(u"force_translation.txt")) {
        state.forcedTranslations = ReadForcedTranslations(*text);
    }
    state.forceTranslateEnable = true;
    ClearCache();
}

void Language::DrawDisplay_BUILTIN_TRANSLATE_TABLE(Graphics& g, int viewW, int viewH, int frame) {
    if (!Japanese()) {
        Log::Info(u"DrawDisplay_BUILTIN_TRANSLATE_TABLE    [not japanese]");
        return;
    }
    // Invisible: the page is there to have every glyph rendered once.
    g.SetColor(255, 255, 255, 0);
    const int rows = viewH / ROW_HEIGHT;
    // Each frame shows the next page of two columns: with viewH 240 there are 20 rows, so frame 3
    // starts at entry 120.
    auto next = static_cast<std::size_t>(frame) * rows * 2;
    for (int row = 0; row < rows; row++) {
        for (int x : {0, viewW / 2}) {
            // Wraps round at the end of the table, so the page is full at every frame number.
            const BuiltInRow& entry = BUILTIN_TRANSLATE_TABLE[next++ % BUILTIN_TRANSLATE_TABLE.size()];
            g.DrawString(String(entry.japanese), x, row * ROW_HEIGHT);
        }
    }
}

}  // namespace morvo
