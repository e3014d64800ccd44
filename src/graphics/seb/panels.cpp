// Bars of three pieces and boxes of nine.

#include "graphics/scopes.h"
#include "graphics/seb.h"

namespace morvo {
namespace {

using WrapModes = Seb::WrapModes;

// As a length for Fill it means the sprite's own; as the thickness of a bar, that of its middle
// piece.
constexpr int OWN_LENGTH = -1;

enum class Axis { Horizontal, Vertical };
enum BarPiece { HEAD, MIDDLE, TAIL };
// Row by row. The list can end at BOTTOM_LEFT because the bottom row is drawn as a bar that starts
// there.
enum BoxPiece { TOP_LEFT, TOP, TOP_RIGHT, LEFT, CENTER, RIGHT, BOTTOM_LEFT };

// Consecutive frames of an animation, or consecutive layers of one of its frames.
class Pieces {
public:
    static Pieces OfFrames(Seb& seb, int head) { return {seb, std::nullopt, head}; }
    static Pieces OfLayers(Seb& seb, int frame, int head) { return {seb, frame, head}; }

    Pieces From(int piece) const { return {seb_, frame_, head_ + piece}; }
    // To be asked before GetBox, since the box of a frame outside the animation throws, and an
    // empty animation has no valid one.
    bool AreMissing() const { return seb_.GetMaxFrame() == 0; }
    bool AreLayers() const { return frame_.has_value(); }
    // For frames, head_ + piece must lie within the animation; unlike Draw, this does not wrap.
    Rect GetBox(int piece) const {
        return frame_ ? seb_.GetBRect(*frame_, head_ + piece) : seb_.GetBRect(head_ + piece);
    }

    void Draw(Graphics& g, int piece, float x, float y) const {
        seb_.Draw(g, x, y, frame_.value_or(head_ + piece), frame_ ? head_ + piece : Seb::ALL_LAYERS);
    }
    void Fill(Graphics& g, int piece, float x, float y, int width, int height, WrapModes horizontal = WrapModes::Repeat,
              WrapModes vertical = WrapModes::Repeat) const {
        // A piece that is a frame is filled with its layer 0 alone, while Draw shows all its
        // layers.
        seb_.DrawRectLayer(g, x, y, width, height, frame_.value_or(head_ + piece), frame_ ? head_ + piece : 0,
                           horizontal, vertical);
    }

private:
    Pieces(Seb& seb, std::optional<int> frame, int head) : seb_(seb), frame_(frame), head_(head) {}

