/*
 * Draws the pieces that windows are put together from and registers the touch areas that belong to
 * them. DrawStandardWindow comes first: the Window that it returns holds the edges from which the
 * rules, notes, headings, footers and buttons take their places. Sprites come from the tables of
 * the one Game(), and text is drawn in the font and scale that are current on the Graphics. The
 * functions that measure a text lay it out with the same settings as the drawing, so they have to
 * be called under the same font.
 */
#include "game/screens/subwindow/kits.h"
#include "graphics/resource_manager.h"

namespace quendrast::windows {
namespace {

// The lettering of the sprite has no Chinese version.
void DrawLevelUpAsText(Graphics& g, int x, int y) {
    const String text = u"ﾚﾍﾞﾙｱｯﾌﾟ";
    FontScope font(g, 16);
    OutlineScope outline(1, 1);
    {
        // The shadow goes down first, 2 to the right and 2 below. Its render mode ends with the
        // block, so the lettering over it is not blended in the same way.
        RenderModeScope faint(g, Graphics::OP_ADD, 25, 230);
        g.SetColor(Rgb(165, 94, 50));
        g.DrawStringBold(text, x + 2, y + 2, g.GetColor(), CENTER_MIDDLE);
    }
    g.SetColor(Rgb(255, 241, 105));
    g.DrawStringBold(text, x, y, Rgb(75, 57, 44), CENTER_MIDDLE);
}

}  // namespace

// ---- The standard window ----

Window::Window(const WindowFrame& f)
    : Edges{f[WNDRET_LEFT], f[WNDRET_TOP], f[WNDRET_RIGHT], f[WNDRET_BOTTOM], f[WNDRET_WIDTH], f[WNDRET_HEIGHT]},
      box{f[WNDRET_BOX_LEFT],   f[WNDRET_BOX_TOP],   f[WNDRET_BOX_RIGHT],
          f[WNDRET_BOX_BOTTOM], f[WNDRET_BOX_WIDTH], f[WNDRET_BOX_HEIGHT]},
      headerY(MyFormBase::GetBoxHeaderY(box.top)),
      footerY(MyFormBase::GetBoxFooterY(box.bottom)),
      frame(f) {}

// The result of the form's drawing becomes a Window through the converting constructor, which also
// works out headerY and footerY from the inner box.
Window DrawStandardWindow(Graphics& g, SubForm& form, const WindowStyle& style) {
    return form.DrawWindow(g, style.width, style.height, style.title, style.side, style.top, style.bottom, style.flag,
                           style.page, style.pages);
}

// The line stops one pixel short of the right edge: in a box from 8 to 215, which is 208 wide, it
// covers 8 to 214.
void DrawBoxRule(Graphics& g, const Window& window, int height) {
    g.FillRect(window.box.left, window.box.bottom - height, window.box.width - 1, 1, Rgb(88, 92, 111));
}

// Only the text is drawn here; the rule at 36 takes a call of DrawBoxRule. The text runs from 31
// to 5 above the bottom of the box, which leaves 5 under that rule.
void DrawBoxNote(Graphics& g, const Window& window, const String& text) {
    DrawParagraph(g, text, {window.box.left + 5, window.box.bottom - 31, window.box.width - 10, 26}, BLACK, 2);
}

// With a height of 36 the text starts 33 above the bottom and is 31 high, so it keeps 3 from the
// rule and 2 from the bottom.
void DrawRuledNote(Graphics& g, const Window& window, int height, const String& text) {
    DrawBoxRule(g, window, height);
    DrawParagraph(g, text, {window.box.left + 5, window.box.bottom - height + 3, window.box.width - 10, height - 5},
                  BLACK, 2);
}

void DrawColumnHeadings(Graphics& g, const Window& window, const String& first, const String& last, int indent) {
    DrawLabel(g, first, window.box.left + indent, window.headerY + 6, DARK_BLUE, LEFT_MIDDLE);
    DrawLabel(g, last, window.box.right - 10, window.headerY + 6, DARK_BLUE, RIGHT_MIDDLE);
}

// ---- Sprites ----

Rect DrawFramedPicture(Graphics& g, const Ref<Seb>& sprite, int x, int y, int edge, int frame) {
    const Rect picture(x - WidthOf(sprite, frame) / 2, y, WidthOf(sprite, frame), HeightOf(sprite, frame));
    // The fill covers the whole picture and one pixel around it, so it has to come before the
    // sprite, which leaves just the line to be seen.
    GUtil::FillRect(g, GUtil::ExpandRect(picture, 1), edge);
    sprite->DrawAnchor(g, x, y, frame, CENTER | Graphics::ANCHOR_TOP);
    return picture;
}

// The same number names a different sprite in each of these tables, so an id must go to the
// function of its own prefix.
const Ref<Seb>& ComSprite(int id) { return Game().resCom_->seb[id]; }
const Ref<Seb>& UifSprite(int id) { return Game().resUif_->seb[id]; }
const Ref<Seb>& EventSprite(int id) { return Game().resEvent_->seb[id]; }
const Ref<Seb>& GameSprite(int id) { return Game().resGame_->seb[id]; }
const Ref<Seb>& BodySprite(int id) { return Game().resBody_->seb[id]; }
const Ref<Seb>& NumSprite(int id) { return Game().resNum_->seb[id]; }

// The frame is wrapped into the sprite's range first, so a counter that has run past the last
// frame still measures a real one.
int WidthOf(const Ref<Seb>& sprite, int frame) { return sprite->GetBRect(Wrap(frame, sprite->GetMaxFrame())).Width; }

int HeightOf(const Ref<Seb>& sprite, int frame) { return sprite->GetBRect(Wrap(frame, sprite->GetMaxFrame())).Height; }

void DrawScaled(Graphics& g, const Ref<Seb>& sprite, float x, float y, int frame, int anchor, float scale) {
    // A bare scale would multiply the position as well: at a scale of 2, an x of 50 would land on
    // 100. The second scope makes (x, y) the point that stays put, so that only the size changes.
    MatrixScope scaled(g, Matrix::Scale(scale, scale));
    LocalCoordinateScope about(g, x, y);
    sprite->DrawAnchor(g, x, y, frame, anchor);
}

// A frame out of range is skipped, not clamped, so a caller can pass a time that is still
// negative, as DrawFindCelebration does with its fireworks.
void DrawOnce(Graphics& g, const Ref<Seb>& sprite, float x, float y, int frame) {
    if (frame >= 0 && frame < sprite->GetMaxFrame()) sprite->Draw(g, x, y, frame);
}

// ---- Text ----

void DrawLabel(Graphics& g, const String& text, float x, float y, int color, int anchor) {
    g.SetColor(color);
    g.DrawString(text, x, y, anchor);
}

float DrawLabelIn(Graphics& g, const String& text, float x, float y, float width, int color, int anchor) {
    g.SetColor(color);
    return g.DrawText(text, x, y, width, anchor);
}

void DrawParagraph(Graphics& g, const String& text, const Rect& area, int color, int lineSpace, int anchor,
                   int hangingRoom) {
    // The layout is given the colour itself. It is set on g too, to keep the rule that each of the
    // text functions leaves its colour set.
    g.SetColor(color);
    TextLayout::Draw({}, g, text, area.X, area.Y, area.Width, area.Height, color, lineSpace, anchor,
                     static_cast<float>(hangingRoom));
}

namespace {

// Laid out as the drawing lays it out, so that its lines are the ones that would be seen.
void LayOutAsDrawn(TextLayout& layout, const Graphics& g, const String& text, const Rect& area, int lineSpace,
                   int anchor, int hangingRoom) {
    // The font size and the scale are read from g at this moment, so the answer holds only for a
    // text that is drawn in the same font.
    layout.SetSize(static_cast<float>(area.Width), static_cast<float>(area.Height));
    layout.SetFontSize(g.GetFont().size_);
    layout.SetLineSpace(lineSpace);
    layout.SetAnchor(anchor);
    layout.SetGraphicsScale(g.scale_);
    layout.SetHangingRoom(static_cast<float>(hangingRoom));
    layout.SetText(text);
}

}  // namespace

// It answers for DrawParagraph's default anchor and for no hanging room. The layout lowers its
// rendering size below the requested one when the text is too big for the area.
bool FitsUnshrunk(Graphics& g, const String& text, const Rect& area, int lineSpace) {
    TextLayout layout(true, false);
    LayOutAsDrawn(layout, g, text, area, lineSpace, CENTER_MIDDLE, 0);
    return layout.GetRenderingFontSize() >= layout.GetRenderingRequestFontSize();
}

String KeepingEndWhole(Graphics& g, const String& text, const Rect& area, int lineSpace, int anchor, int kept,
                       int hangingRoom) {
    // With nothing to keep there is no place for a break, and with the whole text to keep the
    // break would stand before its first character.
    if (kept <= 0 || kept >= Length(text)) return text;
    TextLayout layout(true, false);
    LayOutAsDrawn(layout, g, text, area, lineSpace, anchor, hangingRoom);
    // Each block lies on one line, so the end is split if the blocks that hold it lie at more than one height.
    const auto& blocks = layout.GetTextBlocks();
    std::size_t counted = 0;
    // Blocks are counted from the end until they hold `kept` characters. With 5 to keep and last
    // blocks of 4 and 2 characters, both are looked at, and if the 4 lie at another height the
    // break goes in 5 characters before the end. A layout without blocks never enters the loop.
    for (int i = blocks.Size() - 1; i >= 0 && counted < static_cast<std::size_t>(kept); i--) {
        counted += blocks[i].text_.size();
        if (blocks[i].y_ != blocks[blocks.Size() - 1].y_) return String(text).insert(text.size() - kept, u"\n");
    }
    return text;
}

// headerY is the top of the line while the text is anchored by its middle, hence the 6. A text
// wider than the box shrinks to its width.
void DrawHeader(Graphics& g, const Window& window, const String& text, int color) {
    DrawLabelIn(g, text, window.box.left, window.headerY + 6, window.box.width, color, CENTER_MIDDLE);
}

void DrawFooter(Graphics& g, const Window& window, const String& text, int color) {
    DrawLabelIn(g, text, window.box.left, window.footerY + 6, window.box.width, color, CENTER_MIDDLE);
}

// ---- Marks ----

void DrawCursor(Graphics& g, float x, float y) {
    // This also hides the finger of DrawGridCursor, but not the markers that it has drawn by then.
    if (MyFormBase::IsUnderQuestion()) return;
    const Ref<Seb>& finger = ComSprite(RESCOM_FINGER_R);
    // Only x is corrected to keep the finger on the screen; y is used as given.
    finger->Draw(g, GUtil::KeepOnScreen(g, *finger, x), y);
}

void DrawGridCursor(Graphics& g, float x, float y) {
    // The markers come first so that the finger lies over them.
    GameView::GetInstance().DrawMarkersNow(g);
    DrawCursor(g, x, y);
}

void DrawNextArrow(Graphics& g, float x, float y) { ComSprite(RESCOM_PUSH)->Draw(g, x, y); }

void DrawNewMark(Graphics& g, SubForm& form, const DiscoverableData& record, float x, float y) {
    if (!record.new_) return;
    ComSprite(RESCOM_NEW)->Draw(g, x, y);
    // The list is indexed by record id and grows on demand: for id 12 in a list of 5 it becomes 13
    // long. Only a record that is drawn gets noted, and new_ itself is left alone, so the mark
    // does not go out after one frame.
    if (!form.newFlag_.HasIndex(record.id_)) form.newFlag_.Resize(record.id_ + 1);
    form.newFlag_[record.id_] = true;
}

void DrawStatusName(Graphics& g, int status, int x, int y, int width) {
    const bool korean = Speaks(Languages::Korean);
    // In Korean the name starts 4 further left and gets 4 more in width, so its right end stays
    // put: x 40 and width 36 become 36 and 40, both ending at 76.
    const int extra = korean ? 4 : 0;
    FontScopeIf small(g, korean, 10);
    DrawLabelIn(g, Character::STATUSNAME[status], x - extra, y, width + extra, BLUE, LEFT_MIDDLE);
}

void DrawLevelUpHeading(Graphics& g, const Window& window, int frame) {
    // The text version stands still, since `frame` counts for the sprite alone.
    if (Speaks(Languages::Chinese)) return DrawLevelUpAsText(g, window.box.CenterX(), window.top - 8);
    EventSprite(RESEVENT_STR_LEVEL_UP01)->DrawAnchor(g, window.box.CenterX(), window.top + 8, frame, CENTER);
}

// ---- Celebrating ----

int GetCheerFrame(int time) {
    return time < 0 ? BodySprite(RESBODY_HAPPY)->GetMaxFrame() - 1 : Game().GetBodyFrame(RESBODY_HAPPY, time);
}

void DrawCheering(Graphics& g, int charaId, int x, int y, int time) {
    // From 0 on this is DrawHappy, so the two differ only in the pose before it.
    if (time >= 0) return DrawHappy(g, charaId, x, y, time);
    Game().characters_[charaId]->Draw(g, x, y, RESBODY_FRONT, 0);
}

void DrawHappy(Graphics& g, int charaId, int x, int y, int time) {
    Game().characters_[charaId]->Draw(g, x, y, RESBODY_HAPPY, GetCheerFrame(time));
}

void DrawCheeringHelper(Graphics& g, int x, int y, int time) {
    // The figure needs a resting frame of its own, because what GetCheerFrame gives before 0 is
    // the last frame of another sprite. From 0 on it shares that sprite's frame numbers, which
    // keeps them in step.
    constexpr int RESTING_FRAME = 5;
    EventSprite(RESEVENT_CHARA2_HAPPY)->Draw(g, x, y, time < 0 ? RESTING_FRAME : GetCheerFrame(time));
}

Rect DrawStage(Graphics& g, const Window& window, int offsetY) {
    const Ref<Seb>& stage = EventSprite(RESEVENT_RANKUP_BG);
    const Rect frame(window.left + (window.width - WidthOf(stage)) / 2, window.top + offsetY, WidthOf(stage),
                     HeightOf(stage));
    GUtil::FillRect(g, frame, STAGE_EDGE);
    stage->DrawAnchor(g, frame.GetCenter().X, frame.Y, 0, CENTER);
    // The result leaves out the outermost pixel on each side, so what is drawn inside it does not
    // touch the edge.
    return GUtil::ContractRect(frame, 1);
}

// ---- Touch areas ----

Ref<TouchOption> Margins(int left, int right, int top, int bottom, int flag) {
    return TouchOption::Create(flag)->Margin(left, right, top, bottom);
}

void AddTouch(Graphics& g, int id, const Rect& area, int value, const Ref<TouchOption>& option) {
    GameView::AddTouch(g, id, area.X, area.Y, area.Width, area.Height, value, option);
}

void TapAnywhere() { GameView::AddTouch(GameView::ID_DLGCMD); }

void TapAnywhereElse() { GameView::AddTouch(GameView::ID_DLGCMD, TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY)); }

