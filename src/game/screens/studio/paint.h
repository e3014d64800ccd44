#pragma once

// Shorthands for the source files that draw the studio screen.

#include "game/screens/studio/support.h"
#include "game/screens/surfaces/game_view.h"
#include "game/ui/gutil.h"
#include "graphics/resource_manager.h"
#include "graphics/scopes.h"
#include "graphics/seb.h"
#include "shell/touch/touch_option.h"

namespace quendrast::studio {

inline constexpr int LEFT_TOP = Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP;
inline constexpr int LEFT_MIDDLE = Graphics::ANCHOR_LEFT | Graphics::ANCHOR_MIDDLE;
inline constexpr int LEFT_BOTTOM = Graphics::ANCHOR_LEFT | Graphics::ANCHOR_BOTTOM;
inline constexpr int CENTER_TOP = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP;
inline constexpr int CENTER_MIDDLE = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;
inline constexpr int CENTER_BOTTOM = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_BOTTOM;
inline constexpr int RIGHT_TOP = Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP;
inline constexpr int RIGHT_MIDDLE = Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_MIDDLE;
inline constexpr int RIGHT_BOTTOM = Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_BOTTOM;

inline constexpr int BASE_WIDTH = 240;  // the screen that the bars are laid out for
inline constexpr int NOTICE_MARGIN = 7;
inline constexpr int SMALL_FONT = 10;
inline constexpr int COLOR_HEAT = Rgb(229, 40, 213);
inline constexpr int COLOR_LOSS = Rgb(255, 0, 0);

inline const Ref<Seb>& Com(int id) { return Game().resCom_->seb[id]; }
inline const Ref<Seb>& Uif(int id) { return Game().resUif_->seb[id]; }
inline const Ref<Seb>& GameSeb(int id) { return Game().resGame_->seb[id]; }
inline int WidthOf(const Ref<Seb>& seb, int frame = 0) { return seb->GetBRect(frame).Width; }
inline int HeightOf(const Ref<Seb>& seb, int frame = 0) { return seb->GetBRect(frame).Height; }
// The width of a digit of a RESNUM_* sheet, or of another of its glyphs.
inline int GlyphWidth(int sheet, int frame = 0) { return WidthOf(Game().resNum_->seb[sheet], frame); }
inline int GlyphHeight(int sheet) { return HeightOf(Game().resNum_->seb[sheet]); }

// The layer of a body pose that takes the person's head; an empty sprite if it has none.
Sprite FindHeadSprite(int bodySeb);

// The game view, and what a notch in the display takes from it.
struct Screen {
    explicit Screen(const GameForm& form);

    // The left edge of a centred bar.
    int BarLeft() const { return (width - BASE_WIDTH) / 2; }

    int width;
    int height;
    int infoTop;    // of the info bar, on which the panels stand
    int leftInset;  // panels keep this far from an edge that has the notch
    int rightInset;
};

// On for ten counts and off for ten.
inline bool Blink(int counter) { return counter / 10 % 2 == 0; }

// How high a parameter's number has jumped, having just risen.
inline int ParamHop(const Bangumi& bangumi, int param) {
    const int frame = bangumi.paramEff_[0][param];
    return frame == 0 ? 0 : Util::Easing2(0, 4, 10, frame, 80);
}

// Returns the number's left edge.
float DrawNumber(Graphics& g, int sheet, std::int64_t value, float x, float y, int anchor, const String& header = {},
                 const String& footer = {});
void DrawScaled(Graphics& g, const Ref<Seb>& seb, int frame, float x, float y, int anchor, float scale);
void DrawOutlined(Graphics& g, const String& text, float x, float y, int color, int outline, int anchor);
// With a white outline at full quality, and otherwise with a white shadow.
void DrawCaption(Graphics& g, const String& text, float x, float y, int color, int anchor);
// In a box of this width, shrunk to fit.
void DrawFitted(Graphics& g, const String& text, float x, float y, float width, int color, int anchor);
// A person who stands at (x, y) and is cut off at `bottom`.
void DrawPortrait(Graphics& g, const Character& chara, int x, int y, int bottom);
// The mark of something that the player has not tried yet.
void DrawNewMark(const GameForm& form, Graphics& g, int x, int y, int anchor);
// A price in research points, in warning digits if they are lacking. Returns its left edge.
int DrawPointPrice(Graphics& g, int points, int right, int y);
// The set's room for art, as it will be with a piece of this size added. The box stands on (x, y).
inline constexpr Size LIMIT_BOX{90, 17};
void DrawArtLimit(Graphics& g, int x, int y, int added);
// The bar for a line of text over the info bar. Returns where the text goes.
Rect DrawNotice(Graphics& g, const Screen& screen);
// Covers a rectangle with a colour that is this opaque, from 0 to 255.
void Veil(Graphics& g, const Rect& rect, int color, int alpha);

}  // namespace quendrast::studio
