/*
 * Keeps typed preferences as tagged texts in a key-value file and gives each back only as the type
 * it was stored in. The setters encode into `file_`, the getters decode from it, and Save has it
 * saved. A failed save is not thrown but held until TakeSaveFailure collects it, and
 * `failureMutex_` guards the failures held.
 */
#include "desktop/services/file_preferences.h"

#include <charconv>

#include "core/base.h"

namespace morvo::desktop {
namespace {

// A stored value is one of these letters, then its text.
constexpr char INT_TAG = 'i';
constexpr char FLOAT_TAG = 'f';
constexpr char STRING_TAG = 's';

// Gives "i-42" for the int -42. A float gets the shortest text that reads back as the same value.
template <typename Number>
std::string Encode(char tag, Number value) {
    char text[32] = {tag};
    return {text, std::to_chars(text + 1, std::end(text), value).ptr};
}

// Gives nothing for a missing key, another type's tag, or a number that does not fit:
// "i99999999999" is no int.
template <typename Number>
std::optional<Number> Decode(char tag, const std::optional<std::string>& stored) {
    Number value{};
    if (!stored || !stored->starts_with(tag)) return std::nullopt;
    if (std::from_chars(stored->data() + 1, stored->data() + stored->size(), value).ec != std::errc{}) return {};
    return value;
}

}  // namespace

std::optional<int> FilePreferences::GetInt(Key key) const { return Decode<int>(INT_TAG, file_.Get(key)); }

std::optional<float> FilePreferences::GetFloat(Key key) const { return Decode<float>(FLOAT_TAG, file_.Get(key)); }

std::optional<String> FilePreferences::GetString(Key key) const {
    const auto stored = file_.Get(key);
    if (!stored || !stored->starts_with(STRING_TAG)) return std::nullopt;
    return FromUtf8(stored->substr(1));
}

void FilePreferences::SetInt(Key key, int value) { file_.Put(key, Encode(INT_TAG, value)); }

void FilePreferences::SetFloat(Key key, float value) { file_.Put(key, Encode(FLOAT_TAG, value)); }

void FilePreferences::SetString(Key key, StringView value) { file_.Put(key, STRING_TAG + ToUtf8(value)); }

void FilePreferences::Save() {
    std::exception_ptr failure;
    try {
        file_.Save();
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    const std::scoped_lock lock(failureMutex_);
    // A save that succeeds clears the failure of an earlier one.
    saveFailure_ = failure;
}

std::exception_ptr FilePreferences::TakeSaveFailure() {
    const std::scoped_lock lock(failureMutex_);
    // The save's failure goes first; the other waits for the next call.
    if (saveFailure_) return std::exchange(saveFailure_, nullptr);
    return std::exchange(besideFailure_, nullptr);
}

void FilePreferences::TellOfUnkeptStoreBeside(const host::FileError& why) {
    const std::scoped_lock lock(failureMutex_);
    besideFailure_ = std::make_exception_ptr(why);
}

}  // namespace morvo::desktop
