#pragma once

namespace morvo {

// Registers the services that the shell gives the folders below it, and withdraws them. Each reads the application,
// canvas or surface of the moment, and answers as the lower folder's null service does while there is none.
void RegisterShellServices();
void WithdrawShellServices();

}  // namespace morvo
