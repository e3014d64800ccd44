#pragma once

#include "core/base.h"

namespace morvo {

// Whether a name, put after a folder and a slash, stays inside that folder.
bool IsConfinedName(StringView name);
// The name up to its last dot; the whole name when it has none.
String WithoutExtension(StringView name);
// What follows the last slash.
String WithoutFolder(StringView name);
String WithClosingSlash(StringView folder);

}  // namespace morvo
