#pragma once

namespace morvo {

// Connects the hooks of core/ and storage/ to the application, the language layer and the device. It is the first
// step of creating an application.
void InstallFrameworkHooks();

}  // namespace morvo
