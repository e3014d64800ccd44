/*
 * Gives window tests a running game and short ways to drive it. SetUp starts a new game, marks the
 * events as seen, lets the screen settle and clears the windows, so a test begins with an empty
 * stack. Open then pushes a window and runs two frames, after which key presses reach it.
 */
#pragma once

#include "game/game_test.h"
#include "game/screens/subwindow/kits.h"

namespace quendrast::test {

// A new game in which every event but the ending counts as seen, for tests that open windows over the studio screen.
class WindowTest : public GameTest {
protected:
    explicit WindowTest(morvo::test::TestHostOptions options = {}) : GameTest(std::move(options)) {}

    void SetUp() override {
        GameTest::SetUp();
        StartNewGame();
        for (const EventData& event : Game().eventData_) {
            if (event.id_ != EventData::ID_ED_FIN) Game().EndEvent(event.id_);
        }
        RunFrames(15);
        Game().RemoveAllSubForms();
        RunFrames(1);
    }

    Ref<SubForm> Open(const Ref<SubForm>& window) {
        FormManager::GetInstance().Push(window);
        RunFrames(2);
        return window;
    }
    Ref<SubForm> Open(int type) { return Open(MakeRef<SubForm>(type)); }

    static bool IsOpen(const Ref<SubForm>& window) {
        return FormManager::GetInstance().GetFormIndex(window.get()) >= 0;
    }

    void Select() { Press(host::key::RETURN); }
    void GoBack() { Press(host::key::RIGHT_SHIFT); }
    void PressUntilClosed(const Ref<SubForm>& window) {
        // The limit of 200 presses turns a window that never closes into a failed check instead of
        // an endless loop.
        for (int presses = 0; presses < 200 && IsOpen(window); presses++) Select();
        ASSERT_FALSE(IsOpen(window));
    }
};

}  // namespace quendrast::test
