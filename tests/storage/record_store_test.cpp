/*
 * Exercises numbered records kept as files, from the enciphered bytes of one record up to dumps,
 * backups, imports and the folder rules of Storage beneath them. A record written through
 * RecordStore is often checked through a Storage opened on the same folder, which shows the raw
 * file. Store 0 lives in files whose names are four digits, so its record 1 is "0001". The cipher
 * key, the resource file list and the registered services are static, so a test sets them before
 * the calls that depend on them.
 */
#include "storage/record_store.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "core/app_service.h"
#include "core/device_settings.h"
#include "storage/asset_reader.h"
#include "storage/codecs.h"
#include "storage/stream_util.h"
#include "support/bytes.h"
#include "support/plain_host.h"

namespace morvo {
namespace {

using test::Ascii;
using test::Hex;

// Gives a test two views of the same records: store_ enciphers and verifies, while files_ sees
// names and bytes as they lie in the folder.
class RecordStoreTest : public test::PlainDeviceTest {
protected:
    Storage files_ = *Storage::Open(Storage::MEDIA_RECORDSTORE);
    RecordStore store_{0};
};

TEST_F(RecordStoreTest, ARecordIsItsChecksumAndPayloadEnciphered) {
    store_.WriteRecord(1, Ascii("abc"));
    // An eight-byte big-endian checksum comes first, then the payload; with no key set both are
    // stored plain.
    EXPECT_EQ(files_.Read(u"0001"), Hex("00 00 00 00 35 9A 67 D0 61 62 63"));

    Encrypter::SetEncryptionKey(Hex("01 00"));
    // The file was written without a key, so deciphering it with one breaks the match between
    // checksum and payload.
    EXPECT_THROW(store_.ReadRecord(1), IllegalFileException);
    store_.WriteRecord(1, Ascii("abc"));
    // The key bytes 01 and 00 alternate over checksum and payload alike: 35 becomes 34, 9A stays,
    // and 61 becomes 60.
    EXPECT_EQ(files_.Read(u"0001"), Hex("01 00 01 00 34 9A 66 D0 60 62 62"));
    EXPECT_EQ(store_.ReadRecord(1), Ascii("abc"));
}

// A file far longer than any record, in a record's place, is answered as a damaged record is, without being read, even
// where it holds a record that would read well. The longest sizes are those of sparse files, which take no room.
TEST_F(RecordStoreTest, AFileFarLongerThanAnyRecordIsRefusedAsDamagedBeforeItIsRead) {
    constexpr int LONGEST = 16 << 20;  // checksum and payload
    const Bytes longest(LONGEST - RecordStore::CRC_SIZE, 7);
    store_.WriteRecord(1, longest);
    EXPECT_EQ(store_.ReadRecord(1), longest);
    // One byte over the limit can still be written; it is the read that refuses it.
    store_.WriteRecord(1, Bytes(LONGEST - RecordStore::CRC_SIZE + 1, 7));
    EXPECT_THROW(store_.ReadRecord(1), IllegalFileException);

    const std::filesystem::path file = ToUtf8(*Storage::GetFolder(Storage::MEDIA_RECORDSTORE) + u"/0001");
    // The first size is one more than INT_MAX, and the second would turn into 0 if it were cut to
    // 32 bits, like an empty file.
    for (const std::uintmax_t size : {std::uintmax_t{1} << 31, std::uintmax_t{1} << 32}) {
        std::filesystem::resize_file(file, size);
        EXPECT_THROW(store_.ReadRecord(1), IllegalFileException) << size;
        EXPECT_EQ(files_.GetSize(u"0001"), INT_MAX) << size;  // not what is left of the size past 32 bits
    }
}

TEST_F(RecordStoreTest, RecordsAreCountedByTheHighestNumber) {
    EXPECT_EQ(store_.AddRecord(4096), 0);
    // The new record is empty whatever size was asked for, and a record that does not exist, such
    // as 3, reads as empty too instead of throwing.
    EXPECT_TRUE(store_.ReadRecord(0).IsEmpty());
    EXPECT_TRUE(store_.ReadRecord(3).IsEmpty());
    for (const String name : {u"0004", u"0009_backup", u"2007"}) files_.Write(name, {});
    // The highest number is 4, so the count is 5 although 1 to 3 are gaps. Neither the backup of 9
    // nor the file starting with 2 counts for store 0.
    EXPECT_EQ(store_.GetNumRecords(), 5);
    store_.RemoveLastRecord();
    // With 0004 gone, the highest record left is 0.
    EXPECT_EQ(store_.GetNumRecords(), 1);
    store_.RemoveAllRecord();
    // The backup and the file "2007" are gone as well, though they did not count as records above.
    EXPECT_TRUE(files_.GetFiles().IsEmpty());
}

TEST_F(RecordStoreTest, AKilledWriterLeavesTheOldOrTheNewRecord) {
    // The versions differ in length and in fill, so a torn or mixed file can equal neither.
    const Bytes versions[] = {Bytes(200'000, 1), Bytes(300'000, 2)};
    store_.WriteRecord(0, versions[0]);
    for (int round = 0; round < 20; round++) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // Only the child, where fork gave 0, enters this loop, and it never leaves it; the parent
        // falls through to the kill.
        for (int i = 0; writer == 0; i++) store_.WriteRecord(0, versions[i % 2]);
        // The pause grows from 2 ms to 15.3 ms over the rounds, so that the kill lands at
        // different points of a write.
        usleep(2000 + round * 700);
        kill(writer, SIGKILL);
        // The child must be gone before the record is read, or it could still be writing.
        waitpid(writer, nullptr, 0);
        const Bytes found = store_.ReadRecord(0);
        EXPECT_TRUE(found == versions[0] || found == versions[1]);
        // Whatever an interrupted write leaves behind must not pass for a further record.
        EXPECT_EQ(store_.GetNumRecords(), 1);
    }
}

TEST_F(RecordStoreTest, TheResourceStoreReadsThePackAndIgnoresWrites) {
    // XOR with 0x20 turns 41 42 43 into 61 62 63, so the asset "ABC" reads as "abc".
    Encrypter::SetEncryptionKey(Hex("20"));
    AssetReader::SetSecurity({}, true);
    WriteAsset(u"Data/xls.dat", "ABC");
    // The position in this list is the record number in store 1: 0 is Data/xls.dat, and 1 names an
    // asset that was not written.
    RecordStore::SetResourceFiles({u"xls", u"lost"});
    RecordStore::WriteRecord(1, 0, Ascii("other"));
    EXPECT_EQ(RecordStore::ReadRecord(1, 0), Ascii("abc"));
    EXPECT_THROW(RecordStore::ReadRecord(1, 1), IOException);
    EXPECT_TRUE(files_.GetFiles().IsEmpty());
}

TEST_F(RecordStoreTest, ADumpRestoresTheRecordsThatItHolds) {
    store_.AddRecord(Ascii("abc"));
    // After one leading byte come the record's number, its length and its payload, without the
    // stored checksum.
    EXPECT_EQ(RecordStore::ReadAllRecords({}, false), Hex("00  00 00 00 00  00 00 00 03 61 62 63"));
    store_.WriteRecord(2, Ascii("two"));
    // The listed numbers are left out, so of the two records only "two" finds its way back. Record
    // 1, never written before, exists after the restore.
    const Bytes dump = RecordStore::ReadAllRecords({0, 1}, true);
    store_.RemoveAllRecord();

    RecordStore::WriteAllRecords(dump);
    EXPECT_TRUE(store_.ExistRecord(1));
    EXPECT_TRUE(store_.ReadRecord(0).IsEmpty());
    EXPECT_EQ(store_.ReadRecord(2), Ascii("two"));

    // The first entry would empty record 2, and the second has number 0x3E8, which is 1000 and too
    // high. Record 2 must survive, so the whole dump is checked before anything is written.
    EXPECT_THROW(RecordStore::WriteAllRecords(Hex("00  0 0 0 2 0 0 0 0  0 0 03 E8 0 0 0 0")), IOException);
    EXPECT_EQ(store_.ReadRecord(2), Ascii("two")) << "a refused dump changes nothing";
}

TEST_F(RecordStoreTest, ABackupIsRestoredOnce) {
    // There is no record 1 yet, hence nothing to back up.
    EXPECT_FALSE(RecordStore::Backup(0, 1));
    store_.WriteRecord(1, Ascii("old"));
    EXPECT_TRUE(RecordStore::Backup(0, 1));
    EXPECT_TRUE(files_.Exists(u"0001_backup"));
    store_.WriteRecord(1, Ascii("new"));
    EXPECT_TRUE(RecordStore::Restore(0, 1));
    EXPECT_EQ(store_.ReadRecord(1), Ascii("old"));
    // The first restore used up the backup.
    EXPECT_FALSE(RecordStore::Restore(0, 1));
}

TEST_F(RecordStoreTest, RecordsMoveOutOfThePreferencesFromFourKeysUp) {
    // Plays the part of the device's preferences, with one file for each key.
    Storage preferences = *Storage::Open(Storage::MEDIA_HEAP);
    // It outlives the test's host, which withdraws the services as it goes.
    static struct DevicePreferences : NullDeviceSettings {
        Array<String> GetPreferenceKeys() override { return preferences->GetFiles(); }
        std::optional<Bytes> GetPreference(const String& key) override { return preferences->Read(key); }
        void RemovePreference(const String& key) override { preferences->Delete(key); }
        Storage* preferences = nullptr;
    } device;
    device.preferences = &preferences;
    DeviceSettings::Register(&device);
    files_.Write(u"0000", Ascii("newer"));
    for (const String key : {u"0000", u"1", u"volume"}) preferences.Write(key, Ascii("moved"));
    RecordStore::PreferencesToFile();
    // Three keys are too few to start the move, so even those that name records stay.
    EXPECT_EQ(preferences.GetFiles().Size(), 3);

    // The fourth key sets off the move. "1" becomes the file 0001, "0000" gives way to the file
    // already there, the empty "0002" leaves no file, and "volume" names no record and stays.
    preferences.Write(u"0002", {});
    RecordStore::PreferencesToFile();
    EXPECT_EQ(preferences.GetFiles(), Array<String>{u"volume"});
    EXPECT_EQ(files_.GetFiles(), (Array<String>{u"0000", u"0001"}));
    EXPECT_EQ(files_.Read(u"0000"), Ascii("newer"));
}

TEST_F(RecordStoreTest, TestDataCannotWriteOutsideTheRecordFolder) {
    ByteArrayOutputStream asset;
    asset.Write(Ascii("TEST"));
    StreamUtil::WriteInt(asset, 2);
    // The good name comes first, which shows that entries before the refused one are already
    // written when the exception comes.
    for (const String name : {u"0000", u"../files/planted"}) {
        StreamUtil::WriteString(asset, name);
        StreamUtil::Write(asset, Ascii("body"), true);
    }
    WriteAsset(u"Data/save.bin", asset.ToByteArray());
    Config::DEBUG = true;
    static struct : NullAppService {
        bool AskYesNo(const String&, const String&) override { return true; }
    } player;
    AppService::Register(&player);
    EXPECT_THROW(RecordStore::OpenRecordStore(0), ArgumentException);
    EXPECT_EQ(files_.Read(u"0000"), Ascii("body"));
    EXPECT_FALSE(Storage::Exists(Storage::MEDIA_DATAFOLDER, u"planted"));
}

TEST_F(RecordStoreTest, NamesCannotLeaveAMediumsFolder) {
    constexpr int MEDIA = Storage::MEDIA_DATAFOLDER;
    // Gives "../rs/0000" a real file to point at, so that the failed reads below are refusals and
    // not mere absence.
    store_.WriteRecord(0, Ascii("save"));
    Storage::Write(MEDIA, false, u"news/today", {});
    EXPECT_TRUE(Storage::Exists(MEDIA, u"news/"));
    // The second name climbs out by way of a folder that exists. Reading and asking answer as for
    // a missing file, while writing and deleting throw.
    for (const String name : {u"../rs/0000", u"news/../../rs/0000", u"../rs/"}) {
        EXPECT_EQ(Storage::Read(MEDIA, false, name), std::nullopt);
        EXPECT_FALSE(Storage::Exists(MEDIA, name));
        EXPECT_THROW(Storage::Write(MEDIA, false, name, {}), ArgumentException);
        EXPECT_THROW(Storage::Delete(MEDIA, name), ArgumentException);
    }
    EXPECT_THROW(Storage::Open(MEDIA, false, u"../"), ArgumentException);
    // The leading slash is dropped and "c:" becomes a plain folder name inside the medium.
    Storage::Write(MEDIA, false, u"/c:/x", {});
    EXPECT_EQ(Storage::Open(MEDIA)->GetFiles(), (Array<String>{u"c:/x", u"news/today"}));
}

// A folder's name names no file: writing under it makes nothing, while deleting it takes its files along.
TEST_F(RecordStoreTest, AFolderNameIsWrittenAsNothingAndDeletedWithItsFiles) {
    constexpr int MEDIA = Storage::MEDIA_DATAFOLDER;
    Storage::Write(MEDIA, false, u"later/", Ascii("lost"));
    EXPECT_FALSE(Storage::Exists(MEDIA, u"later/"));
    Storage::Write(MEDIA, false, u"later/a", Ascii("kept"));
    EXPECT_TRUE(Storage::Exists(MEDIA, u"later/"));
    Storage::Delete(MEDIA, u"later/");
    EXPECT_FALSE(Storage::Exists(MEDIA, u"later/a"));
    EXPECT_FALSE(Storage::Exists(MEDIA, u"later/"));
}

TEST_F(RecordStoreTest, SetupKeepsThePhoneSettingsWithTheRootClosedBySlash) {
    EXPECT_EQ(Storage::GetRoot(), std::nullopt);
    Storage::Setup(Storage::ACCESS_PLATFORM, Storage::SHARE_APPLICATION, u"maker/app");
    EXPECT_EQ(Storage::GetAccess(), Storage::ACCESS_PLATFORM);
    EXPECT_EQ(Storage::GetShare(), Storage::SHARE_APPLICATION);
    EXPECT_EQ(Storage::GetRoot(), u"maker/app/");
    // A root that already ends in a slash gets no second one.
    Storage::Setup(0, 0, u"maker/app/");
    EXPECT_EQ(Storage::GetRoot(), u"maker/app/");
}

}  // namespace
}  // namespace morvo
