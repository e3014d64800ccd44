#pragma once

#include "game/base.h"
#include "game/screens/surfaces/texture_sheet.h"
#include "game/screens/surfaces/touch_ids.h"
#include "shell/touch/surface_base.h"
#include "shell/touch/touch_option.h"
#include "shell/touch/touch_value.h"
#include "text/font.h"

namespace morvo {
class Image;
class JarInflater;
class Seb;
}  // namespace morvo

namespace quendrast {

class Human;
class TouchEffect;

// The surface on which the form stack is drawn. Screens register their touch areas with it while they draw; the areas
// last for one frame, and touching one clicks a key or writes a touch value into the top form.
class GameView : public SurfaceBase, public TouchIds {
public:
    // By touch id: the margins around the drawn rectangle, whether overlapping areas of the id share out the overlap,
    // and whether the area is cut to the game area.
    static constexpr int TPARAM_LEFT = 0;
    static constexpr int TPARAM_RIGHT = 1;
    static constexpr int TPARAM_TOP = 2;
    static constexpr int TPARAM_BOTTOM = 3;
    static constexpr int TPARAM_COLLISION = 4;
    static constexpr int TPARAM_SCREEN = 5;
    static constexpr FixedArray<FixedArray<int, 6>, ID_END> TOUCHPARAMS = {{
        {10, 10, 10, 10, 1, 1},     // ID_TITLEMENU
        {120, 120, 120, 20, 1, 1},  // ID_DLGPAGE
        {31, 31, 18, 18, 1, 1},     // ID_DLGCMD
        {16, 16, 8, 8, 1, 1},       // ID_DLGSEL
        {0, 0, 0, 0, 0, 1},         // ID_KEYCLICK
        {0, 0, 0, 0, 1, 1},         // ID_KEYPRESS
        {0, 0, 0, 0, 1, 1},         // ID_KEYDOWN
        {0, 0, 0, 0, 1, 1},         // ID_KEYUP
        {40, 0, 10, 10, 1, 1},      // ID_MAINMENU
        {0, 40, 10, 10, 1, 1},      // ID_SUBMENU
        {240, 240, 10, 10, 1, 1},   // ID_LIST
        {80, 0, 3, 3, 1, 1},        // ID_SLIST
        {20, 40, 0, 0, 0, 1},       // ID_VSCROLLBAR
        {0, 0, 0, 0, 0, 0},         // ID_VSCROLLBTN
        {0, 40, 10, 10, 0, 1},      // ID_VSCROLLBAR2
        {0, 0, 0, 0, 0, 1},         // ID_UNMARKER
        {0, 0, 0, 0, 0, 1},         // ID_CAMERA
        {0, 0, 0, 0, 1, 1},         // ID_ARROW
        {0, 0, 0, 0, 0, 0},         // ID_TRACKBAR
        {0, 0, 0, 0, 1, 1},         // ID_PLUS
        {0, 0, 0, 0, 1, 1},         // ID_MINUS
        {0, 0, 0, 0, 1, 1},         // ID_OVER
        {0, 0, 0, 0, 1, 1},         // ID_ARROWPRESS
        {0, 0, 0, 0, 1, 1},         // ID_ARROWPRESS_L
        {0, 0, 0, 0, 1, 1},         // ID_ARROWPRESS_R
        {0, 0, 0, 0, 1, 1},         // ID_NOTES
        {0, 0, 0, 0, 0, 1},         // ID_BOTTOMBAR
        {0, 0, 0, 0, 1, 1},         // ID_KEYENTER
        {0, 0, 0, 0, 1, 1},         // ID_SCROLLBG
        {0, 0, 0, 0, 1, 1},         // ID_BOX
    }};

    // The view's own pictures. Those ending in _L show a button while it is pressed.
    static constexpr int TEX_LEFT_ARW = 0;
    static constexpr int TEX_RIGHT_ARW = 1;
    static constexpr int TEX_LEFT_ARW_L = 2;
    static constexpr int TEX_RIGHT_ARW_L = 3;
    static constexpr int TEX_MINUS = 4;
    static constexpr int TEX_PLUS = 5;
    static constexpr int TEX_MINUS_L = 6;
    static constexpr int TEX_PLUS_L = 7;
    static constexpr int TEX_MARKER_LEFT = 8;
    static constexpr int TEX_MARKER_CENTER = 9;
    static constexpr int TEX_MARKER_RIGHT = 10;
    static constexpr int TEX_TRACK_BAR = 11;
    static constexpr int TEX_NOTES = 12;

