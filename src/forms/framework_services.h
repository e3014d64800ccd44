#pragma once

namespace morvo {

// Registers the services that each folder of the framework gives the folders below it, from the text folder up to
// the stack of screens, and withdraws them all. The host's owner calls these as the host is set up and released.
void RegisterFrameworkServices();
void WithdrawFrameworkServices();

}  // namespace morvo
