#pragma once

#include <map>

#include "core/base.h"

namespace morvo {

// The extras of the intent that launched the application: `name=value, other="a, b"`.
class Bundle {
public:
    Bundle() = default;
    explicit Bundle(const String& data);

    // Reads the token at or after `index`. Answers where the next one may start, or -1 at the end of the text.
    static int GetBundleString(const String& src, int index, String& result);

    bool IsEmpty() const { return data_.empty(); }
    bool ContainsKey(const String& key) const { return data_.contains(key); }
    Array<String> GetKeys() const;

    // A value that is missing or malformed gives the fallback, and throws when there is none.
    String GetString(const String& key, const std::optional<String>& fallback = {}) const;
    int GetInt(const String& key, std::optional<int> fallback = {}) const;
    std::int64_t GetLong(const String& key, std::optional<std::int64_t> fallback = {}) const;
    float GetFloat(const String& key, std::optional<float> fallback = {}) const;

private:
    template <class T, class Parse>
    T Get(const String& key, const std::optional<T>& fallback, Parse parse) const;

    std::map<String, String> data_;
};

}  // namespace morvo
