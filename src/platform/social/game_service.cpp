/*
 * Maps the game's achievement and leaderboard numbers to platform keys and passes the work to
 * MorvoPlugin. Each class holds an optional table that is absent until SetData, and a number is a
 * position in it, not the id column. GetKey turns a missing table, a number out of range or a
 * disabled board into an empty string, on which Unlock and Send stop. Rankings load in steps:
 * StartRankingLoad, then IsEndRankingLoad until it leaves the connecting code, then
 * GetResultRankingLoad.
 */
#include "platform/social/game_service.h"

#include "core/jsystem.h"
#include "core/log.h"
#include "core/math/numbers.h"
#include "core/text/string_util.h"
#include "platform/device_call.h"
#include "platform/morvo_plugin.h"

namespace morvo {
namespace {

void LogMiss(StringView owner, int number, StringView reason) {
    Log::Info(Concat(owner, u".GetKey( ", number, u" )    [ERROR]", reason));
}

template <class Entry>
Ptr<const Entry> Find(StringView owner, const std::optional<Array<Entry>>& table, int number) {
    if (table && table->HasIndex(number)) return &(*table)[number];
    LogMiss(owner, number, table ? Concat(u"Array Over(", number, u"/", table->Size(), u")") : u"Not Set Data");
    return nullptr;
}

}  // namespace

void Achievement::SetData(const Array<String>& rows) {
    Array<AchievementData> table;
    for (const String& row : rows) {
        const Array<String> cells = StringUtil::Split(row, u"\t");
        table.Add({.id_ = JInteger::ParseInt(cells[0]), .key_ = cells[1]});
    }
    // The table is built aside and moved in last, so a row that fails to parse leaves the former
    // table in place.
    achievementDatas_ = std::move(table);
}

String Achievement::GetKey(int achievementId) {
    const auto entry = Find(u"Achievement", achievementDatas_, achievementId);
    return entry ? entry->key_ : String();
}

bool Achievement::IsLogin() { return MorvoPlugin::IsAuthenticateNativeUser(); }

void Achievement::Show() { MorvoPlugin::AchievementShow(); }

void Achievement::LoadAll() { MorvoPlugin::AchievementLoad(); }

void Achievement::ResetAll() {
    if (achievementDatas_) {
        // Local dates go back to locked whatever the platform reports, so checkOnetime lets these
        // achievements be sent again.
        for (AchievementData& entry : *achievementDatas_) entry.getDate_ = AchievementData::LOCKED;
    }
    MorvoPlugin::AchievementResetAll();
}

void Achievement::Unlock(int achievementId, int progress, bool checkOnetime) {
    const String key = GetKey(achievementId);
    if (key.empty()) return;
    // A non-empty key proves that the table exists and holds this number, so neither needs a test
    // here.
    std::int64_t& date = (*achievementDatas_)[achievementId].getDate_;
    if (checkOnetime && date != AchievementData::LOCKED) {
        Log::Info(Concat(u"Achievement.Unlock( ", key, u" )    ALREADY"));
        return;
    }
    progress = std::clamp(progress, 0, 100);
    // Only full progress sets the date: 50 is sent and leaves the entry locked, while 140 is
    // clamped to 100 and stamps it. A later call without checkOnetime is sent again but keeps the
    // first date.
    if (date == AchievementData::LOCKED && progress == 100) date = JSystem::CurrentTimeMillis();
    Log::Info(Concat(u"Achievement.Unlock( ", key, u" / ", progress, u" )"));
    MorvoPlugin::AchievementSend(key, progress);
}

int Achievement::GetUnlockPoint(int achievementId) {
    if (!achievementDatas_)
        Log::Info(Concat(u"Achievement._getUnlockPoint(", achievementId, u")    [ERROR]Not Set Data"));
    return 0;
}

void Leaderboard::SetData(const Array<String>& rows) {
    Array<LeaderboardData> table;
    for (const String& row : rows) {
        const Array<String> cells = StringUtil::Split(row, u"\t");
        // Two cells make an enabled board without a title. The enabled flag sits before the title,
        // and a third cell of 0 switches the board off.
        table.Add({.id_ = JInteger::ParseInt(cells[0]),
                   .key_ = cells[1],
                   .title_ = cells.HasIndex(3) ? cells[3] : String(),
                   .enable_ = !cells.HasIndex(2) || JInteger::ParseInt(cells[2]) != 0});
    }
    leaderboardDatas_ = std::move(table);
}

String Leaderboard::GetKey(int leaderboardId) {
    const auto entry = Find(u"Leaderboard", leaderboardDatas_, leaderboardId);
    if (entry && !entry->enable_) LogMiss(u"Leaderboard", leaderboardId, u"Flag Disable");
    return entry && entry->enable_ ? entry->key_ : String();
}

String Leaderboard::GetAllKey() {
    String keys;
    // Before SetData, value_or yields an empty table and so an empty result. Keys a, b and c with
    // b disabled give "a|c".
    for (const LeaderboardData& entry : leaderboardDatas_.value_or(Array<LeaderboardData>())) {
        if (entry.enable_ && !entry.key_.empty()) keys += Concat(keys.empty() ? u"" : u"|", entry.key_);
    }
    Log::Info(Concat(u"GetAllKey(", keys, u")"));
    return keys;
}

void Leaderboard::Show() { MorvoPlugin::ShowScores(); }

void Leaderboard::Send(int leaderboardId, std::int64_t score) {
    const String key = GetKey(leaderboardId);
    if (key.empty()) return;
    Log::Info(Concat(u"Leaderboard.SendS( ", key, u" / ", score, u" )"));
    MorvoPlugin::SendScore(key, score);
}

bool Leaderboard::StartRankingLoad() {
    const String keys = GetAllKey();
    Log::Info(Concat(u"StartRankingLoad(", keys, u")"));
    if (!keys.empty()) MorvoPlugin::StartRankingLoad(keys);
    return !keys.empty();
}

int Leaderboard::IsEndRankingLoad() { return MorvoPlugin::IsEndRankingLoad(); }

String Leaderboard::GetResultRankingLoad() { return MorvoPlugin::GetResultRankingLoad(); }

// The one call of the game service that acts on every platform, not only on a device build.
void MorvoPlugin::AchievementResetAll() {
    CallPlugin(&host::Plugin::ResetAllAchievements,
               [](bool reset) { Log::Info(reset ? u"AchievementResetAll success" : u"AchievementResetAll failed"); });
    Log::Info(u"[AchievementResetAll]End");
}

}  // namespace morvo
