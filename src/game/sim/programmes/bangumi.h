#pragma once

#include <cstdint>
#include <memory>

#include "game/sim/fwd.h"
#include "game/sim/programmes/bangumi_constants.h"
#include "game/sim/programmes/chart_scenario.h"

namespace quendrast {

// One TV programme, from its commission through the shoot and the broadcast to the history and a regular slot.
// Ratings are per mille and money is in units of 10,000 yen, except profit_ and GetSaleProfit, which are in yen.
class Bangumi : public BangumiConstants, public std::enable_shared_from_this<Bangumi> {
public:
    using ChartScenario = quendrast::ChartScenario;
    using RowLists = VList<VList<Array<int>>>;
    using CharacterList = VList<Ptr<Character>>;

    // The price of a broadcast policy; `type` is one of HOUSOU_HOUSHIN_COST_TYPE_*.
    struct HoushinCost {
        int type = HOUSOU_HOUSHIN_COST_TYPE_MONEY;
        int value = 0;
    };

    // Readies a new programme and returns it: `MakeRef<Bangumi>()->Init()`.
    Ref<Bangumi> Init();

    // ---- Records; null where the id is -1 ----

    Ptr<AreaData> GetArea() const;
    Ptr<GenruData> GetGenru() const;
    Ptr<ThemeData> GetTheme() const;
    Ptr<SetData> GetSetdata() const;
    Ptr<YoubouData> GetYoubou() const;
    Ptr<RokehanData> GetRokehan() const;

    // ---- Production ----

    void ChangeState(int state) { state_ = state; }
    bool CheclBacknumber() const;  // production is over
    int GetFenroCost() const { return cost_; }
    void StartDevelop(int area, int genru, int theme, int setId, int rokehanId, Array<int> charaId, int youbouId);
    void UpdateKeikenTask();
    void SetMakingProcess(int process, int time = 0);
    void SetMakingTime(int time);
    int GetMakingProgress() const;  // per cent; 0 without a time limit
    void ParamUp(int type, int value, bool talent);
    int GetClampParam(int param, int add) const;
    // Brings paramsKikaku_ and paramsStudio_ up to date with the current phase.
    void UpdateParamShares();
    void UpdateBest() const;
    void Cancel(bool execevent);
    CharacterList GetTalentList() const;
    int GetCurrentSetId() const;
    Ptr<SetData> GetCurrentSetData() const;
    int GetHumanNumMax() const;
    // The acting mode of the shoot; with `genru`, the genre may override the set's.
    int GetBangumiMode(bool genru) const;
    int GetMinStatus() const;
    int GetVTRParamIndex() const;

    // ---- The studio's art and cast, as recorded for pictures and the expo ----

    int GetBuildNum() const;
    RowLists GetBuildInfo() const;
    void RecordBuildInfo();

    // ---- Audience tendency ----

    int GetTendGenderQuadrant() const { return GetTendGenderQuadrant(tendency_[TENDIDX_GENDER]); }
    int GetTendAgeQuadrant() const { return GetTendAgeQuadrant(tendency_[TENDIDX_AGE]); }
    int GetBookDesign() const { return GetBookDesign(tendency_[TENDIDX_GENDER], tendency_[TENDIDX_AGE]); }
    String GetTendText() const { return GetTendText(tendency_[TENDIDX_GENDER], tendency_[TENDIDX_AGE]); }
    static int GetTendGenderQuadrant(int tendency);
    static int GetTendAgeQuadrant(int tendency);
    static int GetBookDesign(int tendGender, int tendAge);
    static String GetTendText(int tendGender, int tendAge);

    // ---- Studio audience, sponsors and crew skills ----

