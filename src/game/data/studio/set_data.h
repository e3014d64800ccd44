#pragma once

#include "core/geometry/point.h"
#include "game/data/base_data.h"
#include "game/data/studio/build_lists.h"

namespace morvo {
class Graphics;
}

namespace quendrast {

// A studio set of "setdata.txt": the stage on which a programme is shot, with the art that the player has added.
class SetData : public DiscoverableData {
public:
    static constexpr int FLAG_QUIZ_OK = 2;     // a quiz genre may turn it into a quiz
    static constexpr int FLAG_SYOKUZI_NG = 4;  // an eating genre may not turn it into a meal

    static constexpr int AISYOU_HUTSUU = 0;
    static constexpr int AISYOU_YOI = 1;
    static const FixedArray<String, 2> BONUS_NAMES;

    // How the cast acts.
    static constexpr int MODE_TALK_0 = 0;
    static constexpr int MODE_QUIZ_0 = 1;
    static constexpr int MODE_QUIZ_1 = 2;
    static constexpr int MODE_QUIZ_2 = 3;
    static constexpr int MODE_DORAMA = 4;
    static constexpr int MODE_ONGAKU_0 = 5;  // music
    static constexpr int MODE_HOUDOU = 6;    // news
    static constexpr int MODE_SYOKUZI = 7;   // a meal
    static constexpr int MODE_SOCCER = 8;
    static constexpr int MODE_SUMOU = 9;
    static constexpr int MODE_TENNIS = 10;
    static constexpr int MODE_BOXING = 11;
    static constexpr int MODE_DANCE = 12;
    static constexpr int MODE_KYOUSHITSU = 13;  // a classroom
    static constexpr int MODE_KOUSYA = 14;      // a school building
    static constexpr int MODE_HERO = 15;

    // The sets on which the cast has poses of its own.
    static constexpr int ID_12 = 12;
    static constexpr int ID_15 = 15;
    static constexpr int ID_16 = 16;
    static constexpr int ID_20 = 20;
    static constexpr int ID_21 = 21;
    static constexpr int ID_24 = 24;
    static constexpr int ID_25 = 25;
    static constexpr int ID_26 = 26;
    static constexpr int ID_28 = 28;
    static constexpr int ID_29 = 29;
    static constexpr int ID_30 = 30;
    static constexpr int ID_32 = 32;
    static constexpr int ID_33 = 33;
    static constexpr int ID_37 = 37;
    static constexpr int ID_38 = 38;
    static constexpr int ID_39 = 39;
    static constexpr int ID_43 = 43;

    SetData(int no, const String& src);

    // ---- State ----

    void NewGame() override;
    void Deserialize(InputStream& stream) override;
    void Serialize(OutputStream& os) const override;

    // The found sets, the last line of the file first.
    static Vector<Ptr<SetData>> GetSetDataList();
    static int GetFindNum();
    static bool IsNew();
    // How many set-theme combinations with the theme mark `type` the player has discovered.
    static int GetKumiawaseNum(int type);

    // ---- Bonuses ----

    String GetThemeBonusName(int theme) const;
    // 0 to 4.
    int GetBonusRank(int genru, int theme) const;
    int GetAisyou(Ptr<const ChipModel> model) const;
    // What the added art gives to a main programme parameter, or to the studio heat.
    int GetParam(int param) const;
    // How much of costMax_ the added art takes up.
    int GetCost() const;

    // ---- Build lists ----

    // The unsorted pieces of the set's automatic commands and of the added art.
    BuildLists GetBuildInfo(bool autoscmd, bool extendscmd) const;
    static BuildLists SortBuildInfoList(const BuildLists& sourcelist);
    // True when piece A is to be drawn before piece B.
    static bool Zsort(const ChipModel& amodel, int axi, int ayi, int aframe, const ChipModel& bmodel, int bxi, int byi,
                      int bframe);
    // The sorted lists of all pieces. They and the people limit are cached until ClearBuildInfo().
    const BuildLists& InitBuildInfo() const;
    void ClearBuildInfo();
    bool ExistBuildInfo(const ChipModel& model, int xi, int yi, int frame) const;
    // How many people the set holds.
    int GetHumanNumMax() const;
    // How many seats its automatic pieces have.
    int GetHumanNumDefaultMax() const;

    // ---- Picture ----

    // Draws recorded lists into a box, with the people of the shoot unless `humanInfo` is null. The caller clips.
    // `render` is for drawing in narrow strips: it skips people whose clip is empty.
    static void Draw(Graphics& g, Ptr<const SetData> setdata, const BuildLists& buildinfo, int x, int y, int w, int h,
                     int offX, int offY, const HumanInfo* humanInfo, bool render = false);
    // Draws the empty set, as it was last shot or else as it is built.
    void Draw(Graphics& g, int x, int y, int w, int h, int offX, int offY) const;

    // Offsets for a box of w x h. The first frames the set, and the third is the same without the set's own offset.
    // The second centres on the first person's face, and the fourth on the person's feet.
    Point GetOffSet(int w, int h) const;
    Point GetOffSet2(int w, int h, const HumanInfo* humanInfo) const;
    static Point GetOffSet3(int w, int h);
    Point GetOffSet4(int w, int h, const HumanInfo* humanInfo) const;

    // ---- Columns ----

    int sort_ = 0;
    String name_;
    String tag_;
    int mapId_ = 0;
    int cost_ = 0;
    int numMin_ = 0;  // this many of the cast stay where they are when new art is built
    int mode_ = MODE_TALK_0;
    int bgm_ = -1;
    int kanransekiSeb_ = -1;  // the model that stands in for the audience seats
    int offsetX_ = 0;
    int offsetY_ = 0;
    int costMax_ = 0;
    Array<int> themeBonus_;  // by theme id: -1 bad, 0 fair, 1 good
    int cmbType_ = 0;        // art that shares one of these bits suits the set

    // ---- Per-game state ----

    // No rule uses these three, but they have their place in the save.
    int level_ = 0;
    int count_ = 0;
    int exp_ = 0;
    Array<bool> findThemeBonus_;
    Vector<Ptr<SCommandData>> extendScmd_;  // the commands that added art, oldest first
    BuildLists overwriteBuildInfo_;         // the layout of the last shoot; empty before the first

private:
    mutable std::optional<BuildLists> buildInfo_;
    mutable std::optional<int> humanNumMax_;
    mutable std::optional<int> humanNumDefaultMax_;
};

}  // namespace quendrast
