#include "game/online/morvo_service.h"

#include "game/state/app_data.h"

namespace quendrast {

MorvoService::MorvoService() { instance_ = this; }

MorvoService& MorvoService::GetInstance() {
    static MorvoService service;
    return service;
}

void MorvoService::Save() { AppData::GetInstance().SaveSystem(); }

void MorvoService::SaveAll() {
    AppData& game = AppData::GetInstance();
    if (game.save_) {
        game.SaveGame(true);
        game.SaveGame(false);
    }
    game.SaveSystem();
}

}  // namespace quendrast
