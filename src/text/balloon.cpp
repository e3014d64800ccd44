/*
 * Lays out a balloon, then paints it at once on a GUI context or queues a copy of it with the
 * render target of an image. All geometry is worked out in the Painter's constructor, which
 * measuring and painting share, so that both give the same box. GetBounds and KeepBetween go
 * through AsDrawn to use the text and font size that Draw would use. KeepBetween also stores the
 * body's shift, so it has to run before the Draw that is meant to show it, with text, spaces and
 * scale already set.
 */
#include "text/balloon.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "graphics/device_service.h"
#include "graphics/image_tasks.h"
#include "graphics/morvolib.h"
#include "graphics/offscreen.h"
#include "graphics/resource_manager.h"
#include "graphics/scopes.h"
#include "graphics/seb.h"
#include "text/language.h"
#include "text/layout/balloon_clip.h"
#include "text/scan.h"
#include "text/text_layout.h"

namespace morvo {
namespace {

// The frames of a balloon's animation.
enum Piece { TOP_LEFT, TOP, TOP_RIGHT, LEFT, CENTER, RIGHT, BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT, TAIL };

constexpr int DEFAULT_FONT_SIZE = 9;
// FitFontSize stops here even if the text is still too wide.
constexpr int SMALLEST_FONT_SIZE = 5;
constexpr int TAIL_HEIGHT = 2;
constexpr int TAIL_LEFT = -5;  // where the tail's frame is drawn, from its tip
constexpr int TAIL_TOP = -6;
// Tells DrawRepeat to take the tile's own extent in that direction. It differs from 0, which draws
// nothing.
constexpr int OWN_SIZE = -1;

// Null while there is no resource manager or it lacks this entry; such a balloon has no frame and
// its corners count as 0 wide and high.
Ref<Seb> GetDefaultSeb() {
    const Ref<ResourceManager>& resource = Morvolib::resource;
    return resource && resource->seb.HasIndex(Morvolib::BALLOON) ? resource->seb[Morvolib::BALLOON] : nullptr;
}

// An empty callback must stay empty: wrapped in the lambda it would pass the test in DrawSpaces
// and then throw when called.
Balloon::BalloonRender2 IgnoringFrame(Balloon::BalloonRender render) {
    if (!render) return nullptr;
    return [render = std::move(render)](Graphics& g, float y, const RectangleF& left, const RectangleF& right, int) {
        render(g, y, left, right);
    };
}

// Tags are always interpreted when the line is drawn, so they never count as characters.
int MeasureLine(const Font& font, const String& text) {
    // The choice has to match the one in DrawLine, or the box would be sized for a different text
    // than the one drawn.
    return scan::Contains(text, u'<') ? font.StringWidth2(text) : font.StringWidth(text);
}

RectangleF ToEdges(float x, float y, float width, float height) { return {x, y, x + width, y + height}; }

// Edges are tiled, not stretched, so that they keep their pixel pattern.
void DrawRepeat(Graphics& g, float x, float y, int width, int height, const Seb& seb, Piece piece) {
    const Sprite tile = seb.GetSprite(piece, 0);
    // A tile without extent would keep the loops below from ever advancing.
    if (tile.W <= 0 || tile.H <= 0) return;
    if (width == OWN_SIZE) width = tile.W;
    if (height == OWN_SIZE) height = tile.H;
    const Ref<Image> image = seb.GetImage(tile.TexId);
    for (int row = 0; row < height; row += tile.H) {
        for (int column = 0; column < width; column += tile.W) {
            // The last tile is cut to what is left: a width of 20 with tiles of 8 draws 8, 8 and
            // 4.
            g.DrawImage(image, x + column, y + row, tile.U, tile.V, std::min(tile.W, width - column),
                        std::min(tile.H, height - row));
        }
    }
}

}  // namespace

// One draw of a balloon, in the context's current font, with the tip of the tail at (tipX, tipY).
class Balloon::Painter {
public:
    // Takes the context's font as it is now, so the fitted size must already be set.
    Painter(const Balloon& balloon, Graphics& g, float tipX, float tipY)
        : Painter(balloon, g.GetFont(), &g, tipX, tipY) {}

    // The bounds of a balloon whose tip is at (0, 0).
    static RectangleF Measure(const Balloon& balloon, const Font& font) {
        return Painter(balloon, font, nullptr, 0, 0).GetBounds();
    }

