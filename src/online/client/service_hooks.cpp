// MorvoBase: what the folders below the client reach it through.

#include <mutex>

#include "online/morvo_base.h"
#include "platform/service_hooks.h"

namespace morvo {
namespace {

// Each hook reads the current client when it is called, so none is left behind when the game's client takes over
// from the stand-in.
void InstallServiceHooks() {
    ServiceHooks& hooks = ServiceHooks::Get();
    hooks.askServerTime = [] {
        MorvoBase& client = MorvoBase::GetInstance();
        const auto connection = client.ReadyConnection();
        client.ConnectTime();
    };
}

}  // namespace

MorvoBase::MorvoBase() {
    static std::once_flag installed;
    std::call_once(installed, InstallServiceHooks);
}

}  // namespace morvo
