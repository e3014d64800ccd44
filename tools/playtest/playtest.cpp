/*
 * Feeds a script to the game line by line: commands post input and step the engine, and a failure
 * is made to name its line. Control is re-entrant, because a blocking dialog calls back from the
 * middle of a frame and the next line then runs inside that call. Both levels share the position
 * in the script, the current line and the in-dialog flag. Faults are gathered between lines and
 * charged to the line that was current, unless an expectation uses them up. Finish has to follow
 * Start, since it reports failures and expectations still open.
 */
#include "playtest/playtest.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "core/base.h"
#include "game/screens/surfaces/game_pad.h"
#include "host/files.h"
#include "host/image_codec.h"
#include "playtest/screen_texts.h"
#include "shell/canvas.h"
#include "shell/touch/surface_manager_base.h"

namespace quendrast::playtest {
namespace {

using namespace morvo;
using desktop::DrawnText;
using desktop::PointerEvent;

constexpr std::size_t RECENT_FRAMES = 100;

// The press, the release, and the update that acts on the release.
constexpr int INPUT_FRAMES = 3;
// Longer than any soft key's label takes to settle.
constexpr int SETTLING_PATIENCE = 20;

// Whether a press goes to one of the pad's soft keys, by its host key or on the screen.
bool IsSoftKeyPress(const desktop::Event& press, const host::Screen& screen) {
    // The event is a variant within a variant, and each null result falls through to the next
    // test.
    const auto* input = std::get_if<desktop::InputEvent>(&press);
    if (const auto* key = input ? std::get_if<desktop::KeyEvent>(input) : nullptr) {
        const int id = Canvas::GetKeyID(key->code);
        return id >= KEYID_SOFT1 && id <= KEYID_SOFT4;
    }
    const auto* pointer = input ? std::get_if<PointerEvent>(input) : nullptr;
    const Ptr<SurfaceManagerBase> surfaces = Canvas::GetInstance().GetSurfaceManager();
    if (!pointer || !surfaces || screen.GetNativeWidth() == 0 || screen.GetNativeHeight() == 0) return false;
    // From window pixels to the game's own units: with a window 1280 wide and a screen 640 wide, x
    // = 320 becomes 160. GetGameTexts scales the other way.
    const float x = pointer->x * screen.GetWidth() / screen.GetNativeWidth();
    const float y = pointer->y * screen.GetHeight() / screen.GetNativeHeight();
    for (const Ref<TouchComponent>& area : surfaces->FindTakenAreas(x, y, pointer->mouse)) {
        if (area->surface_ == Ptr<SurfaceBase>(&GamePad::GetInstance()) && area->id <= GamePad::ID_WEB) return true;
    }
    return false;
}

// A failure that already names its line.
class LocatedFailure : public Failure {
public:
    // The line is null until the first one has run, so a fault noted before then is reported under
    // "start-up".
    LocatedFailure(const ScriptLine* line, const std::string& reason)
        : Failure((line ? "line " + std::to_string(line->number) + " (" + line->text + ")" : "start-up") + ": " +
                  reason) {}
};

void Remember(std::deque<double>& recent, double value) {
    recent.push_back(value);
    if (recent.size() > RECENT_FRAMES) recent.pop_front();
}

// Takes a copy, because sorting must not disturb the order in which Remember drops old values. An
// even count gives the upper of the middle two: 1, 2, 3, 4 gives 3.
double Median(std::deque<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

std::string Fixed(double value, int decimals) {
    return (std::ostringstream() << std::fixed << std::setprecision(decimals) << value).str();
}

// The first two fields of statm count pages: 25600 resident pages of 4096 bytes give 100. If the
// file cannot be read, the result is 0.
double ReadResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / (1 << 20);
}

std::string Describe(const desktop::Panel& panel) {
    return "the dialog '" + panel.GetTitle() + "' is open: " + panel.GetTexts().at(0);
}

}  // namespace

Playtest::Playtest(desktop::DesktopHost& host, CommandTable commands, std::ostream& out, int seed)
    : host_(host), commands_(std::move(commands)), out_(out), random_(seed) {
    // The callback holds `this`, so the destructor has to take it off the stage, which belongs to
    // the host and outlives this object.
    host_.GetStage().SetPanelOperator([this] { OperateDialog(); });
}

Playtest::~Playtest() { host_.GetStage().SetPanelOperator(nullptr); }

// ---- The script ----

void Playtest::Run(std::shared_ptr<host::Application> application, const std::string& script,
                   const std::function<void()>& created) {
    Start(std::move(application), script, created);
    Finish();
}

void Playtest::Start(std::shared_ptr<host::Application> application, const std::string& script,
                     const std::function<void()>& created) {
    // `current_` and the notes point into this vector, so it must not change while the script
    // runs.
    lines_ = ParseScript(script);
    host_.GetEngine().Start(std::move(application), created);
    while (!dialogFailure_ && next_ < lines_.size()) RunNextLine();
}

void Playtest::Finish() {
    // The engine ends first, so that faults noted while it shuts down are still collected, under
    // the last line. A dialog's failure takes precedence over them.
    host_.GetEngine().Finish();

    if (dialogFailure_) std::rethrow_exception(dialogFailure_);
    CheckFaults();
    if (!expectedFaults_.empty()) throw LocatedFailure(expectedFaults_.front().line, "no such fault was noted");
}

void Playtest::RunNextLine() {
    // The position moves on before the command runs, because a dialog opened by the command takes
    // its lines from here.
    const ScriptLine& line = lines_[next_++];
    Arguments arguments(line.text);
    const std::string name = arguments.TakeWord();
    // This happens while `current_` is still the previous line, so that line is charged. An
    // expect-fault line merely collects, which lets it forgive a fault just noted: the check
    // before the following line, or in Finish, matches the two.
    name == "expect-fault" ? CollectFaults() : CheckFaults();

    const ScriptLine* interrupted = std::exchange(current_, &line);
    try {
        const auto command = commands_.find(name);
        if (command == commands_.end()) throw Failure("there is no such command");
        if (inDialog_ && !command->second.worksInDialog) throw Failure(Describe(*GetPanel()));
        command->second.run(*this, arguments);
        if (!arguments.IsEmpty()) throw Failure("there are too many arguments");
        out_.flush();  // so that what a line prints comes as it ends, and a write that fails names it
    } catch (const LocatedFailure&) {
        // Already names its line, perhaps a nested one; wrapping it again would put a second line
        // in front.
        throw;
    } catch (const std::exception& error) {
        throw LocatedFailure(&line, error.what());
    }
    // A line run inside a dialog hands back to the command it interrupted. At the top level the
    // line stays current, so that later faults are charged to it.
    if (inDialog_) current_ = interrupted;
}

void Playtest::OperateDialog() {
    desktop::Panel& panel = *GetPanel();
    // After a failure further dialogs are cancelled without running script lines, so that the game
    // can get to the end of its frame.
    if (dialogFailure_) return panel.Cancel();
    try {
        const ScopedValue inDialog(inDialog_, true);
        if (dialogOperator_) return dialogOperator_(panel);
        if (next_ == lines_.size()) throw LocatedFailure(current_, Describe(panel));
        RunNextLine();
    } catch (const std::exception&) {
        // Nothing is thrown into the game's code from here; TryFrame throws it again once Step has
        // returned.
        dialogFailure_ = std::current_exception();
        panel.Cancel();
    }
}

void Playtest::RestartWith(const std::string& command) {
    CheckFaults();

    // Blank lines keep the line numbers.
    std::string script;
    int written = 0;
    const auto write = [&](int number, const std::string& text) {
        script += std::string(number - std::exchange(written, number) - 1, '\n') + text + '\n';
    };
    // Expectations not yet met go along, so that the new run still waits for their faults. Those
    // already met were erased by the check above.
    for (const Note& expected : expectedFaults_) write(expected.line->number, expected.line->text);
    write(current_->number, command);
    for (std::size_t i = next_; i < lines_.size(); ++i) write(lines_[i].number, lines_[i].text);
    // Restart does not derive from std::exception, so the handlers in RunNextLine let it pass
    // unwrapped.
    throw Restart{script};
}

// ---- Faults ----

void Playtest::CollectFaults() {
    for (std::string& text : Faults::Take()) faults_.push_back({current_, std::move(text)});
    // An expectation uses up the first fault that holds its text, and both go. With one
    // expectation and two matching faults, the second remains and fails the check.
    std::erase_if(expectedFaults_, [this](const Note& expected) {
        const auto fault = std::ranges::find_if(
            faults_, [&](const Note& noted) { return noted.text.find(expected.text) != std::string::npos; });
        if (fault == faults_.end()) return false;
        faults_.erase(fault);
        return true;
    });
}

void Playtest::CheckFaults() {
    CollectFaults();
    if (!faults_.empty()) throw LocatedFailure(faults_.front().line, "fault: " + faults_.front().text);
}

void Playtest::ExpectFault(const std::string& text) { expectedFaults_.push_back({current_, text}); }

// ---- Frames ----

bool Playtest::TryFrame() {
    // The game is stopped inside Step, which must not be entered again. Returning true lets input
    // commands finish at once within a dialog, with their events posted but no frame run.
    if (inDialog_) return true;
    const bool ran = host_.GetEngine().Step();
    if (dialogFailure_) std::rethrow_exception(dialogFailure_);
    if (!ran) return false;

    Remember(recentDrawCalls_, host_.GetStage().GetDevice().GetBatchCount());
    Remember(recentFrameMillis_, host_.GetEngine().GetFrameMillis());
    for (const auto& observer : frameObservers_) observer();
    return true;
}

void Playtest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        if (!TryFrame()) throw Failure("the game has quit");
    }
}

