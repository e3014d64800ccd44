#include "playtest/played_game_test.h"

#include "game/ui/form_manager.h"
#include "support/fresh_state.h"

namespace quendrast::playtest {
namespace {

// The game's data holds pictures and sounds of the host that it was made with, so it goes with that host; the form
// stack first, as its forms refer to the data.
void ReleaseTheGame() {
    FormManager::Dispose();
    AppData::Dispose();
}

const bool GAME_RELEASED_WITH_THE_HOST = (morvo::test::ReleaseWithTheHost(ReleaseTheGame), true);

}  // namespace
}  // namespace quendrast::playtest
