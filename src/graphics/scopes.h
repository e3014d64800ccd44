/*
 * Ties changes of drawing state to C++ scopes, so they are undone on every way out, including an
 * early return or an exception. Guards built on GraphicsScope make their change in the
 * constructor, and the base destructor calls the Undo method named in the template argument.
 * Nested guards are destroyed in reverse order, which keeps pushes and pops paired. They hold the
 * context by reference, so it must outlive them. Plain values such as the color go through
 * ScopedValue instead.
 */
#pragma once

#include "graphics/graphics.h"

namespace morvo {

// Guards that change drawing state for the length of a scope: `OriginScope origin(g, x, y, true);`
template <void (Graphics::*Undo)()>
class GraphicsScope {
public:
    // A copy would run Undo a second time for a single push.
    GraphicsScope(const GraphicsScope&) = delete;
    GraphicsScope& operator=(const GraphicsScope&) = delete;

protected:
    explicit GraphicsScope(Graphics& g, bool active = true) : g_(g), active_(active) {}
    ~GraphicsScope() {
        if (active_) (g_.*Undo)();
    }

private:
    Graphics& g_;
    bool active_;
};

// A guard needs a variable name: an unnamed one is destroyed at the end of its own statement,
// before anything is drawn under it.
struct [[nodiscard]] OriginScope : GraphicsScope<&Graphics::PopOrigin> {
    explicit OriginScope(Graphics& g) : GraphicsScope(g) { g.PushOrigin(); }
    OriginScope(Graphics& g, float x, float y, bool concat) : GraphicsScope(g) { g.PushOrigin(x, y, concat); }
};

// Replaces the clip.
struct [[nodiscard]] ClipScope : GraphicsScope<&Graphics::PopClip> {
    explicit ClipScope(Graphics& g) : GraphicsScope(g) { g.PushClip(); }
    ClipScope(Graphics& g, float x, float y, float w, float h) : GraphicsScope(g) { g.PushClip(x, y, w, h); }
};

// Narrows the clip.
struct [[nodiscard]] ClipRectScope : GraphicsScope<&Graphics::PopClip> {
    ClipRectScope(Graphics& g, float x, float y, float w, float h) : GraphicsScope(g) { g.ClipRect(x, y, w, h, true); }
};

struct [[nodiscard]] ImageClipScope : GraphicsScope<&Graphics::PopImageClip> {
    ImageClipScope(Graphics& g, float x, float y, float w, float h) : GraphicsScope(g) { g.PushImageClip(x, y, w, h); }
};

// With `active` false it does nothing, for a matrix that applies only sometimes.
struct [[nodiscard]] MatrixScope : GraphicsScope<&Graphics::PopMatrix> {
    // The same flag decides the push here and the pop in the base, so an inactive guard leaves the
    // stack balanced.
    MatrixScope(Graphics& g, const Matrix& matrix, bool active = true) : GraphicsScope(g, active) {
        if (active) g.PushMatrix(matrix);
    }
};

// While a local matrix is active, makes it act about (x, y) and sets both variables to 0.
struct [[nodiscard]] LocalCoordinateScope : GraphicsScope<&Graphics::EndLocalCoordination> {
    // CheckLocalMatrix is asked once, before the begin, and the base keeps the answer for the end.
    // Both variables must have the same type, since Number is deduced from each of them.
    template <class Number>
    LocalCoordinateScope(Graphics& g, Number& x, Number& y) : GraphicsScope(g, g.CheckLocalMatrix()) {
        g.BeginLocalCoordination(x, y);
    }
};

struct [[nodiscard]] FontScope : GraphicsScope<&Graphics::PopFont> {
    explicit FontScope(Graphics& g) : GraphicsScope(g) { g.PushFont(); }
    FontScope(Graphics& g, int size) : GraphicsScope(g) { g.PushFont(size); }
    FontScope(Graphics& g, const Font& font) : GraphicsScope(g) { g.PushFont(font); }
};

struct [[nodiscard]] RenderModeScope : GraphicsScope<&Graphics::PopRenderMode> {
    RenderModeScope(Graphics& g, int op, int src, int dst, bool active = true) : GraphicsScope(g, active) {
        if (active) g.PushRenderMode(op, src, dst);
    }
};

// Draws with an opacity of 0 to 255.
struct [[nodiscard]] AlphaScope : RenderModeScope {
    // The weights add up to 255: an alpha of 128 gives 128 for the source and 127 for the target,
    // and 255 gives 255 and 0. Nothing is clamped here, so the caller keeps alpha in range.
    AlphaScope(Graphics& g, int alpha, bool active = true)
        : RenderModeScope(g, Graphics::OP_ADD, alpha, 255 - alpha, active) {}
};

struct [[nodiscard]] BlendModeScope : GraphicsScope<&Graphics::PopBlendMode> {
    BlendModeScope(Graphics& g, int mode, int color, bool active = true) : GraphicsScope(g, active) {
        if (active) g.PushBlendMode(mode, color);
    }
};

struct [[nodiscard]] FillScope : GraphicsScope<&Graphics::EndFill> {
    explicit FillScope(Graphics& g) : GraphicsScope(g) { g.BeginFill(); }
};

struct [[nodiscard]] StateScope : GraphicsScope<&Graphics::EndState> {
    explicit StateScope(Graphics& g) : GraphicsScope(g) { g.BeginState(); }
};

struct [[nodiscard]] ColorScope : ScopedValue<int> {
    ColorScope(Graphics& g, int color) : ScopedValue(g.color_, color) {}
};

// The width and quality of text outlines and shadows.
class [[nodiscard]] OutlineScope {
public:
    // These values are static members of Graphics, so they apply to every context, not to one.
    // Without a quality, the default argument reads the current one at the time of the call and so
    // keeps it.
    explicit OutlineScope(float width, int quality = Graphics::outlineQuality_)
        : width_(Graphics::outlineWidth_, width), quality_(Graphics::outlineQuality_, quality) {}

private:
    ScopedValue<float> width_;
    ScopedValue<int> quality_;
};

// An immediate block.
class [[nodiscard]] GLRenderScope {
public:
    explicit GLRenderScope(Graphics& g, bool clipEnable = true) : g_(g) { g.BeginGLRender(clipEnable); }
    GLRenderScope(const GLRenderScope&) = delete;
    GLRenderScope& operator=(const GLRenderScope&) = delete;
    // Runs only if BeginGLRender returned, because a constructor that throws leaves no object to
    // destroy.
    ~GLRenderScope() { g_.EndGLRender(); }

private:
    Graphics& g_;
};

}  // namespace morvo
