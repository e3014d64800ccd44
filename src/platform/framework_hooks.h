#pragma once

namespace morvo {

// Connects the hooks of core/ and storage/ to the language layer and the device. The application connects its own
// part as it is created.
void InstallFrameworkHooks();

}  // namespace morvo
