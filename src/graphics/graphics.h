#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "core/base.h"
#include "core/geometry/point.h"
#include "core/geometry/rect.h"
#include "graphics/context/render_pass.h"
#include "graphics/context/state_stack.h"
#include "graphics/matrix.h"
#include "graphics/rectangle.h"
#include "host/graphics_device.h"

namespace morvo {

class Font;
class Image;
class Material;
class MeshBuilder;
class MeshManager;
class MeshRecord;
class Offscreen;
class TextFormat;
class TextPainter;

// The context that everything is drawn through. Positions are logical units, colours are ARGB ints and angles are
// degrees. The screen context draws at once, except inside an immediate block; image and off-screen contexts collect
// meshes. Popping an empty stack does nothing; graphics/scopes.h has guards that pop for you. UI thread only.
class Graphics {
public:
    static constexpr int AQUA = static_cast<int>(0xFF00FFFF);
    static constexpr int BLACK = static_cast<int>(0xFF000000);
    static constexpr int BLUE = static_cast<int>(0xFF0000FF);
    static constexpr int FUCHSIA = static_cast<int>(0xFFFF00FF);
    static constexpr int GRAY = static_cast<int>(0xFF808080);
    static constexpr int GREEN = static_cast<int>(0xFF008000);
    static constexpr int LIME = static_cast<int>(0xFF00FF00);
    static constexpr int MAROON = static_cast<int>(0xFF800000);
    static constexpr int NAVY = static_cast<int>(0xFF000080);
    static constexpr int OLIVE = static_cast<int>(0xFF808000);
    static constexpr int PURPLE = static_cast<int>(0xFF800080);
    static constexpr int RED = static_cast<int>(0xFFFF0000);
    static constexpr int SILVER = static_cast<int>(0xFFC0C0C0);
    static constexpr int TEAL = static_cast<int>(0xFF008080);
    static constexpr int WHITE = static_cast<int>(0xFFFFFFFF);
    static constexpr int YELLOW = static_cast<int>(0xFFFFFF00);

    // Which point of a box a position names. CENTER wins over RIGHT, and MIDDLE over BOTTOM.
    static constexpr int ANCHOR_LEFT = 1;
    static constexpr int ANCHOR_CENTER = 2;
    static constexpr int ANCHOR_RIGHT = 4;
    static constexpr int ANCHOR_TOP = 16;
    static constexpr int ANCHOR_MIDDLE = 32;
    static constexpr int ANCHOR_BOTTOM = 64;
    static constexpr int ANCHOR_DEFAULT = ANCHOR_LEFT | ANCHOR_TOP;
    static constexpr int ANCHORS_HORIZONTAL = ANCHOR_LEFT | ANCHOR_CENTER | ANCHOR_RIGHT;
    static constexpr int ANCHORS_VERTICAL = ANCHOR_TOP | ANCHOR_MIDDLE | ANCHOR_BOTTOM;

    static constexpr int OP_REPL = 0;
    static constexpr int OP_ADD = 1;
    static constexpr int OP_SUB = 2;

    static constexpr int BLEND_NONE = 0;
    static constexpr int BLEND_COLOR = 1;      // tints toward the blend colour by its alpha
    static constexpr int BLEND_LIGHT = 2;      // multiplies by the blend colour and its alpha
    static constexpr int BLEND_GRAYSCALE = 3;  // images only

    static constexpr int FLIP_NONE = 0;
    static constexpr int FLIP_HORIZONTAL = 1;
    static constexpr int FLIP_VERTICAL = 2;
    static constexpr int FLIP_ROTATE = 3;
    static constexpr int FLIP_ROTATE_LEFT = 4;
    static constexpr int FLIP_ROTATE_RIGHT = 5;

    // Image quads grow by this much, so that scaled neighbours leave no seam.
    static constexpr float DefaultImageExpand = 0.24f;
    static constexpr int ALL_MESHES = -1;

    struct ARGB {
        int A, R, G, B;
    };

    // Content that is `widthMax` wide, squeezed into `width`.
    struct StretchArea {
        int x, width, widthMax;
        float scale;
    };

    struct GravityPoint {
        PointF Point;  // logical
        PointF To;     // target
    };

