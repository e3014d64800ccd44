// Something that the station has gained: a genre, a theme, an item, research points, a set or a level.

#include "game/screens/subwindow/generic/cut_in.h"
#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/reports/family.h"

namespace quendrast::windows {
namespace {

// Builds the windows that announce a gain, all of them through Announcement, so they open the same
// way and differ only in their update and draw functions. An update function does nothing lasting
// until RunAnnouncement returns true; then it applies what the window still owes, such as points
// or a set's new state, and pops the form. Genres, themes and gifts share UpdateShort and
// DrawShort, while the set and the level have a pair of their own. The subject travels in the
// form, so genru_ or theme_, item_, setdata_ or value1_ must be filled in before the window is
// drawn.
constexpr int CHEER_FRAME = 30;
constexpr int LONG_READY_FRAME = 80;  // of the set and the level, whose wait can be skipped

// BackSelects makes the back key count as a select, so an announcement can't be cancelled and its
// effect can't be missed.
WindowType Announcement(int type, void (*update)(SubForm&), void (*draw)(SubForm&, Graphics&)) {
    return {.type = type, .init = PlayFanfare, .update = update, .draw = draw, .backKey = BackSelects};
}

// The genre wins if both are set. With no genre the theme is dereferenced, so one of the two must
// be there.
const TopicData& GetTopic(const SubForm& form) {
    if (form.genru_) return *form.genru_;
    return *form.theme_;
}

// A genre's or a theme's card, with its icon standing on `iconBottom`. A name too long for the card widens it, up to
// the people who stand beside it, rather than shrink.
void DrawTopicCard(Graphics& g, const SubForm& form, int top, int iconBottom, int nameY) {
    constexpr int WIDTH = 78;
    constexpr int WIDEST = 90;
    constexpr int NAME_MARGIN = 3;
    constexpr int OUTLINE = 1;
    const String& name = GetTopic(form).name_;
    // The width is rounded up so that a fraction of a pixel isn't lost, and the outline takes one
    // pixel on either side.
    const int nameRoom = static_cast<int>(std::ceil(g.StringWidthF(name))) + 2 * OUTLINE;
    // A name measured at 74.3 needs 75 + 2 = 77, and with its margins 83, which becomes the width.
    // One of 90 would need 98 and is held to 90, which leaves it 84 to be drawn in.
    const int width = std::clamp(nameRoom + 2 * NAME_MARGIN, WIDTH, WIDEST);
    const int left = SCREEN_CENTER - width / 2;
    Game().DrawRivaluWaku(g, left, top, width, 70, !form.genru_);
    const Ref<Seb>& icon = ComSprite(form.genru_ ? RESCOM_ICON_GENRU : RESCOM_ICON_THEME);
    DrawScaled(g, icon, SCREEN_CENTER, iconBottom, 0, CENTER_BOTTOM, 2);
    g.SetColor(WHITE);
    g.DrawTextBold(name, left + NAME_MARGIN, nameY, width - 2 * NAME_MARGIN, BLACK, CENTER_MIDDLE);
}

// ---- Genres, themes and gifts, in the layout of a cut-in ----

void UpdateShort(SubForm& form) {
    if (!RunAnnouncement(form, CUT_IN_READY_FRAME)) return;
    // The points are added when the window closes, not when it opens. The pop follows in the same
    // call, so they are added once.
    if (form.type_ == SubForm::TYPE_GET_POINT) Game().AddPoint(form.value1_);
    form.Pop();
}

using DrawSubject = void (*)(Graphics&, const SubForm&, const Rect& picture);

// Draws the parts that the short announcements share, from back to front: window, backdrop,
// subject, caption. The callback gets the backdrop's rectangle, so that it can place people on its
// lower edge or clip to it. Nothing is drawn, and no touch is registered, while another form is on
// top.
void DrawShort(Graphics& g, const SubForm& form, const String& title, DrawSubject drawSubject, const String& caption) {
    if (!AppData::IsTopForm(form)) return;
    Game().DrawWindow(g, 200, 170, 0, title);
    Game().DrawBox(g, 26, 56, 212, 199);
    const Ref<Seb>& backdrop = EventSprite(RESEVENT_BG0);
    const Rect picture(29, 60, WidthOf(backdrop), HeightOf(backdrop));
    backdrop->Draw(g, picture.X, picture.Y, 0);
    drawSubject(g, form, picture);
    DrawCutInCaption(g, form, caption, 148);
    TapAnywhere();
}

void DrawFoundTopic(Graphics& g, const SubForm& form, const Rect& picture) {
    {
        // Leaves a pixel free at the left, the top and the right, but reaches the bottom edge: it
        // starts at Y + 1 and is Height - 1 high. The braces end the clip before the card and the
        // people are drawn.
        ClipScope inside(g, picture.X + 1, picture.Y + 1, picture.Width - 2, picture.Height - 1);
        const Point centre = picture.GetCenter();
        EventSprite(RESEVENT_HAKKEN_EFFECT)->DrawAnchor(g, centre.X, centre.Y, form.frame_, CENTER_MIDDLE);
    }
    DrawTopicCard(g, form, 65, 113, 122);
    EventSprite(RESEVENT_NEW3)->Draw(g, SCREEN_CENTER, 57, form.frame_);
    // The time passed is negative until frame 30 and 0 on it, so the cheer is counted from its own
    // start.
    DrawHappy(g, CHARA_HISYO, 63, picture.GetBottom() - 1, form.frame_ - CHEER_FRAME);
    DrawCheeringHelper(g, 179, picture.GetBottom() - 1, form.frame_ - CHEER_FRAME);
}

// Shared by both kinds of gift, so that the box and what lies on it keep the same centre.
constexpr int GIFT_Y = 100;

void DrawGiftedItem(Graphics& g, const SubForm& form, const Rect&) {
    EventSprite(RESEVENT_BOX)->Draw(g, SCREEN_CENTER, GIFT_Y, 0);
    ComSprite(RESCOM_ITEM)->DrawAnchor(g, SCREEN_CENTER, GIFT_Y, form.item_->icon_, CENTER_MIDDLE);
}

void DrawGiftedPoints(Graphics& g, const SubForm& form, const Rect&) {
    EventSprite(RESEVENT_BOX)->Draw(g, SCREEN_CENTER, GIFT_Y, 0);
    const Ref<Seb>& mark = ComSprite(RESCOM_DATA);
    // The mark, a gap of 2 and the digits are measured together, to centre them as one. With a
    // mark 16 wide and digits 8 wide, 120 points take 16 + 2 + 24 = 42, so the number ends 21
    // right of the centre and the mark begins 21 left of it.
    const int width = WidthOf(mark) + 2 + GUtil::GetFig(form.value1_) * WidthOf(NumSprite(RESNUM_NUM12));
    const float left =
        GUtil::DrawNumImage(g, RESNUM_NUM12, form.value1_, SCREEN_CENTER + width / 2, GIFT_Y, 0, RIGHT_MIDDLE);
    // The number is drawn first because its left edge, which the call returns, tells where the
    // mark must end.
    mark->DrawAnchor(g, left - 2, GIFT_Y, 0, RIGHT_MIDDLE);
}

void DrawNewGenru(SubForm& form, Graphics& g) {
    DrawShort(g, form, u"新しいジャンル", DrawFoundTopic,
              Text(u"新しいジャンル\n<co=3c64c8>『<0>』</co>\nを発見しました！", form.genru_->name_));
}

void DrawNewTheme(SubForm& form, Graphics& g) {
    DrawShort(g, form, u"新しいテーマ", DrawFoundTopic,
              Text(u"新しいテーマ\n<co=3c64c8>『<0>』</co>\nを発見しました！", form.theme_->name_));
}

void DrawGift(SubForm& form, Graphics& g) {
    const int count = form.value1_;
    // A count of 0 stands for a gift without a quantity. Its caption has no <1>, so the count
    // passed below doesn't show.
    const char16_t* caption = count == 0 ? u"<co=3c64c8><0></co>を\nもらいました！"
                                         : u"<co=3c64c8><0></co>を\n<co=3c64c8><1>コ</co>もらいました！";
    DrawShort(g, form, u"贈り物", DrawGiftedItem, Text(caption, form.item_->name_, count));
}

void DrawPointGift(SubForm& form, Graphics& g) {
    DrawShort(g, form, u"贈り物", DrawGiftedPoints, u"研究ポイントを\n手に入れました！");
}

// ---- A set ----

void UpdateNewSet(SubForm& form) {
    // The cheer belongs to the frame that it is reached in, even if a press then skips the rest.
    if (form.frame_ + 1 == CHEER_FRAME) Game().PlaySe(RESSOUND_NYUKIN);
    if (!RunAnnouncement(form, LONG_READY_FRAME, EarlySelect::Skips)) return;
    // The set keeps its earlier state for as long as the announcement is up, and changes just
    // before the form goes.
    form.setdata_->ChangeState(SetData::STATE_FINDED);
    form.Pop();
}

void DrawNewSet(SubForm& form, Graphics& g) {
    const Window window = DrawStandardWindow(g, form, {.title = u"新しいセット", .side = 11, .top = 113, .bottom = 5});
    // Frames since the cheer, negative before it. Everything below that moves is timed by it.
    const int time = form.frame_ - CHEER_FRAME;
    const Rect frame =
        GUtil::FillRect2(g, window.box.left, window.top + 10, window.box.width, 100, Rgb(160, 160, 146), WHITE);
    const Rect picture = GUtil::ContractRect(frame, 1);
    {
        ClipTo inside(g, picture);
        // The offset is worked out for the same size that the set is then drawn at, so the two
        // calls must change together.
        const Point offset = form.setdata_->GetOffSet(picture.Width, picture.Height);
        form.setdata_->Draw(g, picture.X, picture.Y, picture.Width, picture.Height, offset.X, offset.Y);
    }
    const Rect message = GUtil::ContractRect(window.box.ToRect(), 4);
    {
        // The text is laid out in full, and the clip's height grows from 0 to uncover it from the
        // top down. Holding the time at 0 keeps it hidden until the cheer.
        ClipScope uncovered(g, message.X, message.Y, message.Width,
                            Graph::Easing(0, message.Height, 40, std::max(time, 0), 0));
        DrawParagraph(g, Text(u"<co=003CFF>『<0>』</co>\nが手に入りました！", form.setdata_->name_),
                      GUtil::ContractRect(message, 4), BLACK, 8);
    }
    const Point centre = picture.GetCenter();
    DrawOnce(g, ComSprite(RESCOM_FIREWORKS), centre.X, centre.Y, time);
    // Comes 8 frames after the fireworks, on frame 38, and starts its own animation from 0.
    if (time >= 8) EventSprite(RESEVENT_NEW3)->Draw(g, centre.X, picture.Y - 12, time - 8);
    DrawCheering(g, CHARA_HISYO, frame.X + 20, picture.GetBottom(), time);
    DrawCheeringHelper(g, frame.GetRight() - 20, picture.GetBottom(), time);
    // Uses the frame that UpdateNewSet gives to RunAnnouncement, so the arrow and the wait agree.
    if (form.frame_ >= LONG_READY_FRAME) DrawNextArrow(g, message.GetRight() - 8, message.GetBottom() - 5);
    TapAnywhereElse();
}

// ---- A genre's or a theme's level ----

void UpdateLevelUp(SubForm& form) {
    if (!RunAnnouncement(form, LONG_READY_FRAME, EarlySelect::Skips)) return;
    // Only a genre has this event; a theme's level closes without one.
    if (form.genru_) RunOnce(EventData::ID_HAZIMETE_GENRU_LEVELUPO, form.genru_->called_);
    form.Pop();
}

// The old level hops, and lands as the new one.
void DrawRisingLevel(Graphics& g, int level, int y, int time) {
    constexpr int HOP_FRAMES = 4;
    // Outside the four frames of the hop the number stays on its line.
    const int hop = time >= 0 && time < HOP_FRAMES ? GUtil::GetYamanariH(time, HOP_FRAMES, 3, 0) : 0;
    ComSprite(RESCOM_LEVEL)->DrawAnchor(g, 121, y, 2, RIGHT);
    // The topic already holds the new level, so the old one is level - 1. For level 5, a 4 is
    // shown through frame 33 and the 5 from frame 34.
    GUtil::DrawNumImage(g, RESNUM_NUM3, time < HOP_FRAMES ? level - 1 : level, 123, y - hop, 0, LEFT);
}

void DrawLevelUp(SubForm& form, Graphics& g) {
    if (!AppData::IsTopForm(form)) return;
    const Window window = DrawStandardWindow(g, form, {.width = 200, .height = 170, .top = 90, .bottom = 8});
    const Edges& box = window.box;
    const TopicData& topic = GetTopic(form);
    const int time = form.frame_ - CHEER_FRAME;

    const Ref<Seb>& backdrop = EventSprite(RESEVENT_BG0);
    const Rect size = backdrop->GetBRect();
    // Centred over the message box and ending 4 above it, whatever the backdrop's size.
    const Rect picture(box.left + (box.width - size.Width) / 2, box.top - size.Height - 4, size.Width, size.Height);
    const int middle = picture.GetCenter().Y;
    // The backdrop is then clipped one pixel further in, so what remains of this fill is the
    // picture's border.
    GUtil::FillRect(g, picture, STAGE_EDGE);
    {
        ClipTo inside(g, GUtil::ContractRect(picture, 1));
        backdrop->Draw(g, picture.X, picture.Y, 0);
    }
    // The lettering's loop starts with the cheer.
    DrawLevelUpHeading(
        g, window, std::max(0, form.frame_ - Wrap(CHEER_FRAME, EventSprite(RESEVENT_STR_LEVEL_UP01)->GetMaxFrame())));
    // The card is 70 high, so starting 35 above the middle centres it on the picture.
    DrawTopicCard(g, form, middle - 35, middle + 1, middle + 10);
    DrawRisingLevel(g, topic.level_, middle + 20, time);
    DrawOnce(g, ComSprite(RESCOM_FIREWORKS), SCREEN_CENTER, middle, time);
    DrawHappy(g, CHARA_HISYO, 70, picture.GetBottom() - 1, time);
    DrawHappy(g, CHARA_SYATYOU, 172, picture.GetBottom() - 1, time);
    {
        // Uncovers 3 pixels a frame from the cheer on. A box 60 high shows 30 after 10 frames and
        // all of it after 20, and the outer limit keeps the clip from growing past the box.
        ClipScope uncovered(g, box.left, box.top, box.width, std::min(3 * std::clamp(time, 0, box.height), box.height));
        const char16_t* message = form.genru_ ? u"ジャンル<co=60,100,200>『<0>』</co>が\nレベルアップしました！"
                                              : u"テーマ<co=60,100,200>『<0>』</co>が\nレベルアップしました！";
        DrawParagraph(g, Text(message, topic.name_, topic.level_), GUtil::ContractRect(box.ToRect(), 4), MESSAGE_INK,
                      4);
    }
    if (form.frame_ >= LONG_READY_FRAME) DrawNextArrow(g, box.right - 8, box.bottom - 3);
    TapAnywhere();
}

}  // namespace

WindowType NewGenruWindow() { return Announcement(SubForm::TYPE_NEW_GENRU, UpdateShort, DrawNewGenru); }
WindowType NewThemeWindow() { return Announcement(SubForm::TYPE_NEW_THEME, UpdateShort, DrawNewTheme); }
WindowType GiftWindow() { return Announcement(SubForm::TYPE_GIFT, UpdateShort, DrawGift); }
WindowType PointGiftWindow() { return Announcement(SubForm::TYPE_GET_POINT, UpdateShort, DrawPointGift); }
WindowType NewSetWindow() { return Announcement(SubForm::TYPE_NEW_SET, UpdateNewSet, DrawNewSet); }
// Serves genres and themes alike; whether genru_ is set decides the card, the message and the
// event.
WindowType TopicLevelUpWindow() { return Announcement(SubForm::TYPE_GENRU_THEME_LEVELUP, UpdateLevelUp, DrawLevelUp); }

}  // namespace quendrast::windows