    void DecideKankyakuNum();
    void UpdateSendenKoukokuKankyakuNum();
    void UpdateKankyakuNum();
    int GetKankyakuNum(bool enableKoukoku, bool enableTalent) const;
    int GetKankyakuNumHuman() const;  // figures to draw
    int GetStudioNetsu() const;
    void StartEffSponsor(Ptr<SCommandData> scmd);
    bool IsRunEffSponsor() const;
    void StartEffStaff(Ptr<SCommandData> scmd, const Ref<Human>& staff);
    bool IsRunEffStaff() const;
    bool CheckSkillExec() const;
    CharacterList GetSponsorList() const;
    int GetSponsorNum() const;
    Ref<Human> GetEffStaffHuman() const;
    VList<Ref<Human>> GetEffStaffHumanList() const;
    int GetEffStaffHumanCount() const;
    VList<Ref<Human>> GetSkillHumanList(Ptr<const SkillData> skill = nullptr) const;
    CharacterList GetSankaTyuumokuTalentList() const;
    CharacterList GetNarrationOKTalentList() const;

    // ---- Reviews and talent growth ----

    void MakeCorssReview();
    static VList<Ref<VList<String>>> GetCrossReviewTextList();  // the phrases, by score
    int GetDendouIriIcon() const;                               // -1 none, 0 hall of fame, 1 gold
    void MakeTalentSeityouValue(VList<int>& ids, VList<int>& paras) const;

    // ---- Broadcast ----

    void Publish();
    void UpdateAisyou() const;
    void DecideChartSale();
    int CalcPopularity() const;  // has luck in it: two calls can differ
    int GetChartTime() const;    // clock units of one chart point
    int CalcSalesWeek() const;   // points of a chart
    std::int64_t GetChartMax() const;
    std::int64_t GetMaxSales() const;
    int GetShityouritsu(std::int64_t sale) const;
    int GetShityouritsuMax() const;
    int GetShityouritsuHeikin() const;
    int GetSubscriberRatio(int /*customerId*/) const { return 100; }
    int GetSaleRanking(std::int64_t sales) const;
    std::int64_t GetSaleProfit(std::int64_t sales, std::int64_t totalSales = 0) const;
    int GetSponsorBonusRatio() const;
    std::int64_t GetSponsorBonusMoney() const;

    // ---- Regular slots ----

    bool IsRegular() const;
    bool IsRegularFinish() const;
    int GetRegularZikantai() const;  // the slot, or -1
    int GetRegularGenruAisyou() const;
    int GetRegularThemeAisyou() const;
    int GetRegularGenruAisyouColor() const;
    int GetRegularGenruAisyouColor(int zikantai) const;
    int GetRegularThemeAisyouColor() const;
    int GetRegularGurahuPattern() const;
    int GetRegularInitPower() const;
    void StartRegular();
    void UpdateRegular();
    void StopRegular();
    std::int64_t GetRegularSales() const;
    int GetRegularShityouritsu(int index) const;  // -1 asks for the latest; the answer is -1 before the first
    std::int64_t GetRegularRivalSales(std::int64_t sales) const;
    int GetRegularRivalShityouritsu(std::int64_t sales) const;
    int GetRegularCost() const;
    int GetRegularIzihi() const;  // weekly upkeep
    HoushinCost GetRegularHousouHoushinCost(int houshin) const;
    int GetRegularKenkyuuPtBonus() const;
    Array<int> GetRegularFanBonus() const;
    int GetRegularFanIndex() const;
    Array<int> GetRegularNenmatsuFan() const;
    Array<int> GetRegularUpFan() const;
    int GetRegularSponsorBonusRatio() const;
    bool IsSurprize() const;  // the last broadcast ran at a loss

    // ---- Saving ----

    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& stream);
    void DeserializeFinal();

    // An animation counter for the studio's drawing, advanced by the map tick.
    static inline int drawFrame_ = 0;

    // Identity
    String name_;
    int number_ = 0;
    int state_ = STATE_BACKNUMBER;
    int date_ = 0;  // year * 1000 + month * 10 + week of the broadcast
    int cost_ = 0;
    int area_ = 0;
    int genru_ = 0;
    int theme_ = 0;
    int setId_ = 0;
    int rokehanId_ = -1;
    int youbouId_ = 0;
    Array<int> chara_;  // the planned cast
    Array<int> tendency_;
    int bonusRank_ = BONUSRANK_BAD;
    int kitai_ = KITAI_NASHI;

