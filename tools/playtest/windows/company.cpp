#include "playtest/windows/samples.h"

namespace quendrast::playtest {

Array<WindowSample> CompanySamples() { return {}; }

}  // namespace quendrast::playtest
