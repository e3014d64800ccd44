/*
 * Runs a menu of leaderboard and achievement calls, with `state_` deciding what is updated and
 * drawn. Loading a score is the one entry that leaves the menu: CarryOut starts the request,
 * changes the state and starts a worker on Run. The worker polls until the load has ended, leaves
 * a dialog in `dialogForm_` and pushes it, and a later Update finds it there and goes back to the
 * menu. Both threads touch `dialogForm_`, so `dialogLock_` guards it, while `state_` is atomic.
 */
#include "forms/screens/social_form.h"

#include "core/jrandom.h"
#include "core/log.h"
#include "forms/screens/library_window.h"
#include "graphics/morvolib.h"
#include "graphics/scopes.h"
#include "platform/social/game_service.h"
#include "shell/canvas.h"
#include "shell/dialog.h"
#include "shell/iapplication.h"
#include "shell/touch/surface_base.h"
#include "shell/touch/touch_option.h"

namespace morvo {
namespace {

using namespace library_window;

// The order counts. MENUS is indexed by these values, and in UpdateMenu the entries before
// MENU_SHOW_ACHIEVEMENTS step through leaderboards with left and right, the others through
// achievements.
enum Menu {
    MENU_SHOW_SCORES,
    MENU_LOAD_SCORE,
    MENU_SEND_SCORE,
    MENU_SHOW_ACHIEVEMENTS,
    MENU_LOAD_ACHIEVEMENTS,
    MENU_UNLOCK_ACHIEVEMENT,
    MENU_RESET_ACHIEVEMENT,
    MENU_MAX,
};

constexpr FixedArray<const char16_t*, MENU_MAX> MENUS{u"Show Scores",       u"Load Scores",       u"Send Score",
                                                      u"Show Achievements", u"Load Achievements", u"Unlock Achievement",
                                                      u"Reset Achievement"};
constexpr const char16_t* SOFTLABEL_CANCEL = u"ｷｬﾝｾﾙ";
constexpr int MENU_W = 152, ENTRIES_Y = 24, ENTRY_H = 28;
constexpr int GLYPH_LEFT = 12, GLYPH_RIGHT = 14;
constexpr int LOAD_POLL_MS = 50;

bool NeedsLeaderboard(int menu) { return menu == MENU_LOAD_SCORE || menu == MENU_SEND_SCORE; }

// An entry that is off can still be selected. It is greyed while unselected, shows no key, and
// does nothing when chosen.
bool IsEnabledMenu(int menu) {
    if (NeedsLeaderboard(menu)) return Leaderboard::GetData().has_value();
    return menu != MENU_UNLOCK_ACHIEVEMENT || Achievement::GetData();
}

// Adding `count` first keeps the remainder from going negative: with 5 items, index 0 and step -1
// give (0 + 5 - 1) % 5 = 4. A missing or empty table counts as 1, which avoids a division by zero
// and gives index 0. A step of 0 still brings an index beyond a shorter table back into range.
int StepWithin(const auto& table, int index, int step) {
    const int count = table ? std::max(table->Size(), 1) : 1;
    return (index + count + step) % count;
}

// Expects the code of a load that has ended. A positive one means that there is a result to show,
// the three known errors have a sentence each, and any other code is put in brackets after a
// general message.
String DescribeLoad(int code) {
    const auto LT = [](const String& text) { return LibraryFormBase::LT(text); };
    if (code > 0) return Leaderboard::GetResultRankingLoad();
    if (code == Leaderboard::RESULT_ERROR_CLOSE) return LT(u"このランキングは現在開催していません。");
    if (code == Leaderboard::RESULT_ERROR_NODATA) return LT(u"このランキングにはまだ登録していません。");
    if (code == Leaderboard::RESULT_ERROR_OS) return LT(u"この機能をご利用になるには[iOS 14～]が必要です。");
    return Concat(LT(u"順位を取得できませんでした。"), u"\n\n(", code, u")");
}

}  // namespace

Ref<DialogForm> SocialForm::MakeInductionDialog() {
    return MakeRef<DialogForm>(
        Dialog::DIALOG_INFO, LT(u"メッセージ"),
        LT(u"この機能を利用するにはGame Centerへのログインが必要です。<br><br>設定アプリ > Game Center"));
}

// Go through here rather than set `state_` alone, since the soft label has to follow the state:
// Update looks for LABEL_BACK to leave a list or the menu.
void SocialForm::ChangeState(State state) {
    state_ = state;
    SetSoftLabel(u"", state == STATE_LEADERBOARD_RECV ? SOFTLABEL_CANCEL : LABEL_BACK);
}

bool SocialForm::Init() {
    LibraryFormBase::Init();
    ChangeState(STATE_MAINSELECT);
    return true;
}

bool SocialForm::Update() {
    LibraryFormBase::Update();
    if (state_ == STATE_MAINSELECT) {
        UpdateMenu();
    } else if (state_ == STATE_LEADERBOARD_RECV) {
        // The cancel key does nothing: the load runs to its end.
        if (TakeResultDialog()) ChangeState(STATE_MAINSELECT);
    } else if (IsPushSoftLabel(LABEL_BACK)) {
        ChangeState(STATE_MAINSELECT);
    }
    return true;
}

void SocialForm::UpdateMenu() {
    // Gives -1, 1 or 0. With both keys down, the one for going back wins.
    const auto axis = [this](int back, int forward) {
        return canvas_->CheckKeyRepeat(back) ? -1 : canvas_->CheckKeyRepeat(forward) ? 1 : 0;
    };
    // Wraps at both ends: with 7 entries, up from 0 gives (0 + 7 - 1) % 7 = 6. An update that
    // moves up or down does not read left and right.
    if (const int step = axis(KEY_UP, KEY_DOWN)) {
        select_ = (select_ + MENU_MAX + step) % MENU_MAX;
    } else if (select_ < MENU_SHOW_ACHIEVEMENTS) {
        selectLDB_ = StepWithin(Leaderboard::GetData(), selectLDB_, axis(KEY_LEFT, KEY_RIGHT));
    } else {
        selectACV_ = StepWithin(Achievement::GetData(), selectACV_, axis(KEY_LEFT, KEY_RIGHT));
    }

    // The sign-in is tested before the entry itself, so choosing a disabled entry while signed out
    // also brings up the sign-in dialog. The back key is read only when select was not pressed.
    if (!canvas_->CheckKeyPulse(KEY_SELECT)) {
        if (IsPushSoftLabel(LABEL_BACK)) Pop();
    } else if (!Achievement::IsLogin()) {
        Push(MakeInductionDialog());
    } else if (IsEnabledMenu(select_)) {
        CarryOut();
    }
}

// UpdateMenu calls this only after the sign-in and IsEnabledMenu have been checked, so a new entry
// that depends on loaded data needs its condition there.
void SocialForm::CarryOut() {
    switch (select_) {
        case MENU_SHOW_SCORES: return Leaderboard::Show();
        case MENU_LOAD_SCORE:
            Leaderboard::StartRankingLoad();
            // The state must change before the worker starts. Run returns at once in any other
            // state, and then no dialog would come to lead the form back to the menu.
            ChangeState(STATE_LEADERBOARD_RECV);
            return JThread(Ref<JRunnable>(Self<SocialForm>())).Start();
        case MENU_SHOW_ACHIEVEMENTS: return Achievement::Show();
        case MENU_LOAD_ACHIEVEMENTS: return Achievement::LoadAll();
        case MENU_UNLOCK_ACHIEVEMENT: return Achievement::Unlock(selectACV_, 100, true);
        case MENU_RESET_ACHIEVEMENT: return Achievement::ResetAll();
        case MENU_SEND_SCORE:
            const int score = JRandom().NextInt() % 100;
            Leaderboard::Send(selectLDB_, score);
            Log::Info(Concat(Leaderboard::GetKey(selectLDB_), u"へ\n", score, u"点 を送信しました。"));
    }
}

void SocialForm::Run() {
    if (state_ != STATE_LEADERBOARD_RECV) return;
    int code = Leaderboard::RESULT_CONNECTING;
    // The sleep is the loop's step, so the first check is made at once and a pause of 50 ms
    // follows only a check that found the load still connecting.
    for (;; JThread::Sleep(LOAD_POLL_MS)) {
        code = Leaderboard::IsEndRankingLoad();
        Log::Info(Concat(u"SocialForm.Run(", code, u")"));
        if (code != Leaderboard::RESULT_CONNECTING) break;
    }
    const String message = DescribeLoad(code);
    Log::Info(u"SocialForm.Run(Push)");
    // A dialog lays its text out as it is made, and text is laid out on the UI thread.
    const auto dialog = IApplication::RunOnUiThread([&] {
        // `message` is borrowed by reference. That holds because the call hands back the dialog,
        // and so does not return before this has run.
        auto made = MakeRef<DialogForm>(Dialog::DIALOG_INFO, LT(u"メッセージ"), message);
        made->SetDrawBG(false);
        return made;
    });
    {
        // The block ends before the push, so the lock covers the handover alone. Held any longer,
        // it would keep an Update waiting in TakeResultDialog.
        std::lock_guard guard(dialogLock_);
        dialogForm_ = dialog;
    }
    // The stack takes the push over to the UI thread.
    Push(dialog);
}

Ref<DialogForm> SocialForm::TakeResultDialog() {
    std::lock_guard guard(dialogLock_);
    // Taking and clearing are one step under the lock, so each dialog ends the waiting state once,
    // and the next load starts with an empty field.
    return std::exchange(dialogForm_, nullptr);
}

String SocialForm::GetMenuStringID(int menu) const {
    // An empty answer also tells DrawEntry to leave out the second line and the arrows.
    if (!IsEnabledMenu(menu)) return {};
    if (NeedsLeaderboard(menu)) return Leaderboard::GetKey(selectLDB_);
    return menu == MENU_UNLOCK_ACHIEVEMENT ? Achievement::GetKey(selectACV_) : String();
}

void SocialForm::Draw(Graphics& g) {
    const OriginScope absolute(g, 0, 0, false);
    const int width = view_->GetGameWidth();
    const int height = view_->GetGameHeight();
    if (state_ == STATE_MAINSELECT) return DrawMenu(g, width / 2, height / 2);
    if (state_ != STATE_LEADERBOARD_RECV) return DrawList(g, width / 2, height);
    g.FillRect(0, 0, width, height, Graphics::GetColorOfRGB(0, 0, 0, 64));
    Morvolib::DrawConnectingAnim(g, width / 2, height / 2 + 12, true);
}

void SocialForm::DrawMenu(Graphics& g, int centreX, int centreY) const {
    // 24 + 7 * 28 = 220. With the centre at 160 the window starts at 50 and the first entry at 74.
    constexpr int HEIGHT = ENTRIES_Y + MENU_MAX * ENTRY_H;
    const int x = centreX - MENU_W / 2;
    const int y = centreY - HEIGHT / 2;
    DrawWindow(g, {x, y, MENU_W, HEIGHT}, u"");
    TextLayout::Draw(
        g, Concat(LT(u"Game Center"), u"(", LT(Achievement::IsLogin() ? u"ログイン済み" : u"未ログイン"), u")"), x + 3,
        y + 4, 146, 13, TITLE_COLOR, LINE_SPACE, CENTRED);
    for (int menu = 0; menu < MENU_MAX; menu++) DrawEntry(g, menu, x, y + ENTRIES_Y + menu * ENTRY_H);
}

void SocialForm::DrawEntry(Graphics& g, int menu, int x, int y) const {
    const bool selected = menu == select_;
    {
        // The greying lasts to the end of this block, so the label below keeps its own colour.
        const BlendModeScope greyed(g, Graphics::BLEND_COLOR, Graphics::GetColorOfRGB(128, 128, 128),
                                    !selected && !IsEnabledMenu(menu));
        Morvolib::GetWindow()->DrawHorizontalLayer(g, x + 16, y + 6, 118,
                                                   selected ? FRAME_SELECTED_BUTTON : FRAME_BUTTON, 0);
    }
    const String id = GetMenuStringID(menu);
    const String label = LT(MENUS[menu]) + (id.empty() ? u"" : Concat(u"\n<si=8>(", id, u")</si>"));
    TextLayout::Draw(g, label, x + 20, y + 4, 110, 20, selected ? SELECTED_COLOR : TEXT_COLOR, 0, CENTRED);
    AddTouch(ID_DLGCMD, x, y, 150, ENTRY_H, VALUE_SELECT | menu);
    if (id.empty()) return;

    // Each arrow gets a touch square of 28 centred on an edge of the entry, so the left one
    // reaches from x - 14 to x + 14. Its value carries the entry as well as the key.
    for (const auto& [arrowX, glyph, key] :
         {std::tuple{x, GLYPH_LEFT, KEYID_LEFT}, {x + 150, GLYPH_RIGHT, KEYID_RIGHT}}) {
        AddTouch(ID_ARROW, arrowX - ENTRY_H / 2, y, ENTRY_H, ENTRY_H, VALUE_SELECT | menu,
                 TouchOption::Create()->ExtendValues(VALUE_KEY | key));
        // The scope ends with each pass, so the scale of 0.3 does not build up from the first
        // arrow to the second.
        const MatrixScope small(g, Matrix::Scale(0.3f, 0.3f));
        Morvolib::DrawButtons(g, arrowX, y + ENTRY_H / 2, glyph, 0, false, true);
    }
}

void SocialForm::DrawList(Graphics& g, int centreX, int screenHeight) const {
    constexpr int WIDTH = 224, ROW_H = 32;
    const int height = std::min(screenHeight, 320) - 2 * MARGIN;
    const Rect window(centreX - WIDTH / 2, (screenHeight - height) / 2, WIDTH, height);
    DrawWindow(g, window, LT(MENUS[state_]));
    const Rect list(window.X, window.Y + 22, WIDTH, height - 24);
    const ClipScope clip(g, list.X, list.Y, list.Width, list.Height);
    g.FillRect(list.X, list.Y, list.Width, list.Height, TITLE_COLOR);
    // The last row may reach below the list, where the clip cuts it off.
    for (int y = 0; y < list.Height; y += ROW_H)
        g.DrawRect(list.X, list.Y + y, WIDTH - 1, ROW_H - 1, Graphics::GetColorOfRGB(30, 30, 30));
}

void SocialForm::DrawButtonImage(Graphics& g, const Ref<Image>& image, int x, int y, int width, int height,
                                 bool focus) {
    constexpr float SWELL = 1.1f;
    const float shift = -(SWELL - 1) * width / 2;
    // `focus` switches all three scopes, so without it the picture is drawn plain and at its own
    // size. Each one undoes its change on return.
    const BlendModeScope lit(g, Graphics::BLEND_COLOR, Graphics::GetColorOfRGB(255, 255, 255, 128), focus);
    const MatrixScope moved(g, Matrix::Translate(shift, shift), focus);
    const MatrixScope swollen(g, Matrix::Scale(SWELL, SWELL), focus);
    g.DrawImage(image, x - width / 2, y - height / 2);
}

}  // namespace morvo
