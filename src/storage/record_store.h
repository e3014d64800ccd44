#pragma once

#include <optional>

#include "core/base.h"
#include "storage/storage.h"

namespace morvo {

class DataOutputStream;

class RecordStoreListener {
public:
    virtual ~RecordStoreListener() = default;
    // True when the listener has dealt with the error and a retry succeeded.
    virtual bool OnWriteRecordError(DataOutputStream& dos, const std::exception& error) = 0;
};

// Numbered records in numbered stores, one checksummed and enciphered file each. Store 0 holds the saves. Once a
// resource list is registered, store 1 is read-only and its records are the packaged files of that list.
class RecordStore {
public:
    static constexpr int CRC_SIZE = 8;
    static constexpr int SAVE_STORE = 0;
    static constexpr int RESOURCE_STORE = 1;

    // A store in the root folder, using the process-wide key.
    explicit RecordStore(int rsId);
    // A store in a sub-application's folder (the root one for an empty name), with a key of its own if one is given.
    RecordStore(int rsId, const String& assemblyName, std::optional<Bytes> encryptionKey);

    // ---- Opening and naming ----
    static bool Setup();
    static void CreateRecordStore() { Setup(); }
    static RecordStore OpenRecordStore(int rsId, const String& assemblyName = {},
                                       std::optional<Bytes> encryptionKey = std::nullopt);
    static String GetFileName(int rsId, int rcId);
    static Bytes ReadRecord(int rsId, int rcId);
    static void WriteRecord(int rsId, int rcId, const Bytes& data);
    static void SetListener(Ref<RecordStoreListener> listener);
    // Forgets the open root folder, the listener, the resource files and the modes, as in a new process.
    static void Forget();
    static Ref<RecordStoreListener> GetListener();

    // ---- The resource list of store 1 ----
    static void SetResourceFiles(Array<String> files);
    static int CreateResource(const String& file);
    static void RegistResource(int id, const String& file);
    static std::optional<String> GetResourceFile(int id);

    // ---- Records ----
    int GetNumRecords() const;
    bool ExistRecord(int rcId) const;
    // Appends an empty record and returns its number.
    int AddRecord(int size = 0);
    int AddRecord(const Bytes& data);
    void WriteRecord(int rcId, const Bytes& data);
    // Empty when the record is missing. Throws IllegalFileException on damage or a wrong key.
    Bytes ReadRecord(int rcId) const;
    // The stored size, checksum included; -1 when absent.
    int GetRecordSize(int rcId) const;
    void RemoveLastRecord();
    // Empties the store's whole folder, backups and other stores included.
    void RemoveAllRecord();
    void CloseRecordStore() {}

    // The figures of a phone's record store, for callers that still budget their space.
    int GetSizeAvailable() const { return GetCapacity(); }
    int GetCapacity() const { return 1024 * 1024; }
    int GetSize() const { return 0; }
    int GetRecordInfoSize() const { return 33; }
    int GetDataWriteSize(int size) const { return size + CRC_SIZE + 1; }

    // ---- Records kept in the device's preferences ----
    static void SetPreferenceMode(bool use);
    static void PreferencesToFile();
    static void FileToPreferences();

    // ---- The whole of store 0 as one block ----
    static Bytes ReadAllRecords(const Array<int>& exclude, bool compress);
    static void WriteAllRecords(const Bytes& data);

    // ---- Backups of single records ----
    static bool IsSupportsBackup();
    static String GetBackupFileName(int rsId, int rcId);
    static bool Backup(int rsId, int rcId);
    static bool ExistBackup(int rsId, int rcId);
    static bool Restore(int rsId, int rcId);

private:
    bool IsPackaged() const;
    void OfferTestData();
    Array<String> ListBodies() const;
    std::optional<Bytes> ReadBody(const String& name) const;
    void WriteBody(const String& name, const Bytes& body);
    void RemoveBody(const String& name);
    void Cipher(Bytes& body) const;

    int rsId_;
    Storage storage_;
    std::optional<Bytes> encryptionKey_;
};

}  // namespace morvo
