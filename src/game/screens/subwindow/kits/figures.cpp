/*
 * Draws the digits, icons, names and lettering of lists about staff and programmes, and picks the
 * colour or number sheet that suits a value. The choices for prices ask Game() on every call, so
 * they follow what the station has at that moment. Most icons go through DrawIcon, which finds
 * them with ComSprite. The functions for the boom word share one gap and one measured width, so
 * that the test for room and the drawing agree; both must run under the same font.
 */
#include "game/screens/subwindow/kits/figures.h"

#include "game/screens/studio/game_form.h"
#include "game/screens/subwindow/kits.h"

namespace quendrast::windows {

int GetPriceColor(std::int64_t price, int tooDear) { return Game().CheckMoney(price) ? BLACK : tooDear; }

int GetRowInk(bool selected) { return selected ? COLOR_SELECT_TEXT : COLOR_FONT_BLACK; }

float DrawDigits(Graphics& g, int sheet, std::int64_t value, float x, float y, int anchor) {
    return GUtil::DrawNumImage(g, sheet, value, x, y, 0, anchor);
}

float DrawGain(Graphics& g, int sheet, std::int64_t value, float x, float y, int anchor) {
    return GUtil::DrawNumImage(g, sheet, GUtil::NUM_PLUS, value, {}, x, y, 0, anchor);
}

int GetParamSheet(int param) { return param == Bangumi::PARAM_TYPO ? RESNUM_NUM14 : RESNUM_NUM13; }

// No change gives the sheet that DrawStatusRow uses by default, so such a value looks like one in
// a plain row.
int GetChangeSheet(int change) { return change > 0 ? RESNUM_NUM18 : change < 0 ? RESNUM_NUM19 : RESNUM_NUM7; }

void DrawIcon(Graphics& g, int comSprite, float x, float y, int frame, int anchor) {
    ComSprite(comSprite)->DrawAnchor(g, x, y, frame, anchor);
}

// The parameter's number serves as the frame, so the frames of the icon sheet must keep the order
// of the parameters.
void DrawParamIcon(Graphics& g, int param, float x, float y, int anchor) {
    DrawIcon(g, RESCOM_ICON_PARA, x, y, param, anchor);
}

void DrawLevelWord(Graphics& g, float x, float y, int anchor) {
    constexpr int SMALL_WORD = 4;
    DrawIcon(g, RESCOM_LEVEL, x, y, SMALL_WORD, anchor);
}

void DrawPortrait(Graphics& g, int charaId, float x, float y) {
    Game().DrawHuman(g, x, y, RESBODY_BUSTUP, DIR_DOWN, charaId);
}

int GetLastPoseFrame(int pose) { return BodySprite(pose)->GetMaxFrame() - 1; }

// The name takes the room that the value leaves it, less a gap, so that a long one such as "Editing" keeps its type.
void DrawStatusRow(Graphics& g, int status, int value, int nameX, int valueRight, int middle, int sheet) {
    constexpr int VALUE_GAP = 3;
    DrawIcon(g, RESCOM_ICON_STATUS, nameX - 20, middle - 1, status);
    // The value is drawn before the name because its left edge decides the name's room. With nameX
    // 40 and a value that starts at 90 the name gets 47; it never gets less than
    // STATUS_NAME_WIDTH.
    const int valueLeft = Character::DrawStatusNum(g, value, valueRight, middle, sheet, RIGHT_MIDDLE);
    DrawStatusName(g, status, nameX, middle, std::max(STATUS_NAME_WIDTH, valueLeft - VALUE_GAP - nameX));
}

void DrawTalentHeadings(Graphics& g, const Window& window, int indent, const String& middle) {
    constexpr int ENGLISH_HEADING_FONT = 9;
    constexpr int MIDDLE_WIDTH = 36;
    const FontScopeIf small(g, Speaks(Languages::English), ENGLISH_HEADING_FONT);
    const int y = window.headerY + 6;
    const int nameLeft = window.box.left + indent;
    // The last two columns are measured from the right edge, so `indent` moves the name alone.
    // They shrink to spans of 36 and 38, and the fee ends 5 before the edge.
    const int middleLeft = window.box.right - 94;
    DrawLabel(g, u"名前", nameLeft, y, DARK_BLUE, LEFT_MIDDLE);
    DrawLabelIn(g, middle, middleLeft, y, MIDDLE_WIDTH, DARK_BLUE, CENTER_MIDDLE);
    DrawLabelIn(g, u"出演料", window.box.right - 43, y, 38, DARK_BLUE, RIGHT_MIDDLE);
}

void DrawAcknowledgement(Graphics& g, SubForm& form, const Window& window) {
    g.SetColor(PURE_BLACK);
    // The button's rectangle is not needed, unlike in DrawFooterButton, since the touch area is
    // the whole screen.
    form.DrawCommand(g, u"了解", SCREEN_CENTER, window.footerY, CENTER, true, 10, true);
    TapAnywhere();
}

void DrawOutlinedLabel(Graphics& g, const String& text, float x, float y, int color, int anchor) {
    g.SetColor(color);
    g.DrawStringBold(text, x, y, WHITE, anchor);
}

void DrawHeadline(Graphics& g, const String& text, float x, float y, int color, int outline, int shadow, int anchor) {
    constexpr int SHADOW_OPACITY = 25;
    const OutlineScope smooth(1, 1);
    {
        // Fill and outline of the shadow have the same colour, so it is one solid shape. The
        // opacity ends with the block, and the headline itself is drawn without it.
        const AlphaScope faint(g, SHADOW_OPACITY);
        g.SetColor(shadow);
        g.DrawStringBold(text, x + 2, y + 2, shadow, anchor);
    }
    g.SetColor(color);
    g.DrawStringBold(text, x, y, outline, anchor);
}

constexpr const char16_t* BOOM_WORD = u"ﾌﾞｰﾑ";
constexpr int BOOM_WORD_GAP = 3;
constexpr int BOOM_WORD_OUTLINE = 1;

void DrawBoomWord(Graphics& g, float x, float y, float width, int anchor) {
    g.SetColor(235, 25, 235);
    g.DrawTextBold(BOOM_WORD, x, y, width, WHITE, anchor);
}

// The outline adds a pixel on either side that the measured width leaves out. A word of 20 needs 3
// + 20 + 2 = 25, of which DrawBoomWordAfter passes on 22 as the width.
float GetBoomWordRoom(const Graphics& g) { return BOOM_WORD_GAP + g.StringWidthF(BOOM_WORD) + 2 * BOOM_WORD_OUTLINE; }

void DrawBoomWordAfter(Graphics& g, float nameRight, float y) {
    DrawBoomWord(g, nameRight + BOOM_WORD_GAP, y, GetBoomWordRoom(g) - BOOM_WORD_GAP, LEFT_MIDDLE);
}

bool FitsBoomWordAfter(const Graphics& g, const String& name, float room) {
    // An exact fit counts: a name of 50 and a word that needs 25 fit in 75, but not in 74.
    return g.StringWidthF(name) + GetBoomWordRoom(g) <= room;
}

void Wash(Graphics& g, const Rect& area, int color) {
    const AlphaScope half(g, 128);
    GUtil::FillRect(g, area, color);
}

void WashScreen(Graphics& g, int color) {
    constexpr int TOP = GameForm::TOP_BAR_HEIGHT;
    GameView& view = GameView::GetInstance();
    // The area is counted from the corner of the screen, so an origin that a window has moved must
    // not apply here.
    const OriginScope corner(g, 0, 0, false);
    Wash(g, {0, TOP, view.GetGameWidth(), view.GetGameHeight() - TOP}, color);
}

// The counterpart of GetPriceColor for research points: the digits are sprites, so the sheet
// changes and not the colour.
int GetPointPriceSheet(int points) { return Game().CheckPoint(points) ? RESNUM_NUM12 : RESNUM_NUM30; }

void DrawIconAndLabel(Graphics& g, int comSprite, int frame, const String& text, int x, int y, int color) {
    // The 2 is the gap between icon and text. An icon of 14 and a text of 40 make 56 in all, so
    // the icon starts at x - 28 and the text at x - 12.
    const int iconWidth = WidthOf(ComSprite(comSprite), frame) + 2;
    const int left = x - (iconWidth + g.StringWidth(text)) / 2;
    DrawIcon(g, comSprite, left, y, frame);
    DrawLabel(g, text, left + iconWidth, y, color, LEFT_MIDDLE);
}

}  // namespace quendrast::windows