    // Life cycle

    Graphics();  // the screen
    explicit Graphics(const Ref<Image>& target);
    Graphics(Offscreen& offscreen, bool dynamic);
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;
    virtual ~Graphics();

    // Binds the context to a target; null is the screen.
    void Init(const Ref<Image>& target);
    void Init() { ResetRender(); }
    void ResetRender();
    void Dispose(bool keep = false);
    static Ptr<Graphics> GetCurrent() { return current_; }
    Ptr<Graphics> GetGraphics() const { return nullptr; }
    void Lock() {}
    void Unlock(bool /*forced*/) {}

    // EndState pops back to the matching BeginState; depth offsets and local coordinate blocks are not covered.
    void BeginState();
    void EndState();

    // Colours and anchors

    static constexpr int GetColorOfRGB(int r, int g, int b, int a = 255) {
        auto channel = [](int value) { return static_cast<unsigned>(std::clamp(value, 0, 255)); };
        return static_cast<int>(channel(a) << 24 | channel(r) << 16 | channel(g) << 8 | channel(b));
    }
    static constexpr int GetColorOfName(int name) { return name; }
    static constexpr ARGB GetColorElements(int color) {
        return {color >> 24 & 255, color >> 16 & 255, color >> 8 & 255, color & 255};
    }
    static host::Color ArgbToColor(int argb);
    static host::Color RgbToColor(int rgb) { return ArgbToColor(rgb | BLACK); }
    static int ColorToArgb(const host::Color& color);
    static int ColorToRgb(const host::Color& color) { return ColorToArgb(color) | BLACK; }

    void SetColor(int color) { color_ = color; }
    void SetColor(int r, int g, int b, int a = 255) { color_ = GetColorOfRGB(r, g, b, a); }
    int GetColor() const { return color_; }

    // The top left corner of a box that is anchored at (x, y). Halves are cut to whole numbers.
    static Point GetAnchorPosition(int x, int y, int width, int height, int anchor);
    static PointF GetAnchorPositionF(float x, float y, float width, float height, int anchor);

    // Render and blend modes. Ratios are 0 to 255; (OP_ADD, a, 255 - a) draws with opacity a.

    void SetRenderMode() { SetRenderMode(OP_REPL, 255, 0); }
    void SetRenderMode(int op, int srcRatio) { SetRenderMode(op, srcRatio, op == OP_ADD ? 255 - srcRatio : 255); }
    void SetRenderMode(int op, int srcRatio, int dstRatio);
    int GetRenderModeOperator() const { return renderOperator_; }
    int GetRenderModeSrcRatio() const { return renderSrcRatio_; }
    int GetRenderModeDstRatio() const { return renderDstRatio_; }
    void PushRenderMode();
    void PushRenderMode(int op, int srcRatio, int dstRatio);
    void PopRenderMode();

    void SetBlendMode(int mode, int color);
    void SetBlendMode(int mode, int r, int g, int b, int a) { SetBlendMode(mode, GetColorOfRGB(r, g, b, a)); }
    int GetBlendMode() const { return blendMode_; }
    int GetBlendColor() const { return blendRgba_; }
    void PushBlendMode();
    void PushBlendMode(int mode, int color);
    void PushBlendMode(int mode, int r, int g, int b, int a) { PushBlendMode(mode, GetColorOfRGB(r, g, b, a)); }
    void PopBlendMode();

    // Coordinates: local matrices (innermost first), then origin, scale and the render rectangle's corner

    void Scale(float scaleRatio);  // percent
    float GetScale() const { return scale_; }
    void SetRenderRect(int x, int y, int w, int h);
    void ClearRenderRect();
    RectF GetRenderRect() const;  // the current clip, in target pixels
    // Darkens the target and draws on in a w by h box at its middle.
    void Screen(int w, int h);

    void SetOrigin(float x, float y);
    int GetOriginX() const { return ToInt(originX_); }
    int GetOriginY() const { return ToInt(originY_); }
    float GetOriginFX() const { return originX_; }
    float GetOriginFY() const { return originY_; }
    void PushOrigin();
    void PushOrigin(float x, float y, bool concat);
    void PopOrigin();

