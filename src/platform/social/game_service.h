#pragma once

#include <optional>

#include "core/base.h"

// The game's achievements and leaderboards, by their place in a table, under the keys of the platform's game service.
// A number that has no key is logged and ignored. Nothing is saved.
namespace morvo {

class Achievement {
public:
    struct AchievementData {
        static constexpr std::int64_t LOCKED = -1;

        int id_ = 0;
        String key_;
        std::int64_t getDate_ = LOCKED;  // ms since 1970
    };

    // Each row is "id, key", separated by tabs.
    static void SetData(const Array<String>& rows);
    static const std::optional<Array<AchievementData>>& GetData() { return achievementDatas_; }
    // As before a table was set, in a new process.
    static void ForgetData() { achievementDatas_.reset(); }
    static String GetKey(int achievementId);

    static bool IsLogin();
    static void Show();
    static void LoadAll();
    static void ResetAll();
    // `progress` is in percent.
    static void Unlock(int achievementId, int progress, bool checkOnetime);
    // No platform gives points.
    static int GetUnlockPoint(int achievementId = -1);

private:
    static inline std::optional<Array<AchievementData>> achievementDatas_;
};

class Leaderboard {
public:
    static constexpr int RESULT_CONNECTING = -1;
    static constexpr int RESULT_ERROR = -2;
    static constexpr int RESULT_ERROR_OS = -3;
    static constexpr int RESULT_ERROR_NODATA = -4;
    static constexpr int RESULT_ERROR_CLOSE = -5;

    struct LeaderboardData {
        int id_ = 0;
        String key_;
        String title_;
        bool enable_ = true;
        // For the caller.
        int score_ = 0;
        int ranking_ = 0;
        std::int64_t date_ = -1;
    };

    // Each row is "id, key", and perhaps "enabled, title", separated by tabs.
    static void SetData(const Array<String>& rows);
    static std::optional<Array<LeaderboardData>>& GetData() { return leaderboardDatas_; }
    static void ForgetData() { leaderboardDatas_.reset(); }
    static String GetKey(int leaderboardId);
    // Those that are enabled, joined by "|".
    static String GetAllKey();

    static bool IsLogin() { return Achievement::IsLogin(); }
    static void Show();
    static void Send(int leaderboardId, std::int64_t score);
    // False when there is nothing to load.
    static bool StartRankingLoad();
    // A RESULT_* code, or above 0 once the scores have come.
    static int IsEndRankingLoad();
    static String GetResultRankingLoad();

private:
    static inline std::optional<Array<LeaderboardData>> leaderboardDatas_;
};

}  // namespace morvo