    // How far left (first, negative) and right the body of a balloon may stand of its place centred over the tail
    // and still have the tail under its straight bottom edge, in the balloon's own units.
    static std::pair<float, float> MeasureShiftRange(const Balloon& balloon, const Font& font) {
        return Painter(balloon, font, nullptr, 0, 0).GetShiftRange();
    }

    RectangleF GetBounds() const {
        return {box_.left, box_.top, box_.right, box_.bottom + (balloon_.isTail_ ? TAIL_HEIGHT : 0)};
    }

    void Paint() const {
        if (balloon_.seb_) DrawFrame(*balloon_.seb_);
        DrawText();
        DrawSpaces();
    }

private:
    // Without a context it only measures.
    Painter(const Balloon& balloon, const Font& font, Graphics* g, float tipX, float tipY)
        : balloon_(balloon), g_(g), tipX_(tipX), tipY_(tipY) {
        if (const auto& seb = balloon.seb_) {
            leftWidth_ = seb->GetBRect(TOP_LEFT).Width;
            topHeight_ = seb->GetBRect(TOP_LEFT).Height;
            rightWidth_ = seb->GetBRect(TOP_RIGHT).Width;
            bottomHeight_ = seb->GetBRect(BOTTOM_LEFT).Height;
        }
        // The text reaches a little way into the corners, which are also tall enough for its line.
        const int textWidth = MeasureLine(font, balloon.text_);
        // The straight edge is kept even and a little shorter than the text, and the overhang is
        // half the difference. A text of 20 gives an edge of 16 and an overhang of 2; 21 gives 18
        // and 1.5; 4 or less gives no edge at all.
        const int edgeWidth = textWidth <= 4 ? 0 : (textWidth - 3) & ~1;
        overhang_ = static_cast<float>(textWidth - edgeWidth) / 2;
        middleWidth_ = edgeWidth + balloon.leftSpace_.width + balloon.rightSpace_.width;
        middleHeight_ = balloon.topSpace_ + balloon.bottomSpace_;

        const int width = leftWidth_ + middleWidth_ + rightWidth_;
        const int height = topHeight_ + middleHeight_ + bottomHeight_;
        // The halving is an integer division. With the tip at (0, 0), no shift, and a body 30 wide
        // and 20 high, the box runs from -16 to 14 and from -22 to -2. The gap of TAIL_HEIGHT
        // below it stays even when the tail is hidden.
        box_ = ToEdges(tipX - width / 2 - 1 + balloon.bodyShift_, tipY - height - TAIL_HEIGHT, width, height);
        lineTop_ = box_.top + 4 + balloon.topSpace_;
    }

    // The limits are where an end of the straight bottom edge meets the tail's side. If the
    // unshifted edge runs from -11 to 9 and the tail from -3 to 2, the body may move from 2 - 9 =
    // -7 to -3 + 11 = 8.
    std::pair<float, float> GetShiftRange() const {
        constexpr float FREE = std::numeric_limits<float>::max();
        // With no frame or no tail there is nothing to keep aligned, so the shift is unlimited.
        if (!balloon_.seb_ || !balloon_.isTail_) return {-FREE, FREE};
        const Rect tail = balloon_.seb_->GetBRect(TAIL);
        const float tailLeft = tipX_ + TAIL_LEFT + tail.X;
        const float tailRight = tailLeft + tail.Width;
        // Taking the current shift out makes the range count from the centred position, whatever
        // shift the balloon already has.
        const float unshifted = box_.left - balloon_.bodyShift_;
        const float least = tailRight - (unshifted + leftWidth_ + middleWidth_);
        const float most = tailLeft - (unshifted + leftWidth_);
        // A tail wider than the straight edge stays where it is.
        return {std::min(least, 0.0F), std::max(most, 0.0F)};
    }

