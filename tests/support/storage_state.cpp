#include "storage/asset_reader.h"
#include "storage/codecs.h"
#include "storage/record_store.h"
#include "storage/storage.h"
#include "support/state_layers.h"

namespace morvo::test {
namespace {

// The storage's setup, its stores and keys, and the pack's security and list of files.
void ForgetStorage() {
    Storage::ForgetSetup();
    RecordStore::Forget();
    Encrypter::ForgetKeys();
    AssetReader::SetSecurity({}, false);
    AssetReader::ResetFileList();
}

[[maybe_unused]] const bool STORAGE_STATE_ADDED = AddStateLayer(StateLevel::Storage, {.forget = ForgetStorage});

}  // namespace
}  // namespace morvo::test
