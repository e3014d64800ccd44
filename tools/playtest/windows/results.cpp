#include "playtest/windows/samples.h"

namespace quendrast::playtest {

Array<WindowSample> ResultSamples() { return {}; }

}  // namespace quendrast::playtest
