#pragma once

#include "core/geometry/rect.h"
#include "game/data/base_data.h"

namespace morvo {
class Graphics;
}

namespace quendrast {

class Building;

// A person of "charas.txt": a staff member, a talent, a sponsor, or somebody who only walks through the screens.
class Character : public DiscoverableData {
public:
    static constexpr int TYPE_NONE = -1;
    static constexpr int TYPE_STAFF = 0;
    static constexpr int TYPE_TALENT = 1;
    static constexpr int TYPE_SPONSOR = 2;

    static constexpr int STATE_EMPLOY = 2;

    static constexpr int FLAG_INIT_MEMBER = 2;  // a candidate for the starting staff
    static constexpr int FLAG_TITLE = 4;        // may appear on the title and high-score screens
    static constexpr int FLAG_GAITYUU = 8;      // outside staff, offered for single jobs
    static constexpr int FLAG_KANKYAKU = 16;    // a member of the studio audience
    static constexpr int FLAG_SPECIAL = 32;     // saved without jobs, statuses and bonuses
    static constexpr int FLAG_TUMBRO = 64;      // a mascot who applies for a job once found
    static constexpr int FLAG_MORVO = 128;      // a mascot who never applies
    static constexpr int FLAG_BOUSHI_NG = 256;  // never wears a hat

    static constexpr int STATUS_ENERGY = 0;  // the maximum energy
    static constexpr int STATUS0 = 1;
    static constexpr int STATUS1 = 2;
    static constexpr int STATUS2 = 3;
    static constexpr int STATUS3 = 4;
    static constexpr int STATUS_END = 5;
    static constexpr FixedArray<int, 4> MAIN_STATUS = {STATUS0, STATUS1, STATUS2, STATUS3};
    static const FixedArray<String, STATUS_END> STATUSNAME;

    static constexpr int TALENT_STATUS0 = 0;  // popularity
    static constexpr int TALENT_STATUS1 = 1;  // appearance fee
    static constexpr int TALENT_STATUS_END = 2;
    static const FixedArray<String, TALENT_STATUS_END> TALENT_STATUS_NAME;

    static constexpr int GENDER_MALE = 0;
    static constexpr int GENDER_FEMALE = 1;
    static constexpr int GENDER_END = 2;
    static const FixedArray<String, GENDER_END> GENDERNAMES;
    static const FixedArray<String, GENDER_END> GENDERNAMES_OMIT;

    static constexpr int AGE_10 = 0;
    static constexpr int AGE_20 = 1;
    static constexpr int AGE_30 = 2;
    static constexpr int AGE_40 = 3;
    static constexpr int AGE_50 = 4;
    static constexpr int AGE_END = 5;
    static const FixedArray<String, AGE_END> AGENAMES;

    // Audience segments: age group x 2 + gender.
    static constexpr int CUSTOMER_10M = 0;
    static constexpr int CUSTOMER_10F = 1;
    static constexpr int CUSTOMER_20M = 2;
    static constexpr int CUSTOMER_20F = 3;
    static constexpr int CUSTOMER_30M = 4;
    static constexpr int CUSTOMER_30F = 5;
    static constexpr int CUSTOMER_40M = 6;
    static constexpr int CUSTOMER_40F = 7;
    static constexpr int CUSTOMER_50M = 8;
    static constexpr int CUSTOMER_50F = 9;
    static constexpr int CUSTOMER_END = 10;
    static constexpr FixedArray<int, CUSTOMER_END> CUSTOMER_TO_AGE = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4};
    static constexpr FixedArray<int, CUSTOMER_END> CUSTOMER_TO_GENDER = {0, 1, 0, 1, 0, 1, 0, 1, 0, 1};

    // Face bits of a figure's drawing flag.
    static constexpr int EYE_NORMAL = 16;
    static constexpr int EYE_NARROW = 32;
    static constexpr int EYE_SMILE = 64;
    static constexpr int EYE_SURPRISE = 128;
    static constexpr int MOUTH_CLOSE = 256;
    static constexpr int MOUTH_OPEN = 512;

    // Body images.
    static constexpr int BODY_STUDIO_M = 97;
    static constexpr int BODY_STUDIO_W = 98;
    static constexpr int BODY_TEST = 99;

