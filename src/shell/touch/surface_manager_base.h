#pragma once

#include "core/base.h"
#include "core/geometry/rect.h"
#include "core/vector.h"
#include "shell/touch/surface_base.h"

namespace morvo {

class Graphics;
class MeasuringTool;
class NotchSimulator;

// Drives the touch surfaces as one: lays them out, draws them in order, and tests a touch against the areas of all
// of them together. The surfaces live as long as the process.
class SurfaceManagerBase {
public:
    SurfaceManagerBase();
    virtual ~SurfaceManagerBase();

    // ---- Layout

    // Gives each surface its place, size and scale.
    virtual void AdjustSurfaceLayout() = 0;
    void DoAdjustSurfaceLayout();
    Vector<Ptr<SurfaceBase>>& GetSurfaceList() { return surfaceList_; }
    // The surface that the others are drawn over, or null when there is none.
    Ptr<SurfaceBase> GetFirstSurface() const;
    Rect GetBoundingRect() const;
    // From the foremost surface to the hindmost.
    template <class Action>
    void ForEachFromLast(Action action) const {
        for (int i = surfaceList_.Size() - 1; i >= 0; i--) action(*surfaceList_[i]);
    }

    static bool IsDrawAutoSafeArea();
    static void UpdateAutoSafeArea();
    // The inset at the left (0), top (1), right (2) or bottom (3), in pixels.
    static int GetAutoSafeArea(int index);

    // The host turns the screen itself, so there is never a rotation to wait for.
    void CheckScreenRotation(bool /*skip*/ = false) {}
    void DisposeRotatingBuffer() {}
    bool CheckRotatingBuffer() const { return false; }
    bool IsRotating() const { return false; }
    bool CheckNativeRotation() const { return true; }

    // ---- Drawing

    // The surface being drawn; null outside Draw.
    static Ptr<SurfaceBase> GetCurrentSurface() { return currentSurface_; }
    void ClearTouchComponent();
    void BeginTouchRegist(Graphics& g);
    void EndTouchRegist(Graphics& g);
    virtual void Draw(Graphics& g);
    // Shows every registered area, for debugging.
    virtual void DrawComponents(Graphics& g);

    // Has each surface drawn inside an immediate block.
    static void SetAutoGLRender(bool use, bool clipEnable);
    static bool IsAutoGLRender() { return autoGLRender_; }

    // ---- Input

    void DoEvents();
    // The areas that a touch going down at this point of the screen (pixels from the top left) would take, as the
    // next pass would see it: a finger's, or the mouse's.
    Array<Ref<TouchComponent>> FindTakenAreas(float x, float y, bool mouse) const;
    // Whether a right click at this point of the screen lands on an area that accepts it.
    bool CheckTouchRightComponent(float x, float y) const;
    void OnKeyDown(int key);
    void OnKeyUp(int /*key*/) {}
    void OnSoftPressCutShort(int key);
    void OnKeyDown(int keyCode, const KeyEvent& evt);
    void OnKeyUp(int keyCode, const KeyEvent& evt);

    Vector<Ptr<SurfaceBase>> surfaceList_;  // in drawing order

    static inline Ptr<SurfaceBase> currentSurface_;
    static inline bool autoGLRender_ = false;
    static inline bool autoGLRenderClipEnable_ = false;

private:
    // The areas of all surfaces, the foremost first.
    Array<Ref<TouchComponent>> CollectAreas() const;
    void DrawEditorOverlays(Graphics& g);

    std::unique_ptr<MeasuringTool> measuringTool_;
    std::unique_ptr<NotchSimulator> notchSimulator_;
};

}  // namespace morvo
