#pragma once

#include <functional>

#include "core/base.h"

namespace morvo {

// Whether a name, put after a folder and a slash, stays inside that folder.
bool IsConfinedName(StringView name);
// The name up to its last dot; the whole name when it has none.
String WithoutExtension(StringView name);
// What follows the last slash.
String WithoutFolder(StringView name);
String WithClosingSlash(StringView folder);
// The name under which a damaged file is kept beside the one that it had, for the support desk: "0000_damaged", then
// "0000_damaged_2" and on, the first that `isTaken` does not hold, so that each damaged file is kept. None has a dot,
// so none reads as a record's number.
String DamagedFileName(StringView name, const std::function<bool(const String&)>& isTaken);

}  // namespace morvo
