#pragma once

#include <variant>

#include "core/geometry/rect.h"
#include "core/vector.h"
#include "game/base.h"

namespace morvo {
class Graphics;
class Image;
class SurfaceBase;
class TouchComponent;
}  // namespace morvo

namespace quendrast {

class Human;

// A short answer to a touch: something swells and fades over one surface.
class TouchEffect {
public:
    static constexpr int ID_BUTTON = 0;  // with a Picture
    static constexpr int ID_BUILDTAB = 1;
    static constexpr int ID_HUMAN = 2;      // with the person
    static constexpr int ID_MAPCHIP = 3;    // shows nothing
    static constexpr int ID_BOX = 4;        // with its Rect
    static constexpr int ID_CUT_SHORT = 5;  // with a Picture: a press that counted for nothing

    struct Picture {
        Ref<Image> image;
        float width;  // in the surface's units
        float height;
        Rect source;
    };
    using Argument = std::variant<std::monostate, Picture, std::weak_ptr<Human>, Rect>;

    void Init(SurfaceBase& surface, int id, float x, float y, const Ref<TouchComponent>& component, Argument arg = {});
    // Moves the effect on; true once it is over.
    bool Frame();
    // In screen pixels.
    void Draw(Graphics& g) const;

    Ptr<SurfaceBase> surface_;
    int id_ = ID_BUTTON;
    std::int64_t key_ = 0;  // of the area that caused it

    // In the surface's units, and in seconds.
    float x_ = 0, y_ = 0;
    float vx_ = 0, vy_ = 0;
    float ax_ = 0, ay_ = 0;

private:
    void DrawSwelling(Graphics& g, const Picture& picture, float x, float y, float growth, int alpha) const;
    void DrawBuildTab(Graphics& g, int frame) const;
    void DrawCutShort(Graphics& g, int frame) const;
    void DrawHuman(Graphics& g, int frame) const;
    void DrawBox(Graphics& g, int frame) const;

    std::int64_t time_ = 0;
    std::int64_t lastFrameTime_ = 0;
    Argument arg_;
};

// The effects that are running, drawn over all surfaces.
class TouchEffectManager {
public:
    static TouchEffectManager& GetInstance();
    static void Dispose();

    Ref<TouchEffect> AddEffect(SurfaceBase& surface, int id, float x, float y, const Ref<TouchComponent>& component,
                               TouchEffect::Argument arg = {});
    void Add(const Ref<TouchEffect>& e) { effects.Add(e); }

    void Draw(Graphics& g) const;
    void Frame();

    void Clear() { effects.Clear(); }
    void RemoveEffect(int index) { effects.RemoveElementAt(index); }
    void RemoveEffect(const Ref<TouchEffect>& e) { effects.RemoveElement(e); }
    void RemoveId(int id);
    void RemoveComponentId(const SurfaceBase& s, int componentId);
    void RemoveComponentKey(const SurfaceBase& s, std::int64_t key);
    void RemoveSurface(const SurfaceBase& s);

    Vector<Ref<TouchEffect>> effects;

private:
    Ref<TouchEffect> TakeFromPool();

    Vector<Ref<TouchEffect>> effectsBuffer_;
};

}  // namespace quendrast
