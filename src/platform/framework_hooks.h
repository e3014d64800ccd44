#pragma once

namespace morvo {

// Connects the hooks of core/ and storage/ to the language layer and the device, and the language layer's to the
// analytics. The application connects its own part as it is created.
void InstallFrameworkHooks();

}  // namespace morvo
