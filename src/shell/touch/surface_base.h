#pragma once

#include <array>
#include <functional>
#include <mutex>

#include "core/base.h"
#include "core/geometry/dir.h"
#include "core/geometry/padding.h"
#include "core/geometry/point.h"
#include "core/geometry/rect.h"
#include "core/vector.h"
#include "graphics/screen_region.h"
#include "shell/input/key_event.h"
#include "shell/touch/motion_event.h"
#include "shell/touch/touch_event.h"

namespace morvo {

class Graphics;
class StackedScreen;

// A region of the screen with logical coordinates of its own. Touch areas are registered while it draws, and the
// next update's event pass tests the pointer against them and hands out the resulting events.
class SurfaceBase : public ScreenRegion {
public:
    // True lets the event go on to the surface; false takes it.
    using OnTouchEventDelegate = std::function<bool(const TouchEvent&)>;

    // A touch on one area.
    struct TouchPoint {
        TouchPoint(const Ref<TouchComponent>& area, Point at);

        std::int64_t key;
        int id;
        int value;
        float x;
        float y;
        float dragBaseX;
        float dragBaseY;
        Ref<TouchComponent> component;
    };
    using TouchList = Vector<TouchPoint>;

    // A received event, with the first pointer's position moved by the touch offset.
    class MotionEventRecord : public MotionEvent {
    public:
        MotionEventRecord() : MotionEvent(EMPTY, {}) {}
        MotionEventRecord(const SurfaceBase& surface, const MotionEvent& evt);
        bool IsEmpty() const { return action == EMPTY; }
        void Clear() { action = EMPTY; }

        int offsetY = 0;
        float x = 0;
        float y = 0;

    private:
        static constexpr int EMPTY = -1;
    };

    static constexpr int ANY_TYPE = -1;

    static constexpr int WHEEL_UNDECIDED = 0;  // mode and orientation: the canvas chooses
    static constexpr int WHEEL_MODE_KEYS = 1;
    static constexpr int WHEEL_MODE_PINCH = 2;
    static constexpr int WHEEL_VERTICAL = 1;
    static constexpr int WHEEL_HORIZONTAL = 2;

    SurfaceBase() = default;
    virtual ~SurfaceBase() = default;
    SurfaceBase(const SurfaceBase&) = delete;
    SurfaceBase& operator=(const SurfaceBase&) = delete;

    // ---- What a surface supplies

    virtual void Draw(Graphics& g) = 0;
    virtual void OnTouchEvent(const TouchEvent& evt) = 0;
    // Whether the game's screens are drawn on this surface.
    virtual bool IsGameSurface() = 0;
    virtual void RotateClear() = 0;
    virtual void OnKeyDown(int /*key*/) {}
    void OnKeyUp(int /*key*/) {}
    // A press of soft key `key` (a key bit) was meant for a label that has gone, and does nothing.
    virtual void OnSoftPressCutShort(int /*key*/) {}
    virtual void OnKeyDown(int /*keyCode*/, const KeyEvent& /*evt*/) {}
    virtual void OnKeyUp(int /*keyCode*/, const KeyEvent& /*evt*/) {}
    virtual int GetMouseWheelMode() { return WHEEL_UNDECIDED; }
    virtual int GetMouseWheelOrientation() { return WHEEL_UNDECIDED; }
    virtual bool CanRegistComponent() { return true; }
    virtual bool CanRegistComponent(StackedScreen& /*form*/) { return false; }
    virtual bool CanRegistTouch(StackedScreen& /*form*/) { return true; }
    // Whether a form below the top one may still register areas.
    virtual bool CanForceRegistTouch(StackedScreen& /*form*/) { return false; }

    // The name of the surface's own class, such as "GameView".
    String GetTypeName() const;

    // ---- Touch areas

    virtual void BeginTouchRegist(Graphics& g);
    virtual void EndTouchRegist(Graphics& g);
    virtual void SetTouchRegistEnable(bool enable);
    // Whether areas may be registered now: while registration is open, and while drawing off screen.
    bool GetRegistTouch() const;
    void SetRegistTouch(bool enable) { registTouch_ = enable; }

    // Null while registration is closed.
    Ref<TouchComponent> AddTouchComponent(int id, int x, int y, int width, int height, int value = 0,
                                          Ref<TouchOption> option = nullptr);
    Ref<TouchComponent> AddTouchComponent(const Ref<TouchComponent>& area);
    void ClearTouchComponent();
    void SetScrollComponent(int bgId, Array<int> barIds);

