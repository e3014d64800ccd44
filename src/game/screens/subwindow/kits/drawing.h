#pragma once

// The pieces that windows are drawn from.

#include "game/state/constants/sprites.h"
#include "game/ui/gutil.h"
#include "game/ui/window_frame.h"
#include "graphics/graphics.h"
#include "graphics/scopes.h"
#include "shell/touch/touch_option.h"

namespace quendrast {
class DiscoverableData;
class SubForm;
}  // namespace quendrast

namespace quendrast::windows {

// The middle of the 240 x 240 that every window is laid out in.
inline constexpr int SCREEN_SIZE = 240;
inline constexpr int SCREEN_CENTER = 120;

// Anchors. Without a vertical part, y is the top.
inline constexpr int LEFT = Graphics::ANCHOR_LEFT;
inline constexpr int CENTER = Graphics::ANCHOR_CENTER;
inline constexpr int RIGHT = Graphics::ANCHOR_RIGHT;
inline constexpr int LEFT_MIDDLE = LEFT | Graphics::ANCHOR_MIDDLE;
inline constexpr int CENTER_MIDDLE = CENTER | Graphics::ANCHOR_MIDDLE;
inline constexpr int RIGHT_MIDDLE = RIGHT | Graphics::ANCHOR_MIDDLE;
inline constexpr int CENTER_BOTTOM = CENTER | Graphics::ANCHOR_BOTTOM;

inline constexpr int BLACK = GUtil::COLOR_BLACK;
inline constexpr int WHITE = GUtil::COLOR_WHITE;
inline constexpr int BLUE = GUtil::COLOR_BLUE;
inline constexpr int DARK_BLUE = GUtil::COLOR_DARK_BLUE;
inline constexpr int RED = GUtil::COLOR_RED;
inline constexpr int MESSAGE_INK = Rgb(37, 35, 54);
inline constexpr int UNKNOWN_GRAY = Rgb(130, 148, 154);  // the cool grey silhouette of what has not been found
inline constexpr int STAGE_EDGE = Rgb(64, 113, 61);

// ---- The standard window ----

struct WindowStyle {
    String title{};
    int width = 224;
    int height = 188;
    // Around the inner box.
    int side = 8;
    int top = 24;
    int bottom = 23;
    int flag = WNDFLAG_BOX;
    // With pages, the title counts them; with several it has arrows.
    int page = 0;
    int pages = 0;
};

// Edges that all belong to the area: the width is right - left + 1.
struct Edges {
    int left, top, right, bottom, width, height;

    Rect ToRect() const { return {left, top, width, height}; }
    int CenterX() const { return left + width / 2; }
};

// Where a window was drawn: the area below its title bar, and the inner box. It converts from and to a WindowFrame.
struct Window : Edges {
    Window(const WindowFrame& frame);
    operator const WindowFrame&() const { return frame; }

