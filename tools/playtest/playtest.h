#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "desktop/desktop_host.h"
#include "desktop/stage.h"
#include "playtest/commands.h"

namespace quendrast::playtest {

// Names with their values, already written as JSON.
using StatusFields = std::vector<std::pair<std::string, std::string>>;

// Thrown when a command wants the rest of the script run on a new start of the game.
struct Restart {
    std::string script;
};

// One run of a script against the application of a host, and the means that commands have to act on it. Whatever
// fails throws `Failure`.
//
// A blocking dialog stops the game in the middle of a frame. The script's next lines then run inside it until one of
// them answers it, and the interrupted command carries on afterwards.
class Playtest {
public:
    static constexpr int PATIENCE_FRAMES = 2000;

    Playtest(morvo::desktop::DesktopHost& host, CommandTable commands, std::ostream& out, int seed);
    ~Playtest();

    // Starts the application and runs the script. The `Failure` names the line. `created` runs once the application
    // has been created, before it starts; what it throws ends the run.
    void Run(std::shared_ptr<morvo::host::Application> application, const std::string& script,
             const std::function<void()>& created = nullptr);
    // The same in two halves, between which the game is still running.
    void Start(std::shared_ptr<morvo::host::Application> application, const std::string& script,
               const std::function<void()>& created = nullptr);
    void Finish();

    morvo::desktop::DesktopHost& GetHost() { return host_; }
    std::ostream& Out() { return out_; }

    // A number from 0 to `count` - 1, from a generator that the game does not share.
    int Random(int count) { return static_cast<int>(random_() % count); }

    // ---- Frames ----

    // Returns false when the game has quit, which makes the two below fail.
    bool TryFrame();
    void RunFrames(int count);
    void RunUntil(const std::string& goal, const std::function<bool()>& reached, int maxFrames = PATIENCE_FRAMES);

    // ---- Input: each runs the frames that the game needs to see it ----

    void PressKey(int code);
    void Tap(float x, float y);
    // Posts a press and its release together, and runs the frames that act on them.
    void PostAndRun(morvo::desktop::Event press, morvo::desktop::Event release);
    void TapText(const std::string& text);

    // ---- What is on the screen ----

    // The game's texts in the last frame, in window pixels, and then with those of the device's panel and toast.
    std::vector<morvo::desktop::DrawnText> GetGameTexts();
    std::vector<std::string> GetTexts();
    bool ShowsText(const std::string& text);
    morvo::desktop::Panel* GetPanel() { return host_.GetStage().GetOverlay().GetPanel(); }
    void SaveScreenshot(const std::string& file);

    // ---- For commands that keep watch ----

    void OnFrame(std::function<void()> observer) { frameObservers_.push_back(std::move(observer)); }
    void OnStatus(std::function<void(StatusFields&)> source) { statusSources_.push_back(std::move(source)); }
    StatusFields GetStatus();

    // Forgives one fault that holds this text, noted by the last command or by any later one; one has to come.
    void ExpectFault(const std::string& text);

    // While it is set, this deals with blocking dialogs in place of the script's next lines.
    std::function<void(morvo::desktop::Panel&)> dialogOperator_;

    // Ends this process's part of the run: `command` takes the place of the current line in a new one.
    [[noreturn]] void RestartWith(const std::string& command);

private:
    struct Note {
        const ScriptLine* line;
        std::string text;
    };

    void RunNextLine();
    void OperateDialog();
    void CollectFaults();
    void CheckFaults();

    morvo::desktop::DesktopHost& host_;
    const CommandTable commands_;
    std::ostream& out_;
    std::mt19937 random_;

    std::vector<ScriptLine> lines_;
    std::size_t next_ = 0;
    const ScriptLine* current_ = nullptr;
    bool inDialog_ = false;
    std::exception_ptr dialogFailure_;  // kept from the game's own catches until its frame is over

    std::vector<Note> faults_;
    std::vector<Note> expectedFaults_;
    std::vector<std::function<void()>> frameObservers_;
    std::vector<std::function<void(StatusFields&)>> statusSources_;
    std::deque<double> recentDrawCalls_;
    std::deque<double> recentFrameMillis_;
};

}  // namespace quendrast::playtest