    // Parameters, and the shares of them that came from planning, the studio and the talents
    Array<int> params_;
    Array<int> paramsKikaku_;
    Array<int> paramsStudio_;
    Array<int> paramsTalent_;
    Array<Array<int>> paramEff_;  // row 0: the frame of each parameter's rise highlight

    // Production
    int phase_ = PHASE_KIKAKU;
    int phaseResearve_ = 0;       // the phase to switch to; -1 for none
    int phaseResearveFrame_ = 0;  // ticks for which the staff have been ready for it
    int maikingProcess_ = FPROC_NONE;
    int maikingTime_ = 0;
    int makingTimeMax_ = 0;
    int makingWait_ = 0;
    VList<Array<int>> challengeLog_;
    int challengeFrame_ = 0;
    Array<int> useItemNum_;
    VList<Array<int>> experienceTask_;  // {per cent of progress, EXPTASK_*}
    int talentMakeNum_ = 0;             // work turns that talents have taken
    int publicityNum_ = 0;
    int publicityBonus_ = 0;
    int publicityDecreaseFrame_ = 0;

    // The shoot
    VList<Ptr<SCommandData>> scmdHistory_;  // oldest first
    VList<Ptr<SCommandData>> scmdTriger_;
    Array<int> modelHistory_;  // by chip model: 1 once built
    bool addBijutsu_ = false;
    Ptr<SCommandData> effSponsorCmd_;
    int effSponsorFrame_ = 0;
    Ptr<SCommandData> effStaffCmd_;
    int effStaffFrame_ = 0;
    Ref<Human> effStaff_;
    int waitSeFrame_ = 100;  // ticks until the audience may be heard again
    RowLists buildInfo_;     // rows of SetData::BUILDINFO_*, by category
    RowLists charaInfo_;     // rows of PINFO_*, by talent

    // The studio audience: its three parts, and the figures shown so far
    int kanranKyakuNumMax_ = 0;
    int kanranKyakuNumSendenKoukoku_ = 0;
    int kanranKyakuNumTalent_ = 0;
    int kanranKyakuNum_ = 0;
    int kanranKyakuFrame_ = 0;

    // Reviews and awards
    Array<int> CrossTen = Array<int>(4);
    Array<String> CrossText = Array<String>(4);
    int crossTenTotal_ = 0;
    VList<Ptr<AwardData>> tmp_;  // the awards that it is nominated for

    // The broadcast
    int time_ = 0;  // within the opening or the closing sequence
    int timeMax_ = 0;
    std::int64_t sales_ = 0;  // viewers so far
    std::int64_t profit_ = 0;
    Array<std::int64_t> chartSale_;  // viewers reached, by point
    Array<std::int64_t> chartSaleMax_;
    Array<std::int64_t> publicityChartSaleBonus_;
    Array<ChartScenario> chartScenario_;
    int chartTime_ = 0;
    int chartIndex_ = 0;
    int chartUpdate_ = 0;
    std::int64_t chartScroll_ = 0;
    float chartScale_ = 0;  // NaN until the chart is first drawn
    int chartRanking_ = 0;
    int bestChartRanking_ = 0;
    int typoFall_ = 0;  // negative when an NG scene will drive viewers away

    // The regular slot
    int housouNum_ = 0;  // regular broadcasts so far
    int lastSaihenHousouNum_ = 0;
    int regularState_ = REGULAR_STATE_WAIT;
    int regularFrame_ = 0;
    int regularPower_ = 0;
    int regularHousouHoushin_ = REGULAR_HOUSOU_HOUSHIN0;
    Ref<Array<std::int64_t>> regularSales_;  // oldest first; a remake shares it with its original
    std::int64_t regularLastUriage_ = 0;
    std::int64_t regularYearUriage_ = 0;
    int regularYearIzihi_ = 0;
    int regularYearFan_ = 0;
    bool regularSaikaiJunnbi_ = false;   // waiting to restart after a remake
    Ref<Bangumi> regularBangumiSaihen_;  // the slot programme that this one remakes

private:
    int deserializeSaihen_ = -1;  // the history index of regularBangumiSaihen_ until DeserializeFinal
};

}  // namespace quendrast
