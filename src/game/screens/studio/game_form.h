#pragma once

#include <limits>

#include "core/geometry/location.h"
#include "core/geometry/size.h"
#include "game/data/fwd.h"
#include "game/ui/my_form_base.h"

namespace morvo {
class Offscreen;
}

namespace quendrast {

class Bangumi;
class Map;
class MapChip;
struct AwardCeremony;
struct Expo;
struct StudioButtons;

// The screen of a running game: the office or the studio, under the top bar and above the info bar. It drives the
// whole simulation, which therefore stands still while a window is open.
class GameForm : public MyFormBase {
public:
    static constexpr int STATE_MAIN = 0;      // the office
    static constexpr int STATE_AWARD = 1;     // the award ceremony
    static constexpr int STATE_REMOVAL = 2;   // the office moves
    static constexpr int STATE_STUDIO = 3;    // a shoot
    static constexpr int STATE_FENRO = 4;     // the TV expo
    static constexpr int STATE_DESTRUCT = 5;  // removing art
    static constexpr int STATE_SET_MODE = 6;  // arranging a set outside a shoot
    static constexpr int STATE_BUILD = 7;     // placing art
    static constexpr int STATE_REPLACE = 8;   // moving art
    static constexpr int STATE_END = 9;

    // Where a shoot stands: before or after the cameras start.
    static constexpr int MODE_NONE = 0;
    static constexpr int MODE_SATSUEI_START_PRE = 1;
    static constexpr int MODE_SATSUEI_START_AFT = 2;

    static constexpr int FADE_NONE = -1;
    static constexpr int FADE_IN = 0;
    static constexpr int FADE_OUT = 1;
    static constexpr int FADE_BACK_IN = 2;  // after the state has changed

    static constexpr int TOP_BAR_HEIGHT = 23;
    static constexpr int BOTTOM_INFO_BAR_HEIGHT = 44;
    // The area in which the map is seen. Its size follows that of the game view.
    static constexpr int VIEW_X = 0;
    static constexpr int VIEW_Y = TOP_BAR_HEIGHT;
    static constexpr int VIEW_W_FIRST = 240;  // until the first layout
    static constexpr int VIEW_H_FIRST = 217;
    static inline int VIEW_W = VIEW_W_FIRST;
    static inline int VIEW_H = VIEW_H_FIRST;

    static constexpr int SCALE_MIN_DEFFALT = 100;
    static constexpr int SCALE_MAX_DEFFALT = 200;
    static constexpr int CURSOR_HIDE_WAIT = 40;

    static constexpr int DLGID_RSET_CONFIRM = 101;  // "remove all art?"

    // The main buttons of the studio, and the type of studio command that each lists.
    static constexpr int SBTN_MAIN_BIJUTSU = 0;
    static constexpr int SBTN_MAIN_TALENT = 1;
    static constexpr int SBTN_MAIN_STAFF = 2;
    static constexpr int SBTN_MAIN_SPONSOR = 3;
    static constexpr FixedArray SBTN_MAIN_NAMES{u"美術", u"タレント", u"スタッフ", u"ｽﾎﾟﾝｻｰ"};
    static constexpr FixedArray SBTN_MAIN_TYPES{2, 0, 1, 3};

    // The categories of art.
    static constexpr int SBTN_BUILDCATEGOLY0 = 0;
    static constexpr int SBTN_BUILDCATEGOLY1 = 1;
    static constexpr int SBTN_BUILDCATEGOLY2 = 2;
    static constexpr int SBTN_BUILDCATEGOLY3 = 3;
    static constexpr int SBTN_BUILDCATEGOLY4 = 4;
    static constexpr int SBTN_BUILDCATEGOLY_END = 5;
    static constexpr FixedArray SBTN_BUILDCATEGOLY_NAMES{u"小道具", u"家具", u"自然", u"趣味", u"装飾"};

    // What the info bar can show.
    static constexpr int INFO_ZENTAI = 0;    // the station's year
    static constexpr int INFO_MAKING = 2;    // the programme in production
    static constexpr int INFO_ON_AIR = 100;  // plus the programme's place in the history
    static constexpr int INFO_STEP = 100;    // scrollPosition_ of one entry

    // The touch buttons under the cursor while art is placed, moved or removed.
    static constexpr int SELBUTTON_NONE = 0;
    static constexpr int SELBUTTON_OK = 1;
    static constexpr int SELBUTTON_BACK = 2;
    static constexpr int SELBUTTON_ROTATE = 3;

