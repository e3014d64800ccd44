#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/geometry/location.h"
#include "core/geometry/point.h"
#include "core/geometry/rect.h"
#include "game/data/script.h"
#include "game/sim/balloons.h"
#include "game/sim/fwd.h"
#include "game/sim/maps/map_link.h"
#include "game/sim/maps/route_node.h"
#include "game/sim/people/human_constants.h"

namespace quendrast {

// One person on one map. All that a person does is a command taken from one of two queues; when the main queue runs
// empty, Control decides what to queue next.
class Human : public HumanConstants, public Balloons, public std::enable_shared_from_this<Human> {
public:
    // An opcode followed by its arguments and counters, which change in place while the command runs.
    using Command = Array<int>;
    using CommandQueue = VList<Ref<Command>>;

    // One sprite of the figure, in map pixels.
    struct PaintInfo {
        int type_ = -1;  // GOBJTYPE_*
        int x_ = 0;
        int y_ = 0;
        int y2_ = 0;  // the ground under a studio figure
        int depth_ = 0;
        int seb_ = -1;
        int frame_ = 0;
        int layer_ = -1;
        int flag_ = 0;  // GOBJPFLAG_*
        int bodyImgId_ = -1;
        int boushiImgId_ = -1;
    };

    Human();  // to be filled by Deserialize
    Human(Map& map, int type, int charaIndex);
    void Dispose();

    // ---- Who and where ----

    Ptr<Character> GetCharacter() const;  // null without one
    const String& GetName() const;
    int GetGender() const;
    bool IsStudioType() const { return type_ <= TYPE_S_NARRATION; }
    bool IsShikaisya() const;  // the host of the show
    bool Check(int bit) const { return (flag_ & bit) != 0; }
    bool Visible() const;
    void ChangeState(int state);
    void SetPosition(float x, float y, int dir);
    void RecordPosition();
    Location GetLocation() const;
    Ref<MapChip> GetMapChip() const;  // null off the grid
    Ref<Building> GetBuilding() const;
    int GetHeight() const;  // of the ground
    int GetBodyHeight() const { return 28; }

    // ---- The tick ----

    void Control();
    // False when the person is to be removed from the map.
    bool Update(int index = -1);
    bool Script(CommandQueue& script);

    // ---- Queueing commands ----

    void AddCommand(Command script);
    void AddCommandMove(int x, int y, int rapid = 0);
    void AddCommandMoveFloat(int x, int y, float rapid);
    void AddCommandMoveStep(int x, int y, int rapid = 0, int side = -1);
    void AddCommandMoveStep(const Point& pos, int side = -1);
    void AddCommandMoveRoute(int x, int y, int rapid = 0, int offset = 0);
    void AddCommandMoveRoute(const Point& pos, int rapid = 0, int offset = 0);
    void AddCommandRotate(int dir);
    void AddCommandState(int state, bool init = true);
    void AddCommandRemove();
    void AddCommandWait(int wait, bool stopAnimation = true);
    void AddCommandFukidashi(int fukidashiNo, int time, int delay = 0);
    void AddCommandCharaState(int state);
    void AddCommandEvent(int evtId);
    void AddCommandFlag(int flag);
    void AddCommandFlagOn(int bits);
    void AddCommandFlagOff(int bits);
    void AddCommandBangumiMake(int time);
    void AddCommandBangumiProof(int time);

    void AddCommandSitOn();
    void AddCommandSitOff();
    void AddCommandRest(int type = -1);
    void AddCommandOpenDoor(int xi, int yi);
    void AddCommandCalling(int time);
    void AddCommandPc(int time);
    void AddCommandChallenge();
    void AddCommandCommunication(int chara, int xi, int yi);
    void AddCommandCommunicationRecv(int chara, int sitFrame);
    void AddCommandHappy(int count = 2);
    void AddCommandEmploy();
    void AddCommandMorvoTalk();

