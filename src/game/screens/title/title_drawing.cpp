// The title screen's picture, logo, menu and slot window.

#include "core/config.h"
#include "core/math/graph.h"
#include "game/data/people/character.h"
#include "game/screens/boot/boot_form.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/screens/title/language_form.h"
#include "game/screens/title/page_arrows.h"
#include "game/screens/title/title_form.h"
#include "game/ui/form_manager.h"
#include "game/ui/gutil.h"
#include "graphics/scopes.h"
#include "shell/input/steam_input_manager.h"
#include "text/language.h"

namespace quendrast {
namespace {

constexpr int CENTRED = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;
constexpr int HALF_BLACK = Graphics::GetColorOfRGB(0, 0, 0, 128);

// The frames of RESTITLE_BG.
constexpr int FRAME_ROOM = 0;      // layer 1 lies over the stage
constexpr int FRAME_DESKS = 1;     // from layer 1 on, a desk and its chair for each person
constexpr int FRAME_MONITORS = 2;  // from layer 1 on

constexpr int RESGAME_TITLE_CHANNELS = 94;  // a frame for each monitor
constexpr Rect STAGE(189, 211, 223, 123);

// The two who stand beside the slot window's heading.
constexpr int CHARA_LEFT_USHER = 27;
constexpr int CHARA_RIGHT_USHER = 0;

constexpr int ICON_SAVED = 0;
constexpr int ICON_SUSPENDED = 1;

// On a short screen the logo rests no higher than this, so that the "new" badge of the language button in the corner
// above keeps clear of its last letter.
constexpr int LOGO_BELOW_BADGE = 68;

Seb& TitleSprite(int id) { return *AppData::GetInstance().resTitle_->seb[id]; }

bool IsMenuOnTop() {
    const auto window = RefCast<SubForm>(FormManager::GetInstance().GetTopForm());
    return window && window->IsMenu();
}

// The logo comes in Japanese and in English; other languages get their name for the game beneath it.
bool NeedsSubtitle() {
    const String code = Language::GetLanguageCode();
    return !MyFormBase::Jp() && !code.empty() && code != u"en-US" && !code.starts_with(u'*');
}

void DrawSubtitle(Graphics& g, int x, int y) {
    const FontScope font(g, 9);
    const String name = MyFormBase::LT(u"クエンドラスト");
    const int width = std::max(g.StringWidth(name), 80) + 2;
    const int height = g.GetFont().GetHeight() + 1;
    g.FillRect(x - width / 2, y - height / 2, width, height, HALF_BLACK);
    g.DrawString(name, x, y, CENTRED, Graphics::WHITE);
}

// How far around a box's caption a finger reaches.
constexpr int CAPTION_REACH_LEFT = 52;
constexpr int CAPTION_REACH_RIGHT = 35;
constexpr int CAPTION_REACH_TOP = 8;
constexpr int CAPTION_REACH_BOTTOM = 22;

// The boxes stand 6 apart; a finger between them takes the nearer one.
constexpr int HALF_GAP_BETWEEN_BOXES = 3;

// The whole frame is the box that a player sees and that the mouse clicks; a finger reaches beyond it as far around
// the caption as it ever did, and half-way to the other box.
void AddBoxTouch(Graphics& g, const Rect& frame, const Rect& caption, int box) {
    const int left = CAPTION_REACH_LEFT - (caption.X - frame.X);
    const int right = caption.GetRight() + CAPTION_REACH_RIGHT - frame.GetRight();
    const int top = CAPTION_REACH_TOP - (caption.Y - frame.Y);
    const int bottom = caption.GetBottom() + CAPTION_REACH_BOTTOM - frame.GetBottom();
    const Ref<TouchOption> reach =
        TouchOption::Create()->Margin(std::max(left, 0), std::max(right, 0), std::max(top, HALF_GAP_BETWEEN_BOXES),
                                      std::max(bottom, HALF_GAP_BETWEEN_BOXES));
    GameView::AddTouch(g, GameView::ID_DLGSEL, frame.X, frame.Y, frame.Width, frame.Height,
                       GameView::VALUE_SELECT | box, reach);
}

int GetIcon(int box) { return box == TitleForm::BOX_SAVED ? ICON_SAVED : ICON_SUSPENDED; }

// The slot window as drawn, from its origin: its title bar's outline to its frame's foot.
constexpr Rect SLOT_WINDOW(20, 46, 201, 148);
constexpr int LOWER_BOX_TOP = 131;
// The saved game's menu: a plain column of three rows, and its finger on the right.
constexpr int MENU_WIDTH = 75;
constexpr int MENU_HEIGHT = 3 * SubForm::MENUHEIGHT_L + 2;
constexpr int MENU_FINGER_REACH = 16;
constexpr int MENU_GAP = 2;       // between the window and the menu
constexpr int SCREEN_MARGIN = 3;  // between the menu or its finger and the view's edges

}  // namespace

void TitleForm::Draw(Graphics& g) {
    MyFormBase::Draw(g);
    const int width = view_->GetGameWidth();
    const int height = view_->GetGameHeight();
    const OriginScope origin(g, 0, 0, false);
    g.FillRect(0, 0, width, height, Graphics::BLACK);
    if (!apdat_->resTitle_) return;

    const Sprite room = TitleSprite(RESTITLE_BG).GetSprite(FRAME_ROOM, 0);
    const Point picture((width - room.W) / 2, (height - room.H) / 2);
    TitleSprite(RESTITLE_BG).Draw(g, picture.X, picture.Y, FRAME_ROOM, 0);
    DrawStage(g, picture);
    TitleSprite(RESTITLE_BG).Draw(g, picture.X, picture.Y, FRAME_ROOM, 1);
    DrawDesks(g, picture);
    DrawMonitors(g, picture);
    TitleSprite(RESTITLE_OBJ4).Draw(g, width / 2, 0);
    if (titleFrame_ >= LOGO_FRAME) DrawLogo(g);

    if (state_ == STATE_MENU && titleFrame_ >= MENU_FRAME) {
        DrawMenu(g);
    } else if (state_ == STATE_MENU) {
        // During the opening a tap or a click anywhere only ends it: the buttons are not there yet to be pressed.
        GameView::AddTouch(GameView::ID_DLGCMD, TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY));
    } else if (const Ref<TouchComponent> anywhere = GameView::AddTouch(GameView::ID_DLGCMD)) {
        // A finger may tap anywhere for the save under the cursor; a mouse chooses a save on its box.
        anywhere->fingerOnly = true;
    }
    if (state_ == STATE_SAVESLOT && (Active() || IsMenuOnTop())) DrawSlotWindow(g);
    if (state_ == STATE_MENU && Active()) DrawCornerButtons(g);
}

