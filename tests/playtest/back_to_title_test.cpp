// Going back to the title leaves the game behind: none of it may run or show over the title.
#include "game/screens/subwindow/sub_form.h"
#include "game/screens/title/title_form.h"
#include "game/ui/form_manager.h"
#include "playtest/played_game_test.h"

namespace quendrast::playtest {
namespace {

using namespace studio;

constexpr int FRAMES_TO_OPEN = 10;
constexpr int FRAMES_ON_THE_TITLE = 60;

class BackToTitleTest : public PlayedGameTest {
protected:
    void SetUp() override {
        Play("new-game\nautoplay 1 6\nplay-until office");
        Game().SaveGame();
        FormManager::GetInstance().ChangeCurrentForm(Game().frmTitle_);
        test_.RunUntil("the title", [] { return IsSettledOn("title"); });
        player_.ContinueGame();
        test_.RunFrames(30);
    }

    // The way a player goes: the System column of the menu, "To Title", and yes.
    void GoBackToTheTitle() {
        if (!RefCast<SubForm>(FormManager::GetInstance().GetTopForm())) Choose([&] { test_.PressKey('m'); });
        for (const char* text : {"System", "To Title", "Yes"}) Choose([&] { test_.TapText(text); });
        test_.RunFrames(FRAMES_ON_THE_TITLE);
    }

    void Choose(const std::function<void()>& act) {
        act();
        test_.RunFrames(FRAMES_TO_OPEN);
    }

    void ExpectTheTitleAlone() {
        FormManager& forms = FormManager::GetInstance();
        EXPECT_EQ(forms.GetTopForm(), Game().frmTitle_) << ToUtf8(forms.GetTopForm()->ToString());
        EXPECT_EQ(forms.GetFormsNum(), 1);
        EXPECT_TRUE(test_.ShowsText("Quit"));
    }
};

TEST_F(BackToTitleTest, AnOrdinaryGameLeavesOnlyTheTitle) {
    GoBackToTheTitle();
    ExpectTheTitleAlone();
}

// A script that waits for a window to close must not go on once the window has gone with its game.
TEST_F(BackToTitleTest, TheRestOfAScriptWaitingOnTheMenuStaysWithTheGame) {
    const int talks = 0;
    Game().ExecuteScript(MakeRef<Script>(Script{{SCR_SUBFORM, SubForm::TYPE_MAIN_MENU}, {SCR_TALK, talks}}), true);
    test_.RunFrames(5);
    ASSERT_TRUE(test_.ShowsText("System"));
    GoBackToTheTitle();
    ExpectTheTitleAlone();
}

}  // namespace
}  // namespace quendrast::playtest
