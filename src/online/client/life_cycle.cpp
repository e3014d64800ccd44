// MorvoBase: the singleton, the play state and reserved saves.

#include "core/config.h"
#include "online/morvo_base.h"
#include "platform/services/notify_manager.h"

namespace morvo {
namespace {

class MorvoDummy : public MorvoBase {
public:
    void Save() override {}
    void SaveAll() override {}
};

}  // namespace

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

String MorvoBase::URL_SP() {
    return Concat(Config::GetSetting("servers.support"), u"/",
                  Config::GetSetting("servers.support_segment", u"k7QmTz2W"),
                  Config::IsDevelopment() ? u"/save_debug.php" : u"/save.php", u"?pid=", Config::PID);
}

}  // namespace morvo