void Playtest::RunUntil(const std::string& goal, const std::function<bool()>& reached, int maxFrames) {
    // The goal is tested before the first frame, so one already reached costs none. With
    // `maxFrames` 3, three frames run and the fourth test is the last.
    for (int frame = 0; !reached(); ++frame) {
        if (frame == maxFrames) throw Failure(goal + " did not come within " + std::to_string(maxFrames) + " frames");
        RunFrames(1);
    }
}

// ---- Input ----

// The input may be what makes the game quit, which is no failure.
// Like a player, the tool presses a soft key only once its label has shown long enough to be read.
void Playtest::PostAndRun(desktop::Event press, desktop::Event release) {
    if (IsSoftKeyPress(press, host_.GetScreen())) {
        const Canvas& canvas = Canvas::GetInstance();
        const auto settling = [&] {
            for (int slot = 0; slot < SOFT_KEY_COUNT; slot++) {
                if (canvas.IsSoftLabelSettling(slot)) return true;
            }
            return false;
        };
        // A label that keeps settling delays the press by at most 20 frames; then it is posted
        // anyway.
        for (int frame = 0; frame < SETTLING_PATIENCE && settling(); frame++) RunFrames(1);
    }
    host_.GetStage().Post(std::move(press));
    host_.GetStage().Post(std::move(release));
    RunFrames(1);
    // The first frame has to run, or RunFrames fails. The remaining two go through TryFrame, so a
    // quit there just ends the loop.
    for (int frame = 1; frame < INPUT_FRAMES && TryFrame();) ++frame;
}

