// MorvoBase: backing the save up in the background.

#include "core/host_settings.h"
#include "core/jrandom.h"
#include "core/jthread.h"
#include "host/host.h"
#include "host/regex.h"
#include "online/client/common.h"

namespace morvo {

using namespace client;

namespace {

// Stands in front of compressed data so that Expand can tell it from plain data.
constexpr std::string_view ZIP_MARK = "ZIP";
constexpr int ZIP_MARK_SIZE = ZIP_MARK.size();
constexpr int PID_WITH_NET_USER_ID = 85;

// Seconds until the next attempt.
constexpr int PAUSE_AFTER_UPLOAD = 180;
constexpr int PAUSE_AFTER_REFUSAL = 30;
// Indexed by the number of failures in a row; from the fourth failure on, the last pause repeats.
constexpr FixedArray PAUSES_AFTER_ERRORS{300, 600, 1800, 3600};

int NowSeconds() { return static_cast<int>(ClockTime::GetTime() / 1000); }
String GetBackupServer() { return GetServer(Config::IsDevelopment() ? SERVERS_BACKUP_DEV : SERVERS_BACKUP); }

// The pattern is tied to both ends of the text, so the whole of it must be a name with an optional
// port: "save3:8080" passes, while "save3/x" fails because of the slash.
bool IsHostName(const String& text) {
    return host::Get().GetRegex().Compile(uR"(\A[A-Za-z0-9][A-Za-z0-9.-]*(:[0-9]+)?\z)")->Find(text).has_value();
}

// Sets the reserve flag once more seconds have passed than the stored interval, or than the given
// one if none is stored. With 259200 stored, 259200 seconds are not enough but 259201 are.
void ReserveWhenDue(std::int64_t interval) {
    const int now = NowSeconds();
    const std::int64_t elapsed = std::int64_t{now} - PlayerPrefs::GetInt(MorvoBase::BACKUP_LASTTIME_PREF, now);
    const bool due = elapsed > PlayerPrefs::GetInt(MorvoBase::BACKUP_INTERVAL_PREF, static_cast<int>(interval / 1000));
    // Without a stored time, or with one that lies in the future after the clock was set back, the
    // code goes on and starts the count again from now.
    if (!due && elapsed >= 0 && PlayerPrefs::HasKey(MorvoBase::BACKUP_LASTTIME_PREF)) return;
    PlayerPrefs::SetInt(MorvoBase::BACKUP_LASTTIME_PREF, now);
    if (due) {
        PlayerPrefs::SetInt(MorvoBase::BACKUP_RESERVE_PREF, 1);
        PlayerPrefs::DeleteKey(MorvoBase::BACKUP_INTERVAL_PREF);
    }
    PlayerPrefs::Save();
}

}  // namespace

// Returns the packed form only if it is smaller with the mark included: 100 bytes that compress to
// 97 make 100 with the mark, so the plain data is returned. With verify, unpacking must also give
// back the same bytes.
Bytes MorvoBase::Compress(const Bytes& data, bool verify) {
    Bytes packed(ZIP_MARK.begin(), ZIP_MARK.end());
    bool usable = false;
    Try([&] {
        packed.AddAll(Compressor::Compress(data));
        // Assigned last, so an exception from Compress or Expand leaves it false and the plain
        // data is used.
        usable = packed.Size() < data.Size() && (!verify || Expand(packed) == data);
    });
    return usable ? packed : data;
}

// Data without the mark comes back unchanged, so callers can pass either form.
Bytes MorvoBase::Expand(const Bytes& data) {
    if (data.Size() <= ZIP_MARK_SIZE || !StartsWith(data, ZIP_MARK)) return data;
    return Compressor::Expand(Bytes(data.begin() + ZIP_MARK_SIZE, data.end()));
}

bool MorvoBase::IsAutoBackup() { return PlayerPrefs::GetInt(BACKUP_AUTO_PREF, 1) == 1; }

void MorvoBase::SetAutoBackup(bool enable) {
    PlayerPrefs::SetInt(BACKUP_AUTO_PREF, enable);
    PlayerPrefs::Save();
}

void MorvoBase::SetBackupMethod(BackupDelegate method) {
    SetBackupMethod(std::move(method), 3 * DAY_MILLIS + JRandom().NextInt() % (4 * DAY_MILLIS));
}

void MorvoBase::SetBackupMethod(BackupDelegate method, std::int64_t autoBackupInterval) {
    // An interval that is already stored stays, so calling this at every start does not begin a
    // new waiting time. Zero or less turns automatic backups off, as UpdateBackupReserve asks for
    // a positive value.
    if (autoBackupInterval > 0 && !PlayerPrefs::HasKey(BACKUP_INTERVAL_PREF)) {
        PlayerPrefs::SetInt(BACKUP_INTERVAL_PREF, static_cast<int>(autoBackupInterval / 1000));
        PlayerPrefs::Save();
    }
    const std::lock_guard guard(lock_);
    backupMethod_ = std::move(method);
    autoBackupInterval_ = autoBackupInterval;
}

// Returns false when there is no method, or when it throws or gives no data. A failed upload
// throws instead, and the times below stay unchanged.
bool MorvoBase::BackupUpload() {
    Body data;
    if (const BackupDelegate method = Locked(backupMethod_)) Try([&] { data = method(); });
    if (!data) return false;
    ConnectSaveSet(*data);
    // This date is written after an upload only and serves GetLastBackupTime, while the time below
    // is also moved by ReserveWhenDue.
    PlayerPrefs::SetInt(BACKUP_LASTDATE_PREF, NowSeconds());
    PlayerPrefs::SetInt(BACKUP_LASTTIME_PREF, NowSeconds());
    PlayerPrefs::DeleteKey(BACKUP_RESERVE_PREF);
    PlayerPrefs::Save();
    Save();
    return true;
}

void MorvoBase::BackupUploadReserve() {
    PlayerPrefs::SetInt(BACKUP_RESERVE_PREF, 1);
    PlayerPrefs::Save();
}

void MorvoBase::UpdateBackupReserve() {
    if (backupRunning_ || !start_ || !Locked(backupMethod_)) return;
    if (const auto interval = Locked(autoBackupInterval_); interval > 0 && IsAutoBackup()) ReserveWhenDue(interval);
    if (PlayerPrefs::GetInt(BACKUP_RESERVE_PREF) != 1) return;
    // Must be set before the thread starts, or the next call could start a second one.
    backupRunning_ = true;
    JThread([this] { RunBackup(); }).Start();
}

// The sleep at the end holds off the next attempt.
void MorvoBase::RunBackup() {
    const ScopeExit done([this] { backupRunning_ = false; });
    PlayerPrefs::DeleteKey(BACKUP_RESERVE_PREF);
    bool uploaded = false;
    int pause = PAUSE_AFTER_REFUSAL;
    if (!Try([&] { uploaded = BackupUpload(); })) {
        // The first failure waits 300 seconds, the second 600, the third 1800 and later ones 3600.
        // A refusal, where BackupUpload returns false, neither raises nor clears the count.
        pause = PAUSES_AFTER_ERRORS[std::min(failedBackupCount_++, PAUSES_AFTER_ERRORS.Size() - 1)];
    }
    if (uploaded) {
        failedBackupCount_ = 0;
        pause = PAUSE_AFTER_UPLOAD;
    } else {
        // The flag was deleted at the start, so it is set again to let a later UpdateBackupReserve
        // retry.
        PlayerPrefs::SetInt(BACKUP_RESERVE_PREF, 1);
    }
    JThread::Sleep(pause * 1000);
}

// The 64-bit factor matters: 1,700,000,000 seconds times 1000 does not fit an int.
std::int64_t MorvoBase::GetLastBackupTime() { return PlayerPrefs::GetInt(BACKUP_LASTDATE_PREF) * std::int64_t{1000}; }

String MorvoBase::ConnectSaveServer() {
    return JString::New(Connect(GetBackupServer() + u"cgi/server.php" + MakeQuery(u"pid", Config::PID) +
                                MakeQuery(u"userid", GetUserId())));
}

// Asks the backup server first which host should take the data. An empty answer means the backup
// server itself; a malformed one throws, which RunBackup counts as a failure.
void MorvoBase::ConnectSaveSet(const Bytes& data) {
    const String server = StringEx::Trim(ConnectSaveServer());
    if (!server.empty() && !IsHostName(server)) throw IOException(u"the backup server named no valid host");
    const String base = server.empty() ? GetBackupServer() : Concat(u"https://", server, u"/");
    const String id = Config::PID == PID_WITH_NET_USER_ID ? GetNetUserId() : GetUserId();
    Connect(base + u"cgi/savedata.php" + MakeQuery(u"mode", u"set") + PackageQuery() + MakeQuery(u"userid", id),
            Compress(data, true));
}

}  // namespace morvo
