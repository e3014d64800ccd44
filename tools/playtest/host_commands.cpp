/*
 * Gives a playtest script its words for the device around the game: keys, taps, dialogs, the
 * window, and looking at what is shown. Input commands post events to the host's stage and then
 * run frames, since an event has its effect only as frames run. Dialogs go another way, straight
 * to the open panel. The looking commands read the texts and status that the test holds, and a
 * command that cannot do its work throws a `Failure`. The monkey mixes both ways of input at
 * random until its frames are used up.
 */
#include <set>

#include "core/base.h"
#include "playtest/checked_output.h"
#include "playtest/commands.h"
#include "playtest/key_names.h"
#include "playtest/playtest.h"

namespace quendrast::playtest {
namespace {

using namespace morvo;
using desktop::PointerEvent;

// Each move covers an eighth of the way, one frame apiece.
constexpr int DRAG_STEPS = 8;

// ---- Input ----

void Tap(Playtest& test, Arguments& arguments) {
    // Taken in its own statement, because two takes among a call's arguments could run in either
    // order and swap x and y.
    const int x = arguments.TakeInt();
    test.Tap(x, arguments.TakeInt());
}

void Drag(Playtest& test, Arguments& arguments) {
    // Values in braces are evaluated from left to right, so these four are start x, start y, end x
    // and end y.
    const int ends[] = {arguments.TakeInt(), arguments.TakeInt(), arguments.TakeInt(), arguments.TakeInt()};
    // Posts one event at a share of the way and runs a frame, so that the game meets each position
    // separately. From x 100 to x 180 the moves fall on 110, 120 and so on to 180, and the release
    // comes at 180 too.
    const auto post = [&](PointerEvent::Kind kind, float share) {
        const float x = std::lerp(ends[0], ends[2], share);
        const float y = std::lerp(ends[1], ends[3], share);
        test.GetHost().GetStage().Post(PointerEvent{kind, x, y});
        test.RunFrames(1);
    };
    post(PointerEvent::DOWN, 0);
    for (int step = 1; step <= DRAG_STEPS; ++step) post(PointerEvent::MOVE, static_cast<float>(step) / DRAG_STEPS);
    post(PointerEvent::UP, 1);
    test.RunFrames(1);
}

// The press and the release carry the same point with no move between them, so it cannot turn into
// a drag. The last frame lets the game take the release.
void Press(Playtest& test, Arguments& arguments) {
    const int x = arguments.TakeInt();
    const int y = arguments.TakeInt();
    test.GetHost().GetStage().Post(PointerEvent{PointerEvent::DOWN, static_cast<float>(x), static_cast<float>(y)});
    test.RunFrames(arguments.TakeInt());
    test.GetHost().GetStage().Post(PointerEvent{PointerEvent::UP, static_cast<float>(x), static_cast<float>(y)});
    test.RunFrames(1);
}

void Hold(Playtest& test, Arguments& arguments) {
    // The name is turned into a code before anything is posted, so both events carry the same key.
    const int code = KeyCodeOf(arguments.TakeWord());
    test.GetHost().GetStage().Post(desktop::KeyEvent{code, true});
    test.RunFrames(arguments.TakeInt());
    test.GetHost().GetStage().Post(desktop::KeyEvent{code, false});
    test.RunFrames(1);
}

// The game may end at once, which is no failure.
void Close(Playtest& test, Arguments& /*arguments*/) {
    constexpr int FRAMES_TO_ANSWER = 3;
    test.GetHost().GetStage().Post(desktop::CloseEvent{});
    // Stops early when `TryFrame` reports that no frame ran, which is how a game that ends here
    // passes without a failure.
    for (int frame = 0; frame < FRAMES_TO_ANSWER && test.TryFrame();) ++frame;
}

void Resize(Playtest& test, Arguments& arguments) {
    test.GetHost().GetStage().Post(desktop::ResizeEvent{desktop::ParseWindowSize(arguments.TakeWord())});
    test.RunFrames(1);
}

// Gives the open panel or throws, so callers need no null check. They use the reference at once
// and run a frame only afterwards, as the panel may be gone by then.
desktop::Panel& RequirePanel(Playtest& test) {
    if (!test.GetPanel()) throw Failure("no dialog or panel of the device is open");
    return *test.GetPanel();
}

void Type(Playtest& test, Arguments& arguments) {
    if (!RequirePanel(test).Enter(FromUtf8(arguments.TakeText()))) throw Failure("the open panel takes no such text");
    // The result is ignored on purpose: the text is already entered, and a game that ends on it is
    // no failure of this command.
    test.TryFrame();
}

void Answer(Playtest& test, Arguments& arguments) {
    // Scripts count from 1 and the panel from 0, so `answer 1` chooses 0.
    if (!RequirePanel(test).Choose(arguments.TakeInt() - 1)) throw Failure("the open panel has no such button or row");
    test.TryFrame();
}

// ---- Looking ----

void PrintTexts(Playtest& test, Arguments&) {
    for (const std::string& text : test.GetTexts()) test.Out() << text << '\n';
    test.Out().flush();
}

// A text's kind: the text with each run of digits as one #, so that 1,200万円 and 980万円 are one.
std::string KindOfText(const std::string& text) {
    std::string kind;
    for (const char c : text) {
        const bool digit = c >= '0' && c <= '9';
        // A digit is added only when the kind does not already end in #, so `12 of 30` becomes `#
        // of #`. A digit right after a # of the text's own is dropped as well: `#5` becomes `#`.
        // The bytes of characters outside ASCII are never digits in UTF-8, so they pass through
        // whole.
        if (!digit || kind.empty() || kind.back() != '#') kind += digit ? '#' : c;
    }
    return kind;
}

// From now on, each text that the game shows goes into the file as it goes from the screen, the first time that a
// text of its kind does, so that a reader meets a whole game's words in the order in which a player does. A text that
// a talk is still writing out is left for the whole of it.
void ReadAlong(Playtest& test, Arguments& arguments) {
    const std::string file = arguments.TakeText();
    const auto out = std::make_shared<CheckedOutput>(file);
    const auto seen = std::make_shared<std::set<std::string>>();
    const auto before = std::make_shared<std::vector<std::string>>();
    // Runs on later frames, after this function has returned, so the file and both memories are
    // held through shared pointers. `test` is held by reference and has to outlive the callback.
    test.OnFrame([&test, out, seen, before] {
        const std::vector<std::string> now = test.GetTexts();
        for (const std::string& text : *before) {
            // Still on the screen, so its turn has not come yet.
            if (std::ranges::find(now, text) != now.end()) continue;
            // A longer text that begins with this one means it was still being written: `Hel` is
            // passed over when `Hello` stands in its place.
            const bool grows = std::ranges::any_of(
                now, [&](const std::string& shown) { return shown.size() > text.size() && shown.starts_with(text); });
            // The order of the two tests matters: a text that is still growing must not enter
            // `seen`, or its kind would count as written when it is not.
            if (!grows && seen->insert(KindOfText(text)).second) *out << text << '\n';
        }
        *before = now;
        out->flush();
    });
}

void Expect(Playtest& test, Arguments& arguments) {
    if (test.ShowsText(arguments.TakeText())) return;
    // The failure lists each text in brackets, which shows where one ends and the next begins.
    std::string shown;
    for (const std::string& text : test.GetTexts()) shown += " [" + text + "]";
    throw Failure("no text on the screen holds that; there are:" + shown);
}

void UntilText(Playtest& test, Arguments& arguments) {
    // Taken once beforehand, since the test below is asked repeatedly and would otherwise use up
    // further arguments.
    const std::string text = arguments.TakeText();
    test.RunUntil("that text", [&] { return test.ShowsText(text); });
}

void PrintStatus(Playtest& test, Arguments&) {
    std::string line;
    // Only the names get quotes here, as the values are JSON already: a `year` of `3` and a
    // `window` of `null` give `{"year": 3, "window": null}`.
    for (const auto& [name, value] : test.GetStatus()) line += (line.empty() ? "\"" : ", \"") + name + "\": " + value;
    test.Out() << '{' << line << '}' << std::endl;
}

// ---- The monkey ----

// "#" is left out: it leads to the support screen, which reports an error by design.
constexpr const char* MONKEY_KEYS[] = {"up",    "down",  "left",   "right", "return", "return", "return", "return",
                                       "soft1", "soft2", "escape", "menu",  "soft3",  "soft4",  "0",      "5"};

// Half the time it tries to enter a text. If the panel refuses, or on the other half, it chooses
// one of the first three buttons or rows, and cancels when there is none such.
void PlayWithPanel(Playtest& test, desktop::Panel& panel) {
    if (test.Random(2) == 0 && panel.Enter(Concat(u"Ape", test.Random(100)))) return;
    if (!panel.Choose(test.Random(3))) panel.Cancel();
}

void PostRandomInput(Playtest& test) {
    desktop::Stage& stage = test.GetHost().GetStage();
    if (test.Random(2) == 0) {
        // Keys listed more than once are drawn more often: return fills 4 of the 16 places, so it
        // comes up about once in four.
        const int code = KeyCodeOf(MONKEY_KEYS[test.Random(std::size(MONKEY_KEYS))]);
        for (bool down : {true, false}) stage.Post(desktop::KeyEvent{code, down});
        return;
    }
    // Posts the event at a random point and returns the release for that same point, so the finger
    // is lifted where it last was.
    const auto moveTo = [&](PointerEvent::Kind kind) {
        const float x = test.Random(stage.GetScreen().GetNativeWidth());
        const float y = test.Random(stage.GetScreen().GetNativeHeight());
        stage.Post(PointerEvent{kind, x, y});
        return PointerEvent{PointerEvent::UP, x, y};
    };
    PointerEvent release = moveTo(PointerEvent::DOWN);
    // About one touch in five moves to a second point first, and the release then belongs to that
    // one.
    if (test.Random(5) == 0) release = moveTo(PointerEvent::MOVE);
    stage.Post(release);
}

void Monkey(Playtest& test, Arguments& arguments) {
    constexpr int FRAMES_PER_INPUT = 3;
    // While this command runs, panels handed to `dialogOperator_` are answered at random. One that
    // is found open between frames gets the same treatment in the loop.
    const ScopedValue answering(test.dialogOperator_, [&](desktop::Panel& panel) { PlayWithPanel(test, panel); });
    for (int left = arguments.TakeInt(); left > 0; --left) {
        if (test.GetPanel()) {
            PlayWithPanel(test, *test.GetPanel());
        } else if (left % FRAMES_PER_INPUT == 0) {
            PostRandomInput(test);
        }
        // The frame that failed counts as used: if the game quits with 40 left, the restart goes
        // on with `monkey 39`.
        if (!test.TryFrame()) test.RestartWith("monkey " + std::to_string(left - 1));
    }
}

}  // namespace

void AddHostCommands(CommandTable& table) {
    // Names the flag at the end of an entry. `type` and `answer`, which need an open panel, carry
    // it, and so do the commands that only look. Entries without it keep the default.
    constexpr bool IN_DIALOG = true;
    table.insert({
        {"wait", {"N", "runs N frames", [](Playtest& t, Arguments& a) { t.RunFrames(a.TakeInt()); }}},
        {"until-text", {"TEXT", "runs frames until a text on the screen holds TEXT", UntilText}},
        {"key",
         {"NAME", "presses a key: a character, up, down, left, right, return, escape, menu, soft1 to soft4",
          [](Playtest& t, Arguments& a) { t.PressKey(KeyCodeOf(a.TakeWord())); }}},
        {"hold", {"NAME N", "holds a key for N frames", Hold}},
        {"tap", {"X Y", "taps a window pixel, counted from the top left", Tap}},
        {"tap-text", {"TEXT", "taps a text of the game", [](Playtest& t, Arguments& a) { t.TapText(a.TakeText()); }}},
        {"drag", {"X Y X Y", "drags from one window pixel to another", Drag}},
        {"press", {"X Y N", "holds a finger on a window pixel for N frames", Press}},
        {"resize", {"WxH", "resizes the window", Resize}},
        {"close", {"", "presses the window's close button", Close, IN_DIALOG}},
        {"type", {"TEXT", "enters TEXT in the device's text panel and confirms it", Type, IN_DIALOG}},
        {"answer", {"N", "presses the Nth button or row of the device's dialog, from 1", Answer, IN_DIALOG}},
        {"monkey", {"FRAMES", "random keys and taps, starting the game again if it quits", Monkey}},
        {"expect-fault",
         {"TEXT", "requires, and forgives, one fault that holds TEXT",
          [](Playtest& t, Arguments& a) { t.ExpectFault(a.TakeText()); }, IN_DIALOG}},
        {"shot",
         {"FILE", "saves the window as a PNG", [](Playtest& t, Arguments& a) { t.SaveScreenshot(a.TakeText()); },
          IN_DIALOG}},
        {"texts", {"", "prints the texts of the last frame", PrintTexts, IN_DIALOG}},
        {"read-along",
         {"FILE",
          "from now on writes each text that the game shows to FILE the first time that it shows, those that differ "
          "only in their digits once",
          ReadAlong, IN_DIALOG}},
        {"expect", {"TEXT", "fails unless a text of the last frame holds TEXT", Expect, IN_DIALOG}},
        {"status", {"", "prints the state of the game and of the run as one line of JSON", PrintStatus, IN_DIALOG}},
    });
}

}  // namespace quendrast::playtest
