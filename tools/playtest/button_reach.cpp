#include "playtest/button_reach.h"

#include <map>

#include "core/base/scope_exit.h"
#include "game/ui/form_manager.h"
#include "playtest/key_names.h"
#include "playtest/playtest.h"
#include "playtest/scenes.h"
#include "playtest/screen_box.h"
#include "playtest/screens.h"
#include "playtest/windows/checked_window.h"
#include "playtest/windows/samples.h"
#include "shell/canvas.h"
#include "shell/touch/surface_manager_base.h"
#include "text/language.h"

namespace quendrast::playtest {
namespace {

using namespace morvo;
using desktop::DrawnShape;
using desktop::DrawnText;
using host::ClipRect;

// Screen pixels between the points tapped over; fine enough to see a strip of a row's last few pixels.
constexpr int STEP = 2;
constexpr int SETTLE_FRAMES = 60;
constexpr int KEY_SETTLE_FRAMES = 20;
// A panel smaller than this either way is a mark or a piece of a frame, not a row.
constexpr int LEAST_PANEL = 8;

using Box = ScreenBox;

// An area's rectangle, in the units of its surface, on the screen.
Box OnScreen(const TouchComponent& area, const Rect& rect) {
    const SurfaceBase& surface = *area.surface_;
    const Point from = surface.LocalTouchToScreen(static_cast<float>(rect.X), static_cast<float>(rect.Y));
    const Point to =
        surface.LocalTouchToScreen(static_cast<float>(rect.GetRight()), static_cast<float>(rect.GetBottom()));
    return {static_cast<float>(from.X), static_cast<float>(from.Y), static_cast<float>(to.X), static_cast<float>(to.Y)};
}

Box FingerBox(const TouchComponent& area) { return OnScreen(area, {area.x, area.y, area.width, area.height}); }

// What the window drew of the area: its box without the room given to a finger.
Box PictureBox(const TouchComponent& area) {
    return area.mouseBox.IsEmpty() ? FingerBox(area) : OnScreen(area, area.mouseBox);
}

bool IsCatchAll(const TouchComponent& area) {
    SurfaceBase& surface = *area.surface_;
    return area.x <= 0 && area.y <= 0 && area.x + area.width >= surface.GetGameWidth() &&
           area.y + area.height >= surface.GetGameHeight();
}

std::string Name(const TouchComponent& area) {
    return std::to_string(area.id) + ':' + std::to_string(area.value >> 16) + '.' + std::to_string(area.value & 0xFFFF);
}

// The areas that a player taps as buttons or rows: those whose tap chooses, presses a key or turns a page.
constexpr FixedArray BUTTON_AND_ROW_IDS{
    GameView::ID_TITLEMENU,    GameView::ID_DLGPAGE,      GameView::ID_DLGCMD,   GameView::ID_DLGSEL,
    GameView::ID_KEYCLICK,     GameView::ID_KEYPRESS,     GameView::ID_KEYDOWN,  GameView::ID_KEYUP,
    GameView::ID_MAINMENU,     GameView::ID_SUBMENU,      GameView::ID_LIST,     GameView::ID_SLIST,
    GameView::ID_ARROW,        GameView::ID_PLUS,         GameView::ID_MINUS,    GameView::ID_ARROWPRESS,
    GameView::ID_ARROWPRESS_L, GameView::ID_ARROWPRESS_R, GameView::ID_KEYENTER, GameView::ID_BOX};

bool IsButtonOrRow(const TouchComponent& area) { return BUTTON_AND_ROW_IDS.Contains(area.id) && !IsCatchAll(area); }

bool IsAbout(float a, float b) { return std::abs(a - b) <= 1; }

// A row of a list or a cell of a grid comes with another of its size, with a text of its own, just beside it or below
// it, less than its own width or height away: a window's heading and footing are as wide as each other but lie far
// apart, and the halves of a heading show one text between them.
bool HasTwin(const Box& panel, const std::vector<Box>& panels) {
    const float width = panel.right - panel.left;
    const float height = panel.bottom - panel.top;
    return std::ranges::any_of(panels, [&](const Box& other) {
        if (other.Meets(panel) || !IsAbout(other.right - other.left, width) ||
            !IsAbout(other.bottom - other.top, height)) {
            return false;
        }
        const float across = std::max(other.left - panel.right, panel.left - other.right);
        const float down = std::max(other.top - panel.bottom, panel.top - other.bottom);
        return (IsAbout(other.left, panel.left) && down < height) || (IsAbout(other.top, panel.top) && across < width);
    });
}

// Something of the window's own drawing that a tap could be meant for.
struct Item {
    Box box;
    std::string name;
};

// The pictures of the other buttons and rows, and the panels of a list or a grid that each hold a text drawn on them,
// that lie apart from the area's own picture: a tap on one of them is not meant for the area.
std::vector<Item> FindItemsBeside(const TouchComponent& area, const Array<Ref<TouchComponent>>& areas,
                                  const std::vector<DrawnShape>& shapes, std::size_t firstShape, std::size_t endShape,
                                  const std::vector<DrawnText>& texts) {
    const Box own = PictureBox(area);
    std::vector<Item> items;
    for (const Ref<TouchComponent>& other : areas) {
        if (other.get() == &area || !IsButtonOrRow(*other)) continue;
        const Box picture = PictureBox(*other);
        if (picture.IsEmpty() || picture.Meets(own) || picture.Contains(own)) continue;
        items.push_back({picture, "the picture of " + Name(*other)});
    }
    // The panels that a text stands on, each with the first such text.
    std::vector<Box> panels;
    std::vector<std::u16string> labels;
    for (std::size_t i = firstShape; i < std::min(endShape, shapes.size()); i++) {
        const DrawnShape& shape = shapes[i];
        if (shape.line || shape.alpha <= 0) continue;
        const Box panel = Intersect(BoxOf(shape.box), BoxOf(shape.clip));
        if (panel.right - panel.left < LEAST_PANEL || panel.bottom - panel.top < LEAST_PANEL) continue;
        const auto text = std::ranges::find_if(texts, [&](const DrawnText& t) {
            return t.shapesBefore > i && panel.Holds(t.x + t.width / 2, t.y + t.height / 2);
        });
        if (text == texts.end()) continue;
        panels.push_back(panel);
        labels.push_back(text->text);
    }
    for (std::size_t i = 0; i < panels.size(); i++) {
        if (panels[i].Meets(own) || !HasTwin(panels[i], panels)) continue;
        items.push_back({panels[i], "a row that shows \"" + ToUtf8(labels[i]) + "\""});
    }
    return items;
}

std::string SizeOf(Playtest& test) {
    const host::Screen& screen = test.GetHost().GetScreen();
    return std::to_string(screen.GetNativeWidth()) + "x" + std::to_string(screen.GetNativeHeight());
}

// Taps over the room that each area of the view gives a finger beyond its picture, as the last frame left them.
void LookAtReach(Playtest& test, const std::string& subject, std::size_t firstShape, std::size_t endShape,
                 const std::vector<DrawnText>& texts, ReachSweep& found) {
    const host::Screen& screen = test.GetHost().GetScreen();
    const float toNativeX = static_cast<float>(screen.GetNativeWidth()) / screen.GetWidth();
    const float toNativeY = static_cast<float>(screen.GetNativeHeight()) / screen.GetHeight();
    const SurfaceManagerBase& surfaces = *Canvas::GetInstance().GetSurfaceManager();
    const std::vector<DrawnShape>& shapes = test.GetHost().GetStage().GetFonts().GetShapes();
    const Array<Ref<TouchComponent>> areas = GameView::GetInstance().components_;
    const std::string place = subject + " " + ToUtf8(Language::GetLanguageCode()) + " " + SizeOf(test);
    found.places++;
    for (const Ref<TouchComponent>& area : areas) {
        if (!IsButtonOrRow(*area) || area->fingerOnly) continue;
        const Box reach = Intersect(
            FingerBox(*area), {0, 0, static_cast<float>(screen.GetWidth()), static_cast<float>(screen.GetHeight())});
        const Box own = PictureBox(*area);
        if (own.Contains(reach)) continue;
        const std::vector<Item> items = FindItemsBeside(*area, areas, shapes, firstShape, endShape, texts);
        found.areas++;
        std::map<std::string, ReachFault> faults;
        for (float y = reach.top + STEP / 2.0f; y < reach.bottom; y += STEP) {
            for (float x = reach.left + STEP / 2.0f; x < reach.right; x += STEP) {
                if (own.Holds(x, y)) continue;
                found.marginTaps++;
                const auto item = std::ranges::find_if(items, [&](const Item& i) { return i.box.Holds(x, y); });
                if (item == items.end()) continue;
                const Array<Ref<TouchComponent>> taken = surfaces.FindTakenAreas(x, y, false);
                if (!taken.Contains(area)) continue;
                ReachFault& fault = faults[item->name];
                if (fault.points++ == 0) {
                    fault = {place, Name(*area), item->name, ToInt(x * toNativeX), ToInt(y * toNativeY), 1};
                }
            }
        }
        for (auto& [over, fault] : faults) found.faults.push_back(std::move(fault));
    }
}

bool IsOpen(const Ref<SubForm>& window) { return FormManager::GetInstance().GetFormIndex(window.get()) >= 0; }

void LookAtWindow(Playtest& test, const Ref<CheckedWindow>& window, const std::string& subject, ReachSweep& found) {
    test.RunFrames(SETTLE_FRAMES);
    if (!IsOpen(window) || GetTopWindow() != window) return;
    LookAtReach(test, subject, window->GetFirstShape(), window->GetEndShape(), window->GetOwnTexts(), found);
}

void Resize(Playtest& test, const std::string& size) {
    test.GetHost().GetStage().Post(desktop::ResizeEvent{desktop::ParseWindowSize(size)});
    test.RunFrames(SETTLE_FRAMES);
}

Array<WindowState> States() {
    Array<WindowState> states = TalentStates();
    for (const WindowState& state : ReportStates()) states.Add(state);
    return states;
}

void SweepWindows(Playtest& test, ReachSweep& found) {
    const Array<WindowState> states = States();
    for (int type = 0; type <= SubForm::TYPE_NOTES; type++) {
        if (!SubForm::IsKnownType(type)) continue;
        const std::string name = "window " + std::to_string(type);
        RewindScene(test);
        const Ref<CheckedWindow> window = OpenWindow(test, type);
        LookAtWindow(test, window, name, found);
        if (IsOpen(window) && GetTopWindow() == window) {
            test.PressKey(KeyCodeOf("down"));
            test.RunFrames(KEY_SETTLE_FRAMES);
            LookAtWindow(test, window, name + " after down", found);
        }
        for (const WindowState& state : states) {
            if (state.type != type) continue;
            RewindScene(test);
            LookAtWindow(test, OpenWindow(test, type, state.prepare), name + " " + state.name, found);
        }
    }
}

void PrintSweep(Playtest& test, Arguments& arguments) {
    std::vector<std::string> sizes;
    while (!arguments.IsEmpty()) sizes.push_back(arguments.TakeWord());
    if (sizes.empty()) sizes = {"480x720", "420x760"};
    const ReachSweep found = SweepReach(test, sizes);
    for (const ReachFault& fault : found.faults) test.Out() << Describe(fault) << '\n';
    test.Out() << found.places << " windows looked at, " << found.areas << " areas with room beyond their picture, "
               << found.marginTaps << " taps in that room; " << found.faults.size() << " faults over "
               << found.CountPoints() << " points where a tap beside an area takes it over something else drawn\n";
    test.Out().flush();
}

}  // namespace

std::string Describe(const ReachFault& fault) {
    return fault.place + " at " + std::to_string(fault.x) + "," + std::to_string(fault.y) + " and " +
           std::to_string(fault.points - 1) + " more points: a tap takes " + fault.area + " by its margin over " +
           fault.over;
}

int ReachSweep::CountPoints() const {
    int count = 0;
    for (const ReachFault& fault : faults) count += fault.points;
    return count;
}

ReachSweep SweepReach(Playtest& test, const std::vector<std::string>& sizes) {
    desktop::LabelPainter& fonts = test.GetHost().GetStage().GetFonts();
    fonts.SetMeasuringInk(true);
    const ScopeExit stopMeasuring([&] { fonts.SetMeasuringInk(false); });
    ReachSweep found;
    for (const std::string& size : sizes) {
        Resize(test, size);
        SweepWindows(test, found);
    }
    return found;
}

void AddReachCommands(CommandTable& table) {
    table.insert({
        {"reach-look",
         {"",
          "taps over the room beside each area of the window that open opened, or of the screen, and prints each "
          "point where the tap takes the area over something else drawn",
          [](Playtest& t, Arguments&) {
              desktop::LabelPainter& fonts = t.GetHost().GetStage().GetFonts();
              fonts.SetMeasuringInk(true);
              const ScopeExit stopMeasuring([&] { fonts.SetMeasuringInk(false); });
              ReachSweep found;
              t.RunFrames(2);
              LookAtReach(t, "screen", 0, fonts.GetShapes().size(), fonts.GetTexts(), found);
              for (const ReachFault& fault : found.faults) t.Out() << Describe(fault) << '\n';
              t.Out().flush();
          }}},
        {"reach-sweep",
         {"[WxH...]",
          "opens every window at each size (480x720 and 420x760 if none is given), as it opens, after a press of down "
          "and in the states that its sample does not reach, taps over the room that each of its buttons and rows "
          "gives a finger beyond its picture, and prints each point where such a tap takes the button or row over "
          "the picture of another or a panel that shows a text of its own; meant for the scene midgame",
          PrintSweep}},
    });
}

}  // namespace quendrast::playtest