// ---- The studio

void TitleForm::DrawPerformer(Graphics& g, const Performer& performer, int x, int y, int body, int laughingBody,
                              int scale) {
    const int pose = performer.pose == SCR_WARAU ? laughingBody : body;
    int face = GOBJPFLAG_EYE_SMILE;
    if (performer.pose == SCR_TALK) face |= performer.timer / 2 % 2 == 1 ? GOBJPFLAG_MOUTH_CLOSE : GOBJPFLAG_MOUTH_OPEN;
    apdat_->DrawHuman(g, x, y, pose, apdat_->GetBodyFrame(pose, performer.timer), performer.chara->id_, -1, -1, face,
                      -1, scale, std::nullopt, true);
}

// The host stands on the right, and the guests sit on the left.
void TitleForm::DrawStage(Graphics& g, Point picture) {
    constexpr FixedArray<Point, 3> PLACES{{{380, 334}, {210, 324}, {246, 324}}};
    const ClipScope clip(g, picture.X + STAGE.X, picture.Y + STAGE.Y, STAGE.Width, STAGE.Height);
    for (int i = 0; i < charaList_.Size(); i++) {
        const bool host = i == 0;
        DrawPerformer(g, charaList_[i], picture.X + PLACES[i].X, picture.Y + PLACES[i].Y,
                      host ? RESBODY_S_MIKE_STAND_D : RESBODY_S_SIT_R,
                      host ? RESBODY_S_MIKE_STAND_WARAU_D : RESBODY_S_SIT_WARAU_R, 200);
    }
}

