// The system record as the disk may hold it: settings, the slots' summaries, high scores and the error log.
#include "game/state/app_data.h"
#include "game/state/save/save_box.h"
#include "storage/record_store.h"
#include "support/fuzz_host.h"

namespace {

using namespace quendrast;

AppData& Game() { return AppData::GetInstance(); }

// LoadSystem takes no bytes itself, so the input goes through the store first, under the slot it
// loads from. A thrown std::exception counts as a refusal just like a false result, while any
// other kind of failure still ends the run.
bool TryLoad(const Bytes& record) {
    RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SYSSAVE, record);
    try {
        return Game().LoadSystem();
    } catch (const std::exception&) {
        return false;
    }
}

// What the title reads of it.
void ReadSummaries() {
    for (const SaveBox box : SAVE_BOXES) {
        if (!box.HasGame()) continue;
        box.GetDateText();
        box.GetName();
        box.GetMoney();
    }
    Game().GetHighScore();
    Game().GetMoneyHighScore();
}

Bytes SaveAgain() {
    Game().SaveSystem();
    return RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SYSSAVE);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Booting happens once, so the game's state carries over from one input to the next.
    morvo::fuzz::GetHost().BootGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!TryLoad(morvo::fuzz::ToBytes(data, size))) return 0;
    ReadSummaries();
    // The baseline is the first save and not the input, so a load may normalise what it accepts.
    // Only the save after it has to match byte for byte.
    const Bytes first = SaveAgain();
    if (!TryLoad(first)) morvo::fuzz::Fail("a system record that loaded was saved as one that does not load");
    if (SaveAgain() != first) morvo::fuzz::Fail("a system record saved, loaded and saved again gives other bytes");
    return 0;
}
