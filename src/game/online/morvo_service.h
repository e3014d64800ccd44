#pragma once

#include "game/base.h"
#include "online/morvo_base.h"

namespace quendrast {

// The game's client of the maker's servers: it tells the framework's client how to save.
class MorvoService : public MorvoBase {
public:
    // The first call also makes it the client that MorvoBase::GetInstance() gives.
    static MorvoService& GetInstance();

    void Save() override;
    void SaveAll() override;

private:
    MorvoService();
};

}  // namespace quendrast
