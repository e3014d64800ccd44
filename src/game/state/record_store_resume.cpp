/*
 * Frees memory for a failed write by disposing of sprite banks until a flush succeeds, then
 * reloads those it disposed of.
 */
#include "game/state/record_store_resume.h"

#include "core/log.h"
#include "game/state/app_data.h"
#include "graphics/resource_manager.h"
#include "storage/data_streams.h"

namespace quendrast {
namespace {

constexpr int BANK_VERSION = 3;

struct Bank {
    Ref<ResourceManager> sprites;
    int record;
};

bool TryFlush(DataOutputStream& dos) {
    try {
        dos.Flush();
        return true;
    } catch (const std::exception& e) {
        Log::Info(e);
        return false;
    }
}

void Reload(const Bank& bank) {
    try {
        bank.sprites->LoadStart(RecordStore::ReadRecord(RS_RESOURCE, bank.record), BANK_VERSION);
    } catch (const std::exception& e) {
        // Swallowed, so that one bank's failure does not keep the others from being loaded.
        Faults::Note(e);
    }
}

}  // namespace

bool RecordStoreResume::OnWriteRecordError(DataOutputStream& dos, const std::exception& /*error*/) {
    const AppData& game = AppData::GetInstance();
    const Array<Bank> banks = {{game.resCom_, RSRES_COM},
                               {game.resHead_, RSRES_HEAD},
                               {game.resBody_, RSRES_BODY},
                               {game.resGame_, RSRES_GAME}};
    Array<Bank> released;
    // Runs on every way out, after the last flush, so the memory stays free through all the
    // attempts. It uses released, which must therefore be declared before it.
    const ScopeExit restore([&] {
        for (const Bank& bank : released) Reload(bank);
    });
    for (int step = 0; step < banks.Size(); step++) {
        Log::Info(Concat(u"書き込み失敗:step-", step));
        if (!banks[step].sprites) continue;
        // Listed before Dispose(), so that the bank is reloaded even if that throws.
        released.Add(banks[step]);
        banks[step].sprites->Dispose(true);
        if (TryFlush(dos)) return true;
    }
    return false;
}

}  // namespace quendrast