    void DrawFrame(Seb& seb) const {
        const float x1 = box_.left + leftWidth_;
        const float x2 = box_.right - rightWidth_;
        const float y1 = box_.top + topHeight_;
        const float y2 = box_.bottom - bottomHeight_;
        const auto drawOnce = [&](Piece piece, float x, float y) { seb.DrawFrame(*g_, x, y, seb.GetImages(), piece); };
        drawOnce(TOP_LEFT, box_.left, box_.top);
        DrawRepeat(*g_, x1, box_.top, middleWidth_, OWN_SIZE, seb, TOP);
        drawOnce(TOP_RIGHT, x2, box_.top);
        DrawRepeat(*g_, box_.left, y1, OWN_SIZE, middleHeight_, seb, LEFT);
        DrawRepeat(*g_, x1, y1, middleWidth_, middleHeight_, seb, CENTER);
        DrawRepeat(*g_, x2, y1, OWN_SIZE, middleHeight_, seb, RIGHT);
        drawOnce(BOTTOM_LEFT, box_.left, y2);
        DrawRepeat(*g_, x1, y2, middleWidth_, OWN_SIZE, seb, BOTTOM);
        drawOnce(BOTTOM_RIGHT, x2, y2);
        // Drawn last so that it covers the bottom edge, and placed from the tip rather than the
        // box, so it stays put when the body is shifted.
        if (balloon_.isTail_) drawOnce(TAIL, tipX_ + TAIL_LEFT, tipY_ + TAIL_TOP);
    }

    void DrawText() const {
        // The text starts inside the left corner by the overhang and, with both spaces 0, ends as
        // far inside the right one.
        const float x = box_.left + leftWidth_ + balloon_.leftSpace_.width - overhang_;
        // Centres a smaller font in the line of the default size: size 5 starts (9 - 5) / 2 = 2
        // lower.
        const float y = lineTop_ + static_cast<float>(DEFAULT_FONT_SIZE - g_->GetFont().size_) / 2;
        if (balloon_.isShadow_) {
            // Pictographs are hidden for the shadow alone; the setting ends with this block,
            // before the text itself is drawn. Colour tags are removed so that the shadow keeps
            // its single colour.
            ScopedValue hidePictures(TextLayout::pictographVisible_, false);
            const String plain = TextLayout::RemoveColorTag(balloon_.text_);
            DrawLine(plain, x, y + 0.5f, balloon_.shadowColor_);
            // A second copy between the shadow and the text, which weak devices are spared.
            if (!DeviceService::Get().IsWeakDrawDevice()) DrawLine(plain, x, y + 0.25f, balloon_.shadowColor_);
        }
        DrawLine(balloon_.text_, x, y, balloon_.textColor_);
    }

    void DrawLine(const String& text, float x, float y, int color) const {
        g_->SetColor(color);
        if (scan::Contains(text, u'<')) {
            g_->DrawString2(text, x, y);
        } else {
            g_->DrawString(text, x, y);
        }
    }

    void DrawSpaces() const {
        const float top = box_.top + topHeight_ - 4;
        const float bottom = box_.bottom - bottomHeight_ + 5;
        const float start = box_.left + leftWidth_ - overhang_;
        const float end = box_.right - rightWidth_ + overhang_;
        const RectangleF left{start, top, start + balloon_.leftSpace_.width, bottom};
        const RectangleF right{end - balloon_.rightSpace_.width, top, end, bottom};
        DrawIcon(balloon_.leftSpace_, left.left);
        // An icon's space is one unit wider than the icon. Starting the right icon one unit in
        // puts that gap beside the text, as it already is on the left.
        DrawIcon(balloon_.rightSpace_, right.left + 1);
        if (balloon_.render_) balloon_.render_(*g_, lineTop_, left, right, balloon_.frame_);
    }

    // Subtracting the frame's own offset makes its bounding box, not its origin, start at x.
    // Vertically the box is centred on the font's used height, and a taller icon sticks out
    // equally above and below.
    void DrawIcon(const Space& space, float x) const {
        if (!space.icon) return;
        const Rect box = space.icon->GetBRect(space.iconFrame);
        const float y = lineTop_ + static_cast<float>(g_->GetFont().usedSize_ - box.Height) / 2;
        space.icon->DrawFrame(*g_, x - box.X, y - box.Y, space.icon->GetImages(), space.iconFrame);
    }