void HoldAnywhere() { GameView::AddTouch(GameView::ID_KEYPRESS, KEYID_SELECT); }

void DrawFooterButton(Graphics& g, SubForm& form, const Window& window, const String& text, int margin,
                      std::optional<int> ceiling) {
    const Rect button = form.DrawCommand(g, text, SCREEN_CENTER, window.footerY, CENTER, true, margin, true);
    if (!ceiling) return AddTouch(g, GameView::ID_DLGCMD, button);
    const auto& reach = GameView::TOUCHPARAMS[GameView::ID_DLGCMD];
    // The area reaches up to the ceiling, but no further than the usual reach. With the button at
    // 200, a ceiling of 190 and a reach of 20 it goes up by 10; a ceiling below the button's top
    // gives 0.
    const int up = std::clamp(button.Y - *ceiling, 0, reach[GameView::TPARAM_TOP]);
    AddTouch(g, GameView::ID_DLGCMD, button, 0,
             Margins(reach[GameView::TPARAM_LEFT], reach[GameView::TPARAM_RIGHT], up, reach[GameView::TPARAM_BOTTOM]));
}

void DrawStepArrows(Graphics& g, const SubForm& form, int leftX, int rightX, int y) {
    // For counts 0 to 9 the arrows are at rest, and for 10 to 19 each is one pixel further out.
    const int twitch = Blinks(form.loopCounter_, 10) ? 0 : 1;
    const auto addArrow = [&](int x, int frame, int key) {
        // The touch area is placed with the sprite, so it moves along with the twitch, by one
        // pixel against margins of 30.
        GameView::AddTouch(g, GameView::ID_ARROWPRESS, x, y, ComSprite(RESCOM_BARW), frame, key,
                           Margins(30, 30, 25, 25));
    };
    addArrow(leftX - twitch, ARROW_FRAME_LEFT, KEYID_LEFT);
    addArrow(rightX + twitch, ARROW_FRAME_RIGHT, KEYID_RIGHT);
}

void DrawBlackButton(Graphics& g, SubForm& form, const Window& window, const String& text, std::optional<int> ceiling) {
    // The button is drawn in the current colour, so this has to come before the call.
    g.SetColor(BLACK);
    DrawFooterButton(g, form, window, text, 10, ceiling);
}

}  // namespace quendrast::windows
