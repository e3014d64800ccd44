#pragma once

#include <cstdint>
#include <optional>

#include "core/base.h"

namespace morvo {

inline constexpr int TROPHY_GRADE_BRONZE = 0;
inline constexpr int TROPHY_GRADE_SILVER = 1;
inline constexpr int TROPHY_GRADE_GOLD = 2;
inline constexpr int TROPHY_GRADE_PLATINUM = 3;
inline constexpr int TROPHY_GRADE_MAX = 4;

// The books of the console trophies, and the platform's ids for the game's achievements. Only consoles unlock
// anything, and nothing is saved. UI thread only.
class Trophy {
public:
    struct TrophyData {
        static constexpr std::int64_t LOCKED = -1;

        // Reads "id" alone, or "id, grade, hidden, title, explanation", separated by tabs.
        void Load(const String& record);

        int id_ = 0;
        int grade_ = TROPHY_GRADE_BRONZE;
        bool hide_ = false;
        String title_;
        String explain_;
        std::int64_t getDate_ = LOCKED;  // ms since 1970
    };

    Trophy() = delete;

    static void Initialise();
    static void Terminate();
    static void Update() {}
    static bool IsEnable();
    static int GetLimitNum();

    static void SetData(int trophyMax);
    // Empty before SetData.
    static Array<TrophyData>& GetData();
    static void SetPoints(const Array<int>& points);
    static int GetGradePoint(int grade);

    static void Unlock(int trophyId, bool checkOnetime);
    // No platform can take a trophy back.
    static void Lock(int /*trophyId*/) {}
    static void Clear() {}
    // Ids beyond the limit count as unlocked, so that nobody tries to unlock them.
    static bool IsUnlock(int trophyId);
    static bool shouldUnlock(int trophyId) { return IsEnable() && !IsUnlock(trophyId); }
    static int GetUnlockPoint(int trophyId);
    static int GetUnlockPoint();

    static void StartAchievementSystem(const Array<String>& achievementIds);
    static std::optional<String> GetAchievementId(int trophyId);
};

}  // namespace morvo
