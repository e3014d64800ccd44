#pragma once

#include "game/base.h"
#include "online/morvo_base.h"

namespace quendrast {

// The game's client of the maker's servers: it tells the framework's client how to save.
class MorvoService : public MorvoBase {
public:
    // Bits of the flag word, which tell what the saved blocks hold.
    static constexpr int FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA = 1;
    static constexpr int FLAG_MIGRATION_SYSTEM_SAVE_DATA = 2;
    static constexpr int FLAG_INSTALL_BONUS_GAME_SAVE_DATA = 1 << 21;

    // The first call also makes it the client that MorvoBase::GetInstance() gives.
    static MorvoService& GetInstance();
    // Stops being the client, and forgets the session; the next GetInstance starts a new one.
    static void Dispose();

    void Save() override;
    void SaveAll() override;

protected:
    void OnInit() override;
    // Sends the player to the store if there is a newer version, else shows the lineup. Waits, so not on the UI thread.
    void OnStart() override;
    using MorvoBase::OnStart;
    void OnLoad(InputStream& stream) override;
    void OnWrite(OutputStream& os) override;

private:
    MorvoService();
};

}  // namespace quendrast
