// The settings: picture quality, game speed, the two volumes and the screen's rotation.

#include "core/config.h"
#include "core/log.h"
#include "game/screens/subwindow/generic/family.h"
#include "game/screens/subwindow/kits.h"
#include "graphics/morvolib.h"
#include "shell/iapplication.h"

namespace quendrast::windows {
namespace {

// One row of the window. Its options decide how it is drawn and stepped: two texts make a choice,
// none makes a volume.
struct Setting {
    const char16_t* name;
    int kind;  // the touch value through which it is read and written
    int nameWidth;
    FixedArray<const char16_t*, 2> options;  // none for a volume
    FixedArray<const char16_t*, 2> hint;

    // An empty first option is the whole test, so a row with choices must fill that one.
    bool IsVolume() const { return !options[0]; }
};

// These are the indices into SETTINGS, so both must keep the same order. CONFIG_END gives the
// number of rows and, through it, the window's height.
enum { CONFIG_QUALITY, CONFIG_SPEED, CONFIG_BGM, CONFIG_SE, CONFIG_ORIENTATION, CONFIG_END };

constexpr FixedArray VOLUME_HINT{u"ゲーム中のボリュームを", u"設定します"};
constexpr FixedArray<Setting, CONFIG_END> SETTINGS{{
    {u"画面",
     GameView::VALUE_QUALITY,
     36,
     {u"描画優先", u"速度優先"},
     {u"速度優先にすると一部の演出や", u"表示が削除されます"}},
    {u"ｽﾋﾟｰﾄﾞ",
     GameView::VALUE_GAMESPEED,
     36,
     {u"高速", u"普通"},
     {u"ゲームの動作速度を変更します", u"ｹﾞｰﾑをｸﾘｱすると変更できます"}},
    {u"BGM", GameView::VALUE_BGM_VOLUME, 54, {}, VOLUME_HINT},
    {u"効果音", GameView::VALUE_SE_VOLUME, 54, {}, VOLUME_HINT},
    {u"画面回転",
     GameView::VALUE_ORIENTATION,
     48,
     {u"自動", u"固定"},
     {u"本体の向きに合わせて", u"画面を回転するか設定します"}},
}};

constexpr int VOLUME_LEVELS = 6;
constexpr int ROW_PITCH = 24;
constexpr int HIGHLIGHT = Rgb(159, 189, 255);

// Fast speed is a reward for finishing a game.
bool IsLocked(int row) { return row == CONFIG_SPEED && SystemInt(SYSSAVEI_OPEN_HIGHSPEED) == 0; }

// An option is a place in its row, from the left. Quality and speed store 1 for their first.
int GetOption(SubForm& form, int row) {
    const int value = form.GetTouchValue(SETTINGS[row].kind, 0);
    // Every orientation other than the automatic one shows as fixed, the second option.
    if (row == CONFIG_ORIENTATION) return value == IApplication::ORIENTATION_AUTO ? 0 : 1;
    return SETTINGS[row].IsVolume() ? value : (value + 1) % 2;
}

// The inverse of GetOption; the two must change together. For quality and speed, option 0 stores 1
// and option 1 stores 0. Fixing the rotation stores the orientation the application has at that
// moment, so there is no single value for it.
int GetValueOf(const SubForm& form, int row, int option) {
    if (row == CONFIG_ORIENTATION) return option == 0 ? IApplication::ORIENTATION_AUTO : form.app_->GetOrientation();
    return SETTINGS[row].IsVolume() ? option : (option + 1) % 2;
}

// A failed save is logged and goes no further, so the window still closes.
void StoreSettings() {
    try {
        Game().SaveSystem();
    } catch (const std::exception& error) {
        Log::Info(error);  // they still hold until the game is left
    }
}

void Update(SubForm& form) {
    StepVertically(form.select_, CONFIG_END);
    // Read after the vertical step, so a sideways press in the same frame acts on the newly
    // selected row.
    const int row = form.select_;
    const Setting& setting = SETTINGS[row];
    int option = GetOption(form, row);
    // The lock is tested first, so a locked speed isn't even stepped. The step changes a local
    // copy, which SetTouchValue then puts into effect at once.
    if (!IsLocked(row) && StepHorizontally(option, setting.IsVolume() ? VOLUME_LEVELS : setting.options.Size())) {
        form.SetTouchValue(setting.kind, GetValueOf(form, row, option));
    }
    // Changes are written out once, on closing. Going back keeps them; it doesn't undo them.
    if (CloseOnBack(form)) StoreSettings();
}

// ---- Drawing. `y` is the top of a row's text ----

void DrawName(Graphics& g, const SubForm& form, const Edges& box, int row, int y) {
    // nameWidth fits the Japanese names: 36 gives a bar of 38, one pixel wider than the name on
    // each side. Other languages share a fixed 56.
    const int width = MyFormBase::Jp() ? SETTINGS[row].nameWidth + 2 : 56;
    if (row == form.select_) g.FillRect(box.left + 9, y - 1, width, 14, HIGHLIGHT);
    // Starts left of the screen and ends at box.left + 40, exactly where the touch areas of the
    // row's values begin.
    AddTouch(g, GameView::ID_KEYDOWN, {-120, y - 6, box.left + 160, ROW_PITCH}, GameView::VALUE_SELECT | row);
    // Has to live until the label is drawn, as the smaller font for Chinese lasts only as long as
    // this object.
    FontScopeIf small(g, Speaks(Languages::Chinese), 10);
    DrawLabel(g, SETTINGS[row].name, box.left + 10, y + 6, BLACK, LEFT_MIDDLE);
}

void DrawVolume(Graphics& g, SubForm& form, const Edges& box, int row, int y) {
    const int select = GameView::VALUE_SELECT | row;
    // A tap on minus or plus carries the left or right key along with the row's selection.
    const auto pressing = [](int key) { return TouchOption::Create()->ExtendValues(GameView::VALUE_KEY | key); };
    DrawLabel(g, Concat(GetOption(form, row)), box.left + 63, y, BLACK, RIGHT);
    AddTouch(g, GameView::ID_MINUS, {box.left + 40, y - 6, 55, ROW_PITCH}, select, pressing(KEYID_LEFT));
    AddTouch(g, GameView::ID_PLUS, {box.right - 35, y - 6, SCREEN_SIZE, ROW_PITCH}, select, pressing(KEYID_RIGHT));

    // The track runs from box.left + 100 to box.right - 40. That leaves 5 pixels to the minus
    // area, which ends at left + 95, and 5 to the plus area, which starts at right - 35.
    const Rect track(box.left + 100, y - 6, box.right - box.left - 140, ROW_PITCH);
    // The drag gets the track with the origin of g added, whereas AddTouch below takes the same
    // track without it.
    const Ref<TouchOption> drag = TouchOption::Drag(g.GetOriginX() + track.X, g.GetOriginY() + track.Y, track.Width,
                                                    track.Height, VOLUME_LEVELS, 1, TouchOption::FLAG_MAX_PRIORITY);
    AddTouch(g, GameView::ID_TRACKBAR, track, SETTINGS[row].kind, drag->ExtendValues(select));
}

void DrawOptions(Graphics& g, SubForm& form, const Edges& box, int row, int y) {
    const Setting& setting = SETTINGS[row];
    for (int option = 0; option < setting.options.Size(); option++) {
        const AppData::Division part =
            AppData::GetEvenlyDivisionArea(box.left + 75, box.right - 15, 2, option, setting.options.Size());
        // Only the first option, fast speed, is greyed and left without a touch area. The other
        // can still be tapped.
        const bool locked = IsLocked(row) && option == 0;
        if (option == GetOption(form, row)) g.FillRect(part.center - 27, y - 1, 54, 14, HIGHLIGHT);
        DrawLabel(g, setting.options[option], part.center, y, locked ? COLOR_FONT_GRAY : BLACK, CENTER);
        if (locked) continue;

        // The first area stretches left to where the name's ends, and the second runs on past the
        // box, so the row has no dead strip at either side.
        const int left = option == 0 ? box.left + 40 : part.left - 2;
        const int width = option == 0 ? part.right + 2 - left : SCREEN_SIZE;
        AddTouch(g, GameView::ID_KEYDOWN, {left, y - 6, width, ROW_PITCH},
                 MyFormBase::Tv(setting.kind, GetValueOf(form, row, option)),
                 TouchOption::Create()->ExtendValues(GameView::VALUE_SELECT | row));
    }
    // Goes through 0, 1, 2 and 3, five frames each: at frame 33, 33 % 20 = 13 and 13 / 5 = 2. The
    // arrows add it in opposite directions, so they move apart together.
    const int bounce = form.loopCounter_ % 20 / 5;
    ComSprite(RESCOM_BARW)->Draw(g, box.left + 68 - bounce, y + 4, ARROW_FRAME_LEFT);
    ComSprite(RESCOM_BARW)->Draw(g, box.right - 15 + bounce, y + 4, ARROW_FRAME_RIGHT);
}

void Draw(SubForm& form, Graphics& g) {
    // Five rows of 24 and 67 for the rest make a height of 187. Another row makes the window grow
    // by itself.
    const Window window = form.DrawWindow(g, 210, CONFIG_END * ROW_PITCH + 67, u"設定", 4, 4, 39, 80, WNDFLAG_BOX);
    for (int row = 0; row < CONFIG_END; row++) {
        const int y = window.box.top + 10 + ROW_PITCH * row;
        DrawName(g, form, window.box, row, y);
        (SETTINGS[row].IsVolume() ? DrawVolume : DrawOptions)(g, form, window.box, row, y);
    }

    const auto& hint = SETTINGS[form.select_].hint;
    DrawLabel(g, hint[0], window.box.left + 15, window.footerY, BLACK);
    // The speed's second line is red whether or not the speed is still locked.
    DrawLabel(g, hint[1], window.box.left + 15, window.footerY + 18,
              form.select_ == CONFIG_SPEED ? Rgb(200, 0, 0) : BLACK);
    if (Config::APPLI_TYPE == Config::APPLITYPE_STEAM && form.Active())
        Morvolib::GetButtonKeyboard()->Draw(g, 21, 51, 0);
}

}  // namespace

WindowType SettingsWindow() {
    return {.type = SubForm::TYPE_CONFIG,
            .update = Update,
            .draw = Draw,
            .softKeys = {.right = SOFT_MODORU},
            .offsetY = MESSAGE_OFFSET_Y,
            .placement = Placement::Tall};
}

}  // namespace quendrast::windows
