#pragma once

namespace morvo {

// Registers the services that the platform gives the folders below it: the language and the device's settings to
// core/ and storage/, the analytics of a chosen language to the text folder; and withdraws them.
void RegisterPlatformServices();
void WithdrawPlatformServices();

}  // namespace morvo
