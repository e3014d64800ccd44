#include "playtest/windows/samples.h"

namespace quendrast::playtest {

Array<WindowSample> TalentSamples() { return {}; }

}  // namespace quendrast::playtest