    // Frames of the aura sprite.
    static constexpr int AURA_STAFF = 0;
    static constexpr int AURA_TALENT = 2;
    static constexpr int AURA_STAFF_USING = 6;

    static constexpr int NAMECHARAS = 12;

    explicit Character(int id);
    Character(int no, const String& src);

    // ---- State ----

    void NewGame() override;
    void Deserialize(InputStream& stream) override;
    void Serialize(OutputStream& os) const override;
    // Every change refills the energy; hiring takes the first free desk; becoming found sets the new mark.
    void ChangeState(int state) override;
    // Runs the found script and opens the discovery windows, whatever `popup` says.
    void Find(bool popup = true) override;

    Ptr<ZimusyoData> GetZimusyo() const;
    // The first studio command that brings this person on stage, or null.
    Ptr<SCommandData> GetJoinCommand() const;
    // The person's place in the office, or null without one.
    Ref<Building> GetSeat() const;
    String GetTerroppuText() const;

    // ---- Jobs and statuses ----

    Ptr<JobData> GetJob() const;
    int GetJobLevel() const;
    bool CheckLevelMax() const;
    bool CheckLevelMax(int job) const;
    // In research points; -1 at the top level.
    int GetLevelUpCost() const;
    // The salary after the next level-up, in per cent of the present one.
    int GetSalalyUpRatio() const;
    // Opens the jobs whose prerequisites are met, and returns the ids of those that were closed until now.
    Array<int> UpdateFindJobs(bool newFlag = true);

    // The status with all bonuses and the job's percentage.
    int GetStatus(int status) const;
    int GetBangumiParamPower(int param) const;
    static int GetStatusGrade(int status);
    // Adds hundredths of energy and returns the whole energy.
    int AddEnergyDecimal(int add);
    int GetOfficeWowrkSpeed() const;
    int GetProofSpeed() const;

    int GetContractCost() const { return contract_; }
    int GetOrderCost() const;
    int GetChallengeCost() const;

    // ---- Talents ----

    // Popularity. With `tyuumokuEnable` a hot talent is more popular, and dearer.
    int GetNinki(bool tyuumokuEnable) const;
    int GetNinkiRank() const;
    static int GetNinkiRank(int ninki);
    // The appearance fee at the present or at a given popularity.
    int GetSyutuenRyou(bool tyuumokuEnable) const;
    int GetSyutuenRyou(int ninki, bool tyuumokuEnable) const;
    int GetTalentStatus(int status) const;
    static int GetTalentStatusMax(int status);
    // Buzz.
    int GetWadai() const;
    int GetStudioPowerTalent(int tokui, int upParam) const;
    // How well the job suits a programme, -2 to 2. Marks that the player does not know count only with `force`.
    int GetAisyouValue(const GenruData& genru, const ThemeData& theme, bool force) const;
    String GetGenruBonusName(int genru) const;
    String GetThemeBonusName(int theme) const;

    // ---- The whole table; lists are in id order ----

    static Vector<Ptr<Character>> GetStaffList();
    static Vector<Ptr<Character>> GetTalentList(bool find);
    // The found talents, best cast first.
    static Vector<Ptr<Character>> GetTalentList(const GenruData& genru, const ThemeData& theme);
    static Vector<Ptr<Character>> GetKankyakuList();
    static Vector<Ptr<Character>> GetTyuumokuTalentList();
    static int GetTalentNum(bool find);
    static bool IsNewTalent();
    static int GetStatffStatusMax(int status);
    // Job levels that all staff together have gained in this game.
    static int GetLevelUpNum();
    // Picks this year's hot talents among the less popular ones.
    static void UpdateTyuumokuTalent();

    // True when this talent belongs before `other` in a cast list: by affinity, then by popularity.
    bool IsBetterCastThan(const Character& other, const GenruData& genru, const ThemeData& theme) const;

    // ---- Drawing ----

