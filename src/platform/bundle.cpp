/*
 * Turns the launch text into a map of names and values and reads typed values from it. The
 * constructor calls GetBundleString for a name and a value in turn, passing on the index each call
 * answers, until it gets -1. The typed getters share Get, which differs for them only in the
 * parser.
 */
#include "platform/bundle.h"

#include "core/math/numbers.h"

namespace morvo {
namespace {

bool IsSeparator(char16_t c) { return c == u' ' || c == u',' || c == u'=' || c == u'\u3000'; }

}  // namespace

Bundle::Bundle(const String& data) {
    // In `a=1, b=2` the calls answer 2, 4, 7 and -1. A name that ends the text gets an empty
    // value, and a repeated name keeps its last one.
    for (int index = data.empty() ? -1 : 0; index != -1;) {
        String key;
        String value;
        index = GetBundleString(data, index, key);
        if (index != -1) index = GetBundleString(data, index, value);
        // Trailing separators yield one more token, an empty one, which must not become an entry.
        if (!key.empty()) data_[key] = value;
    }
}

int Bundle::GetBundleString(const String& src, int index, String& result) {
    result.clear();
    const int end = Length(src);
    const auto skipSeparators = [&] {
        while (index < end && IsSeparator(src.at(index))) index++;
    };
    skipSeparators();
    const bool quoted = index < end && src.at(index) == u'"';
    // Separators before the first character are skipped inside the quotes too.
    if (quoted) {
        index++;
        skipSeparators();
    }

    while (index < end) {
        const char16_t c = src.at(index++);
        if (quoted ? c == u'"' : IsSeparator(c)) break;
        // A backslash counts only before a quote or another backslash; elsewhere it stays in the
        // token.
        const bool escapes = c == u'\\' && index < end && (src.at(index) == u'"' || src.at(index) == u'\\');
        result += escapes ? src.at(index++) : c;
    }
    return index < end ? index : -1;
}

// The names come in the map's sorted order, not in that of the text.
Array<String> Bundle::GetKeys() const {
    Array<String> keys;
    for (const auto& [key, value] : data_) keys.Add(key);
    return keys;
}

template <class T, class Parse>
T Bundle::Get(const String& key, const std::optional<T>& fallback, Parse parse) const {
    try {
        // Thrown into the catch below, so that a missing name and a failed parse take the same way
        // to the fallback.
        if (!ContainsKey(key)) throw Exception(u"the bundle has no " + key);
        return parse(data_.at(key));
    } catch (const std::exception&) {
        if (!fallback) throw;
        return *fallback;
    }
}

String Bundle::GetString(const String& key, const std::optional<String>& fallback) const {
    return Get(key, fallback, std::identity());
}

int Bundle::GetInt(const String& key, std::optional<int> fallback) const {
    return Get(key, fallback, [](const String& text) { return JInteger::ParseInt(text); });
}

std::int64_t Bundle::GetLong(const String& key, std::optional<std::int64_t> fallback) const {
    return Get(key, fallback, [](const String& text) { return JLong::ParseLong(text); });
}

float Bundle::GetFloat(const String& key, std::optional<float> fallback) const {
    return Get(key, fallback, [](const String& text) { return JFloat::ParseFloat(text); });
}

}  // namespace morvo