    // A row of awardTable_ is {award, winner}. A winner from AWARD_OWN on is the station's own programme at that
    // offset in the history; a smaller one is a rival.
    static constexpr int AWARDROW_AWARD = 0;
    static constexpr int AWARDROW_WINNER = 1;
    static constexpr int AWARD_OWN = 1000;

    static constexpr int ANIMATION_IDLE = std::numeric_limits<int>::max();

    GameForm();
    ~GameForm() override;

    // ---- The form ----

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool Finish() override;
    bool ProcessBackKey() override;
    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    bool OnTouchEvent(const TouchEvent& e) override;
    // The state and the progress markers, for error reports.
    String ToString() const override;

    // ---- States (game_form.cpp) ----

    void ChangeState(int state);
    void ChangeMode(int mode);
    // Fades out, changes the state and fades back in.
    void SetFade(int state);
    // Does nothing during a fade or the bonus pause.
    void SetStateSoftLabel(int state);
    void SetStateSoftLabel() { SetStateSoftLabel(state_); }
    // Shows the state's labels and, as the fourth, the switch of the game speed.
    void SetSpeedSoftLabel();
    // The music for what is on the screen; -1 for silence.
    int GetBGM() const;
    bool IsFading() const { return fadeType_ != FADE_NONE || bonusFade_; }
    // One of the four states in which the set is edited.
    bool IsEditing() const { return STATE_DESTRUCT <= state_ && state_ <= STATE_REPLACE; }
    // A piece is looking for its place; otherwise an editing state picks one.
    bool IsPlacing() const { return state_ == STATE_BUILD || (state_ == STATE_REPLACE && replaceFrom_); }
    bool IsPicking() const { return state_ == STATE_DESTRUCT || (state_ == STATE_REPLACE && !replaceFrom_); }
    // The office, the studio or the expo hall, as the state asks.
    const Ref<Map>& GetShownMap() const;

    // ---- The tick (tick/). `frameCount` is the tick's place within its frame; keys are read only in the first ----

    bool _update(int frameCount);
    void ProgressTime(int add, int frameCount);
    // True while the clock, the delayed scripts and the production have to wait.
    bool IsSuspendMake() const;
    bool UpdateMain(int frameCount);
    bool KeyMain();

    // ---- The shoot (shoot/) ----

    // Builds the scene of a shoot, or with `buildmode` that of a set to be arranged.
    void ToStudio(int genruId, int themeId, int setId, bool buildmode);
    bool UpdateStudio(int frameCount);
    bool KeyStudio();
    void DrawStudio(Graphics& g);
    void ExecSCMD(SCommandData& scmd, bool skipNextSet, const Array<int>& argi = {});
    void ClearButtonState();
    // Rebuilds the lists of commands under the main buttons.
    void UpdateSubBtnList();
    // The player is choosing from a list, and so the studio stands still.
    bool IsOpenCommand() const;
    // Columns and visible rows of the art panel, and of the other lists.
    Size GetBijutsuBtnSize() const;
    Size GetSubBtnSize() const;

    // ---- The set editor (editor/) ----

    void ToSetMode(int setId);
    // Removes the piece on a cell. False if it is none that the player placed.
    bool Destruct(const Ref<MapChip>& chip);
    void DestructAll();
    // Lets go of everything that points into the studio map, and drops the map.
    void DropStudioMap();
    Location GetCurCellLocation(const Map& map) const;
    static Location GetCurCellLocation(const Map& map, int x, int y);
    // Snap the cursor to a touched cell.
    void AdjustBuildCursor(Map& map, const Location& loc);
    void AdjustDestructCursor(Map& map, const Location& loc);

    // ---- The award ceremony (award/) and the TV expo (expo/) ----

    Vector<Ref<Bangumi>> GetNominateList() const;
    int GetNominateNum() const;
    Array<Array<int>> MakeAwardTable();
    void StartAward();
    bool UpdateAward(int frameCount);
    void DrawAward(Graphics& g);
    void ToFenro(const Ref<Bangumi>& bangumi);
    bool UpdateFenro(int frameCount);
    bool KeyFenro();
    void DrawFenro(Graphics& g);

    // ---- The bars (bars/) ----

    void DrawTopBar(Graphics& g);
    void StartPointEffect() { pointEffectWait_ = 1; }
    // The INFO_* codes that the info bar holds now, and the one in focus.
    Array<int> GetInfoContents() const;
    int GetFocusContents() const;
    // Focusing something that the bar does not hold changes nothing.
    void FocusInfo(int contentsId);
    void DrawInfo(Graphics& g);
    bool ExistRegular() const;
    void DrawRegular(Graphics& g);
    // Maps x from one range onto another; with `limit`, not beyond its ends.
    static float RateConvert(float x, float fromMin, float fromMax, float toMin, float toMax, bool limit);