    // Draws the figure in a pose, or the portrait of a person who has one. `scale` is in per cent.
    void Draw(Graphics& g, float x, float y, int sebId, int frame, int scale = 100,
              const std::optional<Rect>& clip = {}, bool aura = true) const;
    // The same in a given costume; -1 stands for the person's own body and for no hat.
    void Draw(Graphics& g, float x, float y, int sebId, int frame, int bodyImgId, int boushiImgId, int scale,
              int flag) const;
    // Returns its left edge.
    static int DrawStatusNum(Graphics& g, int status, int x, int y, int numSeb, int anchor);
    // Returns the left edge of the badge.
    static float DrawNinkiRank(Graphics& g, float x, float y, int ninki, int anchor, int overwriteNumSeb = -1);
    static bool CheckUseHeadOffset(int bodyImgId, int sebId);
    // The hat of the talent at place `hindex` of a shoot, or -1.
    int GetBoushiImgId(int setId, int sebId, int hindex, int mode) const;

    // Both are -1 without an aura.
    int GetAuraFrame() const;
    int GetAuraSebId() const;
    void UseShinkirokuAura();
    void StopShinkirokuAura();
    static void UpdateShinkirokuAuraFrame();

    // ---- Columns ----

    String name_;
    int type_ = TYPE_NONE;
    int gender_ = GENDER_MALE;
    int head_ = -1;
    int body_ = -1;
    int talk_ = -1;  // portrait frame; -1 for a person who is drawn from head and body
    int headHeight_ = 0;
    int firstCost_ = 0;
    int contract_ = 0;  // signing fee
    int recruitRank_ = 0;
    int firstPromising_ = 0;
    int speed_ = 0;
    Array<int> firstStatus_;
    int firstJob_ = -1;
    Array<int> firstJobLevels_;
    int talentJob_ = -1;
    Array<int> talentStatus_;
    String sponsorName_;
    String sponsorMidashi_;  // headline
    ScriptRef termsScript_;
    ScriptRef execsScript_;  // runs when the person is found
    String employComment_;
    ScriptRef employScript_;
    String layoffComment_;
    ScriptRef layoffScript_;
    int execTalkChara_ = -1;      // who speaks when the person is found; -1 for the person itself
    Array<String> execTalkText_;  // empty without such a talk
    String explain_;
    Array<int> talentFukidashi_;
    int zimusyo_ = -1;

    // ---- Per-game state ----

    Array<int> status_;
    Array<int> trainingStatus_;  // the part of status_ that came from training
    int promising_ = 0;          // big training bonuses still possible
    int energy_ = 0;
    int energyDecimal_ = 0;  // hundredths, -99 to 99
    int cost_ = 0;           // salary
    int seatId_ = -1;
    int job_ = -1;
    Array<int> jobLevels_;  // by job id; 0 for a job never held
    Array<int> jobBonus_;   // status gains of all level-ups
    int pointBonusTime_ = 0;
    bool reserveFire_ = false;  // a parameter boost waits for the next studio work
    int reserveParam_ = -1;
    int reserveFireWait_ = 0;
    Array<int> statusBonus_;
    Array<bool> jobFind_;
    Array<bool> jobNew_;
    bool greeting_ = false;  // newly hired, and has yet to greet the office
    int syutuenCount_ = 0;   // appearances
    int lastSyutuenYear_ = -1;
    int lastSyutuenMonth_ = -1;
    Array<int> talentStatusBonus_;  // empty for anybody but a talent
    Array<int> staffRegularBonus_;  // from the knowledge of a regular programme
    std::optional<String> regularBonusName_;
    bool shinkirokuAura_ = false;  // holds the record aura
    bool shinkirokuAuraUsing_ = false;
    int shinkirokuAuraUsingFrame_ = -1;
    bool tyuumoku_ = false;     // hot this year
    bool tyuumokuTmp_ = false;  // hot last year; set only during the yearly pick

private:
    void Load(const String& src);
    void ResetOwnState();
    void ResetCareer();
    void RaiseToStartingLevel(int job, int level);
    void TakeFreeSeat();
    void OpenStudioCommands() const;
    void AnnounceTalent();
    bool IsAuraFlaring() const;

    void ReadCareer(InputStream& stream);
    void WriteCareer(OutputStream& os) const;
    void ReadEmployment(InputStream& stream);
    void WriteEmployment(OutputStream& os) const;
    void ReadAppearances(InputStream& stream);
    void WriteAppearances(OutputStream& os) const;
    void ReadKnowledge(InputStream& stream);
    void WriteKnowledge(OutputStream& os) const;
};

}  // namespace quendrast
