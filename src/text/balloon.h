#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "core/base.h"
#include "graphics/rectangle.h"

namespace morvo {

class Font;
class Graphics;
class Matrix;
class Seb;

// A one-line speech balloon, drawn with the tip of its tail at a given point. A value: copy it freely.
// Drawn into an image it is queued there, so that it stays sharp and above the picture when the image is shown.
class Balloon {
public:
    static constexpr int COLOR_BLUE = static_cast<int>(0xFF0C45FB);
    static constexpr int COLOR_RED = static_cast<int>(0xFFFF3838);
    static constexpr int COLOR_BLACK = static_cast<int>(0xFF1E1E1E);
    static constexpr int COLOR_SHADOW = static_cast<int>(0xFFACACAC);
    enum Colors : int { Blue = COLOR_BLUE, Red = COLOR_RED, Black = COLOR_BLACK, Shadow = COLOR_SHADOW };

    // Paint the spaces beside the text; y is the top of the text line. A queued balloon calls them after Draw has
    // returned, so capture by value.
    using BalloonRender = std::function<void(Graphics& g, float y, const RectangleF& left, const RectangleF& right)>;
    using BalloonRender2 =
        std::function<void(Graphics& g, float y, const RectangleF& left, const RectangleF& right, int frame)>;

    Balloon(const String& text, int color);
    void Init(const String& text, int color) { *this = Balloon(text, color); }
    void Init(const Balloon& from) { *this = from; }

    void SetText(const String& text);
    const String& GetText() const { return text_; }
    void SetTextColor(int color) { textColor_ = color; }
    int GetTextColor() const { return textColor_; }
    void SetScale(float scale) { scale_ = scale; }
    float GetScale() const { return scale_; }
    void SetSeb(const Ref<Seb>& seb) { seb_ = seb; }
    const Ref<Seb>& GetSeb() const { return seb_; }
    void SetFontSize(int size) { fontSize_ = size; }
    int GetFontSize() const { return fontSize_; }
    // The font shrinks until the text is at most this wide; 0 is unlimited.
    void SetWidthMax(int width) { widthMax_ = width; }
    int GetWidthMax() const { return widthMax_; }
    void SetFrame(int frame) { frame_ = frame; }
    int GetFrame() const { return frame_; }
    void SetTail(bool show) { isTail_ = show; }
    void SetShadow(bool show, int color);

    void SetSpace(int left, int right, int top, int bottom, BalloonRender render = {});
    void SetSpace(int left, int right, int top, int bottom, BalloonRender2 render);
    // Spaces that each hold an icon; a null animation leaves its side empty.
    void SetSpace(const Ref<Seb>& leftSeb, int leftFrame, const Ref<Seb>& rightSeb, int rightFrame, int top, int bottom,
                  BalloonRender render = {});
    void SetSpace(const Ref<Seb>& leftSeb, int leftFrame, const Ref<Seb>& rightSeb, int rightFrame, int top, int bottom,
                  BalloonRender2 render);

    // An area that the balloon must stay out of.
    void AddMask(int x, int y, int width, int height);
    void SetClip(float x, float y, float width, float height);

    void Draw(Graphics& g, float x, float y);
    // What Draw(g, x, y) covers, tail included, for a context whose font is `font`.
    RectangleF GetBounds(const Font& font, float x, float y) const;
    // Slides the body sideways so that, drawn with the tip at the x returned, the balloon lies between `left` and
    // `right` (in the units of x) where it is no wider. The tail keeps its tip at `x` while it still stands under the
    // body's straight bottom edge; beyond that it moves with the body.
    float KeepBetween(const Font& font, float x, float left, float right);
    // `matrix` maps the clip and the masks to the screen.
    void Draw(Graphics& g, float x, float y, const Matrix& matrix);

    // The draw scale of the image that shows a queued balloon.
    float scale2_ = 1;

private:
    class Painter;

    struct Space {
        int width = 0;
        Ref<Seb> icon;
        int iconFrame = 0;
    };

    int FitFontSize(Font font) const;
    std::pair<Balloon, Font> AsDrawn(const Font& font) const;
    void DrawNow(Graphics& g, float x, float y, const Matrix& matrix) const;
    void Queue(Graphics& g, float x, float y) const;

    String text_;
    int textColor_ = 0;
    float scale_ = 1;
    Ref<Seb> seb_;
    int fontSize_ = 0;
    int widthMax_ = 0;
    int frame_ = 0;
    bool isTail_ = true;
    bool isShadow_ = true;
    int shadowColor_ = COLOR_SHADOW;
    Space leftSpace_;
    Space rightSpace_;
    int topSpace_ = 0;
    int bottomSpace_ = 0;
    float bodyShift_ = 0;  // how far right of the tail the body stands, in the balloon's own units
    BalloonRender2 render_;
    std::optional<RectangleF> clip_;
    Array<RectangleF> maskList_;
};

}  // namespace morvo