    // A local matrix acts about the position of each primitive, not about the origin.
    void PushMatrix(const Matrix& matrix);
    void PopMatrix();
    void InsertMatrix(int index, const Matrix& matrix);
    void RemoveMatrix(int index);
    void ClearLocalMatrix();
    // The innermost local matrix, or the world matrix when none is pushed.
    void SetMatrix(const Matrix& matrix);
    Matrix GetMatrix() const;
    Matrix GetLocalMatrix() const;
    Matrix GetScreenMatrix() const { return screenMatrix_; }
    void UpdateWorldMatrix();
    void UpdateScreenMatrix();
    bool CheckLocalMatrix() const { return !localMatrixStack_.empty() || CheckLocalCoordinate(); }
    bool CheckLocalCoordinate() const { return localCoordinates_.Depth() > 0; }

    // Makes the local matrices act about (x, y) for a whole group of primitives. The forms that take variables do so
    // only while a local matrix is active, and then set the variables to 0.
    void BeginLocalCoordinationAt(float x, float y);
    void BeginLocalCoordination() { BeginLocalCoordinationAt(0, 0); }
    void BeginLocalCoordination(float& x, float& y);
    void BeginLocalCoordination(float& x);
    void BeginLocalCoordination(int& x, int& y);
    void BeginLocalCoordination(int& x);
    void EndLocalCoordination();

    // The same for one primitive. End the bracket only when Begin answered true.
    bool BeginRenderMatrix(float& x, float& y);
    void EndRenderMatrix();

    // Logical units to target pixels. GUI results are relative to the clip's corner; GL results count y upward.
    RectangleF GetTransRect(const RectangleF& rect) const;
    RectangleF GetTransRect(float x, float y, float width, float height) const;
    RectangleF GetTransRectGUI(const RectangleF& rect) const;
    RectangleF GetTransRectGUI(float x, float y, float width, float height) const;
    std::array<host::Vertex, 4> GetTransRectGL(float x, float y, float width, float height,
                                               bool transform = true) const;
    PointF GetTransPoint(float x, float y) const;
    PointF GetTransPointGUI(float x, float y) const;
    host::Vertex GetTransPointGL(float x, float y) const;

    // Clips

    void SetClip(float x, float y, float w, float h);                               // replaces the clip
    void ClipRect(float x, float y, float width, float height, bool push = false);  // narrows it
    void _setClip(float x, float y, float w, float h);                              // in target pixels
    void ClearClip();
    void PushClip();
    void PushClip(float x, float y, float w, float h);
    void PopClip();
    Rect GetClip() const;  // in target pixels
    bool CheckClip() const;

    bool SetClipEnable(bool enable);
    void PushClipEnable();
    bool PushClipEnable(bool enable);
    void PopClipEnable();
    bool IsClipEnable() const { return clipEnable_; }
    // Every target of our device has a stencil buffer.
    bool IsStencil() const { return true; }

    // Cuts images only, in untransformed logical units. NaN leaves an axis open.
    void SetImageClip(float x, float y, float width, float height);
    void ClearImageClip();
    void PushImageClip();
    void PushImageClip(float x, float y, float width, float height);
    void PopImageClip();
    std::optional<RectF> GetImageClip() const;

    // Images that do not touch this rectangle are skipped.
    void SetCulling(float x, float y, float width, float height);
    void ClearCulling() { culling_.reset(); }
    void PushCulling();
    void PushCulling(float x, float y, float width, float height);
    void PopCulling();
    std::optional<RectF> GetCulling() const { return culling_; }

    // What is drawn between Begin and End becomes the clip, until ClearFigureClip.
    void SetFigureClipBegin(bool clear);
    void SetFigureClipMode(bool clip);  // false: further figures cut holes
    void SetFigureClipEnd();
    void ClearFigureClip();

    void UpdateGLClip();
    void ApplyClip(host::DrawCall& call) const;
    void FillClipRect(float x, float y, float width, float height);
    static void InitGUIGroup();
    static void EndGUIGroup();
    void UpdateGUIGroup();

    // Shapes. A form with a colour leaves the current colour as it was.

