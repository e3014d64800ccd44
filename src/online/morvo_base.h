#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "core/base.h"
#include "online/game_data_record.h"
#include "platform/game_appli.h"

namespace morvo {

class Bundle;
class InputStream;
class ITapjoy;
class OutputStream;
class Progress;

// The client of the maker's servers. The game supplies a subclass; until then one that saves nothing stands in.
// Requests block their caller, which should be a worker thread, and throw on failure.
class MorvoBase {
public:
    using Body = std::optional<Bytes>;
    using OptionalText = std::optional<String>;

    // A client that goes away leaves the stand-in in its place.
    virtual ~MorvoBase();

    static MorvoBase& GetInstance();

    // ---- Life cycle ----
    // How much the start-up depends on the network.
    static constexpr int NETLEVEL_LOW = 0, NETLEVEL_MIDDLE = 1, NETLEVEL_HIGH = 2;
    static constexpr auto PREF_RESET = u"_mv_reset";

    static inline std::atomic<bool> OfflineMode = false;
    static inline std::atomic<bool> IsUpdateAppList = true;
    static inline std::atomic<bool> IsUpdateLineup = true;

    // `data` is what Write gave last time, or empty.
    void Init(int ver, const String& devHost, const String& pubHost, const Bytes& data, int networkLevel);
    // Runs the start-up steps; after a failure the next call resumes at the step that failed.
    void Start();
    void Restart(const String& userId = {});
    // Makes the next Init ignore the stored state.
    void Reset();
    void Reboot() { init_ = false; }
    // Once a frame.
    virtual void Update() { UpdateBackupReserve(); }
    virtual void Finish() { start_ = false; }
    virtual bool HandleActivityResult(int /*requestCode*/, int /*resultCode*/, const Ref<Bundle>&) { return false; }
    bool IsInit() const { return init_; }
    bool IsStart() const { return start_; }
    bool IsLogin() const { return login_; }
    static bool CheckNetwork();
    void SetOfflineMode(bool offline);

    void AddStartProcess(const String& name, int taskCount = 1) { AddStartProcess(name, taskCount, taskCount); }
    void AddStartProcess(const String& name, int taskCount, int weight);
    void SetSystemStartProgress(int percent) { RaiseProgress(prgStart_[0], percent); }
    void SetOnStartProgress(int percent) { RaiseProgress(prgStart_[1], percent); }
    int GetStartProgress() const;

    void SetGameState(bool playing);
    bool IsGamePlaying() const { return isPlaying_; }
    // The low 16 bits are kept in the state block, the high ones in the game save.
    bool Check(int bit) const { return (flag_ & bit) != 0; }
    void On(int bit) { flag_ |= bit; }
    void Off(int bit) { flag_ &= ~bit; }
    int GetStartCount() const { return startCount_; }
    int GetAppliVersion() const { return appliVersion_; }
    int GetLatestVersion() const { return latestVersion_ != 0 ? latestVersion_ : appliVersion_; }
    static Ptr<ITapjoy> GetTapjoy();

    // ---- Saving ----
    static constexpr int RESERVE_NONE = 0;
    static constexpr int RESERVE_SAVE = 1;
    static constexpr int RESERVE_SAVE_ALL = 2;

    virtual void Save() = 0;     // the system save
    virtual void SaveAll() = 0;  // the game saves too
    virtual void OnSaveGameBegin() {}
    virtual void OnSaveGameEnd() {}
    // Asks the form manager for a save at its next chance.
    void SetReserveSave(bool all);
    void SetReserveSaveEnable(bool enable) { reserveSaveEnable = enable; }

    std::atomic<int> reserveSave = RESERVE_NONE;
    std::atomic<bool> reserveSaveEnable = true;

    // The state block; empty before Init.
    Bytes Write();
    void Load(const Bytes& data);
    // The client's share of a game save.
    void NewGame(bool take);
    void LoadGame(const Bytes& data);
    Bytes WriteGame();

