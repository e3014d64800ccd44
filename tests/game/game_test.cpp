/*
 * Drives the whole game from start to title and into a new game, and gives tests input and text
 * lookup on the running screen. Launch comes first and happens once; BootToTitle, Reboot and
 * StartNewGame build on it. Input helpers run a few frames afterwards, so a test sees the result.
 */
#include "game/game_test.h"

#include "game/application.h"
#include "game/game_statics.h"
#include "game/screens/boot/boot_form.h"
#include "game/screens/studio/game_form.h"
#include "game/screens/title/title_form.h"
#include "support/fresh_state.h"

namespace quendrast::test {
namespace {

constexpr int REACTION_FRAMES = 2;

// Initialising this constant registers the release and the watches before any test runs; its value
// is not what matters.
const bool GAME_RELEASED_WITH_THE_HOST = (morvo::test::ReleaseWithTheHost(ReleaseGame), WatchTheGamesStatics(), true);

// Sets the real pack whatever the caller asked for.
morvo::test::TestHostOptions WithRealPack(morvo::test::TestHostOptions options) {
    options.realPack = true;
    return options;
}

}  // namespace

GameTest::GameTest(morvo::test::TestHostOptions options) : HostTest(WithRealPack(std::move(options))) {}

void GameTest::Launch() {
    // The flag is set on the first call, so later calls do not start a second application.
    if (!std::exchange(launched_, true)) Start(CreateApplication());
}

void GameTest::BootToTitle() {
    Launch();
    if (!RunUntilTop<TitleForm>()) throw InvalidOperationException(u"the game did not boot");
    RunFrames(REACTION_FRAMES);
}

void GameTest::Reboot() {
    FormManager::GetInstance().ChangeCurrentForm(Game().frmBoot_);
    BootToTitle();
}

void GameTest::StartNewGame(const String& name) {
    BootToTitle();
    // The new game comes before its form, so that the form is created on the fresh state.
    Game().NewGame(0, name);
    Game().frmGame_ = MakeRef<GameForm>();
    FormManager::GetInstance().ChangeCurrentForm(Game().frmGame_);
    FormManager::GetInstance().ExecuteInitAndFinish();
}

bool GameTest::Shows(StringView text) {
    return std::ranges::any_of(GetTexts(), [&](const auto& drawn) { return drawn.text.find(text) != String::npos; });
}

void GameTest::Press(int code) {
    PressKey(code);
    RunFrames(REACTION_FRAMES);
}

void GameTest::TapText(StringView text) {
    // Needs the whole drawn text to match, while Shows accepts a part of it. The first match is
    // tapped at its centre.
    const auto found = std::ranges::find(GetTexts(), text, &desktop::DrawnText::text);
    if (found == GetTexts().end()) throw InvalidOperationException(Concat(u"the screen does not show ", text));
    Tap(found->x + found->width / 2, found->y + found->height / 2);
    RunFrames(REACTION_FRAMES);
}

}  // namespace quendrast::test