    void FillRect(float x, float y, float width, float height) { FillRect(x, y, width, height, color_); }
    void FillRect(float x, float y, float width, float height, int color);
    void FillRectPoint(float left, float top, float right, float bottom, std::optional<int> color = {});
    // Covers (width + 1) by (height + 1) pixels; DrawRect2 covers exactly width by height.
    void DrawRect(float x, float y, float width, float height, std::optional<int> color = {});
    void DrawRect2(float x, float y, float width, float height, std::optional<int> color = {});
    void DrawRectPoint(float left, float top, float right, float bottom, std::optional<int> color = {});
    void DrawLine(float x1, float y1, float x2, float y2, float lineWidth = 1, std::optional<int> color = {});
    void FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3, std::optional<int> color = {});
    void FillRoundRect(float x, float y, float width, float height, float r, std::optional<int> color = {});
    // 0 degrees points right, and angles grow counter-clockwise.
    void FillArc(float x, float y, float width, float height, float startAngle, float arcAngle,
                 std::optional<int> color = {});
    void DrawArc(float x, float y, float width, float height, float startAngle, float arcAngle, float lineWidth = 1);
    void DrawArc2(float x, float y, float width, float height, float startAngle, float arcAngle);
    virtual void ClearRect(float x, float y, float width, float height);
    void CopyArea(int /*x*/, int /*y*/, int /*width*/, int /*height*/, int /*dx*/, int /*dy*/) {}

    // Lines in between that continue one another get their bends filled.
    void BeginLineGraph();
    void EndLineGraph();

    // Images. A null image draws nothing; source rectangles are in the image's standard units.

    void DrawImage(const Ref<Image>& image, float x, float y);
    void DrawImage(const Ref<Image>& image, float dx, float dy, int sx, int sy, float width, float height) {
        _drawImage(image, dx, dy, width, height, sx, sy, width, height);
    }
    void DrawScaledImage(const Ref<Image>& image, float dx, float dy, float width, float height, int sx, int sy,
                         float swidth, float sheight) {
        _drawImage(image, dx, dy, width, height, sx, sy, swidth, sheight);
    }
    void _drawImage(const Ref<Image>& image, float dx, float dy, float width, float height, int sx, int sy,
                    float swidth, float sheight);
    void _drawBitmap(const Ref<Image>& image, float dx, float dy, float width, float height, float sx, float sy,
                     float swidth, float sheight);
    void DrawImageRepeat(const Ref<Image>& image, float x, float y, int sx, int sy, float width, float height);
    void DrawImageArc(const Ref<Image>& image, float x, float y, float startAngle, float arcAngle);
    void DrawImageArc(const Ref<Image>& image, float x, float y, int sx, int sy, float width, float height,
                      float startAngle, float arcAngle);
    // Triangles over x, y, z triples. The image may be null; texture coordinates (pixels) and colours may be empty.
    void DrawPolygons(const Ref<Image>& image, std::span<const float> verticies, std::span<const float> texCoords,
                      std::span<const int> colors, std::span<const int> indicies, std::optional<PointF> pivot = {});

    void SetFlipMode(int flipmode) { flipmode_ = flipmode; }
    static void ImageCheckUse(const Ref<Image>& image);
    // Keeps the balloons that were queued on the target image away from this rectangle.
    void MaskBalloon(int x, int y, int width, int height);

    static void SetImageExpand(float expand);
    static float GetImageExpand() { return imageExpand_; }
    void PushImageExpand();
    void PushImageExpand(float expand);
    void PopImageExpand();

    // Tiles drawn in between share their corners exactly.
    void BeginFill();
    void EndFill();
    void AddGravityPoint(float x, float y, float toX, float toY);
    std::optional<GravityPoint> GetGravityPoint(float x, float y) const;
    void ClearGravityPoints() { gravityPoints_.clear(); }

    // When `width` is below `widthMin`, what follows is laid out `widthMin` wide from 0 and squeezed to fit.
    void BeginStretchArea(int& x, int& width, int widthMin);
    void EndStretchArea();
    static bool IsStretchArea() { return stretchArea_.has_value(); }
    static std::optional<StretchArea> GetStretchArea() { return stretchArea_; }

