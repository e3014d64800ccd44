// Rewrites Devanagari into the glyph order and codes of the Hindi font, which does no shaping of its own.

#include <span>

#include "shell/iapplication.h"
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

// Each pair of the glyph table is applied until the text holds no more of its source.
void SubstituteUntilGone(String& text, std::span<const Substitution> table) {
    for (const auto& [from, to] : table) {
        while (scan::Contains(text, from)) text = scan::ReplaceAll(text, from, to);
    }
}

// The short i is written after its consonant cluster and drawn before it.
void MoveShortI(String& text) {
    for (std::size_t at = text.find(SHORT_I); at != scan::NOT_FOUND; at = text.find(SHORT_I, at + 1)) {
        if (at == 0) continue;
        std::size_t cluster = at - 1;
        while (cluster >= 2 && text[cluster - 1] == VIRAMA) cluster -= 2;
        text.erase(at, 1).insert(cluster, 1, SHORT_I_GLYPH);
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
    SubstituteUntilGone(text, hindi::GLYPHS);
    Substitute(text, hindi::REORDERINGS);
    return text;
}

struct CachedText {
    String text;
    int frame = 0;
};

}  // namespace

String Language::UnicodeToChanakya(StringView text) {
    if (text.empty() || !UnicodeToChanakyaEnable || GetLanguageCode() != u"hi") return String(text);

    static TextMap<CachedText> cache;
    static int sweptFrame = -1;
    const int now = IApplication::TotalFrames();
    auto entry = cache.find(text);
    if (entry == cache.end()) {
        if (std::exchange(sweptFrame, now) != now) {
            std::erase_if(cache, [now](const auto& old) { return now - old.second.frame >= CACHE_LIFETIME; });
        }
        entry = cache.emplace(text, CachedText{Convert(String(text))}).first;
    }
    entry->second.frame = now;
    return entry->second.text;
}

}  // namespace morvo