void TitleForm::DrawDesks(Graphics& g, Point picture) {
    Seb& scene = TitleSprite(RESTITLE_BG);
    const int width = view_->GetGameWidth();
    const int pairs = std::clamp(DivOrZero(width, 2 * TitleSprite(RESTITLE_OBJ1).GetBRect(0).Width), 2, 3);
    const int typingFrame = draw_ / 10 % 2 == 0 ? 6 : 8;
    for (int desk = 0; desk < 2 * pairs; desk++) {
        const int chairLayer = 2 * desk + 2;
        scene.Draw(g, picture.X, picture.Y, FRAME_DESKS, chairLayer - 1);
        if (charaListD_.HasIndex(desk)) {
            const Rect chair = scene.GetBRect(FRAME_DESKS, chairLayer);
            const int x = picture.X + chair.GetCenter().X;
            apdat_->DrawHuman(g, x, picture.Y + chair.GetBottom() - 16, x < width / 2 ? RESBODY_SIT_U : RESBODY_SIT_L,
                              typingFrame, charaListD_[desk]->id_, GOBJPFLAG_EYE_SMILE);
        }
        scene.Draw(g, picture.X, picture.Y, FRAME_DESKS, chairLayer);
    }
}

// Only the monitors that fit on the screen whole are hung.
void TitleForm::DrawMonitors(Graphics& g, Point picture) {
    Seb& scene = TitleSprite(RESTITLE_BG);
    const int width = view_->GetGameWidth();
    for (int layer = 1; layer < scene.GetLayersNum(); layer++) {
        const Sprite monitor = scene.GetSprite(FRAME_MONITORS, layer);
        const int x = picture.X + monitor.X;
        const int y = picture.Y + monitor.Y;
        if (!monitor || x < 0 || y < 0 || x + monitor.W > width || y + monitor.H > view_->GetGameHeight()) continue;

        scene.Draw(g, picture.X, picture.Y, FRAME_MONITORS, layer);
        const ClipScope screen(g, x + 5, y + 9, 42, 25);
        apdat_->resGame_->DrawSebAnchor(g, x + 26, y + 21, RESGAME_TITLE_CHANNELS, layer, CENTRED);
        if (!charaListM_.HasIndex(layer - 1)) continue;
        const bool onLeft = x < width / 2;
        DrawPerformer(g, charaListM_[layer - 1], x + 26, y + 42,
                      onLeft ? RESBODY_S_MIKE_STAND_R : RESBODY_S_MIKE_STAND_D,
                      onLeft ? RESBODY_S_MIKE_STAND_WARAU_R : RESBODY_S_MIKE_STAND_WARAU_D, 100);
    }
}

// The logo is authored at twice its size.
void TitleForm::DrawLogo(Graphics& g) {
    Seb& logo = TitleSprite(RESTITLE_LOGO);
    const int x = view_->GetGameWidth() / 2;
    const int restY = std::max({view_->GetGameHeight() / 2 - 100, LOGO_BELOW_BADGE, logo.GetBRect(0).Height / 4});
    int y = Graph::Easing(-135, restY, MENU_FRAME - LOGO_FRAME, titleFrame_ - LOGO_FRAME, 80);
    _finishTitleAnim |= y == restY;
    if (_finishTitleAnim) y += titleFrame_ / 12 % 2;
    {
        const MatrixScope half(g, Matrix::Scale(0.5f, 0.5f));
        logo.DrawAnchor(g, x, y, 0, CENTRED);
    }
    if (NeedsSubtitle()) DrawSubtitle(g, x, y + 62);
}

// ---- The menu