void Playtest::PressKey(int code) { PostAndRun(desktop::KeyEvent{code, true}, desktop::KeyEvent{code, false}); }

void Playtest::Tap(float x, float y) {
    PostAndRun(PointerEvent{PointerEvent::DOWN, x, y}, PointerEvent{PointerEvent::UP, x, y});
}

// A text that is exactly the one asked for wins over one that only holds it, and the one on top wins among equals.
void Playtest::TapText(const std::string& text) {
    const String wanted = FromUtf8(text);
    const std::vector<DrawnText> texts = GetGameTexts();
    auto found = std::find_if(texts.rbegin(), texts.rend(), [&](const DrawnText& t) { return t.text == wanted; });
    if (found == texts.rend()) {
        found = std::find_if(texts.rbegin(), texts.rend(),
                             [&](const DrawnText& t) { return t.text.find(wanted) != String::npos; });
    }
    if (found == texts.rend()) throw Failure("no text on the screen holds '" + text + "'");

    // Aims at the middle of the wanted part, taking the characters as equally wide: "game" in
    // "Load game" gives (5 + 2) / 9, about 0.78 of the width.
    const float middle = (found->text.find(wanted) + wanted.size() / 2.0f) / found->text.size();
    Tap(found->x + found->width * middle, found->y + found->height / 2);
}

// ---- The screen ----

std::vector<DrawnText> Playtest::GetGameTexts() {
    const host::Screen& screen = host_.GetScreen();
    // One factor, from the widths, serves both axes. The results are in window pixels, which is
    // what Tap posts.
    const float scale = static_cast<float>(screen.GetNativeWidth()) / screen.GetWidth();
    std::vector<DrawnText> texts = JoinLabels(host_.GetStage().GetFonts().GetTexts());
    for (DrawnText& text : texts) {
        for (float* measure : {&text.x, &text.y, &text.width, &text.height}) *measure *= scale;
        for (host::ClipRect* area : {&text.clip, &text.ink}) {
            for (int* measure : {&area->left, &area->top, &area->width, &area->height}) {
                *measure = static_cast<int>(std::lround(*measure * scale));
            }
        }
    }
    return texts;
}

std::vector<std::string> Playtest::GetTexts() {
    std::vector<std::string> texts;
    for (const DrawnText& drawn : GetGameTexts()) texts.push_back(ToUtf8(drawn.text));
    std::ranges::copy(host_.GetStage().GetOverlay().GetTexts(), std::back_inserter(texts));
    return texts;
}

bool Playtest::ShowsText(const std::string& text) {
    return std::ranges::any_of(GetTexts(), [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

void Playtest::SaveScreenshot(const std::string& file) {
    if (!host_.GetStage().GetDevice().GetBackend().MakesPixels()) throw Failure("this needs '--renderer gl'");
    host_.GetFiles().Write(FromUtf8(file), host_.GetImageCodec().EncodePng(host_.GetStage().ReadWindow()));
}

StatusFields Playtest::GetStatus() {
    StatusFields fields;
    for (const auto& source : statusSources_) source(fields);
    // Appended after the fields from the sources, with no check for equal names. Before any frame
    // has run, both medians are 0.
    fields.insert(fields.end(), {{"frames", std::to_string(host_.GetEngine().GetFrameCount())},
                                 {"draw_calls", Fixed(Median(recentDrawCalls_), 0)},
                                 {"frame_ms", Fixed(Median(recentFrameMillis_), 2)},
                                 {"rss_mb", Fixed(ReadResidentMegabytes(), 1)}});
    return fields;
}

}  // namespace quendrast::playtest
