#include "playtest/windows/commands.h"

#include "playtest/windows/checked_window.h"

#include <functional>
#include <map>
#include <set>

#include "game/screens/studio/editor/editor.h"
#include "game/screens/studio/game_form.h"
#include "game/screens/studio/support.h"
#include "game/screens/surfaces/game_pad.h"
#include "game/ui/form_manager.h"
#include "graphics/image.h"
#include "playtest/bare_titles.h"
#include "playtest/cut_letters.h"
#include "playtest/key_names.h"
#include "playtest/line_break_faults.h"
#include "playtest/playtest.h"
#include "playtest/plus_zero.h"
#include "playtest/scenes.h"
#include "playtest/screen_edges.h"
#include "playtest/screen_texts.h"
#include "playtest/screens.h"
#include "playtest/shrunk_texts.h"
#include "playtest/windows/game_names.h"
#include "playtest/windows/samples.h"
#include "playtest/windows/subjects.h"
#include "text/language.h"

namespace quendrast::playtest {
namespace {

using namespace windows;

constexpr int PATIENCE_MOVES = 1500;

void Prepare(SubForm& window) {
    for (const auto family : {GenericSamples, StaffSamples, MakingSamples, ResultSamples, ScheduleSamples,
                              CompanySamples, TalentSamples, ReportSamples}) {
        for (const WindowSample& sample : family()) {
            if (sample.type == window.type_) sample.prepare(window);
        }
    }
}

bool IsOpen(const Ref<SubForm>& window) { return FormManager::GetInstance().GetFormIndex(window.get()) >= 0; }

// The window that `open` opened last.
Ref<CheckedWindow> FindOpened() {
    const FormManager& forms = FormManager::GetInstance();
    for (int i = forms.GetFormsNum() - 1; i >= 0; i--) {
        if (const auto window = RefCast<CheckedWindow>(forms.GetForm(i))) return window;
    }
    return nullptr;
}

bool IsMessage(const SubForm& window) {
    constexpr FixedArray MESSAGES{SubForm::TYPE_TALK, SubForm::TYPE_DIALOG, SubForm::TYPE_EVENT, SubForm::TYPE_WAIT};
    return MESSAGES.Contains(window.type_);
}

}  // namespace

Ref<CheckedWindow> OpenWindow(Playtest& test, int type, const std::function<void(SubForm&)>& prepare) {
    if (!IsGameRunning()) StopFor(Lack::GAME);
    if (!SubForm::IsKnownType(type)) throw Failure("there is no window of this type");
    const Ref<CheckedWindow> window = MakeRef<CheckedWindow>(type, test.GetHost().GetStage().GetFonts());
    prepare ? prepare(*window) : Prepare(*window);
    FormManager::GetInstance().Push(window);
    test.RunFrames(2);

    // What its set-up has to say first is read and dismissed.
    for (int move = 0; move < PATIENCE_MOVES; move++) {
        const Ref<SubForm> top = GetTopWindow();
        if (!IsOpen(window) || top == window || !top || !IsMessage(*top)) {
            test.RunFrames(1);
            return window;
        }
        test.PressKey(KeyCodeOf("return"));
    }
    throw Failure("the messages over the window do not end");
}

namespace {

// The states beside their samples that the sweeps reach, of every window.
Array<WindowState> AllStates() {
    Array<WindowState> states = GenericStates();
    for (const WindowState& state : TalentStates()) states.Add(state);
    for (const WindowState& state : ReportStates()) states.Add(state);
    return states;
}

void Open(Playtest& test, Arguments& arguments) {
    const int type = arguments.TakeInt();
    if (arguments.IsEmpty()) return void(OpenWindow(test, type));
    const std::string name = arguments.TakeWord();
    for (const WindowState& state : AllStates()) {
        if (state.type == type && name == state.name) return void(OpenWindow(test, type, state.prepare));
    }
    throw Failure("window " + std::to_string(type) + " has no state " + name);
}

void PressAnyKey(Playtest& test) {
    constexpr FixedArray KEYS{"return", "return", "return", "escape", "up", "down", "left", "right", "soft1", "soft2"};
    test.PressKey(KeyCodeOf(KEYS[test.Random(KEYS.Size())]));
}

// Of the pad, only the soft keys: its arrows would make keys of the taps.
void TapAnyArea(Playtest& test) {
    SurfaceBase& pad = GamePad::GetInstance();
    SurfaceBase& view = GameView::GetInstance();
    const bool softKey = test.Random(5) == 0 || view.GetComponentLength() == 0;
    const Ref<TouchComponent> area =
        softKey ? pad.GetComponentId(test.Random(2) == 0 ? GamePad::ID_SOFT1 : GamePad::ID_SOFT2)
                : view.GetComponent(test.Random(view.GetComponentLength()));
    if (!area) return test.RunFrames(1);
    const Point at = (softKey ? pad : view).LocalTouchToScreen(area->x + area->width / 2, area->y + area->height / 2);
    test.Tap(at.X, at.Y);
}

void Leave(Playtest& test, Arguments& arguments) {
    const std::string means = arguments.TakeWord();
    if (means != "keys" && means != "taps") throw Failure("the choice is 'keys' or 'taps'");
    const ScopedValue noTyping(test.dialogOperator_, [](desktop::Panel& panel) { panel.Cancel(); });
    const Ref<SubForm> window = FindOpened();
    for (int move = 0; window && IsOpen(window); move++) {
        if (move == PATIENCE_MOVES)
            throw Failure("window " + std::to_string(window->type_) + " does not close by " + means);
        if (test.GetPanel()) test.GetPanel()->Cancel();
        means == "keys" ? PressAnyKey(test) : TapAnyArea(test);
        test.RunFrames(1);
    }
}

// After the opening has played, over a few frames far enough apart to catch what blinks or moves.
constexpr int SETTLE_FRAMES = 300;
constexpr int KEY_SETTLE_FRAMES = 60;
constexpr int LOOKS = 4;
constexpr int FRAMES_BETWEEN_LOOKS = 17;

}  // namespace

namespace {

// Each fault once a window or screen and size, as it was first seen. A torn word that is a torn name is told as the
// name.
void AddFaults(std::vector<TextFault> faults, std::vector<WindowTextFault>& found, const Sight& sight) {
    const String language = Language::GetLanguageCode();
    for (TextFault& fault : faults) {
        const auto same = [&](const WindowTextFault& seen) {
            const bool sameKind =
                seen.fault.kind == fault.kind || (IsTorn(seen.fault.kind) && fault.kind == TextFault::Kind::WordTorn);
            return seen.type == sight.type && seen.screen == sight.screen && seen.size == sight.size &&
                   seen.subject == sight.subject && sameKind && seen.fault.text.text == fault.text.text &&
                   seen.fault.other.text == fault.other.text;
        };
        if (std::ranges::none_of(found, same)) {
            found.push_back({sight.type, sight.screen, ToUtf8(language), sight.size, sight.booming, sight.subject,
                             std::move(fault)});
        }
    }
}

// The same for a name or title that a line's end parts.
void AddFault(TornName torn, std::vector<WindowTextFault>& found, const Sight& sight) {
    const std::size_t before = found.size();
    AddFaults({std::move(torn.fault)}, found, sight);
    if (found.size() > before) {
        found.back().torn = std::move(torn.name);
        found.back().parted = torn.parted;
    }
}

// The names and titles that a line's end parts, as the layouts show them and with other names in place of theirs.
// They go first, so that the torn word that the line-break check sees of the same line is told as the name.
void LookAtNames(const std::vector<desktop::DrawnText>& lines, const std::vector<desktop::DrawnLayout>& layouts,
                 std::vector<WindowTextFault>& found, const Sight& sight, GameNames& names) {
    for (TornName& torn : FindTornNames(lines, layouts, names.GetNames())) AddFault(std::move(torn), found, sight);
    std::set<int> seen;
    for (const desktop::DrawnText& line : lines) {
        if (line.layout < 0 || !seen.insert(line.layout).second) continue;
        for (TornWith& other : names.LayOutWithOthers(layouts[static_cast<std::size_t>(line.layout)])) {
            Sight with = sight;
            with.subject += (with.subject.empty() ? "with \"" : " with \"") + ToUtf8(other.name) + "\"";
            AddFault(std::move(other.torn), found, with);
        }
    }
}

// Where the pad's drawing begins among the frame's shapes: at its first picture after the game's. The pad's front that
// fills the screen beside a game laid out in its middle is drawn before the game. None where it drew none.
std::optional<std::size_t> FindPadStart(const std::vector<desktop::DrawnShape>& shapes) {
    const TextureSheet& pictures = GamePad::GetInstance().GetTextures();
    const auto isPads = [&](const desktop::DrawnShape& shape) {
        for (int img = 0; img < pictures.GetImageCount(); img++) {
            const Ref<Image>& image = pictures.GetImage(img);
            if (image && shape.texture && image->GetImage().get() == shape.texture.get()) return true;
        }
        return false;
    };
    const auto first = std::find_if(std::ranges::find_if_not(shapes, isPads), shapes.end(), isPads);
    if (first == shapes.end()) return std::nullopt;
    return static_cast<std::size_t>(first - shapes.begin());
}

// The texts drawn after the pad's first picture are its own.
bool IsPads(const desktop::DrawnText& text, std::size_t padStart) { return text.shapesBefore > padStart; }

// The pad's own are looked at with the pad.
std::vector<desktop::DrawnText> DropPadsTexts(std::vector<desktop::DrawnText> lines,
                                              const std::vector<desktop::DrawnShape>& shapes) {
    const std::optional<std::size_t> start = FindPadStart(shapes);
    if (start) std::erase_if(lines, [&](const desktop::DrawnText& text) { return IsPads(text, *start); });
    return lines;
}

// The pad's pictures and texts over the game's, the pad's texts that are cut, covered or too small to read, and its
// soft keys that the screen's edge cuts.
std::vector<TextFault> FindPadFaults(const std::vector<desktop::DrawnText>& lines,
                                     const std::vector<desktop::DrawnShape>& shapes, const WindowPlacement& placement,
                                     int width, int height) {
    std::vector<TextFault> faults = FindSoftKeysPastTheEdge(ListDrawnSoftKeys(), ShownPart(placement, width, height));
    const std::optional<std::size_t> start = FindPadStart(shapes);
    if (!start) return faults;
    const auto isPads = [&](const desktop::DrawnText& text) { return IsPads(text, *start); };
    std::vector<desktop::DrawnText> game, pad;
    for (const desktop::DrawnText& text : lines) (isPads(text) ? pad : game).push_back(text);

    // Only the pad's shapes may cover the game's texts here: what else covers them is the game's own affair.
    std::vector<desktop::DrawnShape> padShapes = shapes;
    for (std::size_t i = 0; i < *start; i++) padShapes[i].alpha = 0;
    std::ranges::move(FindCoveredTexts(game, padShapes, padShapes.size(), width, height), std::back_inserter(faults));
    std::ranges::move(FindCoveredTexts(pad, shapes, shapes.size(), width, height), std::back_inserter(faults));
    for (TextFault& fault : FindTextFaults(lines, width, height)) {
        if (isPads(fault.text)) faults.push_back(std::move(fault));
    }
    std::ranges::move(FindTextsTooSmallOnTheWindow(pad, placement), std::back_inserter(faults));
    return faults;
}

}  // namespace

void LookAtTexts(Playtest& test, const std::vector<desktop::DrawnText>& texts, std::size_t firstShape,
                 std::vector<WindowTextFault>& found, const Sight& sight, GameNames* names) {
    const host::Screen& screen = test.GetHost().GetScreen();
    const std::vector<desktop::DrawnText> lines = JoinLabels(texts);
    const desktop::LabelPainter& fonts = test.GetHost().GetStage().GetFonts();
    if (names) LookAtNames(lines, fonts.GetLayouts(), found, sight, *names);
    std::vector<TextFault> faults = FindTextFaults(lines, screen.GetWidth(), screen.GetHeight());
    std::ranges::move(FindCoveredTexts(lines, fonts.GetShapes(), firstShape, screen.GetWidth(), screen.GetHeight()),
                      std::back_inserter(faults));
    std::ranges::move(FindTouchingMarks(lines, fonts.GetShapes(), firstShape, screen.GetWidth(), screen.GetHeight()),
                      std::back_inserter(faults));
    std::ranges::move(FindTextsTooSmallOnTheWindow(DropPadsTexts(lines, fonts.GetShapes()), PlaceOnWindow(screen)),
                      std::back_inserter(faults));
    std::ranges::move(FindShrunkTexts(lines, fonts.GetLayouts()), std::back_inserter(faults));
    if (Language::IsJapaneseStyleTextLayout()) {
        std::ranges::move(FindLineBreakFaults(lines, fonts.GetLayouts()), std::back_inserter(faults));
        std::ranges::move(FindParticlesAfterLineFeeds(lines, fonts.GetLayouts()), std::back_inserter(faults));
        std::ranges::move(FindBareTitles(lines, ListStationTitles()), std::back_inserter(faults));
    }
    std::ranges::move(FindPlusZeros(lines), std::back_inserter(faults));
    if (names) std::ranges::move(FindPartedNames(lines, names->GetRowNames()), std::back_inserter(faults));
    // A text that something covers or cuts already is told as that.
    for (TextFault& cut : FindCutLetters(lines, texts, fonts.GetShapes(), firstShape, fonts.GetShapes().size(),
                                         screen.GetWidth(), screen.GetHeight())) {
        const auto told = [&](const TextFault& other) {
            return (other.kind == TextFault::Kind::Under || other.kind == TextFault::Kind::Cut ||
                    other.kind == TextFault::Kind::Covers) &&
                   other.text.text == cut.text.text && other.text.x == cut.text.x && other.text.y == cut.text.y;
        };
        if (std::ranges::none_of(faults, told)) faults.push_back(std::move(cut));
    }
    // A pointing hand points at a text without being a mark of it, and keeps to the screen's edge by design.
    std::vector<desktop::DrawnShape> marks = fonts.GetShapes();
    if (names && names->GetHands()) {
        for (desktop::DrawnShape& shape : marks) {
            if (names->GetHands()->Drew(shape)) shape.alpha = 0;
        }
    }
    std::ranges::move(FindTextsAtTheWindowsEdge(lines, texts, marks, firstShape, PlaceOnWindow(screen)),
                      std::back_inserter(faults));
    AddFaults(std::move(faults), found, sight);
}

namespace {

// The texts drawn before a window, as the studio's bars, that its own pictures and shapes cut through their letters:
// each must hide whole under it or show whole.
void LookUnderWindow(Playtest& test, const CheckedWindow& window, std::vector<WindowTextFault>& found,
                     const Sight& sight) {
    const host::Screen& screen = test.GetHost().GetScreen();
    const desktop::LabelPainter& fonts = test.GetHost().GetStage().GetFonts();
    std::vector<desktop::DrawnText> under = JoinLabels(fonts.GetTexts());
    std::erase_if(under, [&](const desktop::DrawnText& text) { return text.shapesBefore > window.GetFirstShape(); });
    Sight below = sight;
    below.subject = "the screen under window " + std::to_string(sight.type);
    AddFaults(FindCutLetters(under, fonts.GetTexts(), fonts.GetShapes(), window.GetFirstShape(), window.GetEndShape(),
                             screen.GetWidth(), screen.GetHeight(), false),
              found, below);
}

void LookAtPad(Playtest& test, std::vector<WindowTextFault>& found, Sight sight) {
    const host::Screen& screen = test.GetHost().GetScreen();
    const desktop::LabelPainter& fonts = test.GetHost().GetStage().GetFonts();
    sight.subject = "the pad";
    AddFaults(FindPadFaults(JoinLabels(fonts.GetTexts()), fonts.GetShapes(), PlaceOnWindow(screen), screen.GetWidth(),
                            screen.GetHeight()),
              found, sight);
}

// The game's own way of making a theme much talked of, for every theme at once.
void MakeEveryThemeBoom() {
    AppData& game = Game();
    game.boomTheme_.Clear();
    for (const ThemeData& theme : game.themeData_) game.boomTheme_.Add(theme.id_);
}

bool IsMarkerPicture(const desktop::DrawnShape& shape) {
    const TextureSheet& pictures = GameView::GetInstance().GetTextures();
    for (const int piece : {GameView::TEX_MARKER_LEFT, GameView::TEX_MARKER_CENTER, GameView::TEX_MARKER_RIGHT}) {
        const Ref<Image>& image = pictures.GetImage(pictures[piece].img);
        if (image && shape.texture && image->GetImage().get() == shape.texture.get()) return true;
    }
    return false;
}

// The first tap on a row of a list marks it with a pulsing frame, which must keep off the rows beside it: a look at
// each step of its pulse, after a tap on the window's first row that takes a marker.
void LookAtMarker(Playtest& test, const Ref<CheckedWindow>& window, std::vector<WindowTextFault>& found,
                  const Sight& sight) {
    constexpr int MARKER_SETTLE_FRAMES = 10;
    constexpr int PULSE_LOOKS = 6;
    constexpr int FRAMES_BETWEEN_PULSE_LOOKS = 2;
    if (!IsOpen(window) || GetTopWindow() != window) return;
    SurfaceBase& view = GameView::GetInstance();
    for (int i = 0; i < view.GetComponentLength(); i++) {
        const Ref<TouchComponent> area = view.GetComponent(i);
        if (!area || !area->Check(TouchOption::FLAG_MARKER)) continue;
        const Point at = view.LocalTouchToScreen(area->x + area->width / 2, area->y + area->height / 2);
        test.Tap(at.X, at.Y);
        test.RunFrames(MARKER_SETTLE_FRAMES);
        std::vector<WindowTextFault> seen;
        for (int look = 0; look < PULSE_LOOKS && IsOpen(window); look++) {
            LookAtTexts(test, window->GetOwnTexts(), window->GetFirstShape(), seen, sight, nullptr);
            test.RunFrames(FRAMES_BETWEEN_PULSE_LOOKS);
        }
        for (WindowTextFault& fault : seen) {
            const auto same = [&](const WindowTextFault& before) {
                return before.type == fault.type && before.size == fault.size && before.subject == fault.subject &&
                       before.language == fault.language && before.fault.text.text == fault.fault.text.text;
            };
            if (IsMarkerPicture(fault.fault.shape) && std::ranges::none_of(found, same))
                found.push_back(std::move(fault));
        }
        return;
    }
}

// A few looks at a window that has settled, as it is and, for a window of its sample, after the keys that move its
// cursor and its page.
void LookAtWindow(Playtest& test, const Ref<CheckedWindow>& window, std::vector<WindowTextFault>& found,
                  const Sight& sight, bool pressing, GameNames& names) {
    test.RunFrames(SETTLE_FRAMES);
    for (const char* key : {"", "down", "right"}) {
        if (*key != 0 && (!pressing || !IsOpen(window) || GetTopWindow() != window)) continue;
        if (*key != 0) {
            test.PressKey(KeyCodeOf(key));
            test.RunFrames(KEY_SETTLE_FRAMES);
        }
        for (int look = 0; look < LOOKS && IsOpen(window); look++) {
            LookAtTexts(test, window->GetOwnTexts(), window->GetFirstShape(), found, sight, &names);
            if (GetTopWindow() == window) LookUnderWindow(test, *window, found, sight);
            LookAtPad(test, found, {sight.type, "", sight.size, sight.booming});
            test.RunFrames(FRAMES_BETWEEN_LOOKS);
        }
    }
}

void SweepWindows(Playtest& test, std::vector<WindowTextFault>& found, const Sight& sight, GameNames& names) {
    const auto rewind = [&] {
        RewindScene(test);
        if (sight.booming) MakeEveryThemeBoom();
    };
    rewind();
    for (int type = 0; type <= SubForm::TYPE_NOTES; type++) {
        if (!SubForm::IsKnownType(type)) continue;
        const Ref<CheckedWindow> window = OpenWindow(test, type);
        LookAtWindow(test, window, found, {type, "", sight.size, sight.booming}, true, names);
        LookAtMarker(test, window, found, {type, "", sight.size, sight.booming, "the marker"});
        rewind();
        // What booming themes change, the states do not show.
        for (const WindowState& state : AllStates()) {
            if (state.type != type || sight.booming) continue;
            const Sight seen{type, "", sight.size, false, std::string("in the state ") + state.name};
            LookAtWindow(test, OpenWindow(test, type, state.prepare), found, seen, false, names);
            rewind();
        }
    }
}

// The texts drawn before the window that its pictures and shapes cover: what a window or a bar of it hides of the
// screen under it, beside its own.
std::vector<TextFault> FindTextsUnderWindow(const std::vector<desktop::DrawnText>& lines,
                                            const std::vector<desktop::DrawnShape>& shapes, std::size_t windowStart,
                                            int width, int height) {
    std::vector<desktop::DrawnText> under;
    for (const desktop::DrawnText& text : lines) {
        if (text.shapesBefore <= windowStart) under.push_back(text);
    }
    std::vector<desktop::DrawnShape> windowShapes = shapes;
    for (std::size_t i = 0; i < std::min(windowStart, windowShapes.size()); i++) windowShapes[i].alpha = 0;
    return FindCoveredTexts(under, windowShapes, windowShapes.size(), width, height);
}

// The windows that open over the studio while a programme is on air, with a bar under them.
constexpr FixedArray ON_AIR_WINDOWS{SubForm::TYPE_TREND};

// The studio's texts on air that such a window, or its bar, covers.
void SweepUnderOnAirWindows(Playtest& test, std::vector<WindowTextFault>& found, const std::string& size) {
    const host::Screen& screen = test.GetHost().GetScreen();
    const desktop::LabelPainter& fonts = test.GetHost().GetStage().GetFonts();
    for (const int type : ON_AIR_WINDOWS) {
        RewindScene(test);
        PutOnAir(test);
        const Ref<CheckedWindow> window = OpenWindow(test, type);
        test.RunFrames(SETTLE_FRAMES);
        const Sight sight{.type = type,
                          .screen = "midgame on air",
                          .size = size,
                          .subject = "the studio under window " + std::to_string(type)};
        for (int look = 0; look < LOOKS && IsOpen(window); look++) {
            AddFaults(FindTextsUnderWindow(JoinLabels(fonts.GetTexts()), fonts.GetShapes(), window->GetFirstShape(),
                                           screen.GetWidth(), screen.GetHeight()),
                      found, sight);
            test.RunFrames(FRAMES_BETWEEN_LOOKS);
        }
    }
}

// The whole screen's texts, with no window open.
void SweepScreen(Playtest& test, std::vector<WindowTextFault>& found, const Sight& sight, GameNames& names) {
    test.RunFrames(SETTLE_FRAMES);
    for (int look = 0; look < LOOKS * 3; look++) {
        if (!GetTopWindow())
            LookAtTexts(test, test.GetHost().GetStage().GetFonts().GetTexts(), 0, found, sight, &names);
        LookAtPad(test, found, sight);
        test.RunFrames(FRAMES_BETWEEN_LOOKS);
    }
}

// The instruction of the art editor's removal and the buttons under its cursor, as the cursor stands on each piece
// that may be removed of the busy shoot's set and, at each height of the set, on the cell nearest its middle: on a wide
// window, or under a cell low on the screen, the buttons come down to the instruction and the bars under it.
void SweepArtRemoval(Playtest& test, std::vector<WindowTextFault>& found, const std::string& size, GameNames& names) {
    GameForm& form = *Game().frmGame_;
    test.RunUntil("the shoot",
                  [&] { return form.state_ == GameForm::STATE_STUDIO && form.mode_ == GameForm::MODE_NONE; });
    form.oldState_ = GameForm::STATE_STUDIO;
    form.ChangeState(GameForm::STATE_DESTRUCT);
    test.RunFrames(2);
    const Map& set = studio::Stage();
    std::map<int, Ref<MapChip>> middles;  // by height
    std::vector<Ref<MapChip>> pieces;
    const int middle = studio::GetStageCell(set.GetWidthNum() / 2, set.GetHeightNum() / 2)->GetCenter().X;
    for (int yi = 0; yi < set.GetHeightNum(); yi++) {
        for (int xi = 0; xi < set.GetWidthNum(); xi++) {
            const Ref<MapChip> cell = studio::GetStageCell(xi, yi);
            if (!cell) continue;
            Ref<MapChip>& nearest = middles[cell->GetCenter().Y];
            if (!nearest || std::abs(cell->GetCenter().X - middle) < std::abs(nearest->GetCenter().X - middle))
                nearest = cell;
            const bool seen = std::ranges::any_of(
                pieces, [&](const Ref<MapChip>& piece) { return piece->GetBuilding() == cell->GetBuilding(); });
            if (studio::IsRemovable(cell) && !seen) pieces.push_back(cell);
        }
    }
    std::vector<Ref<MapChip>> cells = pieces;
    for (const auto& [height, cell] : middles) cells.push_back(cell);
    // The buttons stand over the set and what its people say, and must keep off the bars under it, from the
    // instruction down.
    const String instruction = Language::LT(u"撤去する美術を選択してください");
    for (const Ref<MapChip>& cell : cells) {
        studio::MoveCursorTo(cell->GetCenter());
        form.touchChip_ = cell;
        test.RunFrames(1);
        std::vector<desktop::DrawnText> bars = JoinLabels(test.GetHost().GetStage().GetFonts().GetTexts());
        const auto shown = std::ranges::find(bars, instruction, &desktop::DrawnText::text);
        if (shown == bars.end()) throw Failure("the removal shows no instruction");
        const float top = shown->y;
        std::erase_if(bars, [&](const desktop::DrawnText& text) { return text.y < top; });
        LookAtTexts(test, bars, 0, found, {.screen = "busy-shoot removing art", .size = size}, &names);
    }
}

std::vector<std::string> TakeSizes(Arguments& arguments) {
    std::vector<std::string> sizes;
    while (!arguments.IsEmpty()) sizes.push_back(arguments.TakeWord());
    if (sizes.empty()) sizes = {"480x720", "420x760"};
    return sizes;
}

void PrintContentFaults(Playtest& test, const std::vector<std::string>& sizes) {
    for (const std::string& size : sizes) {
        test.GetHost().GetStage().Post(desktop::ResizeEvent{desktop::ParseWindowSize(size)});
        for (const WindowTextFault& fault : SweepContentTexts(test)) test.Out() << Describe(fault) << '\n';
    }
    test.Out().flush();
}

// The pad over the studio as it is, under its main menu, and on air, at each size: a quick look at what `overlaps`
// also sees of it.
void PrintPadFaults(Playtest& test, Arguments& arguments) {
    desktop::LabelPainter& fonts = test.GetHost().GetStage().GetFonts();
    fonts.SetMeasuringInk(true);
    const ScopeExit stopMeasuring([&] { fonts.SetMeasuringInk(false); });
    std::vector<WindowTextFault> found;
    const auto look = [&](const Sight& sight) {
        test.RunFrames(SETTLE_FRAMES);
        for (int look = 0; look < LOOKS; look++) {
            LookAtPad(test, found, sight);
            test.RunFrames(FRAMES_BETWEEN_LOOKS);
        }
    };
    for (const std::string& size : TakeSizes(arguments)) {
        test.GetHost().GetStage().Post(desktop::ResizeEvent{desktop::ParseWindowSize(size)});
        RewindScene(test);
        look({.screen = "midgame", .size = size});
        OpenWindow(test, SubForm::TYPE_MAIN_MENU);
        look({.type = SubForm::TYPE_MAIN_MENU, .size = size});
        RewindScene(test);
        PutOnAir(test);
        look({.screen = "midgame on air", .size = size});
    }
    RewindScene(test);
    for (const WindowTextFault& fault : found) test.Out() << Describe(fault) << '\n';
    test.Out().flush();
}

void PrintShootFaults(Playtest& test, Arguments& arguments) {
    for (const WindowTextFault& fault : SweepShootTexts(test, TakeSizes(arguments)))
        test.Out() << Describe(fault) << '\n';
    test.Out().flush();
}

// The screen as it stands, in whatever scene or state a script has brought it to: the texts of a window that `open`
// opened, or of the whole screen, and the pad, over a few frames.
void PrintScreenFaults(Playtest& test, Arguments&) {
    if (!IsGameRunning()) throw Failure("no game is running");
    desktop::LabelPainter& fonts = test.GetHost().GetStage().GetFonts();
    fonts.SetMeasuringInk(true);
    const ScopeExit stopMeasuring([&] { fonts.SetMeasuringInk(false); });
    const host::Screen& screen = test.GetHost().GetScreen();
    const Sight sight{.screen = "as it stands",
                      .size = std::to_string(screen.GetWidth()) + "x" + std::to_string(screen.GetHeight())};
    GameNames names = GameNames::OfTheScene();
    names.KnowHands(PointingHands::Learn(test));
    std::vector<WindowTextFault> found;
    test.RunFrames(1);
    for (int look = 0; look < LOOKS; look++) {
        const Ref<CheckedWindow> window = FindOpened();
        if (window && GetTopWindow() == window) {
            LookAtTexts(test, window->GetOwnTexts(), window->GetFirstShape(), found, sight, &names);
            LookUnderWindow(test, *window, found, {.type = window->type_, .size = sight.size});
        } else {
            LookAtTexts(test, fonts.GetTexts(), 0, found, sight, &names);
        }
        LookAtPad(test, found, sight);
        test.RunFrames(FRAMES_BETWEEN_LOOKS);
    }
    for (const WindowTextFault& fault : found) test.Out() << Describe(fault) << '\n';
    test.Out().flush();
}

void PrintTextFaults(Playtest& test, Arguments& arguments) {
    const std::vector<std::string> sizes = TakeSizes(arguments);
    for (const WindowTextFault& fault : SweepTextFaults(test, sizes)) test.Out() << Describe(fault) << '\n';
    PrintContentFaults(test, sizes);
}

}  // namespace

std::string Describe(const WindowTextFault& fault) {
    std::string place = fault.screen.empty() ? "window " + std::to_string(fault.type) : "scene " + fault.screen;
    if (!fault.subject.empty()) place += " (" + fault.subject + ")";
    return place + " " + fault.language + " " + fault.size + (fault.booming ? " booming" : "") + ": " +
           (fault.torn.empty() ? Describe(fault.fault) : Describe(TornName{fault.fault, fault.torn, fault.parted}));
}

namespace {

using SizeSweep = std::function<void(std::vector<WindowTextFault>& found, const std::string& size)>;

// Runs `sweep` in a window of each size in turn, with the letters' ink measured, and then goes back to the scene's
// start.
std::vector<WindowTextFault> SweepAtSizes(Playtest& test, const std::vector<std::string>& sizes, GameNames& names,
                                          const SizeSweep& sweep) {
    desktop::LabelPainter& fonts = test.GetHost().GetStage().GetFonts();
    fonts.SetMeasuringInk(true);
    const ScopeExit stopMeasuring([&] { fonts.SetMeasuringInk(false); });
    names.KnowHands(PointingHands::Learn(test));
    std::vector<WindowTextFault> found;
    for (const std::string& size : sizes) {
        test.GetHost().GetStage().Post(desktop::ResizeEvent{desktop::ParseWindowSize(size)});
        sweep(found, size);
    }
    RewindScene(test);
    return found;
}

void SweepShoot(Playtest& test, std::vector<WindowTextFault>& found, const std::string& size, GameNames& names) {
    SetUpScene(test, "busy-shoot");
    SweepScreen(test, found, {.screen = "busy-shoot", .size = size}, names);
    SweepArtRemoval(test, found, size, names);
}

}  // namespace

std::vector<WindowTextFault> SweepShootTexts(Playtest& test, const std::vector<std::string>& sizes) {
    GameNames names = GameNames::OfTheScene();
    return SweepAtSizes(test, sizes, names,
                        [&](auto& found, const std::string& size) { SweepShoot(test, found, size, names); });
}

std::vector<WindowTextFault> SweepTextFaults(Playtest& test, const std::vector<std::string>& sizes) {
    GameNames names = GameNames::OfTheScene();
    return SweepAtSizes(test, sizes, names, [&](std::vector<WindowTextFault>& found, const std::string& size) {
        for (const bool booming : {false, true}) SweepWindows(test, found, {.size = size, .booming = booming}, names);
        RewindScene(test);
        SweepScreen(test, found, {.screen = "midgame", .size = size}, names);
        PutOnAir(test);
        SweepScreen(test, found, {.screen = "midgame on air", .size = size}, names);
        SweepUnderOnAirWindows(test, found, size);
        SweepShoot(test, found, size, names);
    });
}

void AddWindowCommands(CommandTable& table) {
    table.insert({
        {"open",
         {"TYPE [STATE]",
          "opens that sub-window on a sample subject, or in a state that the sample does not reach (60 and 61: "
          "in-production, on-air; 60: empty, all-answered; 58: reached); meant for the scene midgame",
          Open}},
        {"leave", {"keys|taps", "presses or taps at random until the opened window has closed", Leave}},
        {"overlaps",
         {"[WxH...]",
          "opens every window at each size (480x720 and 420x760 if none is given), also while every theme booms, "
          "and the letter corner in its other states, then looks at the studio on air, at a busy shoot and at its "
          "art being removed, and prints each text that covers another, is cut, that a picture or a line covers or "
          "runs through, that a mark presses against, whose letters stand too small to read on the window or that "
          "its layout shrinks to fit its box, each soft key that the screen's edge cuts, each line that parts a name "
          "or a title that could have gone down whole, and in Japanese each line that begins with a closing mark or "
          "with a particle or an ending torn from its word, that breaks a word that could have gone down whole, or "
          "ends with an opening one; then does what content-overlaps does; "
          "meant for the scene midgame",
          PrintTextFaults}},
        {"content-overlaps",
         {"[WxH...]",
          "shows every talk, cut-in, news item, letter, manual page, request, request's result and review of the "
          "content in its window, and lays out every line of the awards show's host, with the longest names that "
          "the name entry takes and the widest titles that the game makes put in, at each size, and prints what "
          "overlaps would of them and each line that never shows whole; overlaps does this too",
          [](Playtest& t, Arguments& a) { PrintContentFaults(t, TakeSizes(a)); }}},
        {"pad-overlaps",
         {"[WxH...]",
          "looks at the pad over the studio, under its main menu and on air at each size (480x720 and 420x760 if none "
          "is given), and prints what overlaps would of the pad; meant for the scene midgame",
          PrintPadFaults}},
        {"shoot-overlaps",
         {"[WxH...]",
          "looks at the busy shoot and at its art being removed at each size (480x720 and 420x760 if none is "
          "given), and prints what overlaps would of them; meant for the scene midgame",
          PrintShootFaults}},
        {"look",
         {"",
          "prints what overlaps would of the screen as it stands: of the window that open opened, or of the whole "
          "screen, and of the pad",
          PrintScreenFaults}},
        {"rewind", {"", "returns to the start of the scene midgame", [](Playtest& t, Arguments&) { RewindScene(t); }}},
    });
}

}  // namespace quendrast::playtest