    void AddCommandSHeadDir(int time, int dir);
    void AddCommandSWarau(int time, int dir = -1);
    void AddCommandSTalk(int time, int dir = -1);
    void AddCommandSOdoroku(int time, int dir = -1);
    void AddCommandSFlip(int time, int dir = -1);
    void AddCommandSParamUp(int param, int value);
    void AddCommandSEat(int time, int dir = -1);
    void AddCommandSDrink(int time, int dir = -1);
    void AddCommandSPlaySE(int se);
    void AddCommandSBoxingPunch(int time, int dir = -1);
    void AddCommandSBoxingGuard(int time, int dir = -1);

    // ---- Looking into the queues; the main one unless said otherwise ----

    void ClearScript();
    void ClearFukidashiCommand();  // from both queues
    Ref<Command> GetFirstScript() const { return GetFirstScript(script_); }
    static Ref<Command> GetFirstScript(const CommandQueue& script);
    int GetFirstScriptId() const { return GetFirstScriptId(script_); }
    static int GetFirstScriptId(const CommandQueue& script);  // -1 when empty
    int SearchScript(int id) const;
    Ref<Command> GetScript(int id) const;
    bool ExistScript(int scrId) const;  // in either queue
    bool ExistMoveScript() const;
    Ref<Command> GetIkisakiMoveScript() const;  // the last straight walk
    Ref<MapChip> GetIkisakiMapchip() const;
    bool CheckLowPriorityAction() const;

    // ---- Walking ----

    // Heads for a point; true on arrival.
    bool Move(float x, float y, float rapid);
    void AddMoveCommand(int x1, int y1, int x2, int y2, int rapid, bool side);
    // Queues the legs and doors of a route to (x, y) and returns the last point queued.
    Point MoveStart(int x, int y, int rapid = 0, bool justStop = false, int offset = 0,
                    Ptr<RouteGrid> nodeMap = nullptr);
    void Smooth(VList<Point>& lines) const;
    float GetMoveSpeed() const;
    int GetMoveRouteWait() const;
    static int GetDirect(int x1, int y1, int x2, int y2);
    void SetSeat(const Ref<Building>& seat);
    void ClearVisit();
    void ClearHome();
    void ReturnExit();
    void ReturnHome();
    void InitTsuukouninn(int hindex);

    // ---- Work on the programme ----

    // Raises a parameter with a pop-up and returns what the programme got.
    int ParamUp(int type, int value, bool fire);
    void Proofread();
    bool ExistProofEffect() const;
    // A fire is a burst of inspiration: sixty ticks of rises in one parameter.
    bool CheckFire() const;
    int GetFireFrame() const;
    int GetMakingIdleTime() const;
    int GetProofIdleTime() const;
    int GetMakingPrgTime() const;
    int GetProofPrgTime() const;
    int GetStaffTokuiParamType() const;
    void AddMoney(std::int64_t money);
    void AddMoney(std::int64_t money, int type);
    void AddPoints(int value);

    // ---- Balloons ----

    void SetFukidashi(int id, int time, int delay = 0);
    void SetFukidashi(int id, int time, bool draw);
    int GetTalentFukidashi() const;
    // Whoever keeps this person from starting an idle balloon.
    Ref<Human> GetFukidashiHuman(int type) const;

    // ---- In the office ----

    void ControlOffice();
    bool ScriptOffice(Command& script);  // true when the command has finished
    void UpdateOfficePre();
    void UpdateOfficePost();
    bool CheckRestEnable(int id, int scale = 100) const;
    int GetIdleSitFrame() const;
    Ref<Human> GetCommunicater(const Character& target) const;
    int GetCommunicaterNum() const;
    Ref<Human> GetChallenger() const;

    // ---- In the studio ----

    void ControlStudio();
    bool ScriptStudio(Command& script);  // true when the command has finished
    void UpdateStudioPre();
    void UpdateStudioPost();
    // The places that a talent may take, in five groups from the best down.
    VList<VList<Ref<Building>>> GetHomeBuildingList() const;
    // Has the audience react to this talent's rise.
    void SetKankyakuHannou(int param, int value);

    // ---- Acting: one script for each kind of show ----

