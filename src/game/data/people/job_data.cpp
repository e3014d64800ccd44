/*
 * Loads the occupations and judges how well each suits a genre and a theme. Marks are indexed by
 * genre id and theme id, and beside each list runs one of flags for what the player knows.
 * GetTokui reads the marks directly, while GetKnownTokui and the colours go through GetKnownMark,
 * which hides the unknown ones. Only the flags are saved here; the marks come from the data line.
 */
#include "game/data/people/job_data.h"

#include "game/data/people/skill_data.h"
#include "game/data/programmes/genru_data.h"
#include "game/data/programmes/theme_data.h"
#include "game/data/record_line.h"
#include "game/data/save_fields.h"
#include "game/state/app_data.h"
#include "game/ui/gutil.h"

namespace quendrast {

namespace {

bool IsTag(int mark) { return mark == JobData::BONUS_TAG1 || mark == JobData::BONUS_TAG2; }

// Tags have the values 2 and 3 but count as one good mark, which keeps the sum of two marks within
// -2 to 2. BONUS_TAG2 with BONUS_BATSU gives 1 - 1 = 0.
int Worth(int mark) { return IsTag(mark) ? JobData::BONUS_MARU : mark; }

Vector<Ptr<JobData>> GetJobsOfType(int type) {
    return AppData::GetInstance().jobData_.Select([type](const JobData& job) { return job.type_ == type; });
}

}  // namespace

JobData::JobData(int /*no*/, const String& src) {
    const RecordLine cells(src);
    id_ = cells.Int(0);
    name_ = cells.Text(1);
    type_ = cells.Int(2);
    desk_ = cells.Int(3);
    status_ = cells.Ints(4);
    lvupCost_ = cells.Ints(5);
    lvupStatus_ = cells.IntRows(6);
    termJob_ = cells.Ints(7);
    skill_ = cells.Int(8);
    talentTag_ = cells.Texts(9, u"@");
    genruBonus_ = cells.Ints(10);
    themeBonus_ = cells.Ints(11);
    termsScript_ = cells.OneScript(12);
    findsScript_ = cells.OneScript(13);
    explain_ = cells.Text(14);
    flag_ = cells.Int(15);
}

void JobData::NewGame() {
    AnnouncedData::NewGame();
    findGenruBonus_ = Array<bool>(genruBonus_.Size(), true);
    findThemeBonus_ = Array<bool>(themeBonus_.Size(), true);
}

void JobData::Deserialize(InputStream& stream) {
    AnnouncedData::Deserialize(stream);
    // The flags are fitted to the marks loaded from the data, so the job must be constructed
    // before its save is read.
    findGenruBonus_ = FitTo(genruBonus_.Size(), ReadFlags(stream));
    findThemeBonus_ = FitTo(themeBonus_.Size(), ReadFlags(stream));
}

void JobData::Serialize(OutputStream& os) const {
    AnnouncedData::Serialize(os);
    WriteFlags(os, findGenruBonus_);
    WriteFlags(os, findThemeBonus_);
}

Vector<Ptr<JobData>> JobData::GetJobListStaff() { return GetJobsOfType(TYPE_STAFF); }

Vector<Ptr<JobData>> JobData::GetJobListTalent() { return GetJobsOfType(TYPE_TALENT); }

Ptr<SkillData> JobData::GetSkill() const { return AppData::GetInstance().skillData_.OrNull(skill_); }

int JobData::GetTokui(const GenruData& genru, const ThemeData& theme) const {
    return Worth(genruBonus_[genru.id_]) + Worth(themeBonus_[theme.id_]);
}

int JobData::GetKnownTokui(const GenruData& genru, const ThemeData& theme) const {
    return Worth(GetKnownMark(genru)) + Worth(GetKnownMark(theme));
}

int JobData::GetKnownMark(const GenruData& genru) const {
    // An unknown mark looks the same as a neutral one, so callers that must tell them apart have
    // to test the find flags themselves.
    return findGenruBonus_[genru.id_] ? genruBonus_[genru.id_] : BONUS_NASHI;
}

int JobData::GetKnownMark(const ThemeData& theme) const {
    return findThemeBonus_[theme.id_] ? themeBonus_[theme.id_] : BONUS_NASHI;
}

// Tags light up by themselves, so they do not colour the job's name.
int JobData::GetColorJob(const GenruData& genru, const ThemeData& theme) const {
    if (!findGenruBonus_[genru.id_] && !findThemeBonus_[theme.id_]) return GUtil::COLOR_GRAY;

    int sum = 0;
    // A tag counts as 0 here but as 1 in GetKnownTokui: a tag with a BONUS_BATSU makes the name
    // red, though the speciality is 0.
    for (const int mark : {GetKnownMark(genru), GetKnownMark(theme)}) sum += IsTag(mark) ? 0 : mark;
    if (sum == 0) return GUtil::COLOR_BLACK;
    return sum > 0 ? GUtil::COLOR_DARK_BLUE : GUtil::COLOR_RED;
}

int JobData::GetColorTag1(const GenruData& genru, const ThemeData& theme) const {
    return GetColorTag(BONUS_TAG1, genru, theme);
}

int JobData::GetColorTag2(const GenruData& genru, const ThemeData& theme) const {
    return GetColorTag(BONUS_TAG2, genru, theme);
}

int JobData::GetColorTag(int tag, const GenruData& genru, const ThemeData& theme) const {
    // Unknown marks read as BONUS_NASHI and so match neither tag, which keeps an undiscovered tag
    // from lighting up.
    if (GetKnownMark(theme) == tag || GetKnownMark(genru) == tag) return GUtil::COLOR_DARK_BLUE;
    return findThemeBonus_[theme.id_] ? GUtil::COLOR_BLACK : GUtil::COLOR_GRAY;
}

}  // namespace quendrast
