#pragma once

#include "forms/widgets/main_panel.h"
#include "game/base.h"

namespace quendrast {

// The framework's text entry, under the name that the game's service screens know it by.
using InputPanel = morvo::panel::MainPanel;

}  // namespace quendrast