void TitleForm::DrawMenu(Graphics& g) {
    static const FixedArray<String, MENU_END> ITEMS{u"スタート", u"ハイスコア"};
    Seb& button = TitleSprite(RESTITLE_BUTTON);
    const Rect size = button.GetBRect(0);
    const int width = view_->GetGameWidth();
    const int height = view_->GetGameHeight();
    const int pitch = size.Height + 4;
    const int lowest = height - MENU_END * pitch - 4;
    const int top = height > width ? std::min(height / 2 + 94, lowest) : lowest - 3;
    const int x = width / 2 - size.Width / 2;

    for (int item = 0; item < MENU_END; item++) {
        const int y = top + item * pitch;
        const int middle = y + size.Height / 2;
        button.Draw(g, x, y, item == selMenu_ ? 0 : 1);
        g.SetColor(Graphics::WHITE);
        if (item == selMenu_) {
            g.DrawStringBold(LT(ITEMS[item]), width / 2, middle, Graphics::BLACK, CENTRED);
            // Under a window or a panel, the pointer is theirs alone.
            if (ShowsCursor()) apdat_->resCom_->DrawSeb(g, x - 4 + draw_ / 4 % 2, middle, RESCOM_FINGER_R);
        } else {
            g.DrawString(LT(ITEMS[item]), width / 2, middle, CENTRED);
        }
        GameView::AddTouch(g, GameView::ID_TITLEMENU, x, y, size.Width, size.Height, item,
                           TouchOption::Create()->Margin(10, 20, 20, 20));
    }
}

void TitleForm::DrawCornerButtons(Graphics& g) {
    if (Config::APPLI_TYPE == Config::APPLITYPE_STEAM) {
        const auto addTouch = [](Graphics& on, int id, int x, int y, int w, int h, int value,
                                 const Ref<TouchOption>& opt) {
            return GameView::AddTouch(on, id, x, y, w, h, value, opt);
        };
        SteamInputManager::DrawButton(g, 20, 20, GameView::ID_DLGSEL, addTouch);
        SteamInputManager::DrawKeyboardButton(g, 21, 51, GameView::ID_DLGSEL, addTouch);
    }
    const auto restart = [] { FormManager::GetInstance().ChangeCurrentForm(AppData::GetInstance().frmBoot_); };
    LanguageForm::DrawButton(g, restart, Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT);
}

// ---- The slot window

TitleForm::SlotLayout TitleForm::LayOutSlots(int width, int height, bool menuOpen) {
    Point window((width - 240) / 2, (height - 240) / 2);
    if (!menuOpen) return {window, window};
    if (width <= height) {
        // Under the window, its finger at the window's right edge; the window rises where the menu would not fit.
        const int menuTop = SLOT_WINDOW.GetBottom() + MENU_GAP;
        window.Y = std::min(window.Y, height - SCREEN_MARGIN - MENU_HEIGHT - menuTop);
        return {window, Point(window.X + SLOT_WINDOW.GetRight() - MENU_WIDTH - MENU_FINGER_REACH, window.Y + menuTop)};
    }
    // Beside the saved game's box, the window and the menu with its finger centred together.
    const int menuLeft = SLOT_WINDOW.GetRight() + MENU_GAP;
    const int group = menuLeft + MENU_WIDTH + MENU_FINGER_REACH - SLOT_WINDOW.X;
    window.X = (width - group) / 2 - SLOT_WINDOW.X;
    const int menuTop = std::min(window.Y + LOWER_BOX_TOP - 1, height - SCREEN_MARGIN - MENU_HEIGHT);
    return {window, Point(window.X + menuLeft, menuTop)};
}