    // ---- Addresses ----
    // "&name=value", or nothing for an empty value.
    static String MakeQuery(const String& name, const String& value);
    static String MakeQuery(const String& name, int value) { return MakeQuery(name, Concat(value)); }
    // Escapes only what would change the meaning of an address.
    static String EscapeUnsafe(StringView value);
    String MakeUrl(const String& cgi, const Body& send = {});
    static String MakeUrl(MorvoBase* client, int appliVersion, const String& userId, const String& host,
                          const String& cgi, const Body& send);
    // The readable form of what MakeUrl gives.
    static String DecodeUrl(const String& url);
    void SetLogLevel(const String& cgi, int send, int recv, int query);
    String GetCommonServer();
    // Debug builds only: a text as a list of scrambled numbers, and back.
    static String Encode(const String& src);
    static String Decode(const Array<int>& values);

    // ---- Requests ----
    // Without a script nothing is sent, but what waits for a connection goes out.
    static Array<Bytes> Connect(const OptionalText& cgi, const Body& send, bool split, bool autoLogin);
    static Array<Bytes> Connect(const String& cgi, bool split) { return Connect(cgi, {}, split, true); }
    static Bytes Connect(const String& cgi) { return Connect(cgi, Body()); }
    static Bytes Connect(const String& cgi, const Body& send);
    // To any host, without a login.
    static Body SConnect(const String& host, const OptionalText& cgi, const Body& send);
    Array<Bytes> HttpConnect(const String& url, const Body& send, bool check, bool split);
    Bytes HttpConnect(const String& url, const Body& send, bool check);
    // While the result lives, the calling thread's requests share one HttpObject that never offers a retry.
    [[nodiscard]] std::shared_ptr<void> ReadyConnection();
    void ConnectTime();
    String CgiTime();
    void ConnectVersion();
    String CgiVersion();

    // ---- Login and ids. An id is empty, or -1 as a number, until it has been issued. ----
    virtual bool ConnectLogin(bool enforce, bool retry);
    Array<String> CgiLogin(const String& userid, const String& c, const String& pkg, const String& r);
    String GetUserId() const { return Locked(userId_); }
    String GetFriendId() const { return Locked(friendId_); }
    String GetNetUserId() const { return Locked(netUserId_); }
    void SetNetUserId(const String& id);
    int GetUserIdInt() const { return IdToInt(GetUserId()); }
    int GetFriendIdInt() const { return IdToInt(GetFriendId()); }
    int GetNetUserIdInt() const { return IdToInt(GetNetUserId()); }
    bool CheckUserId() const { return !GetUserId().empty(); }
    bool CheckFriendId() const { return !GetFriendId().empty(); }
    bool CheckNetUserId() const { return !GetNetUserId().empty(); }
    int GetPackageId() const { return Locked(pkgId_); }
    int GetArgumentsNum() const { return Locked(arguments_).Size(); }
    String GetArgument(int index) const;
    int GetArgumentInt(int index) const;

    // ---- Counters ----
    static constexpr int ACCESSCOUNT_COMMON = 0, ACCESSCOUNT_USER = 1;

    void AccessCounter(int type, const String& name, std::int64_t up = 1, bool save = true);
    virtual void ConnectAccessCounter();

    // ---- Deferred requests ----
    // Queues a request, to be tried `count` times within `day` days; -1 is no limit.
    static void ConnectAsync(const String& cgi, const Body& send, int count = 2, int day = 1);
    void ExecuteConnectTask();
    static void ExecuteAsyncConnects();
    int GetAsyncConnectNum() const;

    // ---- Batching: one worker's start-up requests are recorded, and sent as one at the next start-up ----
    void StartConnectBatching(const Array<String>& extCgiList = {});
    void EndConnectBatching();
    Array<Bytes> CgiBatch(const Bytes& post);
    // The reply that the batch brought for this request, if any.
    static std::optional<Array<Bytes>> RegistConnectBatching(const String& url, const Body& send, bool check,
                                                             bool split);

    // ---- The support desk ----
    static String URL_SP();
    static void SpOut(Progress* progress, const Bytes& data, const String& name = {},
                      const OptionalText& infomation = {}, const std::exception* error = nullptr);
    // Empty when the server holds no save.
    static Bytes SpIn(Progress* progress, const String& code);

    // ---- Game data. An empty table name means the server's default. ----
    static constexpr int COLUMN_NONE = -1, COLUMN_NUMBER = 0, COLUMN_TEXT = 1, COLUMN_DATA = 2;
    using Records = Array<GameDataRecord>;

    struct SearchRange {
        String column;
        std::optional<std::int64_t> value;
        std::int64_t low;
        std::int64_t high;
    };

