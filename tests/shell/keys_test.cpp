#include "core/jsystem.h"
#include "host/input.h"
#include "shell/dialog.h"
#include "shell_test.h"

namespace morvo::test {
namespace {

namespace key = host::key;

// One character a frame: '#' holds the key, '+' another one as well, and '.' none. The answer has '!' for true.
std::string Play(std::string_view frames, const std::function<bool(Keypad&)>& query) {
    Keypad keypad;
    std::string answers;
    for (const char frame : frames) {
        keypad.keyStateWork_ = (frame == '#' || frame == '+' ? KEY_UP : 0) | (frame == '+' || frame == 'o' ? KEY_1 : 0);
        keypad.DecideKeyState();
        answers += query(keypad) ? '!' : '.';
    }
    return answers;
}

TEST(Keypad, RepeatsAfterTheIntervalUnlessAnotherKeyInterferes) {
    const auto repeat = [](Keypad& keypad) { return keypad.CheckKeyRepeat(KEY_UP, 10); };
    EXPECT_EQ(Play("#############.#", repeat), "!.........!!!.!");
    EXPECT_EQ(Play("############+############", repeat), "!.........!!!!.........!!");
    EXPECT_EQ(Play(std::string(130, '#'), repeat).substr(10), std::string(120, '!'));
}

TEST(Keypad, SeesADoublePressWithinTheInterval) {
    const auto twice = [](Keypad& keypad) { return keypad.CheckKeyDouble(KEY_UP, 4); };
    EXPECT_EQ(Play("#....##", twice), ".....!.");
    EXPECT_EQ(Play("#.....#", twice), ".......");
    EXPECT_EQ(Play("#o..#", twice), ".....");
}

class KeysTest : public ShellTest {
protected:
    KeysTest() { Boot(); }

    // What `query` answers in the form's next updates.
    std::string Watch(int frames, const std::function<bool()>& query) {
        std::string answers;
        const ScopedValue watching(app_->form->update, [&] { answers += query() ? '!' : '.'; });
        RunFrames(frames);
        return answers;
    }

