#pragma once

namespace morvo::client {

// Connects the folders below the client to it, through platform/service_hooks.h.
void InstallServiceHooks();

}  // namespace morvo::client
