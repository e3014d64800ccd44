#pragma once

#include "game/data/fwd.h"
#include "game/ui/my_form_base.h"

namespace morvo {
class Offscreen;
}

namespace quendrast {

class Bangumi;
class MapChip;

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
    static inline int VIEW_W = 240;
    static inline int VIEW_H = 217;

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

    // ---- States ----

    void ChangeState(int state);
    void ChangeMode(int mode);
    // Fades out, changes the state and fades back in.
    void SetFade(int state);
    // Does nothing during a fade or the bonus pause.
    void SetStateSoftLabel(int state);
    void SetStateSoftLabel() { SetStateSoftLabel(state_); }
    // The music for what is on the screen; -1 for silence.
    int GetBGM() const;
    // True while the clock, the delayed scripts and the production have to wait.
    bool IsSuspendMake() const;

    // ---- The studio and the expo ----

    // Builds the scene of a shoot, or with `buildmode` that of a set to be arranged.
    void ToStudio(int genruId, int themeId, int setId, bool buildmode);
    void ToSetMode(int setId);
    void ToFenro(const Ref<Bangumi>& bangumi);
    void ExecSCMD(SCommandData& scmd, bool skipNextSet, const Array<int>& argi = {});

    // ---- The bars and the map's picture ----

    // What the info bar shows. Focusing something that it does not hold changes nothing.
    int GetFocusContents() const;
    void FocusInfo(int contentsId);
    void StartPointEffect() { pointEffectWait_ = 1; }
    // Has the map's picture redrawn from scratch, and the camera centred again.
    void ResetOffscreen();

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
    int removalLevel_ = 0;  // the office level to move to

    int fadeType_ = FADE_NONE;
    int fadeFrame_ = 0;
    int fadeState_ = -1;
    bool bonusFade_ = false;  // a pause that a script has started
    int bonusFadeFrame_ = 0;
    int pointEffectWait_ = 0;
    int pointEffectFrame_ = 0;

    // The world position at the view's top-left corner, and the zoom in per cent.
    int camX_ = 0;
    int camY_ = 0;
    int scale_ = 100;
    int scaleMin_ = SCALE_MIN_DEFFALT;
    int scaleMax_ = SCALE_MAX_DEFFALT;
    Ref<Offscreen> offGameScreen_;
    bool resetOffscreen_ = false;
    bool drawForce_ = false;  // render the map once more even under a window

    bool bottomBarScrollMode_ = false;  // the info bar is being dragged
    int scrollPosition_ = 0;            // of the info bar, in hundredths of an entry

    // The chosen main button, and the chosen and the first visible button of its list.
    int select_ = 0;
    int select2_ = 0;
    int scrollValue2_ = 0;

    // Placing art.
    int buildModel_ = 0;
    int buildFrame_ = 0;
    Ref<MapChip> replaceFrom_;   // the anchor of the piece being moved; null while one is picked
    int selButton_ = 0;          // the touch button that was pressed
    bool buildSetMode_ = false;  // a set is being arranged outside a shoot
    int seisakuhi_ = 0;          // the production money that art may not eat into
};

}  // namespace quendrast