    int GetComponentLength() const;
    Ref<TouchComponent> GetComponent(int index) const;
    Ref<TouchComponent> GetComponent(int id, int value) const;
    Ref<TouchComponent> GetComponentId(int id) const;
    Ref<TouchComponent> GetScrollBarComponent() const;
    Ref<TouchComponent> GetScrollBgComponent() const;
    bool ExistTouchComponent(const TouchComponent& area) const;
    // Whether a point of the screen lies in the area.
    bool CheckTouchComponent(const TouchComponent& area, float x, float y) const;
    static bool CheckHitPointRect(int x, int y, int rx, int ry, int rw, int rh);

    // ---- What is being touched. The forms that take an id alone look at the areas of the UI component being drawn.

    bool IsTouch() const { return touch_; }
    bool IsMultiTouchEnable() const { return multiTouchEnable_; }
    bool CheckTouch(int id) const;
    bool CheckTouch(int id, int value) const;
    // Whether the touch that is held went down on the area.
    bool CheckFirstTouch(int id) const;
    bool CheckFirstTouch(int id, int value) const;
    static int SearchTouchKey(const TouchList& list, std::int64_t key);
    static int SearchTouchId(const TouchList& list, int id);
    static bool CheckTouchKey(const TouchList& list, std::int64_t key) { return SearchTouchKey(list, key) != -1; }
    static bool CheckTouchId(const TouchList& list, int id) { return SearchTouchId(list, id) != -1; }

    // The events of the running pass that have not been handed out yet.
    Vector<TouchEvent> GetTouchEventsId(int id, int type = ANY_TYPE) const;
    Vector<TouchEvent> GetTouchEventsKey(std::int64_t key, int type = ANY_TYPE) const;
    Vector<TouchEvent> GetTouchEventsFlag(int flag, int type = ANY_TYPE) const;
    std::optional<TouchEvent> GetTouchEventId(int id, int type = ANY_TYPE) const;
    std::optional<TouchEvent> GetTouchEventKey(std::int64_t key, int type = ANY_TYPE) const;
    std::optional<TouchEvent> GetTouchEventFlag(int flag, int type = ANY_TYPE) const;
    static TouchEvent CreateTouchEvent(int type, const Ref<TouchComponent>& area = nullptr) { return {type, area}; }

    // ---- The event pass, run by the surface manager

    virtual void DoBegin();
    void ProcessTouchDown();
    // Tests the pointer against one area; true when the touch stops there.
    virtual bool DoEvent(const Ref<TouchComponent>& area);
    virtual void DoEnd();
    // Where the pointer of this pass lies on an area. An area whose picture is not known has no margin either; a
    // see-through pixel of its picture counts as margin.
    enum class PointerPlace { Outside, Margin, Picture };
    PointerPlace GetPointerPlace(const TouchComponent& area) const { return GetPointerPlace(area, last_); }
    PointerPlace GetPointerPlace(const TouchComponent& area, const MotionEventRecord& record) const;
    // How the pointer of a record meets an area: it misses it, takes it, or is a mouse's press that falls on the
    // margin that the area keeps for a finger, which stops the touch there and does nothing.
    enum class Reach { Misses, Takes, Stops };
    Reach GetReach(const TouchComponent& area, const MotionEventRecord& record) const;

    // Has the next pass act as if a touch went down on the first area with this id.
    void TouchDown(int componentId);
    // Lets go of whatever is held. A pad keeps its touches, so that a key stays down while screens change.
    void ClearTouchEvent();
    bool KeepsTouchesAcrossScreens() const;
    // Has the next pass tell `area` that a press on it was cut short, as a change of screen cuts one short.
    void CutShort(const Ref<TouchComponent>& area) { cutShort_.Add(area); }

    // While `form` is on top, `method` sees the events before the surface does.
    void RegistTouchEventHook(const Ref<StackedScreen>& form, OnTouchEventDelegate method);
    void UnregistTouchEventHook(const StackedScreen& form);

    // ---- Input from the canvas

    virtual void OnReceiveTouchEvent(const MotionEvent& evt);
    void OnReceiveTrackballEvent(const MotionEvent& /*evt*/) {}
    const MotionEventRecord& GetLast() const { return last_; }

    // ---- Place on the screen

    int GetX() const { return x_; }
    int GetY() const { return y_; }
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    Rect GetScreenRect() const override { return Rect(x_, y_, width_, height_); }
    float GetScaleRatio() const override { return scaleRatio_; }
    void SetX(int x) { x_ = x; }
    void SetY(int y) { y_ = y; }
    void SetWidth(int width) { width_ = width; }
    void SetHeight(int height) { height_ = height; }
    void SetScaleRatio(float scale) { scaleRatio_ = scale; }
    void SetLocation(int x, int y);
    void SetSize(int width, int height);

    // The logical size, which follows the scale of the context while drawing.
    virtual int GetGameWidth();
    virtual int GetGameHeight();
    int GetTouchOffset() const;
    Point ScreenTouchToLocal(float x, float y) const;
    Point LocalTouchToScreen(float x, float y) const;

