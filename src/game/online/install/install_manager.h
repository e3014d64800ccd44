#pragma once

#include "core/time/jcalendar.h"
#include "game/online/install/ib_helper.h"

namespace quendrast {

// Rewards the player for installing the maker's other applications. It only keeps the history: the companion
// application or the account server reads that, and decides the reward. One exchange runs at a time.
class InstallManager {
public:
    static constexpr int REQUEST_CODE = 11000;

    // Only the first layout has a daily bonus, and takes bonuses from the server.
    static constexpr int LAYOUT_TYPE_ONEDAY_ONCE = 0;
    static constexpr int LAYOUT_MORVO_POINT_TASTE = 99;

    static constexpr int STATE_NONE = -1;
    static constexpr int STATE_RECEIVE = 0;
    static constexpr int STATE_PROVISION = 1;

    // An install that has been rewarded.
    struct InstallDataInfo {
        int gid_ = 0;
        std::int64_t gottenTime_ = 0;
    };

    virtual ~InstallManager() = default;
    // Null until the game has made its own.
    static Ptr<InstallManager> GetInstance() { return instance_.get(); }
    static void Dispose() { instance_ = nullptr; }
    virtual void Init();

    // ---- The exchange ----
    virtual Array<Array<int>> GetBonusItemRateTable() const { return {{0, 100}, {100, 300}}; }
    Bytes WriteSendData(const std::optional<String>& objId) const;
    // Through the companion application, from a worker. Throws when that refuses and gives no bonus.
    bool LaunchBonusFlow();
    IbHelper& GetIbHelper();
    static String GetUserObjectId();
    void SetIbResult(int result, const String& message) { ibResult_ = IbResult{result, message}; }
    void SetIbBonus(Ref<BonusItem> bonus) { ibBonus_ = std::move(bonus); }

    // ---- Bonuses ----
    bool EnableTodayBonus() const;
    bool EnableBonusItemData(const Ref<BonusItem>& item);
    virtual bool ExecuteApplyBonus(Ref<BonusItem> item);
    // Enters the pending bonus in the history, and saves.
    virtual void Provisioning(Ref<BonusItem> item);
    Ptr<InstallDataInfo> SearchInstallDataInfo(int gid);
    // The local midnight after `time`, and the milliseconds from now until then.
    static JCalendar getNextDay0Hour(std::int64_t time);
    static std::int64_t getNextDay0HourSec(std::int64_t time);

    // ---- Saving. The history belongs to the device, so a game's save holds none of it ----
    void Load(const Bytes& data);
    Bytes Write() const;
    void NewGame(bool /*take*/) {}
    void LoadGame(const Bytes& /*data*/) {}
    Bytes WriteGame() const;

    static void LogDebug(const String& msg);
    static void LogError(const String& msg);

    static inline int LAYOUT_ID = LAYOUT_TYPE_ONEDAY_ONCE;
    static inline String BONUS_NAME = u"ﾎﾞｰﾅｽ";
    static inline int BONUS_MAX = 100;

protected:
    static inline Ref<InstallManager> instance_;

private:
    static constexpr int YES = 0, NO = 1;

    bool ExchangeWithCompanion();
    void Record(const BonusItem& item);
    void WriteInstallList(OutputStream& os) const;

    int hasReceivedToday_ = NO;                // only kept for the other side
    std::int64_t lastReceivedTimeMillis_ = 0;  // 0 for never
    int state_ = STATE_NONE;
    Array<InstallDataInfo> installList_;
    Array<GameAppliState> gameAppliStateList_;

    std::optional<IbHelper> helper_;
    std::optional<IbResult> ibResult_;
    Ref<BonusItem> ibBonus_;  // has arrived, and is not yet in the history
};

// The game's install bonus: medals, of which a message tells.
class MyInstall : public InstallManager {
public:
    MyInstall();
    static InstallManager& GetInstance();
    static void Dispose() { instance_ = nullptr; }

    Array<Array<int>> GetBonusItemRateTable() const override { return {{0, 1000}, {100, 3000}}; }
    bool ExecuteApplyBonus(Ref<BonusItem> item) override;
};

}  // namespace quendrast
