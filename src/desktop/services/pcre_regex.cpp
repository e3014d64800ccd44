// Compiles patterns with PCRE2 and finds or replaces their matches in UTF-16 text. A regex keeps
// its compiled code unchanged after construction, and each search brings its own match data.
// Replace walks the text with Find, copies what lies between the matches and expands the
// replacement from their groups. The width must be defined before pcre2.h is included, since it
// picks the functions that the plain names stand for.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <stdexcept>

#include "core/base.h"
#include "desktop/services/libraries.h"

namespace morvo::desktop {
namespace {

// An empty view may hold a null pointer, so it is given a real address instead.
PCRE2_SPTR Units(StringView text) { return reinterpret_cast<PCRE2_SPTR>(text.empty() ? u"" : text.data()); }

std::string Describe(int error) {
    char16_t message[256] = {};
    pcre2_get_error_message(error, reinterpret_cast<PCRE2_UCHAR*>(message), std::size(message));
    return ToUtf8(message);
}

bool IsDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

// "$n" is a group, with two digits if there is such a group, and "$$" a dollar sign. Any other "$" stands for itself.
void AppendReplacement(String& out, StringView replacement, const std::vector<String>& groups) {
    for (std::size_t i = 0; i < replacement.size(); ++i) {
        const auto ahead = [&](int n) { return i + n < replacement.size() ? replacement[i + n] : u'\0'; };
        const std::size_t one = ahead(1) - u'0';
        const std::size_t two = one * 10 + (ahead(2) - u'0');
        // `one` and `two` mean something only where IsDigit holds. Counting group 0, three groups
        // turn "$12" into group 1 and then "2"; thirteen turn it into group 12.
        if (ahead(0) != u'$' || !IsDigit(ahead(1)) || one >= groups.size()) {
            out += ahead(0);
            i += ahead(0) == u'$' && ahead(1) == u'$';
        } else if (IsDigit(ahead(2)) && two < groups.size()) {
            out += groups[two];
            i += 2;
        } else {
            out += groups[one];
            i += 1;
        }
    }
}

// Matches code units, as the framework's strings count them, so a lone surrogate is no error.
class PcreRegex : public host::Regex {
public:
    PcreRegex(StringView pattern, bool ignoreCase) {
        int error = 0;
        PCRE2_SIZE offset = 0;
        // Without PCRE2_UTF a "." takes one half of a surrogate pair; PCRE2_UCP still gives \w and
        // \d their Unicode meaning.
        const std::uint32_t options = PCRE2_UCP | (ignoreCase ? PCRE2_CASELESS : 0);
        code_.reset(pcre2_compile(Units(pattern), pattern.size(), options, &error, &offset, nullptr));
        if (!code_) throw std::invalid_argument("bad pattern " + ToUtf8(pattern) + ": " + Describe(error));
    }

    std::optional<host::RegexMatch> Find(StringView text, int from) const override {
        // A start at the very end is allowed, as an empty match may lie there.
        if (from < 0 || from > Length(text)) return std::nullopt;
        const std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> data(
            pcre2_match_data_create_from_pattern(code_.get(), nullptr), pcre2_match_data_free);
        const int result = pcre2_match(code_.get(), Units(text), text.size(), from, 0, data.get(), nullptr);
        if (result == PCRE2_ERROR_NOMATCH) return std::nullopt;
        if (result < 0) throw std::runtime_error("cannot match a pattern: " + Describe(result));

        const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data.get());
        host::RegexMatch match{static_cast<int>(bounds[0]), static_cast<int>(bounds[1]), {}};
        match.groups.resize(pcre2_get_ovector_count(data.get()));
        // The result is one more than the highest group that matched. Groups that took no part
        // stay empty but keep their place: (a)|(b) on "b" leaves group 1 empty.
        for (int group = 0; group < result; ++group, bounds += 2) {
            if (bounds[0] != PCRE2_UNSET) match.groups[group] = text.substr(bounds[0], bounds[1] - bounds[0]);
        }
        return match;
    }

    String Replace(StringView text, StringView replacement) const override {
        String out;
        int copied = 0;
        // After an empty match the search starts one unit further on, or it would find the same
        // match forever; the unit passed over is copied with the next stretch. Replacing "x*" by
        // "-" turns "ab" into "-a-b-".
        for (auto match = Find(text, 0); match; match = Find(text, match->end + (match->end == match->begin))) {
            out += text.substr(copied, match->begin - copied);
            AppendReplacement(out, replacement, match->groups);
            copied = match->end;
        }
        return out += text.substr(copied);
    }

private:
    std::unique_ptr<pcre2_code, void (*)(pcre2_code*)> code_{nullptr, pcre2_code_free};
};

class PcreEngine : public host::RegexEngine {
public:
    std::shared_ptr<const host::Regex> Compile(StringView pattern, bool ignoreCase) const override {
        return std::make_shared<PcreRegex>(pattern, ignoreCase);
    }
};

}  // namespace

std::unique_ptr<host::RegexEngine> MakeRegexEngine() { return std::make_unique<PcreEngine>(); }

}  // namespace morvo::desktop