    // Fonts. Sizes 0, 1 and 2 are the presets; the font-texture mode belongs to the context, not to the font.

    void SetFont(const Font& font);
    // The current font; copy it to keep it past a change of font.
    const Font& GetFont() const;
    void PushFont();
    void PushFont(const Font& font);
    void PushFont(int fontSize);
    void PopFont();
    void PushFontTexture(bool use);
    void PopFontTexture();
    Ref<Image> GetFontTexture(const String& text);
    Ref<Image> GetFontTextureBold(const String& text);
    static void RemoveExpiredFontTextures();

    // Text. It is translated first; the forms ending in 2 always interpret markup. In the Bold and Shadow forms
    // `color` is that of the outline or shadow, and the text has the current colour.

    void DrawString(const String& str, float x, float y, int anchor = ANCHOR_DEFAULT, std::optional<int> color = {});
    void DrawString(const TextFormat& lf, const String& str, float x, float y, int anchor = ANCHOR_DEFAULT,
                    std::optional<int> color = {});
    void DrawString(std::int64_t value, float x, float y, int anchor = ANCHOR_DEFAULT);
    void DrawString(const TextFormat& lf, std::int64_t value, float x, float y, int anchor = ANCHOR_DEFAULT);
    void DrawChars(StringView data, float x, float y, int off, int len);
    void DrawString2(const String& str, float x, float y, int anchor = ANCHOR_DEFAULT, std::optional<int> color = {});
    void DrawString2(const TextFormat& lf, const String& str, float x, float y, int anchor = ANCHOR_DEFAULT,
                     std::optional<int> color = {});
    void DrawStringBold(const String& str, float x, float y, int color, int anchor = ANCHOR_DEFAULT);
    void DrawStringBold(const TextFormat& lf, const String& str, float x, float y, int color,
                        int anchor = ANCHOR_DEFAULT);
    void DrawStringBold2(const String& str, float x, float y, int color, int anchor = ANCHOR_DEFAULT);
    void DrawStringBold2(const TextFormat& lf, const String& str, float x, float y, int color,
                         int anchor = ANCHOR_DEFAULT);
    void DrawStringShadow(const String& str, float x, float y, int color, int anchor = ANCHOR_DEFAULT);
    void DrawStringShadow(const TextFormat& lf, const String& str, float x, float y, int color,
                          int anchor = ANCHOR_DEFAULT);
    void DrawStringShadow2(const String& str, float x, float y, int color, int anchor = ANCHOR_DEFAULT);
    void DrawStringShadow2(const TextFormat& lf, const String& str, float x, float y, int color,
                           int anchor = ANCHOR_DEFAULT);

    // Text in a box; each returns the width that was laid out. With MIDDLE or BOTTOM, DrawText shrinks to fit.
    float DrawText(const String& str, float x, float y, float width, int anchor);
    float DrawText(const TextFormat& lf, const String& str, float x, float y, float width, int anchor);
    float DrawTextBold(const String& str, float x, float y, float width, int color, int anchor);
    float DrawTextBold(const TextFormat& lf, const String& str, float x, float y, float width, int color, int anchor);
    float DrawTextShadow(const String& str, float x, float y, float width, int color, int anchor);
    float DrawTextShadow(const TextFormat& lf, const String& str, float x, float y, float width, int color, int anchor);

    float TextWidth(const String& str, float width);
    float TextWidth(const TextFormat& lf, const String& str, float width);
    int StringWidth(const String& text) const;
    int StringWidth(const TextFormat& lf, const String& text) const;
    float StringWidthF(const String& text) const;
    float StringWidthF(const TextFormat& lf, const String& text) const;

    static void SetOutlineWidth(float width) { outlineWidth_ = width; }
    static float GetOutlineWidth() { return outlineWidth_; }
    static void SetOutlineQuality(int quality) { outlineQuality_ = quality; }
    static int GetOutlineQuality() { return outlineQuality_; }
    static void SetLineSpace(int lineSpace) { lineSpacing_ = lineSpace; }
    static int GetLineSpace() { return lineSpacing_; }

