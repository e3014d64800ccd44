#include "playtest/windows/samples.h"

namespace quendrast::playtest {

Array<WindowSample> MakingSamples() { return {}; }

}  // namespace quendrast::playtest