    void MakeScriptTalk();
    void MakeScriptQuiz();
    void MakeScriptDorama();
    void MakeScriptOngaku0();
    void MakeScriptHoudou();
    void MakeScriptSyokuzi();
    void MakeScriptSoccer();
    void MakeScriptSumou();
    void MakeScriptTennis();
    void MakeScriptBoxing();
    void MakeScriptDance();
    void MakeScriptKyoushitsu();
    void MakeScriptKousya();
    void MakeScriptHero();
    void MakeScriptStaff();
    void MakeScriptStaff2();

    // ---- Sprites ----

    void UpdatePaintInfo();
    void UpdatePaintInfoOffice();
    void UpdatePaintInfoStudio();
    PaintInfo& AddPaintInfo();  // valid until the next one is added
    std::optional<Rect> GetBoundingRect() const;
    ResourceManager& GetResource() const;
    // A pop-up that DrawParamUp shows: not a gain of nothing yet, such as a fire's before its first rise.
    bool ShowsParamUp() const;
    void DrawParamUp(Graphics& g, int x, int y, int viewX, int viewW) const;
    // All that DrawParamUp with these arguments may cover over the pop-up's whole life; empty without a pop-up.
    Rect GetParamUpReach(int x, int y, int viewX, int viewW) const;

    // ---- Saving ----

    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& stream);
    void DeserializeFinal();

    int id_ = 0;  // unique on its map
    int characterIndex_ = 0;
    int type_ = TYPE_S_TALENT;
    int state_ = STATE_NORMAL;
    int flag_ = 0;
    MapLink map_;

    // Position, in map pixels
    float x_ = 0;
    float y_ = 0;
    int h_ = 0;  // lift above the ground
    float vx_ = 0;
    float vy_ = 0;
    float rapid_ = 0;  // the squared length of the last step
    int dir_ = DIR_UP;
    int delayDir_ = DIR_UP;
    int delayDirCount_ = 0;
    int drawX_ = 0;
    int drawY_ = 0;
    FixedArray<FixedArray<float, 2>, 4> positionList_{};  // a ring of the last positions
    int positionIndex_ = 0;
    int positionListNum_ = 0;

    // Places
    Ref<Building> seat_;   // the office chair
    Ref<Building> visit_;  // in use now
    int visitPosIndex_ = 0;
    Ref<Building> home_;  // where a studio figure belongs
    int homePosIndex_ = 0;

    // Commands
    CommandQueue script_;
    CommandQueue scriptBangumiMakeStudio_;  // work in the studio, which runs beside the acting
    int insertScriptIndex_ = -1;            // where new commands go; -1 appends
    Ptr<SCommandData> scmd_;
    Ptr<SCommandData> scmdRecord_;         // scmd_, parked while waiting off the set
    VList<ScriptRef> reserveEventScript_;  // to run on arrival

    // Work
    int idleParamTime_ = NEVER;  // ticks to the next work turn in the studio
    int idleParamTimeMax_ = NEVER;
    int prgWorks_ = 0;
    Ptr<SkillData> skill_;
    int skillFrame_ = 0;  // ticks that the skill has left
    int effTokuiFrame_ = 10000;
    int communicationFrame_ = 0;  // ticks seated since the last talk
    FixedArray<int, 5> lastRestFrames_{};
    FixedArray<int, PARAMUP_END> paramUp_{{-1}};  // the floating pop-up; a type of -1 means none

    // Balloons
    int fukidashiDelay_ = 0;
    int fukidashiInterval_ = 0;
    std::optional<String> fukidashiText_;

    // Looks
    int frame_ = 0;
    int feedInFrame_ = 0;
    int headDir_ = 0;  // -1 follows the body
    int jumpType_ = 0;
    int jump_ = 0;
    int overwriteSeb_ = -1;  // a body pose forced for this tick
    int overwriteBodyImgId_ = -1;
    bool draw_ = false;  // already drawn into the map's static picture
    VList<PaintInfo> paintInfo_;
    int headCenterX_ = 0;
    int headTopY_ = 0;
    bool lastSitWork_ = false;

private:
    void RestartPositionHistory();

    Point lastMovePoint_{0, 0};
    // Indexes into Map::buildings_ until DeserializeFinal.
    int deserializeSeat_ = -1;
    int deserializeVisit_ = -1;
    int deserializeHome_ = -1;
};

}  // namespace quendrast