    // Whether plain strings that hold "<" are laid out as markup. The stack over the default is per thread.
    static void SetAutoTextLayout(bool enable) { autoTextLayout_ = enable; }
    static bool IsAutoTextLayout() { return autoTextLayout_; }
    static void PushAutoTextLayout(bool enable);
    static bool PopAutoTextLayout();
    static bool PeekAutoTextLayout();

    // Depth and order of meshes. A larger depth is nearer.

    void SetDepth(float depth = 0);
    float GetDepth() const { return setDepthValue_; }
    void SetDepthOffset(float offset);
    float GetDepthOffset() const { return depthOffset_; }
    void PushDepthOffset();
    void PushDepthOffset(float offset);
    void PopDepthOffset();
    void SetDepthScale(float scale) { depthScale_ = scale; }
    void SetCameraDepth(int depth) { cameraDepth_ = depth; }
    int GetDepthBits() const;

    void SetRenderQueue(int queue) { renderQueue_ = queue; }
    int GetRenderQueue() const { return renderQueue_; }
    void PushRenderQueue();
    void PushRenderQueue(int queue);
    void PopRenderQueue();

    // Immediate blocks: the screen collects meshes, and draws them and then their texts at each flush

    void BeginGLRender(bool clipEnable = true);
    void EndGLRender(bool force = false);
    void FlushGLRender(bool meshOnly = false);
    bool IsGLRender() const { return glRender_; }
    bool IsGUI() const { return isGUI_; }
    bool IsRenderGUIMode() const { return isGUI_ && !glRender_; }
    void SetGLMatrix(const host::Matrix4& matrix) { glMatrix_ = matrix; }
    // A colour of -1 means opaque black.
    void GLClear(bool clearDepth, bool clearColor, bool clearStencil, int color = -1);

    // Meshes and materials

    MeshManager& GetMeshManager() const { return *meshManList_[meshId_]; }
    Ptr<MeshManager> GetMeshManager(int id) const { return meshManList_[id]; }
    void SetCurrentMeshManager(int id);
    // Open and close a paint of one manager, or of all. Closing also clears the change marks of every manager.
    void BeginMeshes(int meshId = ALL_MESHES);
    void EndMeshes(int meshId = ALL_MESHES);
    void EndAlterMeshes(int meshId = ALL_MESHES);
    void BeginMeshRecord();
    Ref<MeshRecord> EndMeshRecord();
    // Draws what an image context has collected into its image.
    void FlushToImage();

    // What a part of a paint covered on the screen: from BeginDrawnArea to EndDrawnArea every picture and shape that is
    // drawn to the screen, as far as its clip lets it show, widens a box in target pixels from the top left. An empty
    // box where nothing showed. The glyphs of labels are not counted.
    void BeginDrawnArea();
    Rectangle EndDrawnArea();

    // Forces one material on every draw; null ends that.
    void SetMaterial(const Ref<Material>& material);
    RenderPasses GetRenderPass(Image* image = nullptr) const;
    void ResetRenderCache() { renderCache_.image = nullptr; }
    static void SetRenderCache(bool enable) { renderCacheEnable_ = enable; }
    static bool IsRenderCache() { return renderCacheEnable_; }

    // Switches that callers set and ask, and that make no difference on this device

    void LinearFilter(bool enable) { linearFilter_ = enable; }
    bool IsLinearFilter() const { return linearFilter_; }
    bool IsRenderModeEnable() const { return true; }
    bool CheckAlphaRectEnable() const { return true; }
    bool CheckTransparentImageEnable() const { return true; }
    void SetSharpnessEnable(bool /*enable*/, int /*quality*/ = 0, int /*limitedWidth*/ = 0, int /*limitedHeight*/ = 0) {
    }
    void disposeSharpnessBuffer() {}
    void SetPictoColorEnabled(bool /*enable*/) {}
    FixedArray<int, 4> GetSharpnessInfo() const { return {}; }

    // State that other classes read

    static inline Ptr<Graphics> current_;  // the context of the paint in progress
    static inline int DepthBits = 0;       // the precision that depths are spaced for: 16 or 24
    static inline float outlineWidth_ = 1;
    static inline int outlineQuality_ = 0;  // rings of an outline, less one
    static inline int lineSpacing_ = 0;
    static inline bool autoTextLayout_ = false;
    static inline bool DefaultUseFontTexture = false;

