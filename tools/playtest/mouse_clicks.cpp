#include "playtest/mouse_clicks.h"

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

bool IsOpen(const Ref<SubForm>& window) { return FormManager::GetInstance().GetFormIndex(window.get()) >= 0; }

void SweepWindows(Playtest& test, std::vector<MouseMismatch>& found) {
    RewindScene(test);
    for (int type = 0; type <= SubForm::TYPE_NOTES; type++) {
        if (!SubForm::IsKnownType(type)) continue;
        const Ref<CheckedWindow> window = OpenWindow(test, type);
        test.RunFrames(SETTLE_FRAMES);
        for (const char* key : {"", "down"}) {
            if (*key != 0 && IsOpen(window) && GetTopWindow() == window) {
                test.PressKey(KeyCodeOf(key));
                test.RunFrames(KEY_SETTLE_FRAMES);
            }
            if (IsOpen(window)) LookAtClicks(test, "window " + std::to_string(type), found);
        }
        RewindScene(test);
    }
    test.RunFrames(SETTLE_FRAMES);
    LookAtClicks(test, "scene midgame", found);
}

void Resize(Playtest& test, const std::string& size) {
    test.GetHost().GetStage().Post(desktop::ResizeEvent{desktop::ParseWindowSize(size)});
    test.RunFrames(SETTLE_FRAMES);
}

// The title's menu, then its save window on the slot with two games, with the cursor on either, and the menu of one.
void SweepTitle(Playtest& test, const std::vector<std::string>& sizes, std::vector<MouseMismatch>& found) {
    FormManager::GetInstance().ChangeCurrentForm(AppData::GetInstance().frmTitle_);
    test.RunUntil("the title screen", [] { return IsSettledOn("title"); });
    test.RunFrames(SETTLE_FRAMES);
    for (const std::string& size : sizes) {
        Resize(test, size);
        LookAtClicks(test, "title", found);
    }
    const TitleForm& title = *AppData::GetInstance().frmTitle_;
    Player(test).PlayUntil("the saved games", [&] { return title.state_ == TitleForm::STATE_SAVESLOT; });
    const auto press = [&](const char* key) {
        test.PressKey(KeyCodeOf(key));
        test.RunFrames(KEY_SETTLE_FRAMES);
    };
    while (title.selectSave_ != SLOT_OF_TWO_GAMES) press("right");
    for (const std::string& size : sizes) {
        Resize(test, size);
        for (const char* key : {"", "down"}) {
            if (*key != 0) press(key);
            LookAtClicks(test, "title's save window", found);
        }
        // The saved game's box opens the menu; the auto-saved one's would load at once.
        while (title.selectSaveType_ != TitleForm::BOX_SAVED) press("down");
        press("return");
        LookAtClicks(test, "title's save menu", found);
        press("soft2");
        if (RefCast<SubForm>(FormManager::GetInstance().GetTopForm())) throw Failure("the save menu stays open");
    }
}

std::vector<std::string> TakeSizes(Arguments& arguments) {
    std::vector<std::string> sizes;
    while (!arguments.IsEmpty()) sizes.push_back(arguments.TakeWord());
    if (sizes.empty()) sizes = {"480x720", "600x560"};
    return sizes;
}

void PrintMismatches(Playtest& test, Arguments& arguments) {
    const std::vector<MouseMismatch> found = SweepMouseClicks(test, TakeSizes(arguments));
    for (const MouseMismatch& mismatch : found) test.Out() << Describe(mismatch) << '\n';
    test.Out() << found.size() << " points where a click does other than a tap\n";
    test.Out().flush();
}

}  // namespace

void Click(Playtest& test, float x, float y) {
    desktop::Stage& stage = test.GetHost().GetStage();
    stage.Post(PointerEvent{.kind = PointerEvent::DOWN, .x = x, .y = y, .mouse = true});
    stage.Post(PointerEvent{.kind = PointerEvent::UP, .x = x, .y = y, .mouse = true});
    test.RunFrames(1);
    for (int frame = 1; frame < INPUT_FRAMES && test.TryFrame();) ++frame;
}

std::string Describe(const MouseMismatch& mismatch) {
    return mismatch.place + " at " + std::to_string(mismatch.x) + "," + std::to_string(mismatch.y) + ": a tap takes " +
           mismatch.finger + ", a click " + mismatch.mouse;
}

std::vector<MouseMismatch> SweepMouseClicks(Playtest& test, const std::vector<std::string>& sizes) {
    std::vector<MouseMismatch> found;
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
          "a finger's tap and some; meant for the scene midgame",
          PrintMismatches}},
    });
}

}  // namespace quendrast::playtest
