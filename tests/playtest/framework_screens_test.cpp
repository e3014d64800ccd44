/*
 * Puts screens of the surrounding framework on a running game, in English and with pixels drawn,
 * and checks that they paint, stay open and give way again. The game is first played to its title;
 * each screen is then pushed on the form manager, given frames to draw, searched for its text and
 * popped. A second test takes a capture and waits for its callback.
 */
#include "forms/screens/account_delete_form.h"
#include "forms/screens/gameover_form.h"
#include "forms/screens/language_select_form.h"
#include "forms/screens/social_form.h"
#include "forms/screens/splash_form.h"
#include "forms/screens/trophy_management_form.h"
#include "game/online/connect_form.h"
#include "game/screens/surfaces/game_view.h"
#include "game/ui/form_manager.h"
#include "playtest/played_game_test.h"

namespace quendrast::playtest {
namespace {

struct FrameworkScreensTest : PlayedGameTest {
    FrameworkScreensTest() : PlayedGameTest("en_US", /*pixels=*/true) {}
};

TEST_F(FrameworkScreensTest, EachPaintsWithTheRealArtAndCloses) {
    Play("until title");
    // The heading expected of the language screen below ends in this list's length, 7, so a
    // language added here changes that text too.
    const Array<String> languages{u"日本語", u"English", u"ไทย", u"हिंदी", u"Français", u"Deutsch", u"Español"};
    const std::pair<Ref<FormBase>, StringView> screens[] = {
        {MakeRef<GameoverForm>(), u"Message"},
        {MakeRef<SplashForm>(), u""},
        {MakeRef<AccountDeleteForm>(u"delete", u""), u"Delete Account"},
        {MakeRef<TrophyManagementForm>(), u"All Unlock"},
        {MakeRef<SocialForm>(), u"Scores"},
        {MakeRef<LanguageSelectForm>(languages, 1), u"Select Language(7)"},
        {MakeRef<ConnectForm>(), u""},
    };
    for (const auto& [screen, text] : screens) {
        FormManager::GetInstance().Push(screen);
        RunFrames(6);
        EXPECT_TRUE(screen->IsAlive()) << ToUtf8(screen->ToString());
        EXPECT_TRUE(std::ranges::any_of(GetTexts(), [&](const auto& label) {
            return label.text.find(text) != String::npos;
        })) << ToUtf8(text);
        screen->Pop();
        RunFrames(2);
    }
}

TEST_F(FrameworkScreensTest, ACaptureSavesItsPicturesAndLetsTheGameGoOn) {
    Play("until title");
    // Starts at -1, so that a capture that reports no files, 0, still counts as finished and fails
    // on the number and not on the wait.
    std::atomic<int> saved = -1;
    FormManager& forms = FormManager::GetInstance();
    forms.Capture(
        GameView::GetInstance(), {u"120:180,_small", u""}, [&](const Array<String>& files) { saved = files.Size(); },
        false, false);
    ASSERT_TRUE(RunUntil([&] { return saved >= 0 && !forms.capturing_; }, 300));
    EXPECT_EQ(saved, 2);
    EXPECT_FALSE(forms.IsPause());
}

}  // namespace
}  // namespace quendrast::playtest
