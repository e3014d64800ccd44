/*
 * Keeps numbered records as files or device preferences and reads them back with a check for
 * damage. WriteRecord puts a checksum before the payload, enciphers both and passes the result to
 * WriteBody; ReadRecord takes the same steps backwards. The body helpers choose between
 * preferences, files and packaged resources. The storage mode and the resource list are shared by
 * the process, so a change also reaches stores already open, whereas each store keeps the folder
 * it was opened with. Migration, dumps and backups build on the names that GetFileName makes from
 * store and record number.
 */
#include "storage/record_store.h"

#include <algorithm>

#include "core/app_service.h"
#include "core/config.h"
#include "core/device_settings.h"
#include "core/io/utf8_bytes.h"
#include "core/log.h"
#include "core/math/numbers.h"
#include "core/text/string_util.h"
#include "storage/asset_reader.h"
#include "storage/codecs.h"
#include "storage/file_names.h"
#include "storage/stream_util.h"

namespace morvo {
namespace {

// A file name is the store number followed by three digits, so the name read as a number splits by
// 1000: 1002 is record 2 of store 1.
constexpr int RECORDS_PER_STORE = 1000;
// A store that was ever used holds at least this many records; fewer names are something else's.
constexpr int FEWEST_TO_MIGRATE = 4;
// Hundreds of times the largest save, so that a longer file in a record's place is none of the game's, and is refused
// as damaged before it is read.
constexpr int MAX_BODY_BYTES = 16 << 20;

struct SharedState {
    std::optional<Storage> rootStorage;
    std::optional<Array<std::optional<String>>> resourceFiles;
    Ref<RecordStoreListener> listener;
    bool usePreference = false;
    bool testDataOffered = false;
};

SharedState& Shared() {
    static SharedState state;
    return state;
}

Storage OpenRecordFolder(const String& assemblyName = {}) {
    return Storage::Open(Storage::MEDIA_RECORDSTORE, true, assemblyName).value();
}

// Without Setup, the folder is opened afresh on each call.
Storage RootStorage() { return Shared().rootStorage ? *Shared().rootStorage : OpenRecordFolder(); }

// Hands each name that is a number to `move`, with the record file name that it stands for.
template <class Move>
void MigrateRecords(const Array<String>& names, Move move) {
    if (names.Size() < FEWEST_TO_MIGRATE) return;
    for (const String& name : names) {
        const auto number = JInteger::TryParse(name);
        if (!number) continue;
        try {
            // Plain and padded numbers meet in one form: "5" and "0005" both give store 0, record
            // 5, and so the name "0005".
            move(name, RecordStore::GetFileName(*number / RECORDS_PER_STORE, *number % RECORDS_PER_STORE));
        } catch (const std::exception& error) {
            Log::Info(error);
        }
    }
}

// Copies the stored form, checksum and cipher included, so no key is needed. A missing or empty
// source leaves the target as it was.
bool CopyUnlessEmpty(const String& from, const String& to) {
    Storage storage = RootStorage();
    const auto body = storage.Read(from);
    if (!body || body->IsEmpty()) return false;
    storage.Write(to, *body);
    return true;
}

struct NumberedRecord {
    int number;
    Bytes payload;
};

Array<NumberedRecord> ParseDump(const Bytes& dump) {
    const bool compressed = dump[0] == 1;
    const Bytes sequence = dump.Slice(1, dump.Size() - 1);
    ByteArrayInputStream stream(compressed ? Compressor::Expand(sequence) : sequence);
    Array<NumberedRecord> records;
    while (stream.Available() > 0) {
        const int number = StreamUtil::ReadInt(stream);
        // Record 1000 of store 0 would be named "01000", which GetNumRecords takes for record 0.
        if (number < 0 || number >= RECORDS_PER_STORE) throw IOException(Concat(u"no such record number: ", number));
        records.Add({number, StreamUtil::Read(stream, true)});
    }
    return records;
}

}  // namespace

RecordStore::RecordStore(int rsId) : rsId_(rsId), storage_(RootStorage()) {}

RecordStore::RecordStore(int rsId, const String& assemblyName, std::optional<Bytes> encryptionKey)
    : rsId_(rsId),
      storage_(assemblyName.empty() ? RootStorage() : OpenRecordFolder(assemblyName)),
      encryptionKey_(std::move(encryptionKey)) {
    // Done in this constructor only, so a store made from its number alone makes no offer;
    // OpenRecordStore comes through here.
    if (Config::DEBUG && !Config::ENGINE_EDITOR && rsId == SAVE_STORE) OfferTestData();
}

// ---- Opening and naming ----

bool RecordStore::Setup() {
    Shared().rootStorage = OpenRecordFolder();
    return true;
}

RecordStore RecordStore::OpenRecordStore(int rsId, const String& assemblyName, std::optional<Bytes> encryptionKey) {
    return {rsId, assemblyName, std::move(encryptionKey)};
}

String RecordStore::GetFileName(int rsId, int rcId) {
    // Store 0, record 7 is "0007". With a resource list, store 1 gives the name of a packaged file
    // instead, and throws for a number that is unregistered.
    if (rsId != RESOURCE_STORE || !Shared().resourceFiles) return Concat(rsId, StringUtil::Format(rcId, 3, u'0'));
    const auto resource = GetResourceFile(rcId);
    if (!resource) throw IndexOutOfRangeException(Concat(u"no resource record ", rcId));
    return AssetReader::GetDataFileName(*resource);
}

Bytes RecordStore::ReadRecord(int rsId, int rcId) { return OpenRecordStore(rsId).ReadRecord(rcId); }

void RecordStore::WriteRecord(int rsId, int rcId, const Bytes& data) { OpenRecordStore(rsId).WriteRecord(rcId, data); }

void RecordStore::Forget() { Shared() = SharedState(); }

void RecordStore::SetListener(Ref<RecordStoreListener> listener) { Shared().listener = std::move(listener); }

Ref<RecordStoreListener> RecordStore::GetListener() { return Shared().listener; }

// ---- The resource list ----

void RecordStore::SetResourceFiles(Array<String> files) { Shared().resourceFiles.emplace(files.begin(), files.end()); }

int RecordStore::CreateResource(const String& file) {
    const int id = Shared().resourceFiles ? Shared().resourceFiles->Size() : 0;
    RegistResource(id, file);
    return id;
}

void RecordStore::RegistResource(int id, const String& file) {
    auto& files = Shared().resourceFiles;
    if (!files) files.emplace();
    // Registering 5 in an empty list makes six places; 0 to 4 stay unset, and GetResourceFile
    // gives nothing for them.
    if (id >= files->Size()) files->Resize(id + 1);
    (*files)[id] = file;
}

std::optional<String> RecordStore::GetResourceFile(int id) {
    const auto& files = Shared().resourceFiles;
    return files && files->HasIndex(id) ? (*files)[id] : std::nullopt;
}

// ---- Records ----

int RecordStore::GetNumRecords() const {
    if (IsPackaged()) return 0;
    int count = 0;
    for (const String& name : ListBodies()) {
        // The first character is the store number, which therefore has to be a single digit.
        if (!name.starts_with(static_cast<char16_t>(u'0' + rsId_))) continue;
        const auto number = JInteger::TryParse(WithoutExtension(WithoutFolder(name)));
        // The result is the highest number plus one, not a tally: "0000" and "0007" give 8. A
        // backup such as "0007_backup" is no number and is passed over.
        if (number) count = std::max(count, *number % RECORDS_PER_STORE + 1);
    }
    return count;
}

bool RecordStore::ExistRecord(int rcId) const {
    // Taken as present without a lookup; ReadRecord throws if the file turns out to be missing.
    if (IsPackaged()) return true;
    const String name = GetFileName(rsId_, rcId);
    return Shared().usePreference ? ReadBody(name).has_value() : storage_.Exists(name);
}

int RecordStore::AddRecord(int /*size*/) {
    if (IsPackaged()) return -1;
    const int rcId = GetNumRecords();
    // The empty body reserves the number, so that the next GetNumRecords counts it; ReadRecord
    // returns it as an empty payload.
    WriteBody(GetFileName(rsId_, rcId), {});
    return rcId;
}

int RecordStore::AddRecord(const Bytes& data) {
    const int rcId = AddRecord();
    WriteRecord(rcId, data);
    return rcId;
}

void RecordStore::WriteRecord(int rcId, const Bytes& data) {
    if (IsPackaged()) return;
    // The checksum covers the plain payload and is enciphered with it. Before the cipher, a
    // payload of 3 bytes makes a body of 11, and an empty one a body of 8, unlike the bare body
    // from AddRecord.
    Bytes body = EncodeUtil::LongToByteAry(CRC64::GetValue(data), true);
    body.AddAll(data);
    Cipher(body);
    WriteBody(GetFileName(rsId_, rcId), body);
}

Bytes RecordStore::ReadRecord(int rcId) const {
    const String name = GetFileName(rsId_, rcId);
    // An absent file has size -1 and passes, to be returned as empty below.
    if (!IsPackaged() && !Shared().usePreference && storage_.GetSize(name) > MAX_BODY_BYTES) {
        throw IllegalFileException();
    }
    auto body = ReadBody(name);
    if (IsPackaged()) {
        if (!body) throw IOException(Concat(u"missing resource ", name));
        // Returned as stored: no checksum or cipher is applied to packaged files.
        return std::move(*body);
    }
    if (!body || body->IsEmpty()) return {};
    Cipher(*body);
    ByteArrayInputStream stream(*body);
    const std::int64_t checksum = StreamUtil::ReadLong(stream);
    Bytes payload = StreamUtil::Read(stream);
    // A wrong key garbles the payload as well as the checksum, so it surfaces here just like
    // damage.
    if (checksum != CRC64::GetValue(payload)) throw IllegalFileException();
    return payload;
}

// A file is measured without being read, as one in a record's place may be of any length.
int RecordStore::GetRecordSize(int rcId) const {
    const String name = GetFileName(rsId_, rcId);
    if (!IsPackaged() && !Shared().usePreference) return storage_.GetSize(name);
    const auto body = ReadBody(name);
    return body ? body->Size() : -1;
}

void RecordStore::RemoveLastRecord() {
    const int count = GetNumRecords();
    // Only the highest number goes, and a gap below it can lower the count by more than one: with
    // records 0 and 7, it falls from 8 to 1.
    if (count > 0) RemoveBody(GetFileName(rsId_, count - 1));
}

void RecordStore::RemoveAllRecord() {
    if (IsPackaged()) return;
    for (const String& name : ListBodies()) RemoveBody(name);
}

// ---- Migration ----

void RecordStore::SetPreferenceMode(bool use) { Shared().usePreference = use && Config::IsDeviceBuild(); }

void RecordStore::PreferencesToFile() {
    if (Shared().usePreference) return;
    Storage files = RootStorage();
    MigrateRecords(DeviceSettings::Get().GetPreferenceKeys(), [&](const String& key, const String& record) {
        const Bytes body = DeviceSettings::Get().GetPreference(key).value_or(Bytes{});
        // A file already there wins over the preference. The preference is removed only after this
        // write, so one whose write throws stays for another try.
        if (!body.IsEmpty() && !files.Exists(record)) files.Write(record, body);
        DeviceSettings::Get().RemovePreference(key);
    });
}

void RecordStore::FileToPreferences() {
    if (!Shared().usePreference) return;
    Storage files = RootStorage();
    MigrateRecords(files.GetFiles(), [&](const String& file, const String& record) {
        const Bytes body = files.Read(file).value_or(Bytes{});
        // The reverse of PreferencesToFile: a preference already there wins, and the file is then
        // deleted.
        if (!body.IsEmpty() && !DeviceSettings::Get().GetPreference(record))
            DeviceSettings::Get().PutPreference(record, body);
        files.Delete(file);
    });
}

// ---- Dumps: a byte that tells whether the rest is compressed, then each record's number and payload ----

Bytes RecordStore::ReadAllRecords(const Array<int>& exclude, bool compress) {
    const RecordStore store = OpenRecordStore(SAVE_STORE);
    ByteArrayOutputStream sequence;
    const int count = store.GetNumRecords();
    for (int rcId = 0; rcId < count; rcId++) {
        if (exclude.Contains(rcId)) continue;
        StreamUtil::WriteInt(sequence, rcId);
        // The payload goes in deciphered and without its checksum; WriteRecord adds both anew on
        // the way back.
        StreamUtil::Write(sequence, store.ReadRecord(rcId), true);
    }
    Bytes dump{compress};
    dump.AddAll(compress ? Compressor::Compress(sequence.ToByteArray()) : sequence.ToByteArray());
    return dump;
}

void RecordStore::WriteAllRecords(const Bytes& data) {
    // The whole dump is parsed first, so that a damaged one changes nothing.
    const Array<NumberedRecord> records = ParseDump(data);
    RecordStore store = OpenRecordStore(SAVE_STORE);
    for (const NumberedRecord& record : records) {
        // Fills the numbers up to this record with empty bodies: with two records present, record
        // 5 first creates 2, 3 and 4. Existing records that the dump lacks are kept.
        for (int rcId = store.GetNumRecords(); rcId < record.number; rcId++) {
            store.WriteBody(GetFileName(SAVE_STORE, rcId), {});
        }
        store.WriteRecord(record.number, record.payload);
    }
}

// ---- Backups ----

bool RecordStore::IsSupportsBackup() {
    return !Shared().usePreference &&
           (Config::APPLI_TYPE == Config::APPLITYPE_ANDROID || Config::APPLI_TYPE == Config::APPLITYPE_IPHONE);
}

String RecordStore::GetBackupFileName(int rsId, int rcId) {
    String name = GetFileName(rsId, rcId);
    // The suffix goes before any extension: "0003" becomes "0003_backup".
    return name.insert(WithoutExtension(name).size(), u"_backup");
}

bool RecordStore::Backup(int rsId, int rcId) {
    return IsSupportsBackup() && CopyUnlessEmpty(GetFileName(rsId, rcId), GetBackupFileName(rsId, rcId));
}

bool RecordStore::ExistBackup(int rsId, int rcId) {
    return IsSupportsBackup() && RootStorage().Exists(GetBackupFileName(rsId, rcId));
}

bool RecordStore::Restore(int rsId, int rcId) {
    const String backup = GetBackupFileName(rsId, rcId);
    if (!IsSupportsBackup() || !CopyUnlessEmpty(backup, GetFileName(rsId, rcId))) return false;
    // Deleted only after the copy has been written, so a failed restore keeps its backup.
    RootStorage().Delete(backup);
    return true;
}

// ---- Bodies: records as they are stored ----

bool RecordStore::IsPackaged() const { return rsId_ == RESOURCE_STORE && Shared().resourceFiles; }

// A debug build may bring saves along in "save.bin": a mark, a count, then each file's name and body.
void RecordStore::OfferTestData() {
    if (Shared().testDataOffered || GetNumRecords() > 0) return;
    // Set before the question, so a refusal also holds for stores opened later, until Forget
    // resets it.
    Shared().testDataOffered = true;
    const Bytes mark = ToUtf8Bytes(u"TEST");
    ByteArrayInputStream stream(Storage::Read(Storage::MEDIA_RESOURCE, false, u"save.bin").value_or(Bytes{}));
    if (stream.Available() < mark.Size() || StreamUtil::Read(stream, mark.Size()) != mark) return;
    if (!AppService::Get().AskYesNo(u"確認", u"テストデータを使いますか？")) return;
    for (int left = StreamUtil::ReadInt(stream); left > 0; left--) {
        const String name = StreamUtil::ReadString(stream);
        // Written as it comes, so the file must already hold checksummed, enciphered bodies.
        WriteBody(name, StreamUtil::Read(stream, true));
    }
}

Array<String> RecordStore::ListBodies() const {
    return Shared().usePreference ? DeviceSettings::Get().GetPreferenceKeys() : storage_.GetFiles();
}

std::optional<Bytes> RecordStore::ReadBody(const String& name) const {
    if (IsPackaged()) return Storage::Read(Storage::MEDIA_RESOURCE, false, name);
    return Shared().usePreference ? DeviceSettings::Get().GetPreference(name) : storage_.Read(name);
}

void RecordStore::WriteBody(const String& name, const Bytes& body) {
    Shared().usePreference ? DeviceSettings::Get().PutPreference(name, body) : storage_.Write(name, body);
}

void RecordStore::RemoveBody(const String& name) {
    Shared().usePreference ? DeviceSettings::Get().RemovePreference(name) : storage_.Delete(name);
}

// WriteRecord and ReadRecord make this same call, so encoding twice with one key has to give back
// the original bytes.
void RecordStore::Cipher(Bytes& body) const {
    encryptionKey_ ? Encrypter::Encode(body, *encryptionKey_) : Encrypter::Encode(body);
}

}  // namespace morvo
