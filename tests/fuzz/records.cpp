// The containers that the disk and the pack hold: a record file, a dump of every record, and a data archive.
#include "storage/jar_inflater.h"
#include "storage/record_store.h"
#include "support/fuzz_host.h"

namespace {

using namespace morvo;

// Past the records that the game uses, so that a file read here is never one of its saves.
constexpr int SPARE_RECORD = 9;

void ReadRecordFile(const Bytes& file) {
    Storage::Open(Storage::MEDIA_RECORDSTORE)
        ->Write(RecordStore::GetFileName(RecordStore::SAVE_STORE, SPARE_RECORD), file);
    const RecordStore store(RecordStore::SAVE_STORE);
    store.GetNumRecords();
    store.ReadRecord(SPARE_RECORD);
}

void ReadArchive(const Bytes& archive) {
    const JarInflater jar(archive);
    for (const String& name : jar.GetFiles()) {
        jar.GetSize(name);
        jar.GetData(name);
    }
}

template <class Read>
void Try(Read read, const Bytes& data) {
    try {
        read(data);
    } catch (const std::exception&) {
        // Refused, as damaged bytes should be.
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::GetHost().BootGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Bytes input = fuzz::ToBytes(data, size);
    // Each input meets the folder empty, as the dumps that load leave records behind.
    RecordStore(RecordStore::SAVE_STORE).RemoveAllRecord();
    Try(ReadRecordFile, input);
    Try(RecordStore::WriteAllRecords, input);
    Try(ReadArchive, input);
    return 0;
}
