#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "core/base.h"
#include "online/game_appli.h"

namespace morvo {

// The client of the maker's servers. The game supplies a subclass; until then one that saves nothing stands in.
class MorvoBase {
public:
    virtual ~MorvoBase() = default;

    static MorvoBase& GetInstance();

    // ---- Life cycle ----
    // Once a frame.
    virtual void Update() {}
    virtual void Finish() { start_ = false; }
    bool IsStart() const { return start_; }
    bool IsLogin() const { return login_; }
    void SetGameState(bool playing);
    bool IsGamePlaying() const { return isPlaying_; }
    String GetUserId() const { return userId_; }
    String GetFriendId() const { return friendId_; }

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

    // ---- Requests ----
    // While the result lives, the calling thread's requests share one HttpObject.
    [[nodiscard]] std::shared_ptr<void> ReadyConnection();
    int GetAsyncConnectNum() const;
    static void ExecuteAsyncConnects();
    void ConnectTime();
    bool ConnectUser(const String& operation, const String& other = {});
    void ConnectNotificationSend(const String& friendId, const String& message, const std::optional<String>& key);
    bool ConnectLangPackCheck(const String& file, int version, int hash);
    void ConnectLangPackSet(const String& file, int version, int hash, const String& data);
    void ConnectLangPackWeb(const String& file, const std::optional<String>& copyFile);
    // The script that exchanges saves with the support desk.
    static String URL_SP();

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

protected:
    // The subclass publishes itself here.
    static inline std::atomic<MorvoBase*> instance_ = nullptr;

    std::atomic<bool> start_ = false;
    std::atomic<bool> login_ = false;
    std::atomic<bool> isPlaying_ = false;
    String userId_;
    String friendId_;
    Array<GameAppli> appList_;
    int appListDate_ = 0;
};

}  // namespace morvo
