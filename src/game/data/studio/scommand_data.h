#pragma once

#include "game/data/base_data.h"

namespace quendrast {

// A studio command of "scommand_common.txt": a button of the shooting screen, or the pieces that a set starts with.
// It runs in steps, each an action script with a condition script of the same index.
class SCommandData : public DiscoverableData {
public:
    static constexpr int FLAG_AUTO = 2;               // runs by itself when its set is entered
    static constexpr int FLAG_FROM_CHIPMODEL = 4;     // made for a chip model, and found with it
    static constexpr int FLAG_FUKUSUU_ZIKKOU_OK = 8;  // may run more than once in a production

    static constexpr int TYPE_0 = 0;  // brings a talent on stage
    static constexpr int TYPE_1 = 1;  // plays a staff skill
    static constexpr int TYPE_2 = 2;  // builds art
    static constexpr int TYPE_3 = 3;  // takes a sponsor
    static constexpr int TYPE_END = 4;

    static constexpr int SCMD_BUILD_TEKKYO = 100;  // tear down
    static constexpr int SCMD_BUILD_RESET = 101;
    static constexpr int SCMD_BUILD_REPLACE = 102;

    SCommandData(int no, const String& src);

    // ---- State ----

    void NewGame() override;
    void Deserialize(InputStream& stream) override;
    void Serialize(OutputStream& os) const override;
    // Forgets what ran in the last production, of this command or of all.
    void ResetExecutedFlag();
    static void ClearExecuted();

    // ---- Lists ----

    // The buttons of one tab. The genre and the theme order the talents; the other tabs do without them.
    static Vector<Ptr<SCommandData>> GetSCommandList(int type, const SetData& setdata, Ptr<const GenruData> genru,
                                                     Ptr<const ThemeData> theme);
    // The set's automatic commands that are due.
    static Vector<Ptr<SCommandData>> GetSCommandListAuto(const SetData& setdata);
    // All automatic commands of a set, in id order.
    static Vector<Ptr<SCommandData>> GetSetCommands(int setId);
    // The art that can still be upgraded, by its main parameter and then by level.
    static Vector<Ptr<SCommandData>> GetLevelUpList();
    // The automatic commands of the set that step `line` opens; empty when it opens none.
    Vector<Ptr<SCommandData>> GetNextSetCommand(int line) const;

    // ---- What the scripts name; null where they name nothing ----

    Ptr<ChipModel> GetRefModel() const;
    Ptr<SetData> GetSetdata() const;
    Ptr<ChipModel> GetModel() const;
    Ptr<Character> GetJoinCharacter() const;
    Ptr<Character> GetSponsorCharacter() const;
    Ptr<SkillData> GetSkillData() const;
    // The staff member whose presence makes the button visible.
    Ptr<Character> GetStaffCharacter() const;
    // The first programme parameter that a step asks for.
    std::optional<ParamValue> GetTermPara() const;

    bool ExistMoveRouteCommand(int line, int type, int humanindex) const;
    bool ExistMoveRouteCommand(int type) const;

    // ---- Building ----

    // The build lines of all steps, in order.
    const Array<Ptr<const ScriptLine>>& GetBuildLines() const { return buildLines_; }
    // The frame of the icon that shows where the piece will go; -1 for none.
    int GetKenchikuIchiFrame() const;
    bool IsBuildCommand() const;
    // Builds along a wall, or along the front.
    bool IsKabegawa() const;
    bool IsTemaegawa() const;

    // ---- Running ----

    bool IsEnableExec() const;
    int GetCost() const;
    int GetCostPoint() const;

    int sort_ = 0;
    int type_ = TYPE_0;
    int setId_ = -1;  // -1 for any set
    String name_;
    int refModelId_ = -1;  // shown on the button in place of the built model
    int cost_ = 0;
    int costPoint_ = 0;
    ScriptRef visibleTermScript_;
    Array<ScriptRef> termsScript_;  // empty when every step runs
    Array<ScriptRef> execScript_;
    int bonusWeek_ = 0;  // a sponsor's extra production time
    int bonusMoney_ = 0;

    bool executed_ = false;
    Array<bool> executedScript_;
    bool visible_ = false;

private:
    // The first line of any step with that action code, or null.
    Ptr<const ScriptLine> FindAction(int code) const;
    bool HasAnyAction(std::initializer_list<int> codes) const;
    bool IsOffered(const SetData& setdata) const;
    bool IsUsedUp() const;
    bool CanRun(const ScriptLine& line) const;
    Ptr<ChipModel> SearchModel() const;

    Array<Ptr<const ScriptLine>> buildLines_;
    mutable std::optional<Ptr<ChipModel>> model_;  // the answer of GetModel(), once it is known
};

}  // namespace quendrast
