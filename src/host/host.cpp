#include "host/host.h"

#include <stdexcept>

namespace morvo::host {
namespace {

Host* installed = nullptr;

}  // namespace

void Install(Host* host) { installed = host; }

bool IsInstalled() { return installed != nullptr; }

Host& Get() {
    if (!installed) throw std::logic_error("no host is installed");
    return *installed;
}

}  // namespace morvo::host