    bool IsBezelless() const;
    Alignment GetSensorHousing() const;
    Padding GetBezellessSafeArea() const;

    // The mouse on the surface, or the empty point.
    Point GetMouseCursor() const;
    // The mouse in a world that is seen at `zoom` percent from (camX, camY); the given cursor without a mouse.
    Point GetMouseCursor(int viewX, int viewY, int cursorX, int cursorY, int camX, int camY, int zoom) const;

    // ---- Drawing

    void OnDraw(Graphics& g);
    // Scales drawing down until the view fits the surface; the application's viewport unless a size is given.
    void BeginWindow(Graphics& g);
    void BeginWindow(Graphics& g, int viewWidth, int viewHeight);
    void EndWindow();
    bool IsWindowMode() const;

    int x_ = 0;  // screen pixels
    int y_ = 0;
    int width_ = 0;
    int height_ = 0;
    float scaleRatio_ = 100;  // percent
    bool touch_ = false;
    int lastTouchX = 0;  // logical
    int lastTouchY = 0;
    bool registTouch_ = false;
    Vector<Ref<TouchComponent>> components_;
    TouchList startTouchList_;  // the areas that the current touch went down on
    TouchList lastTouchList_;   // the areas that the pointer was on in the last pass with input
    Ptr<Graphics> graphics_;    // set while drawing

private:
    struct TouchEventHook {
        std::weak_ptr<StackedScreen> form_;
        OnTouchEventDelegate method_;
    };
    struct WindowScale {
        Ptr<Graphics> graphics;
        float previous;
    };
    struct Hit;

    static constexpr int NO_ID = -1;

    double GetScaleFactor() const { return double{scaleRatio_} / 100; }
    const MotionEventRecord& GetLatestRecord() const { return last_.IsEmpty() ? last2_ : last_; }
    bool IsAboutToGoDown(int id, std::optional<int> value = std::nullopt) const;
    Point ToLocal(float x, float y) const;
    bool IsUnder(const TouchComponent& area, const MotionEventRecord& record, Point at) const;
    bool CameUnderThePress(const TouchComponent& area) const;
    int ToLogical(int pixels) const;
    Ref<TouchComponent> MakeArea(int id, const Rect& rect, int value, Ref<TouchOption> option);
    Vector<TouchEvent> FindEvents(int type, const std::function<bool(const TouchComponent&)>& matches) const;

    void Receive(const MotionEventRecord& record);
    void TrackPinch(const MotionEventRecord& record);

    void CancelVanished(TouchList& list);
    void Emit(const Ref<TouchComponent>& area, std::initializer_list<int> types);
    void EmitDrag(const Ref<TouchComponent>& area, int type, Point delta);
    void MarkDown(const Ref<TouchComponent>& area);
    void HitDown(const Hit& hit);
    void HitMove(const Hit& hit);
    void HitUp(const Hit& hit);
    void Drag(const Hit& hit);
    void InsertPinch(const Ref<TouchComponent>& area, int from);

    void LeaveHeldAreas();
    void SettleInput();
    void InsertHoldEvents(int from);
    void StampPositions();
    OnTouchEventDelegate FindHook();
    void Dispatch();
    void OnScrollBg(const TouchEvent& evt);
    void FinishPass();
    void ExpireTouchDownId();

    std::mutex receiveLock_;
    bool lock_ = false;  // a pass is running
    MotionEventRecord start_;
    MotionEventRecord last_;
    MotionEventRecord last2_;          // the last record of the previous pass with input
    Vector<MotionEventRecord> delay_;  // what arrived during the pass
    // The keys of the areas that were there when the current touch went down; nothing between touches.
    std::optional<Array<std::int64_t>> areasAtPress_;
    Vector<Ref<TouchComponent>> cutShort_;  // told of a cancelled press at the next pass

    bool multiTouchEnable_ = true;
    std::optional<TouchEvent::PinchPoints> pinchPointer_;  // set while both fingers are down
    TouchEvent::PinchPoints pinchStartPoint_{};
    int pinchDistance_ = 0;
    bool pinchStart_ = false;

    Vector<TouchEvent> taskBuffer_;   // what the hit test produced
    Vector<TouchEvent> touchEvents_;  // what will be dispatched
    Vector<TouchEventHook> touchEventHooks_;
    Ref<TouchComponent> touchDownComponent_;
    int touchDownComponentId_ = NO_ID;
    bool delayEraseTouchDownComponentId_ = false;
    int invalidTouchFrames_ = 0;
    bool clearTouchEvent_ = false;

    Array<int> scrollBarComponents_;
    int scrollBgComponent_ = NO_ID;
    int touchOffset_ = -18;  // pixels at 320 dpi
    Vector<WindowScale> windowScales_;
};

}  // namespace morvo
