// MorvoBase: the singleton, the play state and reserved saves.

#include "host/host.h"
#include "host/system.h"
#include "online/morvo_base.h"
#include "platform/ads/tapjoy.h"
#include "platform/services/notify_manager.h"
#include "shell/iapplication.h"

namespace morvo {
namespace {

class MorvoDummy : public MorvoBase {
public:
    void Save() override {}
    void SaveAll() override {}
};

}  // namespace

MorvoBase::~MorvoBase() {
    MorvoBase* self = this;
    instance_.compare_exchange_strong(self, nullptr);
}

MorvoBase& MorvoBase::GetInstance() {
    static MorvoDummy dummy;
    MorvoBase* const client = instance_;
    return client ? *client : dummy;
}

void MorvoBase::SetGameState(bool playing) {
    if (isPlaying_.exchange(playing) == playing) return;
    if (playing && NotifyManager::GetInstance()) NotifyManager::GetInstance()->DoCancel();
}

void MorvoBase::SetReserveSave(bool all) {
    if (all) {
        reserveSave = RESERVE_SAVE_ALL;
    } else {
        int none = RESERVE_NONE;
        reserveSave.compare_exchange_strong(none, RESERVE_SAVE);
    }
}

void MorvoBase::SetOfflineMode(bool offline) {
    OfflineMode = offline;
    IsUpdateAppList = !offline;
    IsUpdateLineup = !offline;
}

bool MorvoBase::CheckNetwork() { return host::Get().GetSystem().IsNetworkReachable(); }

Ptr<ITapjoy> MorvoBase::GetTapjoy() {
    return IApplication::RunOnUiThread([]() -> Ptr<ITapjoy> {
        if (!Tapjoy::GetInstance()) return nullptr;
        return &*Tapjoy::GetInstance();
    });
}

}  // namespace morvo
