// Reading what the game cannot do without: these throw, naming the file, where the storage would answer nothing.
#pragma once

#include "game/base.h"

namespace morvo {
class JarInflater;
}

namespace quendrast {

Bytes ReadPackagedFile(const String& name);
Bytes ReadEntry(const JarInflater& archive, const String& name);

}  // namespace quendrast
