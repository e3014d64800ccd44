#include "playtest/windows/commands.h"

#include "game/screens/surfaces/game_pad.h"
#include "game/ui/form_manager.h"
#include "playtest/key_names.h"
#include "playtest/playtest.h"
#include "playtest/scenes.h"
#include "playtest/screens.h"
#include "playtest/windows/samples.h"

namespace quendrast::playtest {
namespace {

using namespace windows;

constexpr int PATIENCE_MOVES = 1500;

// Notes a fault if its drawing leaves anything pushed for the forms after it.
class CheckedWindow : public SubForm {
public:
    using SubForm::SubForm;

    void Draw(Graphics& g) override {
        const auto before = GetState(g);
        SubForm::Draw(g);
        if (GetState(g) != before) Faults::Note(ToString() + u" leaves the drawing state changed");
    }

private:
    static std::tuple<Rect, int, int, int, int, bool, float> GetState(const Graphics& g) {
        return {g.GetClip(),      g.GetFont().GetSize(), g.GetRenderModeOperator(),  g.GetRenderModeSrcRatio(),
                g.GetBlendMode(), g.CheckLocalMatrix(),  Graphics::GetOutlineWidth()};
    }
};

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
Ref<SubForm> FindOpened() {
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

void Open(Playtest& test, Arguments& arguments) {
    const int type = arguments.TakeInt();
    if (!IsGameRunning()) throw Failure("no game is running");
    if (!SubForm::IsKnownType(type)) throw Failure("there is no window of this type");
    const Ref<SubForm> window = MakeRef<CheckedWindow>(type);
    Prepare(*window);
    FormManager::GetInstance().Push(window);
    test.RunFrames(2);

    // What its set-up has to say first is read and dismissed.
    for (int move = 0; move < PATIENCE_MOVES; move++) {
        const Ref<SubForm> top = GetTopWindow();
        if (!IsOpen(window) || top == window || !top || !IsMessage(*top)) return test.RunFrames(1);
        test.PressKey(KeyCodeOf("return"));
    }
    throw Failure("the messages over the window do not end");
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

}  // namespace

void AddWindowCommands(CommandTable& table) {
    table.insert({
        {"open", {"TYPE", "opens that sub-window on a sample subject; meant for the scene midgame", Open}},
        {"leave", {"keys|taps", "presses or taps at random until the opened window has closed", Leave}},
        {"rewind", {"", "returns to the start of the scene midgame", [](Playtest& t, Arguments&) { RewindScene(t); }}},
    });
}

}  // namespace quendrast::playtest
