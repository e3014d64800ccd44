/*
 * Turns the text lists of an archive into numbered entries, and each entry into a file name with
 * options. Read gives the trimmed lines, merged with the built-in list when language packs are
 * present; Number then spreads them over an array whose index is the resource number. ImageEntry
 * and SebEntry take a single element of that array and parse what follows its commas. Bad resource
 * numbers are reported by exception from ParseLine, which both the merging and the numbering use.
 */
#include "graphics/pack/list_file.h"

#include <map>
#include <set>

#include "core/log.h"
#include "core/math/numbers.h"
#include "core/text/jstring.h"
#include "core/text/string_util.h"
#include "graphics/text_service.h"
#include "storage/jar_inflater.h"

namespace morvo {
namespace {

// Animations refer to images by 16-bit numbers, so no honest list goes beyond this.
constexpr int MAX_RESOURCE_NUMBER = 32767;

struct Line {
    // Empty when the line has no tab; the whole line is then the entry.
    std::optional<int> number;
    String entry;
};

Line ParseLine(const String& line) {
    if (line.find(u'\t') == String::npos) return {std::nullopt, line};
    const Array<String> fields = StringUtil::Split(line, u"\t");
    const int number = JInteger::ParseInt(fields[0]);
    // Number sizes its array by the highest number, so this bound also limits that array to 32768
    // elements for numbered lines.
    if (number < 0 || number > MAX_RESOURCE_NUMBER) throw FormatException(u"Bad resource number: " + line);
    return {number, fields[1]};
}

// No value means that the archive lacks the file, which Read must tell apart from a file without
// lines.
std::optional<Array<String>> ReadLines(const JarInflater& jar, const String& name) {
    auto lines = StringUtil::LoadStringArray(jar, name);
    if (!lines) return std::nullopt;
    for (String& line : *lines) line = StringEx::Trim(line);
    return lines;
}

// For merging, a line without a number counts on from the line before it.
template <class Visit>
void ForEachNumberedLine(const Array<String>& lines, Visit visit) {
    // The lines "a", "5<TAB>b", "c" are visited as 0, 5 and 6. Blank lines are skipped and use up
    // no number.
    int next = 0;
    for (const String& line : lines) {
        if (line.empty()) continue;
        const int number = ParseLine(line).number.value_or(next);
        visit(number, line);
        next = number + 1;
    }
}

void AddBuiltInLines(const JarInflater& jar, const String& name, Array<String>& lines) {
    // Collected before anything is added, so that built-in lines are compared with the language
    // pack's numbers alone.
    std::set<int> replaced;
    ForEachNumberedLine(lines, [&](int number, const String&) { replaced.insert(number); });

    const TextService& text = TextService::Get();
    text.SetUseResourceLanguage(false);
    // The switch lies in the shared TextService, so it must be turned back on even if a built-in
    // line throws.
    ScopeExit restore([&text] { text.SetUseResourceLanguage(true); });
    ForEachNumberedLine(ReadLines(jar, name).value_or(Array<String>()), [&](int number, const String& line) {
        if (!replaced.contains(number)) lines.Add(line);
    });
}

}  // namespace

Array<String> ListFile::Read(const JarInflater& jar, const String& name) {
    auto lines = ReadLines(jar, name);
    if (!lines) return {};
    try {
        if (TextService::Get().HasLanguagePacks()) AddBuiltInLines(jar, name, *lines);
    } catch (const std::exception& error) {
        // A list that can't be merged is still used: it keeps its own lines and any built-in ones
        // added before the failure.
        Log::Info(error);
        Faults::Note(error);
    }
    return *lines;
}

// For "2<TAB>x", "a", "b", "c" the result is a, b, x, c. If a number occurs twice, the later line
// wins. A blank line takes a free number as well, so in a list without any numbers each entry
// keeps its line's position.
Array<String> ListFile::Number(const Array<String>& lines) {
    std::map<int, String> numbered;
    Array<String> others;
    for (const String& text : lines) {
        Line line = ParseLine(text);
        line.number ? void(numbered[*line.number] = line.entry) : others.Add(line.entry);
    }
    // Explicit numbers are all placed by now. emplace fails on a taken number, so free moves up
    // until the entry fits and never has to go back.
    int free = 0;
    for (const String& entry : others) {
        while (!numbered.emplace(free, entry).second) free++;
    }

    // Numbers that no line uses stay as empty strings: a lone "9<TAB>x" gives ten elements, nine
    // of them empty.
    Array<String> entries(std::max(lines.Size(), numbered.empty() ? 0 : numbered.rbegin()->first + 1));
    for (const auto& [number, entry] : numbered) entries[number] = entry;
    return entries;
}

// "../common/a.png,bi" gives "a.png", since a shared file is looked up by its bare name. Other
// entries keep their folders.
String ListFile::GetFileName(const String& entry) {
    const String file = entry.substr(0, entry.find(u','));
    return StringEx::Trim(IsShared(file) ? file.substr(file.find_last_of(u"/\\") + 1) : file);
}

ImageEntry::ImageEntry(const String& entry) : file(ListFile::GetFileName(entry)) {
    const Array<String> fields = StringUtil::Split(entry, u",");
    bool understood = true;
    // &= doesn't short-circuit, so options after an unknown one are still applied; the unknown one
    // only leads to the log line below.
    for (int i = 1; i < fields.Size(); i++) understood &= ApplyOption(fields[i]);
    if (understood) return;
    Log::Info(u"ｲﾒｰｼﾞのｵﾌﾟｼｮﾝが[bin][res][pt][bi][tri][24][32][565][4444][*.pal][q][@]のどれにも当てはまりません:" +
              entry);
}

// Returns false for an option that it doesn't know. The order of the tests matters: the size test
// accepts whatever contains an "x", so it has to come last, or a palette named "box.pal" would be
// taken for a size.
bool ImageEntry::ApplyOption(const String& written) {
    static const std::map<String, Image::Filter> FILTERS{
        {u"pt", Image::Filter::Point}, {u"bi", Image::Filter::Bilinear}, {u"tri", Image::Filter::Trilinear}};
    static const std::map<String, Image::Format> FORMATS{{u"24", Image::Format::RGB24},
                                                         {u"565", Image::Format::RGB565},
                                                         {u"32", Image::Format::ARGB32},
                                                         {u"4444", Image::Format::ARGB4444}};
    const String option = StringEx::ToLowerCase(written);
    if (option == u"bin") {
        keepsBytes = true;
    } else if (option == u"res") {
        staysInFile = true;
    } else if (FILTERS.contains(option)) {
        filter = FILTERS.at(option);
    } else if (FORMATS.contains(option)) {
        format = FORMATS.at(option);
    } else if (option.ends_with(u".pal")) {
        // Uses the text as written, because the lower-case copy might not match the name in the
        // archive.
        paletteFile = written;
    } else if (option.starts_with(u"q+") || option.starts_with(u"q-")) {
        // "q+5" gives 5 and "q-5" gives -5.
        renderQueue = JInteger::ParseInt(option.substr(2)) * (option[1] == u'-' ? -1 : 1);
    } else if (option.starts_with(u'@')) {
        atlasId = option == u"@" ? 0 : JInteger::ParseInt(option.substr(1));
        // Negative numbers are refused because -1 stands for an image without an atlas.
        if (atlasId < 0 || atlasId > MAX_RESOURCE_NUMBER) throw FormatException(u"Bad atlas number: " + option);
    } else if (const std::size_t cross = option.find(u'x'); cross != String::npos) {
        const std::size_t first = option.starts_with(u'e') ? 1 : 0;  // for English only
        // In other languages the option is ignored but counts as understood, so nothing is logged.
        if (first == 1 && !TextService::Get().IsEnglish()) return true;
        // "480x320" gives 480 and 320; for "e480x320" the first digit is at 1 and the "x" at 4,
        // which gives the same.
        standardWidth = JInteger::ParseInt(option.substr(first, cross - first));
        standardHeight = JInteger::ParseInt(option.substr(cross + 1));
    } else {
        return false;
    }
    return true;
}

SebEntry::SebEntry(const String& entry) : file(ListFile::GetFileName(entry)) {
    const Array<String> fields = StringUtil::Split(entry, u",");
    for (int i = 1; i < fields.Size(); i++) {
        // Only the first letter of an option counts here, and case matters. "c8" sets a cache size
        // of 8.
        mirrorU |= fields[i].starts_with(u'u');
        mirrorV |= fields[i].starts_with(u'v');
        if (fields[i].starts_with(u'c')) cacheSize = JInteger::ParseInt(fields[i].substr(1));
    }
}

}  // namespace morvo