    static GameView& GetInstance();
    static void Dispose();
    ~GameView() override;
    static void Load(JarInflater& jar);

    // ---- Touch areas. Each call returns its area, or null when none was registered ----

    // The whole game area.
    static Ref<TouchComponent> AddTouch(int id, int value = 0, const Ref<TouchOption>& opt = nullptr);
    static Ref<TouchComponent> AddTouch(int id, const Ref<TouchOption>& opt);
    // A rectangle in drawing coordinates. Scroll bars, sliders and the plus and minus buttons are drawn as well.
    static Ref<TouchComponent> AddTouch(Graphics& g, int id, int x, int y, int w, int h, int value = 0,
                                        const Ref<TouchOption>& opt = nullptr);
    // A rectangle of the game area, whatever the drawing origin is. Nothing is drawn.
    static Ref<TouchComponent> AddTouch(std::nullptr_t, int id, int x, int y, int w, int h, int value = 0,
                                        const Ref<TouchOption>& opt = nullptr);
    // A part of an image, which is drawn as well.
    static Ref<TouchComponent> AddTouch(Graphics& g, int id, const Ref<Image>& img, int x, int y, int u, int v, int w,
                                        int h, int value = 0, const Ref<TouchOption>& opt = nullptr);
    // The bounds of a sprite frame. For the arrow ids the view draws its own arrow there.
    static Ref<TouchComponent> AddTouch(Graphics& g, int id, int x, int y, const Ref<Seb>& seb, int frame,
                                        int value = 0, const Ref<TouchOption>& opt = nullptr);
    // True for rectangles that overlap or touch.
    static bool CheckHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);

    // ---- Touch values, of the top form unless another is given. A write includes the extra values of area `c` ----

    static int Get(int type);
    static int Get(TouchValueAccessor& va, int type);
    static void Set(int type, int value, const Ref<TouchComponent>& c);
    static void Set(TouchValueAccessor& va, int type, int value, const Ref<TouchComponent>& c);
    // These two take a whole touch value.
    static void Set(int value, const Ref<TouchComponent>& c);
    static void Set(TouchValueAccessor& va, int value, const Ref<TouchComponent>& c);
    // A touch value from a kind, shifted or not, and a number.
    static int Join(int type, int v);
    static Ref<TouchValueAccessor> GetTouchValueAccessor();
    // The key that the area's option names, if it names one.
    static int GetKey(const TouchComponent& c, int defaultKey);

    // ---- The marker: a first tap marks a row, and a second confirms it ----

    static bool CheckMarker(int id, int value);
    static bool CheckMarker(std::int64_t key);
    static void ClearMarker();

    // ---- Feedback effects ----

    // Starts a TouchEffect::ID_* effect, with a TEX_* picture unless `imgId` is -1.
    Ref<TouchEffect> AddEffect(int id, int x, int y, int imgId, const Ref<TouchComponent>& c);
    // Lets a person of the studio glow and swell.
    void AddHumanEffect(const Ref<Human>& human);

    // ---- The surface ----

    void Draw(Graphics& g) override;
    void EndTouchRegist(Graphics& g) override;
    void OnTouchEvent(const TouchEvent& e) override;
    using SurfaceBase::OnKeyDown;
    void OnKeyDown(int key) override;
    void RotateClear() override;
    bool IsGameSurface() override { return true; }
    int GetMouseWheelMode() override { return WHEEL_MODE_KEYS; }
    // How far the pad's side soft keys reach into the view.
    int GetSideSoftWidth() const;
    const TextureSheet& GetTextures() const { return images_; }

    // ---- The view's own pictures, which show at three quarters of their authored size ----

    void DrawImage(Graphics& g, float x, float y, int imgId) const;
    void DrawScaledImage(Graphics& g, float x, float y, float w, float h, int imgId) const;
    // Draws the marker frames asked for so far now rather than after the last form, so that a pointer drawn next
    // stands over the frame of the area that it points at.
    void DrawMarkersNow(Graphics& g) { DrawDelayed(g); }
    bool HasMarkersToDraw() const { return !delayPaintBuffer_.IsEmpty(); }
    RectF GetImageRect(int imgId) const;

