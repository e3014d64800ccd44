#include "core/host_settings.h"

#include <algorithm>

#include "core/base/faults.h"
#include "core/io/utf8_bytes.h"
#include "core/math/numbers.h"
#include "core/text/printable_text.h"
#include "host/host.h"
#include "host/settings.h"

namespace morvo {
namespace {

// The whole number that a ranged setting's text gives, in the setting's range; none for a text of another kind.
std::optional<int> TakeWholeNumber(const HostSetting& setting, StringView text) {
    try {
        return std::clamp(JInteger::ParseInt(text), setting.lowest, setting.highest);
    } catch (const OverflowException&) {
        // Only digits and a sign pass so far, so a minus is the number's own.
        return text.find(u'-') == StringView::npos ? setting.highest : setting.lowest;
    } catch (const Exception&) {
        return std::nullopt;
    }
}

// The digits of a whole-number setting's fallback, which the table's checks below hold to be one in its range.
constexpr std::optional<int> ParseDigits(StringView digits) {
    const bool negative = digits.starts_with(u'-');
    if (digits.size() == (negative ? 1u : 0u)) return std::nullopt;
    std::int64_t value = 0;
    for (std::size_t i = negative ? 1 : 0; i < digits.size(); i++) {
        if (digits[i] < u'0' || digits[i] > u'9' || value > std::numeric_limits<int>::max()) return std::nullopt;
        value = value * 10 + (digits[i] - u'0');
    }
    value = negative ? -value : value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

int FallbackNumber(const HostSetting& setting) { return ParseDigits(setting.fallback).value(); }

// What the host's checks rely on, or what a setting does that breaks them: each key once, of a section and a name; a
// whole number's fallback in its range; a text's fallback of a length that works; a path only after an address.
constexpr std::string_view FaultOf(const HostSetting& setting) {
    const std::size_t dot = setting.key.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == setting.key.size() ||
        setting.key.find('.', dot + 1) != std::string_view::npos) {
        return "its key is not a section and a name";
    }
    if (setting.lowest > setting.highest) return "its range is empty";
    if (setting.followedByPath && setting.kind != SettingKind::WebAddress) return "a path follows what is no address";
    if (setting.kind == SettingKind::WholeNumber) {
        const auto fallback = ParseDigits(setting.fallback);
        const bool inRange = fallback && *fallback >= setting.lowest && *fallback <= setting.highest;
        return inRange ? "" : "its fallback is no whole number in its range";
    }
    // A fallback in plain ASCII, so that its length in code units is its length in bytes.
    if (!std::ranges::all_of(setting.fallback, [](char16_t c) { return c < 0x80; })) return "its fallback is not ASCII";
    const auto length = static_cast<std::int64_t>(setting.fallback.size());
    const bool fits = !setting.HasSize() || (length >= setting.lowest && length <= setting.highest);
    return fits ? "" : "its fallback's length is outside its range";
}

// A short text that the compiler can take as a template argument, and so show in its message.
struct TableFault {
    static constexpr std::size_t CAPACITY = 120;
    char text[CAPACITY]{};

    constexpr TableFault(std::string_view key, std::string_view reason) {
        std::size_t length = 0;
        for (const std::string_view part : {key, std::string_view(": "), reason}) {
            for (const char c : part) {
                if (length + 1 < CAPACITY) text[length++] = c;
            }
        }
    }
    constexpr TableFault() = default;
};

// The first setting of the table that breaks the checks, with what is wrong; an empty text while none does.
constexpr TableFault FindTableFault() {
    for (int i = 0; i < HOST_SETTINGS.Size(); i++) {
        const HostSetting& setting = HOST_SETTINGS[i];
        if (const std::string_view fault = FaultOf(setting); !fault.empty()) return {setting.key, fault};
        for (int j = 0; j < i; j++) {
            if (setting.key == HOST_SETTINGS[j].key) return {setting.key, "its key is given twice"};
        }
    }
    return {};
}

// Made with the table's fault, so that a failure names the setting: "In instantiation of ...<TableFault{"key: ..."}>".
template <TableFault fault>
struct TableHasNoFault {
    static_assert(fault.text[0] == '\0', "a setting of HOST_SETTINGS cannot work; the line above names it");
};
template struct TableHasNoFault<FindTableFault()>;

}  // namespace

const HostSetting* FindSetting(std::string_view key) {
    const auto found = std::ranges::find(HOST_SETTINGS, key, &HostSetting::key);
    return found == HOST_SETTINGS.end() ? nullptr : found;
}

String GetSetting(const HostSetting& setting) {
    // The host tells the player of a key that is not listed as one that it does not know.
    if (!FindSetting(setting.key))
        Faults::Note(Concat(u"the setting ", FromUtf8(setting.key), u" is read, but not listed as a setting"));
    return host::Get().GetSettings().Get(setting.key, setting.fallback);
}

int GetWholeNumber(const HostSetting& setting) {
    return TakeWholeNumber(setting, GetSetting(setting)).value_or(FallbackNumber(setting));
}

std::optional<String> DescribeOutOfRange(const HostSetting& setting, StringView text) {
    const String given = Concat(FromUtf8(setting.key), u" = ", FromUtf8(AbridgeText(ToUtf8(text))));
    const String range = Concat(setting.lowest, u" to ", setting.highest);
    const std::optional<int> taken = TakeWholeNumber(setting, text);
    if (!taken)
        return Concat(given, u" is not a whole number from ", range, u"; the game uses ", FallbackNumber(setting));
    if (JInteger::TryParse(text) == taken) return std::nullopt;
    return Concat(given, u" is outside ", range, u"; the game uses ", *taken);
}

std::optional<String> DescribeWrongSize(const HostSetting& setting, StringView text) {
    const int bytes = static_cast<int>(ToUtf8(text).size());
    if (bytes >= setting.lowest && bytes <= setting.highest) return std::nullopt;
    const String allowed = setting.lowest == setting.highest ? Concat(setting.lowest)
                           : setting.highest == std::numeric_limits<int>::max()
                               ? Concat(setting.lowest, u" or more")
                               : Concat(setting.lowest, u" to ", setting.highest);
    return Concat(FromUtf8(setting.key), u" is ", bytes, bytes == 1 ? u" byte" : u" bytes", u" long; it must be ",
                  allowed);
}

}  // namespace morvo