    static int GetColumnType(const String& table, const String& column);
    static Body ToDBValue(const String& table, const String& column, const Body& value);
    static Body FromDBValue(const String& table, const String& column, const Body& value);
    static String CorrectGetGameData(const String& get);
    static String CorrectWhereGameData(const String& where);
    GameDataRecord ConnectGameData(const String& tbname, const GameDataRecord& gameData);
    Records ConnectGameData(const String& tbname, const Records& dataList);
    Array<int> ConnectGameDataNumbers(const String& tbname);
    Records ConnectGameDataSearch(const String& tbname, const OptionalText& get, const OptionalText& where,
                                  const String& order, int count, int logic,
                                  const std::optional<SearchRange>& range = {});
    FixedArray<Records, 2> ConnectGameDataRanking(const String& tbname, const String& friendId, const OptionalText& get,
                                                  const OptionalText& where, const String& column,
                                                  const OptionalText& top, bool self, const OptionalText& order);

    // ---- Scores, gifts and the lineup ----
    Body ConnectRegistScore(const String& m, const String& s, const String& r, const String& all);
    Body ConnectGetScore(const String& m);
    Body ConnectRanking(const String& m, const String& r, const String& p);
    Array<String> ConnectGift(const String& pw);
    // No blocks when there is nothing new.
    Array<Bytes> ConnectLineupList(const String& time);
    Array<Bytes> ConnectLineupImage(const String& files);

    // ---- Backup ----
    using BackupDelegate = std::function<Body()>;
    static constexpr auto BACKUP_AUTO_PREF = u"BACKUP_AUTO";
    static constexpr auto BACKUP_RESERVE_PREF = u"BACKUP_RESERVE";
    static constexpr auto BACKUP_LASTTIME_PREF = u"BACKUP_LASTTIME";
    static constexpr auto BACKUP_INTERVAL_PREF = u"BACKUP_INTERVAL";
    static constexpr auto BACKUP_LASTDATE_PREF = u"BACKUP_LASTDATE";

    // "ZIP" and the Huffman coding, where that is shorter than the data.
    static Bytes Compress(const Bytes& data, bool verify);
    static Bytes Expand(const Bytes& data);
    static bool IsAutoBackup();
    static void SetAutoBackup(bool enable);
    // Backs up every three to seven days.
    void SetBackupMethod(BackupDelegate method);
    void SetBackupMethod(BackupDelegate method, std::int64_t autoBackupInterval);
    bool BackupUpload();
    void BackupUploadReserve();
    void UpdateBackupReserve();
    static std::int64_t GetLastBackupTime();
    String ConnectSaveServer();
    void ConnectSaveSet(const Bytes& data);

    // ---- Moving saves to another device. Offline, these give nothing or -1. ----
    static constexpr int MIGRATION_NONE = -1, MIGRATION_START = 0, MIGRATION_COMPLETE = 1;

    OptionalText ConnectMigrationStart(const Bytes& data);
    Body ConnectMigrationRead(const String& pw);
    int ConnectMigrationComplete(const String& pw);
    int ConnectMigrationCancel(const String& pw);
    int ConnectMigrationState(const String& pw);
    std::int64_t ConnectMigrationCheck(const String& pw, int backUserid);

    // ---- Push messages, language packs, the coin log and the account ----
    struct CoinEntry {
        std::int64_t time;
        std::int64_t amount;  // negative when spent
    };

    void ConnectNotificationRegist(const String& gcmId);
    void ConnectNotificationSend(const String& friendId, const String& message, const OptionalText& key);
    bool ConnectLangPackCheck(const String& file, int version, int hash);
    void ConnectLangPackSet(const String& file, int version, int hash, const String& data);
    void ConnectLangPackWeb(const String& file, const OptionalText& copyFile);
    Array<Bytes> ConnectLangPackLib();
    Array<Bytes> ConnectLangPackLib(const String& fromLang, const String& toLang);
    void SendCoinLog(const Array<CoinEntry>& log, bool async);
    bool ConnectCoinLog(const Bytes& send, bool async);
    bool ConnectUser(const String& operation, const String& other = {});

    // ---- The maker's other applications ----
    static constexpr StringView APPLIST_FILE = u"app/list.bin";
    static constexpr StringView APPLIST_RESOURCE = u"applist.txt";

    struct AppList {
        int date = -1;
        Array<GameAppli> apps;
    };