    struct Knob {
        int top;
        int length;
    };
    // `value` is the first row on show, `maximum` the last row there is and `largeChange` how many rows show. Type 1 is
    // the narrower style of ID_VSCROLLBAR2.
    static Knob DrawVerticalScroll(Graphics& g, int x, int y, int w, int h, int value, int maximum, int largeChange,
                                   bool touch, int type);

private:
    static constexpr std::int64_t NO_MARK = -1;

    // A marker frame, which is drawn after all the forms.
    struct DelayedPaint {
        Rect box;
        float scale;
    };

    GameView();

    // Registration (game_view/areas.cpp, widgets.cpp, lists.cpp)
    // Every AddTouch ends here. Without `g` the rectangle is absolute and nothing is drawn.
    Ref<TouchComponent> _addTouch(Ptr<Graphics> g, int id, int x, int y, int w, int h, int value, Ref<TouchOption> opt);
    // Returns the part of the widget that takes touches.
    Rect DrawWidget(Graphics& g, int id, const Rect& box, int value, const Ref<TouchOption>& opt);
    Rect DrawTrackBar(Graphics& g, const Rect& box, int value, const TouchOption& opt);
    Rect DrawScrollBar(Graphics& g, int id, const Rect& box, int value, TouchOption& opt);
    Ref<TouchComponent> AddArrow(Graphics& g, int id, Point at, const Rect& bounds, int frame, int value,
                                 const Ref<TouchOption>& opt);
    void Decorate(Graphics& g, int id, const Rect& box, int value, const TouchOption& opt, Point origin);
    Rect GetReach(int id, const Rect& box, int value, Ref<TouchOption>& opt, bool forFinger);
    Rect ToAreaUnits(Ptr<Graphics> g, int id, Rect rect, const Ref<TouchOption>& opt) const;
    void SplitOverlaps(TouchComponent& area);
    void ExtendScrollingList();

    // Drawing (game_view/drawing.cpp)
    void AddDelayPaintBuffer(const Graphics& g, const Rect& box);
    void DrawDelayed(Graphics& g);
    void DrawMarker(Graphics& g, Rect box);

    // What a touch does by default (game_view/touch.cpp)
    void OnTouchTitleMenu(int type, int value, const TouchEvent& e);
    void OnTouchDlgPage(int type, int value, const TouchEvent& e);
    void OnTouchDlgCmd(int type, int value, const TouchEvent& e);
    void OnTouchList(int type, int value, const TouchEvent& e);
    void OnTouchKeyClick(int type, int value, const TouchEvent& e);
    void OnTouchKeyPress(int type, int value, const TouchEvent& e);
    void OnTouchKeyDown(int type, int value, const TouchEvent& e);
    void OnTouchKeyUp(int type, int value, const TouchEvent& e);
    void OnTouchMainMenu(int type, int value, const TouchEvent& e);
    void OnTouchVScrollBar(int type, int value, const TouchEvent& e);
    void OnTouchVScrollButton(int type, int value, const TouchEvent& e);
    void OnTouchUnMarker(int type, int value, const TouchEvent& e);
    void OnTouchTrackBar(int type, int value, const TouchEvent& e);
    void OnTouchOver(int type, int value, const TouchEvent& e);
    void OnTouchArrowPress(int type, int value, const TouchEvent& e);
    void onTouchBottomBar(int type, int value, const TouchEvent& e);
    void onTouchKeyEnter(int type, int value, const TouchEvent& e);
    void OnTouchBox(int type, int value, const TouchEvent& e);
    // True when the tap only marks the area.
    bool MarkFirst(const TouchComponent& area);
    void AddArrowEffect(const Ref<TouchComponent>& area, bool leftPicture, bool driftLeft);

    std::int64_t markComponentKey_ = NO_MARK;
    int markComponentFrame_ = 0;
    bool addScrollMargin_ = false;  // asked for by the last scroll bar drawn
    int loopFrame_ = 0;
    Vector<DelayedPaint> delayPaintBuffer_;
    TextureSheet images_;
    Font font_;
};

}  // namespace quendrast
