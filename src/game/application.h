#pragma once

#include <memory>

#include "host/application.h"

namespace quendrast {

// The game, ready to be handed to a frame loop. The host must be installed first.
std::shared_ptr<morvo::host::Application> CreateApplication();

// Lets go of everything the game keeps beyond its application: its data, its form stack, its screen surfaces and
// the pictures and sounds that they hold, so that a game started on another host begins as at its first launch.
// Called while the host is still there, after the application has ended.
void ReleaseGame();

}  // namespace quendrast
