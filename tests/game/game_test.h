#pragma once

#include <gmock/gmock.h>

#include "game/state/app_data.h"
#include "game/ui/form_manager.h"
#include "host/input.h"
#include "support/host_test.h"

namespace quendrast::test {

// The real application on the real pack, in English and on an empty data folder. Nothing has run yet.
class GameTest : public morvo::test::HostTest {
protected:
    explicit GameTest(morvo::test::TestHostOptions options = {});

    // Creates the application, which makes the storage usable, and runs no frame.
    void Launch();
    void BootToTitle();
    // Restarts in place, as a change of language does.
    void Reboot();
    // Leaves the studio screen on top, before its first update.
    void StartNewGame(const String& name = u"Test TV");

    static AppData& Game() { return AppData::GetInstance(); }
    // Null when the top form is of another class.
    template <class Form>
    static Ref<Form> Top() {
        return RefCast<Form>(FormManager::GetInstance().GetTopForm());
    }
    template <class Form>
    bool RunUntilTop() {
        return RunUntil([] { return Top<Form>() && !FormManager::GetInstance().CheckInitOrFinish(); });
    }

    bool Shows(StringView text);
    // Each also runs the frames that the game needs to react.
    void Press(int code);
    void TapText(StringView text);

private:
    bool launched_ = false;
};

}  // namespace quendrast::test