    // Takes the packaged or the cached list, whichever is newer.
    void LoadAppList();
    static AppList LoadAppList(const Bytes& data);
    Array<GameAppli> GetAppList(bool languageOnly, bool releaseOnly);
    // The server's list, if it is newer than the date.
    Body ConnectAppList(int localFileDate);

protected:
    // A subclass adds its start-up steps in OnInit, and runs them in OnStart(name).
    virtual void OnInit() {}
    virtual void OnStart() {}
    virtual void OnStart(const String& /*processName*/) {}
    virtual void OnLoad(InputStream&) {}
    virtual void OnWrite(OutputStream&) {}
    virtual void OnNewGame(bool /*take*/) {}
    virtual void OnLoadGame(InputStream&) {}
    virtual void OnWriteGame(OutputStream&) {}
    virtual String Proc_changeUrl(const String& url, const String& /*cgi*/) { return url; }
    virtual void OnPreConnection(String& /*url*/, Body& /*send*/) {}
    virtual void OnPostConnection(const String& /*url*/, const Body& /*send*/, const Bytes& /*recv*/) {}
    // After each request: sends the push token, the counters and the deferred requests.
    virtual void Connected(const OptionalText& cgi, const Body& send, bool split);

    // The subclass publishes itself here.
    static inline std::atomic<MorvoBase*> instance_ = nullptr;

private:
    static constexpr int ACCOUNT_NONE = -1, ACCOUNT_DEVELOPMENT = 0, ACCOUNT_PRODUCTION = 1;

    struct StartProcess {
        String Name;
        int Weight;
        int TaskCount;
        int TaskIndex = 0;
    };

    struct AccessCount {
        String name_;
        std::int64_t value_;
    };

    struct ConnectTask {
        String url_;
        Body send_;
        std::int64_t time_ = 0;
        int count_ = 0;
        int dayMax_ = -1;
        int countMax_ = -1;
    };

    template <class T>
    T Locked(const T& field) const {
        const std::lock_guard guard(lock_);
        return field;
    }
    static int IdToInt(const String& id);
    static void RaiseProgress(std::atomic<int>& progress, int percent);
    static int GetConnectErrorCode();
    static void AddCount(Array<AccessCount>& counters, const String& name, std::int64_t up);
    void ListStartProcesses();
    bool ConfirmServer();
    void RunStartProcess(const String& name);
    void SetLoginProgress(int percent, int taskIndex);
    void TakeLoginReply(const Array<String>& lines);
    void RegistPushToken();
    void SendCounters(Array<AccessCount>& counters, const String& script, const String& extraQuery);
    bool SendFirstTask();
    void RefreshAppList();
    void RunBackup();

    std::atomic<bool> init_ = false;
    std::atomic<bool> start_ = false;
    std::atomic<bool> login_ = false;
    std::atomic<bool> isPlaying_ = false;
    std::atomic<int> flag_ = 0;
    std::atomic<int> appliVersion_ = 0;
    std::atomic<int> latestVersion_ = 0;
    std::atomic<int> startCount_ = 0;
    std::atomic<int> networkLevel_ = NETLEVEL_LOW;
    std::atomic<int> accountType_ = ACCOUNT_NONE;  // the server that issued the user id
    std::atomic<int> prgStart_[2] = {0, 0};        // of our own steps, and of the subclass's
    std::atomic<int> processNow_ = 0;
    std::atomic<bool> processProgressOn_ = false;
    std::atomic<bool> draining_ = false;
    std::atomic<bool> backupRunning_ = false;
    std::atomic<std::int64_t> lastCoinTime_ = 0;
    int failedBackupCount_ = 0;  // the backup thread's own
    String publicHost_;
    String developHost_;

    mutable std::mutex lock_;  // guards what follows; never held during a request or a wait for the UI thread
    String host_;
    OptionalText COMMON_SERVER;
    String userId_;
    String friendId_;
    String netUserId_;
    String gcmId_;
    int pkgId_ = -1;
    Array<String> arguments_;
    Array<StartProcess> processList_;
    Array<AccessCount> accessCounter_;
    Array<AccessCount> userCounter_;
    std::list<ConnectTask> connectTaskList_;
    std::map<String, int> cgiLogLevel_;
    BackupDelegate backupMethod_;
    std::int64_t autoBackupInterval_ = 0;
    Array<GameAppli> appList_;
    int appListDate_ = 0;
};

}  // namespace morvo