    Seb& seb_;
    std::optional<int> frame_;
    int head_;
};

// Where along a bar its pieces are drawn. The boxes are those of a horizontal bar.
struct BarLayout {
    int head;
    int middle;
    int middleLength;
    int tail;
};

// Layers carry their place in a sample bar as their offset, which is taken out again; frames are drawn as they are.
BarLayout LayOutBar(const Rect& head, const Rect& middle, const Rect& tail, int length, bool layers) {
    // A head at a negative offset marks a bar whose ends stand outside, so the middle takes up the
    // whole length. For frames with the head's right edge and the tail's X both 0, length 100
    // gives a middle of 100 and a tail at 100.
    if (head.X < 0) {
        if (layers) return {0, head.GetRight(), length, length - tail.X};
        return {0, head.GetRight(), tail.X + length - head.GetRight(), length};
    }
    // A length too short for both ends leaves no middle and is exceeded: two ends of 8 in a length
    // of 10 take up 16.
    const int inner = std::max(length - head.Width - tail.Width, 0);
    // With ends of 8, a middle layer at X 8 and a tail layer at X 24, length 100 gives an inner
    // length of 84 and a tail position of 68, which the layer's own 24 brings to 92.
    if (layers) return {-head.X, head.Width - middle.X, inner, head.Width + inner - tail.X};
    return {0, head.Width, inner, head.Width + inner};
}

// With a thickness, the pieces are scaled across the bar.
void DrawBar(Graphics& g, const Pieces& pieces, Axis axis, float x, float y, int length,
             std::optional<int> thickness = {}) {
    if (pieces.AreMissing()) return;
    LocalCoordinateScope local(g, x, y);
    const bool upright = axis == Axis::Vertical;
    auto boxOf = [&](int piece) {
        const Rect box = pieces.GetBox(piece);
        // Swapping the axes lets LayOutBar and the code below treat an upright bar as a horizontal
        // one; X and Width always run along the bar.
        return upright ? Rect(box.Y, box.X, box.Height, box.Width) : box;
    };
    const FixedArray boxes{boxOf(HEAD), boxOf(MIDDLE), boxOf(TAIL)};
    const BarLayout bar = LayOutBar(boxes[HEAD], boxes[MIDDLE], boxes[TAIL], length, pieces.AreLayers());
    // Height is the size across the bar here, whichever way it runs. Without a thickness the
    // comparison is false and nothing is set.
    if (thickness == OWN_LENGTH) thickness = boxes[MIDDLE].Height;

    auto draw = [&](int piece, int along, int pieceLength) {
        // Takes out the layer's own offset across the bar, so that all pieces start on the same
        // edge.
        const int across = pieces.AreLayers() ? -boxes[piece].Y : 0;
        const float left = x + (upright ? across : along);
        const float top = y + (upright ? along : across);
        // Without a thickness the ends need no scaling and are drawn plainly; the middle still has
        // to be tiled along the bar.
        if (!thickness && piece != MIDDLE) return pieces.Draw(g, piece, left, top);

        const int breadth = thickness.value_or(OWN_LENGTH);
        const WrapModes lengthwise = piece == MIDDLE ? WrapModes::Repeat : WrapModes::Scale;
        // Fill takes width before height, so an upright bar swaps both the sizes and the wrap
        // modes.
        upright ? pieces.Fill(g, piece, left, top, breadth, pieceLength, WrapModes::Scale, lengthwise)
                : pieces.Fill(g, piece, left, top, pieceLength, breadth, lengthwise, WrapModes::Scale);
    };
    // The middle comes first, so that the ends lie over it where they overlap.
    if (bar.middleLength > 0) draw(MIDDLE, bar.middle, bar.middleLength);
    draw(HEAD, bar.head, boxes[HEAD].Width);
    draw(TAIL, bar.tail, boxes[TAIL].Width);
}

// Where the parts of a box are drawn, from its position.
struct BoxLayout {
    // The points place the three parts of the middle row; top and bottom are the y offsets of the
    // two bars.
    Point left{};
    Point center{};
    Point right{};
    int innerWidth = 0;
    int innerHeight = 0;
    int top = 0;
    int bottom = 0;
};

// The border stands outside the given size.
BoxLayout LayOutOuterBox(const Pieces& pieces, int width, int height) {
    const Rect topLeft = pieces.GetBox(TOP_LEFT);
    const Rect topRight = pieces.GetBox(TOP_RIGHT);
    const Point left(0, topLeft.GetBottom());
    if (pieces.AreLayers()) {
        // DrawBar takes out a layer's Y, so the top bar has to be moved to topLeft.Y here. Frames
        // keep their offset when drawn, and their top stays 0.
        return {left, {0, 0}, {width - topRight.X, topRight.GetBottom()}, width, height, topLeft.Y, height};
    }
    return {left,
            {topLeft.GetRight(), topLeft.GetBottom()},
            {width, topRight.GetBottom()},
            topRight.X + width - topLeft.GetRight(),
            pieces.GetBox(BOTTOM_LEFT).Y + height - topLeft.GetBottom(),
            0,
            height};
}

BoxLayout LayOutInnerBox(const Pieces& pieces, int width, int height) {
    const Rect topLeft = pieces.GetBox(TOP_LEFT);
    const Rect topRight = pieces.GetBox(TOP_RIGHT);
    // Corners of 8 in a width of 100 leave 84. A size smaller than the corners gives 0, and the
    // box then grows beyond what was asked for.
    BoxLayout box{.innerWidth = std::max(width - topLeft.Width - topRight.Width, 0),
                  .innerHeight = std::max(height - topLeft.Height - pieces.GetBox(BOTTOM_LEFT).Height, 0)};
    box.bottom = topLeft.Height + box.innerHeight;
    const int rightEdge = topLeft.Width + box.innerWidth;
    if (pieces.AreLayers()) {
        // Left and center stay at 0, 0 because the layers' own offsets already place them; only
        // the right side moves with the width. With a right edge at 92 and a RIGHT layer at X 24,
        // it is shifted by 68.
        box.right = {rightEdge - pieces.GetBox(RIGHT).X, 0};
    } else {
        box.left = {0, topLeft.Height};
        box.center = {topLeft.Width, topLeft.Height};
        box.right = {rightEdge, topRight.Height};
    }
    return box;
}

void DrawBox(Graphics& g, const Pieces& pieces, float x, float y, int width, int height) {
    if (pieces.AreMissing()) return;
    LocalCoordinateScope local(g, x, y);
    // The top left corner alone decides the layout here, but each bar decides again by its own
    // first piece. The X offsets of both left corners must therefore agree in sign.
    const BoxLayout box = (pieces.GetBox(TOP_LEFT).X < 0 ? LayOutOuterBox : LayOutInnerBox)(pieces, width, height);
    if (box.innerHeight > 0) {
        pieces.Fill(g, LEFT, x + box.left.X, y + box.left.Y, OWN_LENGTH, box.innerHeight);
        // The outer layout can give a negative width, and -1 would be taken as the sprite's own
        // length.
        pieces.Fill(g, CENTER, x + box.center.X, y + box.center.Y, std::max(box.innerWidth, 0), box.innerHeight);
        pieces.Fill(g, RIGHT, x + box.right.X, y + box.right.Y, OWN_LENGTH, box.innerHeight);
    }
    // The bars follow the middle row, so that the corners and edges cover it where they meet. They
    // are drawn even when no inner height is left.
    DrawBar(g, pieces, Axis::Horizontal, x, y + box.top, width);
    DrawBar(g, pieces.From(BOTTOM_LEFT), Axis::Horizontal, x, y + box.bottom, width);
}

}  // namespace

void Seb::DrawHorizontal(Graphics& g, float x, float y, int width, int head) {
    DrawBar(g, Pieces::OfFrames(*this, head), Axis::Horizontal, x, y, width);
}

void Seb::DrawVertical(Graphics& g, float x, float y, int height, int head) {
    DrawBar(g, Pieces::OfFrames(*this, head), Axis::Vertical, x, y, height);
}

void Seb::DrawHorizontalLayer(Graphics& g, float x, float y, int width, int frame, int headLayer) {
    DrawBar(g, Pieces::OfLayers(*this, frame, headLayer), Axis::Horizontal, x, y, width);
}

void Seb::DrawVerticalLayer(Graphics& g, float x, float y, int height, int frame, int headLayer) {
    DrawBar(g, Pieces::OfLayers(*this, frame, headLayer), Axis::Vertical, x, y, height);
}

void Seb::DrawHorizontalRect(Graphics& g, float x, float y, int width, int height, int head) {
    DrawBar(g, Pieces::OfFrames(*this, head), Axis::Horizontal, x, y, width, height);
}

void Seb::DrawVerticalRect(Graphics& g, float x, float y, int width, int height, int head) {
    // The height is the length of an upright bar, and the width its thickness.
    DrawBar(g, Pieces::OfFrames(*this, head), Axis::Vertical, x, y, height, width);
}

void Seb::DrawHorizontalRectLayer(Graphics& g, float x, float y, int width, int height, int frame, int headLayer) {
    DrawBar(g, Pieces::OfLayers(*this, frame, headLayer), Axis::Horizontal, x, y, width, height);
}

void Seb::DrawVerticalRectLayer(Graphics& g, float x, float y, int width, int height, int frame, int headLayer) {
    DrawBar(g, Pieces::OfLayers(*this, frame, headLayer), Axis::Vertical, x, y, height, width);
}

void Seb::DrawRect(Graphics& g, float x, float y, int width, int height, int head) {
    // Uses nine frames in a row, from `head` to `head` + 8, all of which must exist.
    DrawBox(g, Pieces::OfFrames(*this, head), x, y, width, height);
}

void Seb::DrawRectLayer(Graphics& g, float x, float y, int width, int height, int frame, int headLayer) {
    DrawBox(g, Pieces::OfLayers(*this, frame, headLayer), x, y, width, height);
}

}  // namespace morvo
