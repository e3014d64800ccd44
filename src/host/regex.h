#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvo::host {

struct RegexMatch {
    int begin = 0;
    int end = 0;
    std::vector<std::u16string> groups;  // group 0 is the whole match; one that took no part is empty
};

// A compiled Perl-style pattern over UTF-16. Any thread.
class Regex {
public:
    virtual ~Regex() = default;

    // The first match at or after `from`.
    virtual std::optional<RegexMatch> Find(std::u16string_view text, int from = 0) const = 0;
    // Replaces every match; "$1" in the replacement stands for a group.
    virtual std::u16string Replace(std::u16string_view text, std::u16string_view replacement) const = 0;
};

class RegexEngine {
public:
    virtual ~RegexEngine() = default;

    // Throws std::invalid_argument for a malformed pattern.
    virtual std::shared_ptr<const Regex> Compile(std::u16string_view pattern, bool ignoreCase = false) const = 0;
};

}  // namespace morvo::host
