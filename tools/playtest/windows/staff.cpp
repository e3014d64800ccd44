#include "playtest/windows/samples.h"

namespace quendrast::playtest {

Array<WindowSample> StaffSamples() { return {}; }

}  // namespace quendrast::playtest
