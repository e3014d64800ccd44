#pragma once

#include <memory>

#include "host/application.h"

namespace quendrast {

// The game, ready to be handed to a frame loop. The host must be installed first.
std::shared_ptr<morvo::host::Application> CreateApplication();

}  // namespace quendrast
