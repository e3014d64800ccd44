#include "host/host.h"

#include <atomic>
#include <stdexcept>

namespace morvo::host {
namespace {

Host* installed = nullptr;
std::atomic<int> installs = 0;  // read by workers while a host is in place

}  // namespace

void Install(Host* host) {
    installed = host;
    if (host) installs++;
}

int GetInstallCount() { return installs; }

bool IsInstalled() { return installed != nullptr; }

Host& Get() {
    if (!installed) throw std::logic_error("no host is installed");
    return *installed;
}

}  // namespace morvo::host