    // The keys that are held in the frame in which a host key goes down.
    int KeysOf(int code) {
        PostKey(code, true);
        RunFrames();
        const int keys = GetCanvas().GetKeyState();
        PostKey(code, false);
        RunFrames();
        return keys;
    }
};

TEST_F(KeysTest, AHeldHostKeyPulsesOnceAndThenRepeats) {
    PostKey(key::DOWN, true);
    EXPECT_EQ(Watch(3, [] { return GetCanvas().CheckKeyPulse(KEY_DOWN) && !GetCanvas().CheckKeyPulse(KEY_DOWN); }),
              "!..");
    EXPECT_EQ(Watch(9, [] { return GetCanvas().CheckKeyRepeat(KEY_DOWN); }), ".......!!");
    PostKey(key::DOWN, false);
    EXPECT_EQ(Watch(1, [] { return GetCanvas().CheckKeyState(KEY_DOWN); }), ".");
}

TEST_F(KeysTest, HostKeysStandForFrameworkKeys) {
    // F11's row, to which Z belongs, counts only after select has been pressed once.
    const std::pair<int, int> cases[] = {{'z', KEY_SELECT},
                                         {'z', KEY_SELECT | KEY_SOFT3},
                                         {key::RETURN, KEY_SELECT},
                                         {'w', KEY_UP},
                                         {'7', KEY_7},
                                         {key::KEYPAD_0 + 4, KEY_4},
                                         {key::LEFT_SHIFT, KEY_SOFT1},
                                         {key::HASH, KEY_POUND},
                                         {'c', KEY_SOFT4},
                                         {key::BACKSPACE, KEY_B_BACK},
                                         {'p', 0}};
    for (const auto& [code, keys] : cases) EXPECT_EQ(KeysOf(code), keys) << code;

    GetCanvas().SetDisableKeyBits(KEY_SELECT);
    EXPECT_EQ(KeysOf(key::RETURN), 0);
}

TEST_F(KeysTest, BackAndMenuKeysPressTheSoftKeyThatShowsTheirWord) {
    EXPECT_EQ(KeysOf(key::ESCAPE), 0);
    EXPECT_EQ(KeysOf('m'), 0);
    EXPECT_EQ(app_->form->backKeys, 1);

    GetCanvas().SetSoftLabel(SOFT_KEY_1, u"MENU");
    GetCanvas().SetSoftLabel(SOFT_KEY_2, u"戻る");
    EXPECT_EQ(KeysOf(key::ESCAPE), KEY_SOFT2);
    EXPECT_EQ(KeysOf('m'), KEY_SOFT1);
    EXPECT_EQ(app_->form->backKeys, 1);

    PostKey(key::ESCAPE, true);
    EXPECT_EQ(Watch(2, [] { return GetCanvas().CheckKeyPulse(KEY_BACK); }), "!.");
}

// For a reaction's time after a soft key's label changes, a press on it is meant for the label it had: what the key
// showed before a change that had not settled, and nothing once it is back as it was.
TEST_F(KeysTest, ASoftKeysOldLabelCountsForAPressUntilTheNewOneHasShownLongEnough) {
    Canvas& canvas = GetCanvas();
    const auto settle = [&] {
        const std::int64_t start = Canvas::NowMillis();
        while (Canvas::NowMillis() - start < Canvas::SOFT_LABEL_SETTLING_MS) RunFrames();
    };
    // Z stands for soft key 3 once the keyboard has shown itself by its select key; until then its code is a phone's.
    PressKey(key::RETURN);
    canvas.SetSoftLabel(SOFT_KEY_3, u"Save");
    settle();
    EXPECT_FALSE(canvas.IsSoftLabelSettling(SOFT_KEY_3));

    // Until a frame has shown the change, every press is meant for what the key showed.
    const auto shown = [&] { return host_.GetEngine().GetShownNanos() / 1'000'000; };
    canvas.SetSoftLabel(SOFT_KEY_3, u"");
    EXPECT_TRUE(canvas.IsSoftLabelSettling(SOFT_KEY_3));
    EXPECT_EQ(canvas.GetMeantSoftLabel(SOFT_KEY_3, Canvas::NowMillis() + 5000), u"Save");
    RunFrames();
    const std::int64_t gone = shown();
    RunFrames();
    EXPECT_EQ(canvas.GetMeantSoftLabel(SOFT_KEY_3, gone - 5000), u"Save");
    EXPECT_EQ(canvas.GetMeantSoftLabel(SOFT_KEY_3, gone + Canvas::SOFT_LABEL_SETTLING_MS - 1), u"Save");
    EXPECT_EQ(canvas.GetMeantSoftLabel(SOFT_KEY_3, gone + Canvas::SOFT_LABEL_SETTLING_MS), u"");

    canvas.SetSoftLabel(SOFT_KEY_3, u"Switch");
    RunFrames();
    const std::int64_t switched = shown();
    RunFrames();
    EXPECT_EQ(canvas.GetMeantSoftLabel(SOFT_KEY_3, switched + Canvas::SOFT_LABEL_SETTLING_MS - 1), u"Save");
    EXPECT_EQ(canvas.GetMeantSoftLabel(SOFT_KEY_3, switched + Canvas::SOFT_LABEL_SETTLING_MS), u"Switch");

    // A host key for the soft key counts for nothing meanwhile; the keeper may take it.
    std::vector<std::u16string> kept;
    canvas.SetSoftPressKeeper([&](int key, const String& label) {
        kept.push_back(label);
        return key == KEY_SOFT3 && label == u"Save";
    });
    EXPECT_EQ(KeysOf('z') & KEY_SOFT3, 0);
    EXPECT_EQ(kept, std::vector<std::u16string>{u"Save"});
    EXPECT_EQ(canvas.JudgeSoftPress(KEY_SOFT3, Canvas::NowMillis()), Canvas::SoftPress::Kept);
    canvas.SetSoftPressKeeper({});
    EXPECT_EQ(canvas.JudgeSoftPress(KEY_SOFT3, Canvas::NowMillis()), Canvas::SoftPress::CutShort);
    settle();
    EXPECT_EQ(canvas.JudgeSoftPress(KEY_SOFT3, Canvas::NowMillis()), Canvas::SoftPress::Counts);
    EXPECT_EQ(KeysOf('z') & KEY_SOFT3, KEY_SOFT3);

    canvas.SetSoftLabel(SOFT_KEY_3, u"Save");
    canvas.SetSoftLabel(SOFT_KEY_3, u"Switch");
    EXPECT_FALSE(canvas.IsSoftLabelSettling(SOFT_KEY_3)) << "it is back as it was";
}

// What the player saw decides: the reaction's time runs from the moment the frame with the new label reached the
// screen, which may be well after the game changed it, and a press counts from the moment it went down, however late
// a frame reads it.
TEST_F(KeysTest, APressIsTimedAsItWentDownAgainstTheLabelAsItReachedTheScreen) {
    constexpr std::int64_t NANOS_PER_MILLI = 1'000'000;
    constexpr std::int64_t DRAWING_MS = 50;
    Canvas& canvas = GetCanvas();
    host::Clock& clock = host_.GetClock();
    const auto now = [&] { return clock.GetNanos() / NANOS_PER_MILLI; };
    PressKey(key::RETURN);
    canvas.SetSoftLabel(SOFT_KEY_3, u"Save");
    RunFrames(10);
    std::vector<std::u16string> kept;
    canvas.SetSoftPressKeeper([&](int, const String& label) {
        kept.push_back(label);
        return true;
    });

    // The frame that changes the label takes a while to draw.
    bool changed = false;
    app_->form->update = [&] {
        if (std::exchange(changed, true)) return;
        canvas.SetSoftLabel(SOFT_KEY_3, u"Switch");
        clock.Sleep(DRAWING_MS);
    };
    RunFrames();
    app_->form->update = nullptr;
    const std::int64_t shown = host_.GetEngine().GetShownNanos() / NANOS_PER_MILLI;
    ASSERT_GE(shown, now() - 1);

    // Pressed 245 ms after the label showed and read 50 ms later, the press was meant for the old label.
    const auto pressAt = [&](std::int64_t afterShown) {
        while (now() < shown + afterShown + 50) RunFrames();
        Post(desktop::KeyEvent{'z', true, (shown + afterShown) * NANOS_PER_MILLI});
        RunFrames();
        const int keys = canvas.GetKeyState();
        PostKey('z', false);
        RunFrames();
        return keys & KEY_SOFT3;
    };
    EXPECT_EQ(pressAt(245), 0);
    EXPECT_EQ(kept, std::vector<std::u16string>{u"Save"});
    EXPECT_EQ(pressAt(Canvas::SOFT_LABEL_SETTLING_MS), KEY_SOFT3);

    // A pointer's press is timed the same way.
    const std::int64_t down = now() - 40;
    Post(desktop::PointerEvent{.kind = desktop::PointerEvent::DOWN, .x = 10, .y = 10, .nanos = down * NANOS_PER_MILLI});
    RunFrames();
    EXPECT_EQ(canvas.GetPointerDownTime(), down);
    Post(desktop::PointerEvent{.kind = desktop::PointerEvent::UP, .x = 10, .y = 10});
    RunFrames();
}

TEST_F(KeysTest, InjectedKeysLastAsLongAsTheirKind) {
    const auto held = [](int bit) { return [bit] { return GetCanvas().CheckKeyState(bit); }; };
    GetCanvas().KeyClick(KEY_SELECT);
    EXPECT_EQ(Watch(2, held(KEY_SELECT)), "!.");
    GetCanvas().KeyDown(KEY_SOFT1);
    EXPECT_EQ(Watch(2, held(KEY_SOFT1)), "!.");
    GetCanvas().KeyDown(KEY_LEFT, false);
    EXPECT_EQ(Watch(2, [] { return GetCanvas().CheckKeyState(KEY_LEFT) && !GetCanvas().CheckKeyPulse(KEY_LEFT); }),
              "!!");
}

TEST_F(KeysTest, GuardsBlockForTheirTimeOrUntilTheKeysAreUp) {
    const auto held = [] { return GetCanvas().CheckKeyState(KEY_UP); };
    PostKey(key::UP, true);
    GetCanvas().SetInputGuard(120);
    EXPECT_EQ(Watch(5, held), "...!!");
    GetCanvas().SetInputGuard(60'000);
    EXPECT_EQ(Watch(1, held), "!");

    GetCanvas().SetInputGuardKey();
    EXPECT_EQ(Watch(2, held), "..");
    PostKey(key::UP, false);
    PostKey(key::UP, true);
    EXPECT_EQ(Watch(2, held), ".!");
}

// However it closes, the shell's own window keeps the key that closed it from the screen below for a moment.
TEST_F(KeysTest, TheShellsOwnWindowClosesWithTheResultItIsGiven) {
    const auto held = [] { return GetCanvas().CheckKeyState(KEY_UP); };
    const std::pair<std::function<void()>, int> endings[] = {
        {[&] { app_->EndGUI_InputOK(); }, Dialog::BUTTON_OK},
        {[&] { app_->EndGUI_InputCancel(); }, Dialog::BUTTON_CANCEL},
        {[&] { app_->EndGUI_DialogButton(Dialog::BUTTON_NO); }, Dialog::BUTTON_NO},
    };
    for (const auto& [end, result] : endings) {
        app_->StartGUI_Input(u"Name", u"Ann", 0, u"OK", u"Cancel");
        end();
        EXPECT_TRUE(app_->IsEndGUI());
        EXPECT_EQ(app_->GetGUI_Result(), result);
        EXPECT_EQ(app_->GetGUI_InputText(), u"Ann");
        EXPECT_FALSE(app_->GetGUI_ResultTexts());
        PostKey(key::UP, true);
        EXPECT_EQ(Watch(3, held), "..!");  // 100 ms: two frames at 20 a second
        PostKey(key::UP, false);
        RunFrames();
    }
}

}  // namespace
}  // namespace morvo::test
