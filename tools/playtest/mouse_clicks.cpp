#include "playtest/mouse_clicks.h"

#include "core/base/scope_exit.h"
#include "game/screens/title/title_form.h"
#include "game/ui/form_manager.h"
#include "playtest/key_names.h"
#include "playtest/player.h"
#include "playtest/playtest.h"
#include "playtest/scenes.h"
#include "playtest/screens.h"
#include "playtest/windows/checked_window.h"
#include "shell/canvas.h"
#include "shell/touch/surface_manager_base.h"
#include "text/language.h"

namespace quendrast::playtest {
namespace {

using namespace morvo;
using desktop::PointerEvent;

constexpr int INPUT_FRAMES = 3;
// The sweep's points lie this many window pixels apart.
constexpr int GRID_STEP = 4;
constexpr int SETTLE_FRAMES = 60;
constexpr int KEY_SETTLE_FRAMES = 20;
// The slot whose save window holds both the scene midgame and the office of a new game.
constexpr int SLOT_OF_TWO_GAMES = 1;
// Frames that a click, or the lack of one, is given to show what it does.
constexpr int EFFECT_FRAMES = 10;

// The areas whose tap or click chooses something: a window with two of them offers choices.
constexpr FixedArray CHOOSING_IDS{GameView::ID_TITLEMENU, GameView::ID_DLGCMD, GameView::ID_DLGSEL,
                                  GameView::ID_LIST,      GameView::ID_SLIST,  GameView::ID_SUBMENU,
                                  GameView::ID_MAINMENU,  GameView::ID_BOX,    GameView::ID_KEYENTER};

// A window or screen that the sweep looks at, and how to bring the game back to it after a click changed something:
// `reach` answers the first of the frame's shapes that the place draws itself, or nothing if it cannot be reached.
struct Place {
    std::string name;
    std::function<std::optional<std::size_t>()> reach;
};

std::string Describe(const Array<Ref<TouchComponent>>& areas) {
    std::string text;
    for (const Ref<TouchComponent>& area : areas) {
        if (!text.empty()) text += ' ';
        text += std::to_string(area->id) + ':' + std::to_string(area->value >> 16) + '.' +
                std::to_string(area->value & 0xFFFF);
    }
    return text.empty() ? "nothing" : text;
}

bool AreSame(const Array<Ref<TouchComponent>>& a, const Array<Ref<TouchComponent>>& b) {
    return std::ranges::equal(a, b, [](const auto& x, const auto& y) {
        return x->surface_.get() == y->surface_.get() && x->GetKey() == y->GetKey();
    });
}

std::string SizeOf(Playtest& test) {
    const host::Screen& screen = test.GetHost().GetScreen();
    return std::to_string(screen.GetNativeWidth()) + "x" + std::to_string(screen.GetNativeHeight());
}

// Every point of the grid over the window, as the areas of the last frame lie.
void LookAtClicks(Playtest& test, const std::string& subject, std::vector<MouseMismatch>& found) {
    const host::Screen& screen = test.GetHost().GetScreen();
    const SurfaceManagerBase& surfaces = *Canvas::GetInstance().GetSurfaceManager();
    const float scaleX = static_cast<float>(screen.GetWidth()) / screen.GetNativeWidth();
    const float scaleY = static_cast<float>(screen.GetHeight()) / screen.GetNativeHeight();
    const std::string place = subject + " " + ToUtf8(Language::GetLanguageCode()) + " " + SizeOf(test);
    for (int y = GRID_STEP / 2; y < screen.GetNativeHeight(); y += GRID_STEP) {
        for (int x = GRID_STEP / 2; x < screen.GetNativeWidth(); x += GRID_STEP) {
            const auto finger = surfaces.FindTakenAreas(x * scaleX, y * scaleY, false);
            const auto mouse = surfaces.FindTakenAreas(x * scaleX, y * scaleY, true);
            if (!mouse.IsEmpty() && !AreSame(finger, mouse)) {
                found.push_back({place, x, y, Describe(finger), Describe(mouse)});
            }
        }
    }
}

// An area that takes a tap anywhere on its surface draws nothing of its own.
bool IsCatchAll(const TouchComponent& area) {
    SurfaceBase& surface = *area.surface_;
    return area.x <= 0 && area.y <= 0 && area.x + area.width >= surface.GetGameWidth() &&
           area.y + area.height >= surface.GetGameHeight();
}

bool Holds(const host::ClipRect& box, const host::ClipRect& clip, float x, float y) {
    const auto inside = [&](const host::ClipRect& r) {
        return x >= r.left && y >= r.top && x < r.left + r.width && y < r.top + r.height;
    };
    return inside(box) && inside(clip);
}

// Whether anything that the place drew itself, from its first shape on, lies under a point of the screen.
bool IsDrawnAt(const desktop::LabelPainter& fonts, std::size_t firstShape, float x, float y) {
    const std::vector<desktop::DrawnShape>& shapes = fonts.GetShapes();
    for (std::size_t i = firstShape; i < shapes.size(); i++) {
        if (shapes[i].alpha > 0 && Holds(shapes[i].box, shapes[i].clip, x, y)) return true;
    }
    return std::ranges::any_of(fonts.GetTexts(), [&](const desktop::DrawnText& text) {
        const host::ClipRect box{ToInt(text.x), ToInt(text.y), ToInt(text.width + 1), ToInt(text.height + 1)};
        return text.shapesBefore >= firstShape && Holds(box, text.clip, x, y);
    });
}

// A click on one of these areas hits something drawn only where the place drew anything there.
bool IsOnDrawnArea(const Array<Ref<TouchComponent>>& taken, bool drawnThere) {
    return drawnThere && std::ranges::any_of(taken, [](const Ref<TouchComponent>& area) { return !IsCatchAll(*area); });
}

bool OffersChoices() {
    int choices = 0;
    for (const Ref<TouchComponent>& area : GameView::GetInstance().components_) {
        if (CHOOSING_IDS.Contains(area->id) && !IsCatchAll(*area)) choices++;
    }
    return choices >= 2;
}

// What a player sees a click do: the screens and windows, the cursor's choice, and the game's date and money.
std::string DescribeEffect() {
    const FormManager& forms = FormManager::GetInstance();
    std::string text;
    for (int i = 0; i < forms.GetFormsNum(); i++) text += ToUtf8(forms.GetForm(i)->ToString()) + ' ';
    if (const Ref<SubForm> window = GetTopWindow()) {
        for (const int field : {window->select_, window->select2_, window->page_, window->scrollValue_, window->value1_,
                                window->mainMenuState_, window->submenus_.Size()}) {
            text += std::to_string(field) + ',';
        }
    }
    if (const Ref<TitleForm>& title = AppData::GetInstance().frmTitle_; title && forms.GetTopForm() == title) {
        for (const int field : {title->state_, title->selMenu_, title->selectSave_, title->selectSaveType_}) {
            text += std::to_string(field) + ',';
        }
    }
    if (IsGameRunning()) {
        const Property& save = *AppData::GetInstance().save_;
        text += " date " + std::to_string(save.ints[SAVEI_YEAR]) + '/' + std::to_string(save.ints[SAVEI_MONTH]) + '/' +
                std::to_string(save.ints[SAVEI_WEEK]) + " money " + std::to_string(AppData::GetInstance().GetMoney());
    }
    return text;
}

// From the place as `reach` leaves it, what the game shows after a click at a window pixel, or after none.
std::optional<std::string> TryClick(Playtest& test, const Place& place, std::optional<std::pair<int, int>> at) {
    if (!place.reach()) return std::nullopt;
    at ? Click(test, static_cast<float>(at->first), static_cast<float>(at->second)) : test.RunFrames(INPUT_FRAMES);
    test.RunFrames(EFFECT_FRAMES);
    return DescribeEffect();
}

// What the place shows after a press of the soft key that says to go back, if one does.
std::optional<std::string> TryGoingBack(Playtest& test, const Place& place) {
    if (!place.reach()) return std::nullopt;
    const int back = Canvas::GetInstance().GetShowBackSoftKey();
    if (back != KEY_SOFT1 && back != KEY_SOFT2) return std::nullopt;
    test.PressKey(KeyCodeOf(back == KEY_SOFT1 ? "soft1" : "soft2"));
    test.RunFrames(EFFECT_FRAMES);
    return DescribeEffect();
}

// The points of the grid beside everything that the place drew and that takes a click, by what a click there takes.
std::map<std::string, std::vector<std::pair<int, int>>> FindClicksOnNothing(Playtest& test, std::size_t firstShape) {
    const host::Screen& screen = test.GetHost().GetScreen();
    const SurfaceManagerBase& surfaces = *Canvas::GetInstance().GetSurfaceManager();
    const desktop::LabelPainter& fonts = test.GetHost().GetStage().GetFonts();
    const float scaleX = static_cast<float>(screen.GetWidth()) / screen.GetNativeWidth();
    const float scaleY = static_cast<float>(screen.GetHeight()) / screen.GetNativeHeight();
    std::map<std::string, std::vector<std::pair<int, int>>> points;
    for (int y = GRID_STEP / 2; y < screen.GetNativeHeight(); y += GRID_STEP) {
        for (int x = GRID_STEP / 2; x < screen.GetNativeWidth(); x += GRID_STEP) {
            const Array<Ref<TouchComponent>> taken = surfaces.FindTakenAreas(x * scaleX, y * scaleY, true);
            if (taken.IsEmpty() || IsOnDrawnArea(taken, IsDrawnAt(fonts, firstShape, x * scaleX, y * scaleY))) {
                continue;
            }
            points[Describe(taken)].emplace_back(x, y);
        }
    }
    return points;
}

// In a window of choices, clicks the first point of each kind beside everything drawn, from the place each time, and
// lists those that do something that neither no click nor going back does. Leaves the game wherever the last try did;
// answers whether it tried any.
bool LookAtStrayClicks(Playtest& test, const Place& place, std::size_t firstShape, std::vector<StrayClicks>& found) {
    if (!OffersChoices()) return false;
    const auto points = FindClicksOnNothing(test, firstShape);
    if (points.empty()) return false;
    const std::string where = place.name + " " + ToUtf8(Language::GetLanguageCode()) + " " + SizeOf(test);
    const std::optional<std::string> untouched = TryClick(test, place, std::nullopt);
    if (!untouched) return true;
    const std::set<std::optional<std::string>> harmless{untouched, TryGoingBack(test, place)};
    for (const auto& [areas, at] : points) {
        const std::optional<std::string> clicked = TryClick(test, place, at.front());
        if (clicked && !harmless.contains(clicked)) found.push_back({where, at, areas, *untouched, *clicked});
    }
    return true;
}

bool IsOpen(const Ref<SubForm>& window) { return FormManager::GetInstance().GetFormIndex(window.get()) >= 0; }

// Both looks at a place as the game shows it now. Afterwards the game may be elsewhere; answers whether it is.
bool LookAt(Playtest& test, const Place& place, std::size_t firstShape, MouseSweep& found) {
    LookAtClicks(test, place.name, found.mismatches);
    return LookAtStrayClicks(test, place, firstShape, found.strays);
}

void PressAndSettle(Playtest& test, const char* key) {
    test.PressKey(KeyCodeOf(key));
    test.RunFrames(KEY_SETTLE_FRAMES);
}

void PressOnWindow(Playtest& test, const Ref<CheckedWindow>& window, const char* key) {
    if (IsOpen(window) && GetTopWindow() == window) PressAndSettle(test, key);
}

std::optional<std::size_t> FirstShapeIfOpen(const Ref<CheckedWindow>& window) {
    if (!IsOpen(window)) return std::nullopt;
    return window->GetFirstShape();
}

// The window of a type as the sample opens it, after the keys.
Ref<CheckedWindow> ReachWindow(Playtest& test, int type, const std::vector<const char*>& keys) {
    RewindScene(test);
    const Ref<CheckedWindow> window = OpenWindow(test, type);
    test.RunFrames(SETTLE_FRAMES);
    for (const char* key : keys) PressOnWindow(test, window, key);
    return window;
}

// Each window as it opens and after a key moved its cursor. A look that clicked leaves the window elsewhere, so the
// next look opens it again.
void SweepWindows(Playtest& test, MouseSweep& found) {
    for (int type = 0; type <= SubForm::TYPE_NOTES; type++) {
        if (!SubForm::IsKnownType(type)) continue;
        std::vector<const char*> keys;
        Ref<CheckedWindow> window = ReachWindow(test, type, keys);
        bool moved = false;
        for (const char* key : {"", "down"}) {
            if (*key != 0) {
                keys.push_back(key);
                if (moved) {
                    window = ReachWindow(test, type, keys);
                } else {
                    PressOnWindow(test, window, key);
                }
            }
            const Place place{"window " + std::to_string(type),
                              [&test, type, keys] { return FirstShapeIfOpen(ReachWindow(test, type, keys)); }};
            if (const std::optional<std::size_t> firstShape = FirstShapeIfOpen(window)) {
                moved = LookAt(test, place, *firstShape, found);
            }
        }
    }
    const Place office{"scene midgame", [&test] {
                           RewindScene(test);
                           test.RunFrames(SETTLE_FRAMES);
                           return std::optional<std::size_t>(0);
                       }};
    office.reach();
    LookAt(test, office, 0, found);
}

void Resize(Playtest& test, const std::string& size) {
    test.GetHost().GetStage().Post(desktop::ResizeEvent{desktop::ParseWindowSize(size)});
    test.RunFrames(SETTLE_FRAMES);
}

const TitleForm& ReachTitle(Playtest& test) {
    FormManager::GetInstance().ChangeCurrentForm(AppData::GetInstance().frmTitle_);
    test.RunUntil("the title screen", [] { return IsSettledOn("title"); });
    test.RunFrames(SETTLE_FRAMES);
    return *AppData::GetInstance().frmTitle_;
}

// The save window on the slot with two games, its cursor moved down as often as asked.
std::optional<std::size_t> ReachSaveWindow(Playtest& test, int downs) {
    const TitleForm& title = ReachTitle(test);
    Player(test).PlayUntil("the saved games", [&] { return title.state_ == TitleForm::STATE_SAVESLOT; });
    while (title.selectSave_ != SLOT_OF_TWO_GAMES) PressAndSettle(test, "right");
    for (int i = 0; i < downs; i++) PressAndSettle(test, "down");
    return 0;
}

// The menu of the saved game's box.
std::optional<std::size_t> ReachSaveMenu(Playtest& test) {
    ReachSaveWindow(test, 0);
    const TitleForm& title = *AppData::GetInstance().frmTitle_;
    while (title.selectSaveType_ != TitleForm::BOX_SAVED) PressAndSettle(test, "down");
    PressAndSettle(test, "return");
    if (GetTopWindow() == nullptr) throw Failure("the saved game's box opens no menu");
    return 0;
}

// The title's menu, then its save window on the slot with two games, with the cursor on either, and the menu of one.
void SweepTitle(Playtest& test, const std::vector<std::string>& sizes, MouseSweep& found) {
    for (const std::string& size : sizes) {
        Resize(test, size);
        const Place menu{"title", [&test] {
                             ReachTitle(test);
                             return std::optional<std::size_t>(0);
                         }};
        menu.reach();
        LookAt(test, menu, 0, found);
        for (const int downs : {0, 1}) {
            const Place slots{"title's save window", [&test, downs] { return ReachSaveWindow(test, downs); }};
            slots.reach();
            LookAt(test, slots, 0, found);
        }
        const Place saveMenu{"title's save menu", [&test] { return ReachSaveMenu(test); }};
        saveMenu.reach();
        LookAt(test, saveMenu, 0, found);
    }
}

std::vector<std::string> TakeSizes(Arguments& arguments) {
    std::vector<std::string> sizes;
    while (!arguments.IsEmpty()) sizes.push_back(arguments.TakeWord());
    if (sizes.empty()) sizes = {"480x720", "600x560"};
    return sizes;
}

void PrintMismatches(Playtest& test, Arguments& arguments) {
    const MouseSweep found = SweepMouseClicks(test, TakeSizes(arguments));
    for (const MouseMismatch& mismatch : found.mismatches) test.Out() << Describe(mismatch) << '\n';
    for (const StrayClicks& clicks : found.strays) test.Out() << Describe(clicks) << '\n';
    test.Out() << found.mismatches.size() << " points where a click does other than a tap\n";
    test.Out() << found.CountStrayPoints() << " points beside everything drawn where a click does something\n";
    test.Out().flush();
}

}  // namespace

void Click(Playtest& test, float x, float y) {
    test.PostAndRun(PointerEvent{.kind = PointerEvent::DOWN, .x = x, .y = y, .mouse = true},
                    PointerEvent{.kind = PointerEvent::UP, .x = x, .y = y, .mouse = true});
}

std::string Describe(const MouseMismatch& mismatch) {
    return mismatch.place + " at " + std::to_string(mismatch.x) + "," + std::to_string(mismatch.y) + ": a tap takes " +
           mismatch.finger + ", a click " + mismatch.mouse;
}

std::string Describe(const StrayClicks& clicks) {
    const auto& [x, y] = clicks.points.front();
    return clicks.place + " at " + std::to_string(x) + "," + std::to_string(y) + " and " +
           std::to_string(clicks.points.size() - 1) + " more points beside everything drawn: a click takes " +
           clicks.areas + " and changes \"" + clicks.before + "\" to \"" + clicks.after + "\"";
}

int MouseSweep::CountStrayPoints() const {
    int count = 0;
    for (const StrayClicks& clicks : strays) count += static_cast<int>(clicks.points.size());
    return count;
}

MouseSweep SweepMouseClicks(Playtest& test, const std::vector<std::string>& sizes) {
    desktop::LabelPainter& fonts = test.GetHost().GetStage().GetFonts();
    fonts.SetMeasuringInk(true);
    const ScopeExit stopMeasuring([&] { fonts.SetMeasuringInk(false); });
    MouseSweep found;
    for (const std::string& size : sizes) {
        Resize(test, size);
        SweepWindows(test, found);
    }
    SweepTitle(test, sizes, found);
    return found;
}

void AddMouseCommands(CommandTable& table) {
    table.insert({
        {"click",
         {"X Y", "clicks the mouse's left button on a window pixel, counted from the top left",
          [](Playtest& t, Arguments& a) {
              const int x = a.TakeInt();
              Click(t, x, a.TakeInt());
          }}},
        {"mouse-look",
         {"", "prints each point of a grid over the screen as it is where a click reaches other areas than a tap",
          [](Playtest& t, Arguments&) {
              std::vector<MouseMismatch> found;
              LookAtClicks(t, "screen", found);
              for (const MouseMismatch& mismatch : found) t.Out() << Describe(mismatch) << '\n';
              t.Out().flush();
          }}},
        {"mouse-sweep",
         {"[WxH...]",
          "opens every window at each size (480x720 and 600x560 if none is given), then the title and its save window "
          "on the slot with two games, and prints each point of a grid where a mouse click reaches other areas than "
          "a finger's tap and some, and each point of a window of choices where a click beside everything drawn "
          "changes the screens, the cursor's choice or the game other than as going back does; meant for the scene "
          "midgame",
          PrintMismatches}},
    });
}

}  // namespace quendrast::playtest