    // ---- The map's picture, the camera and touches on the map (view/) ----

    // Has the parts of the map's picture that do not move drawn again.
    void ResetOffscreen() { resetOffscreen_ = true; }
    bool RenderGameScreen(Graphics& g, Offscreen& offscreen);
    bool StaticRender(Graphics& g, Offscreen& offscreen);
    // The size of the part of the world that is in view, and where the world's origin is on the screen.
    int GetGameWidth() const;
    int GetGameHeight() const;
    int GetViewOffsetX() const { return VIEW_X - camX_; }
    int GetViewOffsetY() const { return VIEW_Y - camY_; }
    void UpdateCameraPostion();
    void SetScale(int scale);
    int GetScaleMin() const { return scaleMin_; }
    int GetScaleMax() const { return scaleMax_; }
    FixedArray<int, 2> GetScaleRange() const { return {scaleMin_, scaleMax_}; }
    void OnTouchCamera(const TouchEvent& e);

    int state_ = STATE_MAIN;     // written only by ChangeState
    int preState_ = STATE_MAIN;  // the state before this one
    int oldState_ = STATE_MAIN;  // the state to return to from placing, moving or removing art
    int frame_ = 0;              // ticks in this state
    int loopCounter_ = 0;        // frames since Init
    int mode_ = MODE_NONE;
    int modeFrame_ = 0;
    Ref<SubForm> menu_;  // the main menu, which is pushed again each time

    // How far the update had got, should it throw.
    int errFunc_ = 0;
    int errLine_ = 0;

    // Requests that wait for their moment.
    bool autoSave_ = false;
    bool awardStart_ = false;
    bool awardResult_ = false;
    bool fenroStart_ = false;
    int removalLevel_ = 0;      // the office level to move to
    int rackMoneyCount_ = 0;    // ticks in a row with the money low
    Ref<SubForm> reserveForm_;  // a window that the studio's next tick opens

    // The ceremony and the expo are made when they start. The table outlives the ceremony until its wins are booked.
    Ref<AwardCeremony> award_;
    Array<Array<int>> awardTable_;
    Ref<Expo> expo_;

    int fadeType_ = FADE_NONE;
    int fadeFrame_ = 0;
    int fadeState_ = -1;
    bool bonusFade_ = false;  // a pause that a script has started
    int bonusFadeFrame_ = 0;
    int pointEffectWait_ = 0;
    int pointEffectFrame_ = 0;
    int zikantaiFrame_ = ANIMATION_IDLE;  // the time slot's icon slides in

    // The world position at the view's top-left corner, and the zoom in per cent.
    int camX_ = 0;
    int camY_ = 0;
    int scale_ = 100;
    int scaleMin_ = SCALE_MIN_DEFFALT;
    int scaleMax_ = SCALE_MAX_DEFFALT;
    Ref<Offscreen> offGameScreen_;
    bool resetOffscreen_ = false;
    bool drawForce_ = false;  // render the map once more even under a window
    // Save was pressed here just as the key's label changed under it, as when a window opened over the studio.
    bool keptSave_ = false;

    bool bottomBarScrollMode_ = false;  // the info bar is being dragged
    int scrollPosition_ = 0;            // of the info bar, in hundredths of an entry

    Ref<StudioButtons> buttons_;
    // The chosen main button, and the chosen and the first visible button of its list.
    int select_ = 0;
    int select2_ = 0;
    int scrollValue2_ = 0;
    int value1_ = 0;  // written by the info bar's scroll bar

    // Placing art.
    int buildModel_ = 0;
    int buildFrame_ = 0;
    Ref<MapChip> replaceFrom_;   // the anchor of the piece being moved; null while one is picked
    int selButton_ = 0;          // the touch button that was pressed
    bool buildSetMode_ = false;  // a set is being arranged outside a shoot
    int seisakuhi_ = 0;          // the production money that art may not eat into
    Ref<MapChip> touchChip_;     // the cell that the cursor last snapped to

    // The finger that is on the map.
    bool touchBuildDrag_ = false;  // it may still move the cursor
    bool buildLock_ = false;       // it has not left the spot where it went down
    int buildDownX_ = 0;
    int buildDownY_ = 0;
    int touchOffX_ = 0;  // from the finger to the cursor, when that follows at a distance
    int touchOffY_ = 0;
};

}  // namespace quendrast