void TitleForm::DrawSlotWindow(Graphics& g) {
    const Point at = LayOutSlots(view_->GetGameWidth(), view_->GetGameHeight(), IsMenuOnTop()).window;
    const OriginScope origin(g, at.X, at.Y, false);
    apdat_->DrawWindow(g, 198, 146, 0, Concat(LT(u"セーブスロット"), u" ", selectSave_ + 1, u"/2"));
    if (Active()) AddPageArrows(g, 34, 203, 54, frame_);
    apdat_->DrawHuman(g, 48, 94, RESBODY_WALK_R, 0, CHARA_LEFT_USHER);
    apdat_->DrawHuman(g, 192, 94, RESBODY_WALK_D, 0, CHARA_RIGHT_USHER);
    g.DrawString(LT(selectSaveType_ == BOX_SAVED ? u"セーブデータを読込" : u"中断データから再開"), 120, 69,
                 Graphics::ANCHOR_CENTER, GUtil::COLOR_DARK_BLUE);
    DrawSaveBox(g, BOX_SUSPENDED);
    DrawSaveBox(g, BOX_SAVED);
    g.DrawString(LT(u"データを選択してください"), 120, 176, Graphics::ANCHOR_CENTER, GUtil::COLOR_DARK_BLUE);
}

void TitleForm::DrawSaveBox(Graphics& g, int box) {
    const Rect frame(29, box == BOX_SUSPENDED ? 84 : 131, 181, 41);
    apdat_->DrawBox(g, frame.X, frame.Y, frame.GetRight(), frame.GetBottom());
    g.SetColor(GUtil::COLOR_BLACK);
    const SaveBox save{selectSave_, box == BOX_SUSPENDED};
    if (!save.HasGame()) return DrawEmptyBox(g, box, frame);

    AddBoxTouch(g, frame, DrawCommand(g, save.GetName(), 58, frame.Y + 7, 138, box == selectSaveType_), box);
    apdat_->resCom_->DrawSeb(g, 39, frame.Y + 6, RESCOM_SAVELOAD, GetIcon(box));
    DrawSummary(g, save, frame);
}

// A damaged game shows what it is, in place of a date and money that it may no longer hold; one that cannot be read
// is not called damaged, as it may be whole once the player lets the game read it.
void TitleForm::DrawSummary(Graphics& g, SaveBox save, const Rect& frame) {
    if (IsDamaged(save)) {
        const String text = IsUnreadable(save) ? LT(u"データを読み込めません") : LT(u"データが壊れています");
        g.DrawString(text, frame.GetCenter().X, frame.Y + 24, Graphics::ANCHOR_CENTER, GUtil::COLOR_RED);
        return;
    }
    g.SetColor(GUtil::COLOR_BLACK);
    g.DrawString(save.GetDateText(), 34, frame.Y + 24);
    g.DrawString(YEN(save.GetMoney(), u"万円"), 201, frame.Y + 24, Graphics::ANCHOR_RIGHT);
}

void TitleForm::DrawEmptyBox(Graphics& g, int box, const Rect& frame) {
    const int y = frame.Y + 15;
    const bool selected = box == selectSaveType_;
    apdat_->resCom_->DrawSeb(g, 39, y, RESCOM_SAVELOAD, GetIcon(box));
    if (box == BOX_SAVED)
        return AddBoxTouch(g, frame, DrawCommand(LF(u"11,,"), g, LT(u"空きスロット"), 126, y, selected), box);

    g.DrawString(LT(u"中断データなし"), 126, y, Graphics::ANCHOR_CENTER);
    g.FillRect(frame.X, frame.Y, frame.Width, frame.Height, HALF_BLACK);
    if (selected && ShowsCursor()) apdat_->resCom_->DrawSeb(g, 177, y + 6, RESCOM_FINGER_L);
}

// Centred on `x`.
Rect TitleForm::DrawCommand(const TextFormat& lf, Graphics& g, const String& text, int x, int y, bool active) {
    return apdat_->DrawCommand(&lf, g, text, x, y, Graphics::ANCHOR_CENTER, active, FILL_MARGIN_W, active, *this,
                               frame_);
}

// Centred in the width `w` from `x` on.
Rect TitleForm::DrawCommand(Graphics& g, const String& text, int x, int y, int w, bool active) {
    apdat_->DrawCommandFixed(g, text, x, y, w, Graphics::ANCHOR_CENTER, active, active, *this, frame_);
    return {x, y - 1, w, g.GetFont().GetHeight() + 2};
}

}  // namespace quendrast
