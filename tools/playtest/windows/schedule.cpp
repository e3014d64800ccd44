#include "playtest/windows/samples.h"

namespace quendrast::playtest {

Array<WindowSample> ScheduleSamples() { return {}; }

}  // namespace quendrast::playtest