    Edges box;
    int headerY;  // the top of a line of text above the box
    int footerY;  // and of one below it
    WindowFrame frame;
};

Window DrawStandardWindow(Graphics& g, SubForm& form, const WindowStyle& style);
// A line across the box, `height` above its bottom.
void DrawBoxRule(Graphics& g, const Window& window, int height);
// Two lines of text at the foot of the box, under a rule at 36.
void DrawBoxNote(Graphics& g, const Window& window, const String& text);
// A text under a rule of its own, in the last `height` of the box.
void DrawRuledNote(Graphics& g, const Window& window, int height, const String& text);
// Over the box: the names of a list's first column, `indent` from the edge, and of its last.
void DrawColumnHeadings(Graphics& g, const Window& window, const String& first, const String& last, int indent = 10);

// ---- Sprites, by RESCOM_*, RESUIF_*, RESEVENT_*, RESGAME_*, RESBODY_* and RESNUM_* ----

const Ref<Seb>& ComSprite(int id);
const Ref<Seb>& UifSprite(int id);
const Ref<Seb>& EventSprite(int id);
const Ref<Seb>& GameSprite(int id);
const Ref<Seb>& BodySprite(int id);
const Ref<Seb>& NumSprite(int id);
int WidthOf(const Ref<Seb>& sprite, int frame = 0);
int HeightOf(const Ref<Seb>& sprite, int frame = 0);
// Enlarged or shrunk about (x, y).
void DrawScaled(Graphics& g, const Ref<Seb>& sprite, float x, float y, int frame, int anchor, float scale);
// Plays an animation once: nothing shows before frame 0 or after the last.
void DrawOnce(Graphics& g, const Ref<Seb>& sprite, float x, float y, int frame);
// With its top centre at (x, y), in a line of `edge`. Returns where it is.
Rect DrawFramedPicture(Graphics& g, const Ref<Seb>& sprite, int x, int y, int edge, int frame = 0);
// True in every other stretch of `period` frames, starting with the first.
constexpr bool Blinks(int counter, int period) { return counter / period % 2 == 0; }

// ---- Text. Each leaves its colour set ----

void DrawLabel(Graphics& g, const String& text, float x, float y, int color, int anchor = LEFT);
// In a span that starts at x; with a middle anchor it shrinks to fit. Returns the width of the text.
float DrawLabelIn(Graphics& g, const String& text, float x, float y, float width, int color, int anchor);
// Wraps, unless `lineSpace` is 0. A Japanese full stop or closing bracket may hang up to `hangingRoom` pixels past the
// area, where what is drawn beside it leaves that much room.
void DrawParagraph(Graphics& g, const String& text, const Rect& area, int color, int lineSpace,
                   int anchor = CENTER_MIDDLE, int hangingRoom = 0);
// Whether DrawParagraph would draw the text at the font's own size, rather than shrink it to fit.
bool FitsUnshrunk(Graphics& g, const String& text, const Rect& area, int lineSpace);
// The text as DrawParagraph would wrap it, with a line break put in before its last `kept` characters where they
// would otherwise be split over two lines.
String KeepingEndWhole(Graphics& g, const String& text, const Rect& area, int lineSpace, int anchor, int kept,
                       int hangingRoom = 0);
// Centred on the header line, or on the footer line.
void DrawHeader(Graphics& g, const Window& window, const String& text, int color = DARK_BLUE);
void DrawFooter(Graphics& g, const Window& window, const String& text, int color = DARK_BLUE);

// A font size that applies only if `applies`: FontScopeIf small(g, Speaks(Languages::English), 10);
struct [[nodiscard]] FontScopeIf : GraphicsScope<&Graphics::PopFont> {
    FontScopeIf(Graphics& g, bool applies, int size) : GraphicsScope(g, applies) {
        if (applies) g.PushFont(size);
    }
};

// Replaces the clip by a rectangle.
struct [[nodiscard]] ClipTo : ClipScope {
    ClipTo(Graphics& g, const Rect& area) : ClipScope(g, area.X, area.Y, area.Width, area.Height) {}
};

// ---- Marks ----

// Frames of RESCOM_BARW.
inline constexpr int ARROW_FRAME_RIGHT = 1;
inline constexpr int ARROW_FRAME_LEFT = 3;

// The finger, pointing right at (x, y).
void DrawCursor(Graphics& g, float x, float y);
// The same beside a cell of a grid, over the marker frame that a tap leaves on the cell. Drawn once every cell is,
// since the cells after it would cover the frame.
void DrawGridCursor(Graphics& g, float x, float y);
// The arrow that asks for a press. Call AnimateNextArrow() once a frame, in the update or here.
void DrawNextArrow(Graphics& g, float x, float y);
// Draws the mark of a record that is new, and notes it in newFlag_ for ClearNewMarks().
void DrawNewMark(Graphics& g, SubForm& form, const DiscoverableData& record, float x, float y);
// A staff status's name, with room for its icon 20 to the left of x. `y` is the middle of the row; the name shrinks to
// fit `width`.
inline constexpr int STATUS_NAME_WIDTH = 36;
void DrawStatusName(Graphics& g, int status, int x, int y, int width = STATUS_NAME_WIDTH);
// "Level up" across the title bar of a window without a title.
void DrawLevelUpHeading(Graphics& g, const Window& window, int frame);

// ---- The secretary, the president and their helper, celebrating ----

// The frame of RESBODY_HAPPY at `time`. Before 0 it is the last frame, in which the figure stands still.
int GetCheerFrame(int time);
// A person who faces the front until `time` 0, and then cheers.
void DrawCheering(Graphics& g, int charaId, int x, int y, int time);
// The same, but waiting in the last frame of the cheer.
void DrawHappy(Graphics& g, int charaId, int x, int y, int time);
// The figure RESEVENT_CHARA2_HAPPY, in step with those.
void DrawCheeringHelper(Graphics& g, int x, int y, int time);

// The stage of the great occasions, centred in the window `offsetY` below its title bar. Returns its inside.
Rect DrawStage(Graphics& g, const Window& window, int offsetY);

// ---- Touch areas ----

Ref<TouchOption> Margins(int left, int right, int top, int bottom, int flag = 0);
void AddTouch(Graphics& g, int id, const Rect& area, int value = 0, const Ref<TouchOption>& option = nullptr);
// A tap anywhere is a press of select. In the second form every other area comes first.
void TapAnywhere();
void TapAnywhereElse();
// A touch anywhere holds select down, which speeds an animation up.
void HoldAnywhere();
// A button in the middle of the footer line, in the current colour; a tap on it is a press of select. Where rows of the
// box come down near it, `ceiling` is their foot, above which the button takes no finger.
void DrawFooterButton(Graphics& g, SubForm& form, const Window& window, const String& text, int margin = 10,
                      std::optional<int> ceiling = std::nullopt);
void DrawBlackButton(Graphics& g, SubForm& form, const Window& window, const String& text,
                     std::optional<int> ceiling = std::nullopt);
// The two arrows that step a number, twitching outwards. They press left and right.
void DrawStepArrows(Graphics& g, const SubForm& form, int leftX, int rightX, int y);

}  // namespace quendrast::windows
