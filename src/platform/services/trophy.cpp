/*
 * Keeps the trophy table in process memory and works out unlocks and points from it. SetData sizes
 * the table, Load can fill an entry from a text record, and Unlock stamps the entry's date, which
 * is the sole mark of an unlocked trophy. IsUnlock reads that mark, and the point totals build on
 * IsUnlock. The platform's achievement ids are a separate list that the table doesn't use.
 */
#include "platform/services/trophy.h"

#include "core/config.h"
#include "core/jsystem.h"
#include "core/log.h"
#include "core/math/numbers.h"
#include "core/text/string_util.h"
#include "platform/morvo_plugin.h"

namespace morvo {
namespace {

constexpr int LIMIT = 6;
constexpr int XBOX_LIMIT = 10;

FixedArray<int, TROPHY_GRADE_MAX> trophyPoints{3, 6, 18, 36};
Array<Trophy::TrophyData> trophyDatas;
FixedArray<String, XBOX_LIMIT> platformIds;

// Logs for `operation` when there is no table to look at.
bool HasTable(StringView operation, int trophyId) {
    if (trophyDatas.IsEmpty()) Log::Info(Concat(u"Trophy.", operation, u"(", trophyId, u")    [ERROR]Not Set Data"));
    return !trophyDatas.IsEmpty();
}

}  // namespace

void Trophy::TrophyData::Load(const String& record) {
    const Array<String> columns = StringUtil::Split(record, u"\t");
    // One column or at least five are accepted; two to four throw before a field changes. A lone
    // id leaves the other fields as they were.
    if (columns.Size() != 1 && columns.Size() < 5) throw FormatException(Concat(u"Malformed trophy: ", record));
    id_ = JInteger::ParseInt(columns[0]);
    if (columns.Size() == 1) return;
    grade_ = JInteger::ParseInt(columns[1]);
    hide_ = JInteger::ParseInt(columns[2]) == 1;
    title_ = columns[3];
    explain_ = columns[4];
}

void Trophy::Initialise() { MorvoPlugin::TrophyInitialise(); }

void Trophy::Terminate() { MorvoPlugin::TrophyTerminate(); }

bool Trophy::IsEnable() { return Config::Platform() == Platforms::PS4 || Config::Platform() == Platforms::x86; }

int Trophy::GetLimitNum() { return Config::IsXbox() ? XBOX_LIMIT : LIMIT; }

void Trophy::SetData(int trophyMax) {
    if (trophyMax < 1) return;
    // A new table starts with all entries locked. Asking for 20 gives 6 entries with ids 0 to 5,
    // or 10 entries on Xbox.
    trophyDatas = Array<TrophyData>(std::min(trophyMax, GetLimitNum()));
    for (int i = 0; i < trophyDatas.Size(); i++) trophyDatas[i].id_ = i;
}

Array<Trophy::TrophyData>& Trophy::GetData() { return trophyDatas; }

void Trophy::SetPoints(const Array<int>& points) {
    if (points.Size() == TROPHY_GRADE_MAX) {
        std::ranges::copy(points, trophyPoints.begin());
    } else {
        Log::Info(Concat(u"Trophy.SetPoints[ERROR]    points.Length = ", points.Size(), u"(MISMATCH)"));
    }
}

// The remainder wraps grades past platinum: grade 5 becomes 1, worth 6 by default.
int Trophy::GetGradePoint(int grade) { return trophyPoints[grade % TROPHY_GRADE_MAX]; }

void Trophy::Unlock(int trophyId, bool checkOnetime) {
    // IsEnable comes before HasTable, so a platform without trophies doesn't log a missing table.
    if (trophyId >= GetLimitNum() || !IsEnable() || !HasTable(u"Unlock", trophyId)) return;
    const bool wasUnlocked = IsUnlock(trophyId);
    // The first date stays on repeated calls; checkOnetime changes only the log text.
    if (!wasUnlocked) trophyDatas[trophyId].getDate_ = JSystem::CurrentTimeMillis();
    Log::Info(Concat(u"Trophy.Unlock(", trophyId, checkOnetime && wasUnlocked ? u")    ALREADY" : u")"));
}

bool Trophy::IsUnlock(int trophyId) {
    if (trophyId >= GetLimitNum()) return true;
    return IsEnable() && HasTable(u"IsUnlock", trophyId) && trophyDatas[trophyId].getDate_ != TrophyData::LOCKED;
}

int Trophy::GetUnlockPoint(int trophyId) {
    // The limit is tested here first because IsUnlock answers true beyond it, and such an id has
    // no entry to read a grade from.
    const bool counts = trophyId < GetLimitNum() && HasTable(u"_getUnlockPoint", trophyId) && IsUnlock(trophyId);
    return counts ? GetGradePoint(trophyDatas[trophyId].grade_) : 0;
}

int Trophy::GetUnlockPoint() {
    int sum = 0;
    for (int i = 0; i < trophyDatas.Size(); i++) sum += GetUnlockPoint(i);
    return sum;
}

void Trophy::StartAchievementSystem(const Array<String>& achievementIds) {
    std::copy_n(achievementIds.begin(), std::min(achievementIds.Size(), GetLimitNum()), platformIds.begin());
}

std::optional<String> Trophy::GetAchievementId(int trophyId) {
    if (!platformIds.HasIndex(trophyId) || platformIds[trophyId].empty()) return std::nullopt;
    return platformIds[trophyId];
}

}  // namespace morvo
