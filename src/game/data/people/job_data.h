#pragma once

#include "game/data/base_data.h"

namespace quendrast {

// An occupation of "jobs.txt", held by staff or by talents. A person's levels in it live in the Character.
class JobData : public AnnouncedData {
public:
    static constexpr int ID_JOB0 = 0;
    static constexpr int ID_JOB1 = 1;
    static constexpr int ID_JOB2 = 2;
    static constexpr int ID_JOB3 = 3;
    static constexpr int ID_JOB4 = 4;
    static constexpr int ID_JOB5 = 5;
    static constexpr int ID_JOB6 = 6;
    static constexpr int ID_JOB7 = 7;

    static constexpr int TYPE_STAFF = 0;
    static constexpr int TYPE_TALENT = 1;

    static constexpr int LEVEL_MAX = 5;

    // A job's mark for a genre or a theme. The two tags are good marks with a name of their own.
    static constexpr int BONUS_BATSU = -1;
    static constexpr int BONUS_NASHI = 0;
    static constexpr int BONUS_MARU = 1;
    static constexpr int BONUS_TAG1 = 2;
    static constexpr int BONUS_TAG2 = 3;

    // Speciality: the sum of both marks.
    static constexpr int TOKUI_BAD = -1;
    static constexpr int TOKUI_NORMAL = 0;
    static constexpr int TOKUI_GOOD = 1;
    static constexpr int TOKUI_GREAT = 2;

    JobData() = default;
    JobData(int no, const String& src);

    void NewGame() override;
    void Deserialize(InputStream& stream) override;
    void Serialize(OutputStream& os) const override;

    static Vector<Ptr<JobData>> GetJobListStaff();
    static Vector<Ptr<JobData>> GetJobListTalent();

    Ptr<SkillData> GetSkill() const;
    // -2 to 2, whether the player knows the marks or not.
    int GetTokui(const GenruData& genru, const ThemeData& theme) const;
    // The same from the known marks alone.
    int GetKnownTokui(const GenruData& genru, const ThemeData& theme) const;

    // The colours in which the job's name and its two tags are shown for a programme.
    int GetColorJob(const GenruData& genru, const ThemeData& theme) const;
    int GetColorTag1(const GenruData& genru, const ThemeData& theme) const;
    int GetColorTag2(const GenruData& genru, const ThemeData& theme) const;

    int type_ = TYPE_STAFF;
    int desk_ = 0;
    Array<int> status_;             // per cent applied to each status of a holder
    Array<int> lvupCost_;           // research points to leave level k, at index k - 1
    Array<Array<int>> lvupStatus_;  // status gains of leaving level k, at index k - 1
    Array<int> termJob_;            // the level needed in each job before this one opens
    int skill_ = -1;
    Array<String> talentTag_;  // the names of BONUS_TAG1 and BONUS_TAG2
    Array<int> genruBonus_;
    Array<int> themeBonus_;
    String explain_;

    Array<bool> findGenruBonus_;  // the player knows the mark
    Array<bool> findThemeBonus_;

private:
    int GetKnownMark(const GenruData& genru) const;
    int GetKnownMark(const ThemeData& theme) const;
    int GetColorTag(int tag, const GenruData& genru, const ThemeData& theme) const;
};

}  // namespace quendrast
