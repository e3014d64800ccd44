// Rewrites Devanagari into the glyph order and codes of the Hindi font, which does no shaping of its own.

#include <span>

#include "graphics/application_service.h"
#include "text/language.h"
#include "text/language/hindi_glyphs.h"
#include "text/scan.h"

namespace morvo {
namespace {

using hindi::Substitution;

constexpr char16_t VIRAMA = u'\u094D';
constexpr char16_t SHORT_I = u'\u093F';
constexpr char16_t SHORT_I_GLYPH = u'\u00E7';
constexpr char16_t REPH_GLYPH = u'\u00FC';
constexpr char16_t KA = u'\u0915';
constexpr StringView REPH = u"\u0930\u094D";
// Ra, va and ssa make a conjunct with ka, not a half form.
constexpr StringView CONJUNCTS_OF_KA = u"\u0930\u0935\u0937";
constexpr StringView VOWEL_SIGNS = u"\u093E\u093F\u0940\u0941\u0942\u0943\u0947\u0948\u094B\u094C\u0902:\u0901\u0945";

constexpr int CACHE_LIFETIME = 21;  // frames

bool IsConsonant(char16_t c) { return (c >= u'\u0915' && c <= u'\u0939') || (c >= u'\u0958' && c <= u'\u095F'); }

// Each pair in its turn, in one pass over the text: what a replacement makes is not looked at again.
void Substitute(String& text, std::span<const Substitution> table) {
    for (const auto& [from, to] : table) text = scan::ReplaceAll(text, from, to);
}

struct GlyphPair {
    String from;
    String to;
};

// The glyph table in the form that the conversion uses, made once: a pair that needs a glyph the font lacks is left
// out, and the other targets have their low codes raised.
const Array<GlyphPair>& GetGlyphTable() {
    static const Array<GlyphPair> table = [] {
        Array<GlyphPair> pairs;
        for (int i = 0; i < hindi::HINDI_PAIRS; i++) {
            const StringView to = hindi::HINDI_TO[i];
            if (std::ranges::any_of(to, [](char16_t c) { return scan::Contains(hindi::hindi_empty, c); })) continue;
            pairs.Add({String(hindi::HINDI_FROM[i]), Language::conv(to)});
        }
        return pairs;
    }();
    return table;
}

// Each pair of the glyph table is applied until the text holds no more of its source.
void SubstituteUntilGone(String& text, const Array<GlyphPair>& table) {
    for (const auto& [from, to] : table) {
        while (scan::Contains(text, from)) text = scan::ReplaceAll(text, from, to);
    }
}

// The short i is written after its consonant cluster and drawn before it: it changes places with the consonant
// before it, and then with each consonant and virama before that, until it stands in front of the whole conjunct.
// One at the very start has nothing to go before and stays.
void MoveShortI(String& text) {
    for (std::size_t k = text.find(SHORT_I); k != scan::NOT_FOUND; k = text.find(SHORT_I, k)) {
        if (k == 0) {
            k++;
            continue;
        }
        const char16_t x = text[k - 1];
        text = Language::ReplaceOnce(text, static_cast<int>(k - 1), String{x, SHORT_I}, String{SHORT_I_GLYPH, x});
        while (k >= 3 && text[k - 2] == VIRAMA) {
            const char16_t y = text[k - 3];
            text = Language::ReplaceOnce(text, static_cast<int>(k - 3), String{y, VIRAMA, SHORT_I_GLYPH},
                                         String{SHORT_I_GLYPH, y, VIRAMA});
            k -= 2;
        }
    }
}

void FormHalfLetters(String& text) {
    for (const auto& [from, to] : hindi::HALF_FORMS) {
        for (std::size_t at = text.find(from); at != scan::NOT_FOUND; at = text.find(from, at + 1)) {
            const char16_t next = text[at + from.size()];
            const bool isConjunct = from.front() == KA && scan::Contains(CONJUNCTS_OF_KA, next);
            if (IsConsonant(next) && !isConjunct) text.replace(at, from.size(), to);
        }
    }
}

// A ra before a consonant is drawn as a hook after that consonant's cluster.
void MoveReph(String& text) {
    constexpr StringView PADDING = u"  ";
    text += PADDING;
    const auto unitAt = [&text](std::size_t index) { return index < text.size() ? text[index] : u' '; };
    for (std::size_t at; (at = text.find(REPH)) != scan::NOT_FOUND && at > 0;) {
        const std::size_t first = at + REPH.size();
        std::size_t last = first;
        while (scan::Contains(VOWEL_SIGNS, unitAt(last))) last++;
        while (unitAt(last + 1) == VIRAMA) last += 2;
        const String cluster = text.substr(first, last - first + 1);
        text = scan::ReplaceAll(text, Concat(REPH, cluster), Concat(cluster, REPH_GLYPH));
    }
    text.resize(text.size() - PADDING.size());
}

String Convert(String text) {
    Substitute(text, hindi::NUKTA_FORMS);
    Substitute(text, hindi::SHORT_I_CLUSTERS);
    MoveShortI(text);
    Substitute(text, hindi::FIXED_CLUSTERS);
    FormHalfLetters(text);
    Substitute(text, hindi::RA_CLUSTERS);
    MoveReph(text);
    SubstituteUntilGone(text, GetGlyphTable());
    Substitute(text, hindi::REORDERINGS);
    return text;
}

// A converted text and the frame in which it was last asked for.
struct ChanakyaCache {
    String text;
    int frame = 0;
};

// Converted texts by their Devanagari source, and the frame of the last sweep for idle ones.
struct ChanakyaCaches {
    TextMap<ChanakyaCache> chanakyaCacheTable_;
    int chanakyaCacheCheckFrame_ = -1;
};

}  // namespace

String Language::conv(StringView text) {
    constexpr char16_t LOWEST = 0x40, HIGHEST = 0x7D, RAISE = 192;
    String raised(text);
    for (char16_t& c : raised) {
        if (c >= LOWEST && c <= HIGHEST) c = static_cast<char16_t>(c + RAISE);
    }
    return raised;
}

String Language::ReplaceOnce(StringView source, int begin, StringView find, StringView replace) {
    const std::size_t from = static_cast<std::size_t>(std::max(begin, 0));
    const std::size_t at = from > source.size() ? scan::NOT_FOUND : source.find(find, from);
    if (at == scan::NOT_FOUND) return String(source);
    return Concat(source.substr(0, at), replace, source.substr(at + find.size()));
}

String Language::UnicodeToChanakya(StringView text) {
    if (text.empty() || !UnicodeToChanakyaEnable || GetLanguageCode() != u"hi") return String(text);

    static ChanakyaCaches caches;
    auto& [table, checkFrame] = caches;
    const int now = ApplicationService::Get().GetTotalFrames();
    auto entry = table.find(text);
    if (entry == table.end()) {
        if (std::exchange(checkFrame, now) != now) {
            std::erase_if(table, [now](const auto& old) { return now - old.second.frame >= CACHE_LIFETIME; });
        }
        entry = table.emplace(text, ChanakyaCache{Convert(String(text))}).first;
    }
    entry->second.frame = now;
    return entry->second.text;
}

}  // namespace morvo
