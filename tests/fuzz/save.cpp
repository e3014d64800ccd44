// A game save as the disk may hold it: it loads or is refused, and one that loads is saved as it is read back.
#include "game/state/app_data.h"
#include "game/state/save/save_box.h"
#include "storage/record_store.h"
#include "support/fuzz_host.h"

namespace {

using namespace quendrast;

constexpr SaveBox DAMAGED{0, true};
constexpr SaveBox SAVED{0, false};

AppData& Game() { return AppData::GetInstance(); }

bool TryLoad(const Bytes& save) {
    RecordStore::WriteRecord(RS_SYSTEM, DAMAGED.GetRecord(), save);
    try {
        Game().LoadGame(DAMAGED.slot, DAMAGED.autoSave);
        return true;
    } catch (const std::exception&) {
        Game().save_ = nullptr;  // as the title leaves a refused save
        return false;
    }
}

Bytes SaveAgain() {
    Game().SaveGame(SAVED.autoSave);
    return RecordStore::ReadRecord(RS_SYSTEM, SAVED.GetRecord());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    morvo::fuzz::GetHost().BootGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!TryLoad(morvo::fuzz::ToBytes(data, size))) return 0;
    const Bytes first = SaveAgain();
    if (!TryLoad(first)) morvo::fuzz::Fail("a game that loaded was saved as a record that does not load");
    if (SaveAgain() != first) morvo::fuzz::Fail("a game saved, loaded and saved again gives other bytes");
    return 0;
}