    Ref<Image> render_;         // null for the screen
    Ptr<Offscreen> offscreen_;  // set for a layer's dynamic context only
    int width_ = 0;             // target pixels
    int height_ = 0;
    bool isGUI_ = false;
    Array<Ref<MeshManager>> meshManList_;  // slots may be null
    int meshId_ = 0;
    int cameraDepth_ = 0;
    int renderQueue_ = 0;

    int color_ = BLACK;
    int renderOperator_ = OP_REPL;
    int renderSrcRatio_ = 255;
    int renderDstRatio_ = 0;
    int blendMode_ = BLEND_NONE;
    int blendRgba_ = 0;
    host::Color blendColor_{0, 0, 0, 0};
    int flipmode_ = FLIP_NONE;
    bool linearFilter_ = true;
    float scale_ = 100;

    bool clipEnable_ = false;
    bool setFigureClip_ = false;  // draws write the stencil
    bool useFigureClip_ = false;
    bool isFigureClipMask_ = false;

    bool fontScaleOffsetEnable_ = true;

private:
    class RenderMatrixScope;
    class PassScope;
    class TextScope;

    struct Box {
        float x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Box&) const = default;
    };
    struct RenderMode {
        int op, src, dst;
    };
    struct BlendMode {
        int mode, color;
    };
    struct LocalMatrix {
        Matrix local;
        Matrix outer;  // all the levels below
    };
    struct LocalCoordinate {
        int begin_;  // where a nested block inserts its translation
        int index_;  // where this one did
    };
    struct RenderBracket {
        std::optional<Matrix> world;  // set when the bracket moved the position
        bool opensBlock = false;
    };
    struct StackState {
        int Clip, Font, RenderMode, Matrix, BlendMode, ClipEnable, Origin, RenderQueue, ImageClip, Culling, ImageExpand;
    };
    struct LineOutline {
        PointF start, end;
        std::array<PointF, 2> minus, plus;  // the two long edges
    };
    struct GLText;
    struct GrayscaleImage {
        std::weak_ptr<Image> source;
        Rectangle area;
        Ref<Image> image;
    };
    // The builders of the last image quad, so that the next quad of that texture skips pass and material lookup.
    struct RenderCache {
        const Image* image = nullptr;
        int alphaType = 0;
        int renderQueue = 0;
        int count = 0;
        std::array<MeshBuilder*, RenderPasses::MAX> meshes{};
        std::array<host::Color, RenderPasses::MAX> colors{};
    };
    struct Primitive {
        StringView logName;
        std::span<host::Vertex> vertices;
        std::span<const int> indices;
        host::Primitive kind = host::Primitive::Triangles;
    };
    struct GlyphFit {
        int size;    // target pixels
        float drop;  // in line heights
    };
    enum class Decoration { Outline, Shadow };

    void ResetStacks();
    static void ClearAutoTextLayouts();
    void LeaveImage();
    bool IsImageContext() const;
    void ResetMatrices();
    void UpdateOuterMatrices(int from);
    float GetFlipHeight() const;
    void EndEachMeshManager(int meshId, void (MeshManager::*end)());

    void FlushPending();
    void WriteClipStencil(const Rectangle& clip);
    void DrawQueuedTexts();
    void DrawLabel(const GLText& label);
    static std::optional<host::ClipRect> GetGUIScissor();

    Material& GetPassMaterial(const RenderPass& pass, const Ref<Image>& image, float alpha,
                              std::span<const host::Color> colors = {});
    void Submit(Material& material, const Primitive& primitive);
    void DrawShape(const Primitive& primitive, int color);
    void NoteDrawn(std::span<const host::Vertex> corners);
    void DrawLineJoint(const LineOutline& line, float shiftX, float shiftY, int color);
    void FillCorners(const Box& area, StringView logName, int color, bool transform);

    bool ApplyImageClip(const Image& image, Box& dst, Box& src);
    void DrawSpritePieces(const Ref<Image>& image, const Box& dst, const Box& src);
    void DrawBlockPieces(const Ref<Image>& image, const Box& dst, Box src);
    void DrawPiece(const Ref<Image>& image, const FixedArray<int, 7>& piece, const Box& dst, const Box& inBlock);
    Ref<Image> GetGrayscaleCopy(const Ref<Image>& image, const Box& src);
    void DrawQuad(Image& image, const Ref<Image>& texture, const Box& dst, const Box& src);
    void DrawTextureQuad(const Ref<Image>& texture, const Box& quad, const Box& uv);
    void DrawGUITexture(Image& texture, const Box& quad, const Box& uv);
    std::array<host::Vertex, 4> GetImageCorners(const Box& quad, const Box& uv);
    void RegisterTouchTasks(const Image& image, const Box& dst, const Box& src);
    void DrawImageTasks(const Image& image, const Box& dst, const Box& src);

    GlyphFit FitGlyphs() const;
    host::Color GetTextColor() const;
    void DrawScreenString(const String& text, float x, float y, int anchor);
    void QueueImageString(const String& text, float x, float y, int anchor);
    void DrawFontTexture(const String& text, float x, float y);
    Ref<Image> FindFontTexture(const String& text, bool bold);
    void DrawDecoratedString(Decoration decoration, bool markup, const TextFormat& lf, const String& str, float x,
                             float y, int color, int anchor);
    template <class Draw>
    static void ForEachCopy(Decoration decoration, int quality, Draw draw);
    float DrawDecoratedText(Decoration decoration, const TextFormat& lf, const String& str, float x, float y,
                            float width, int color, int anchor);

    static inline float imageExpand_ = DefaultImageExpand;
    static inline bool renderCacheEnable_ = true;
    static inline std::optional<StretchArea> stretchArea_;
    static inline std::optional<Rectangle> guiGroupRect_;  // clips labels and plain images on the screen

    Rectangle renderRect_;
    float originX_ = 0;
    float originY_ = 0;
    Matrix worldMatrix_;
    Matrix screenMatrix_;
    std::vector<LocalMatrix> localMatrixStack_;
    StateStack<LocalCoordinate> localCoordinates_;
    StateStack<RenderBracket> renderBrackets_;
    StateStack<PointF> originStack_;

    Box clipRect_;  // target pixels
    Rectangle clipRegion_;
    std::optional<Rectangle> clipRegionGL_;  // what the device clips to
    Box imageClip_;
    std::optional<RectF> culling_;
    StateStack<Box> clipStack_;
    StateStack<bool> clipEnableStack_;
    StateStack<Box> imageClipStack_;
    StateStack<std::optional<RectF>> cullingStack_;

    bool renderIsReplace_ = true;
    StateStack<RenderMode> renderModeStack_;
    StateStack<BlendMode> blendModeStack_;
    StateStack<float> imageExpandStack_;
    StateStack<StackState> stackState_;

    float depthOffset_ = 0;
    float depthScale_ = 100;
    float setDepthValue_ = 0;
    StateStack<float> depthOffsetStack_;
    StateStack<int> renderQueueStack_;

    std::unique_ptr<TextPainter> text_;  // the fonts and the texts' layout, which the text folder provides
    bool FontTextureBold_ = false;
    int labelSize_ = 0;               // target pixels of the last string
    std::vector<GLText> glTextList_;  // entries are reused, with their strings' memory
    int glTextCount_ = 0;

    bool glRender_ = false;
    int glRenderCount_ = 0;
    host::Matrix4 glMatrix_;
    Ref<Material> renderForceMaterial_;
    RenderCache renderCache_;
    std::vector<GrayscaleImage> grayscaleImages_;

    int beginFillCount_ = 0;
    bool beginFill_ = false;
    std::vector<GravityPoint> gravityPoints_;
    bool beginLineGraph_ = false;
    std::optional<LineOutline> lastLinePoints_;

    std::optional<RectangleF> drawnArea_;  // while BeginDrawnArea gathers it; empty until something shows
    bool gathersDrawnArea_ = false;

    // Reused by the primitives whose size varies.
    std::vector<host::Vertex> vertices_;
    std::vector<host::Color> colors_;
    std::vector<int> indices_;
};

}  // namespace morvo