    // Held by reference, so a Painter must not outlive its balloon.
    const Balloon& balloon_;
    // Null when measuring; the drawing methods must not be called then.
    Graphics* g_;
    float tipX_;
    float tipY_;
    int leftWidth_ = 0;
    int middleWidth_ = 0;
    int rightWidth_ = 0;
    int topHeight_ = 0;
    int middleHeight_ = 0;
    int bottomHeight_ = 0;
    float overhang_ = 0;
    float lineTop_ = 0;
    // The body alone; GetBounds adds the tail.
    RectangleF box_;
};

Balloon::Balloon(const String& text, int color)
    : textColor_(color), seb_(GetDefaultSeb()), fontSize_(DEFAULT_FONT_SIZE) {
    SetText(text);
}

void Balloon::SetText(const String& text) { text_ = Language::LT(text); }

void Balloon::SetShadow(bool show, int color) {
    isShadow_ = show;
    shadowColor_ = color;
}

void Balloon::SetSpace(int left, int right, int top, int bottom, BalloonRender render) {
    SetSpace(left, right, top, bottom, IgnoringFrame(std::move(render)));
}

// Replaces everything set by an earlier SetSpace, including icons and the callback, which is
// cleared if `render` is empty.
void Balloon::SetSpace(int left, int right, int top, int bottom, BalloonRender2 render) {
    leftSpace_ = {left, nullptr};
    rightSpace_ = {right, nullptr};
    topSpace_ = top;
    bottomSpace_ = bottom;
    render_ = std::move(render);
}

void Balloon::SetSpace(const Ref<Seb>& leftSeb, int leftFrame, const Ref<Seb>& rightSeb, int rightFrame, int top,
                       int bottom, BalloonRender render) {
    SetSpace(leftSeb, leftFrame, rightSeb, rightFrame, top, bottom, IgnoringFrame(std::move(render)));
}

void Balloon::SetSpace(const Ref<Seb>& leftSeb, int leftFrame, const Ref<Seb>& rightSeb, int rightFrame, int top,
                       int bottom, BalloonRender2 render) {
    const auto spaceFor = [](const Ref<Seb>& icon, int frame) {
        return Space{icon ? icon->GetBRect(frame).Width + 1 : 0, icon, frame};
    };
    // Has to come first, because it resets both side spaces that are assigned next.
    SetSpace(0, 0, top, bottom, std::move(render));
    leftSpace_ = spaceFor(leftSeb, leftFrame);
    rightSpace_ = spaceFor(rightSeb, rightFrame);
}

// Masks add up, whereas SetClip replaces the previous area.
void Balloon::AddMask(int x, int y, int width, int height) { maskList_.Add(ToEdges(x, y, width, height)); }

void Balloon::SetClip(float x, float y, float width, float height) { clip_ = ToEdges(x, y, width, height); }

void Balloon::Draw(Graphics& g, float x, float y) { Draw(g, x, y, Matrix()); }

// A copy as Draw would make it, and the font that Draw would then choose.
std::pair<Balloon, Font> Balloon::AsDrawn(const Font& font) const {
    std::pair<Balloon, Font> drawn(*this, font);
    drawn.first.SetText(text_);
    // The fit depends on the text, so it follows SetText.
    drawn.second.SetSize(drawn.first.FitFontSize(font));
    return drawn;
}

RectangleF Balloon::GetBounds(const Font& font, float x, float y) const {
    const auto [measured, sized] = AsDrawn(font);
    const RectangleF box = Painter::Measure(measured, sized);
    const float scale = scale_ * scale2_;
    return {x + box.left * scale, y + box.top * scale, x + box.right * scale, y + box.bottom * scale};
}

// Works out the move that brings the whole balloon into the range, gives the body as much of it as
// the tail allows, and leaves the rest to the tip. At scale 1, a box from 84 to 114 with x = 100
// and right = 100 needs -14. If the shift may reach -7, the body takes -7 and the returned x is
// 93, which puts the right edge at 100.
float Balloon::KeepBetween(const Font& font, float x, float left, float right) {
    // An earlier shift would otherwise be part of the bounds measured next.
    bodyShift_ = 0;
    const RectangleF box = GetBounds(font, x, 0);
    float move = box.right > right ? right - box.right : 0;
    // Tested second so that the left edge wins when the balloon is wider than the range.
    if (box.left + move < left) move = left - box.left;
    if (move == 0) return x;

    const auto [measured, sized] = AsDrawn(font);
    const auto [least, most] = Painter::MeasureShiftRange(measured, sized);
    const float scale = scale_ * scale2_;
    // The range always contains 0, so its ends are in the order that std::clamp requires. Dividing
    // by the scale turns the move into the balloon's own units.
    bodyShift_ = std::clamp(move / scale, least, most);
    return x + move - bodyShift_ * scale;
}

void Balloon::Draw(Graphics& g, float x, float y, const Matrix& matrix) {
    SetText(text_);
    if (g.IsGUI()) {
        DrawNow(g, x, y, matrix);
    } else if (g.render_) {
        Queue(g, x, y);
    } else {
        return;
    }
    // Counts draws that were painted or queued. It comes after them, so the callback sees the
    // frame as it was set, and a queued copy keeps that number.
    frame_++;
}

// Works on its own copy of the font. From size 9 it tries 9, 8, 7 and 6, then settles for 5
// without measuring. Without a maximum width it returns the set size at once.
int Balloon::FitFontSize(Font font) const {
    int size = fontSize_;
    for (; widthMax_ > 0 && size > SMALLEST_FONT_SIZE; size--) {
        font.SetSize(size);
        if (MeasureLine(font, text_) <= scale_ * scale2_ * widthMax_) break;
    }
    return size;
}

void Balloon::DrawNow(Graphics& g, float x, float y, const Matrix& matrix) const {
    const float totalScale = scale_ * scale2_;
    float tipX = x;
    float tipY = y;
    MatrixScope scaled(g, Matrix::Scale(totalScale, totalScale));
    LocalCoordinateScope aboutTip(g, tipX, tipY);
    FontScope font(g, FitFontSize(g.GetFont()));
    // Must follow the font scope, since the layout is measured with the context's current font.
    const Painter painter(*this, g, tipX, tipY);

    // The clip is worked out relative to the tip, in units of the balloon's own scale.
    const auto fromScreen = [&](RectangleF area) {
        matrix.MapPoints(area.left, area.top);
        matrix.MapPoints(area.right, area.bottom);
        const auto convert = [this](float c, float tip) {
            return c / scale_ / scale_ - tip / scale_ / scale_ / scale2_;
        };
        return RectangleF{convert(area.left, x), convert(area.top, y), convert(area.right, x), convert(area.bottom, y)};
    };
    const RectangleF bounds = painter.GetBounds();
    // The bounds are divided by the scale to match the units of fromScreen, and the resulting
    // region is multiplied by it again for the context.
    BalloonClip clip({bounds.left / scale_, bounds.top / scale_, bounds.right / scale_, bounds.bottom / scale_});
    if (clip_) clip.Limit(fromScreen(*clip_));
    for (const RectangleF& mask : maskList_) clip.Avoid(fromScreen(mask));
    if (clip.IsHidden()) return;

    const RectangleF& region = clip.GetRegion();
    ClipRectScope clipped(g, region.left * scale_, region.top * scale_, region.Width() * scale_,
                          region.Height() * scale_);
    painter.Paint();
}

// Hands over a copy, so the caller may change or drop the balloon before the task runs.
void Balloon::Queue(Graphics& g, float x, float y) const {
    constexpr float PROBE_WIDTH = 60;
    constexpr float PROBE_HEIGHT = 20;
    const RectangleF probe = g.GetTransRectGUI(0, 0, PROBE_WIDTH, PROBE_HEIGHT);
    const int density = g.offscreen_ ? g.offscreen_->GetDensity() : 1;

    Image::BalloonRenderTask task{MakeRef<Balloon>(*this), density * x, density * y, g.offscreen_};
    // The size at which the probe comes back shows how much the context enlarges, and the smaller
    // ratio is used: 120 by 30 gives min(2, 1.5) = 1.5. The copy alone is rescaled, so repeated
    // draws do not compound.
    task.Balloon->scale_ *= std::min(probe.Width() / PROBE_WIDTH, probe.Height() / PROBE_HEIGHT);
    std::optional<Rect> clip;
    // The context's clip goes before the image's. Either one replaces a clip set on the balloon,
    // which is kept when neither exists.
    if (g.IsClipEnable()) {
        clip = g.GetClip();
    } else if (const auto imageClip = g.GetImageClip()) {
        clip = Rect(*imageClip);
    }
    if (clip) task.Balloon->SetClip(clip->X, clip->Y, clip->Width, clip->Height);
    g.render_->AddBalloonRenderTask(std::move(task));
}

}  // namespace morvo
