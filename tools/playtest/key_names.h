#pragma once

#include <string>

namespace quendrast::playtest {

// The host's code of a key: a printable character, "f1" to "f12", "kp0" to "kp9", or a name such as "up", "return" or
// "soft1". Throws `Failure` for any other name.
int KeyCodeOf(std::string name);

}  // namespace quendrast::playtest
