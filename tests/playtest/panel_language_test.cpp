// The device's panels speak the language that the game is played in, which a player may switch away from the
// system's by the globe on the title.
#include "game/screens/title/language_form.h"
#include "game/ui/form_manager.h"
#include "playtest/played_game_test.h"
#include "playtest/screens.h"
#include "text/language.h"

namespace quendrast::playtest {
namespace {

using namespace morvo;
namespace key = host::key;

constexpr int FRAMES_TO_OPEN = 5;

struct Switch {
    const char* systemLocale;
    const char* language;  // as the language panel lists it
    bool japanese;
    // What the language panel and the quit question show once the game speaks it.
    std::vector<std::string> languageWords;
    std::vector<std::string> quitWords;
    // What Help says when there is no page to show, and when there is no browser to show it in; and the caption of
    // the pack page, to which it leads back.
    std::string noHelpPage, noBrowser, packPage, noSite;
};

void PrintTo(const Switch& to, std::ostream* out) { *out << to.language << " on " << to.systemLocale; }

class PanelLanguageTest : public PlayedGameTest, public testing::WithParamInterface<Switch> {
protected:
    PanelLanguageTest() : PlayedGameTest(GetParam().systemLocale) {}

    desktop::Overlay& Overlay() { return host_.GetStage().GetOverlay(); }

    // An address longer than a line of the message wraps, so the frame's lines are read together.
    bool ShowsAddress(const std::string& address) {
        std::string joined;
        for (const std::string& text : test_.GetTexts()) joined += text;
        return joined.find(address) != std::string::npos;
    }

    void OpenLanguagePanel() {
        FormManager::GetInstance().Push(MakeRef<LanguageForm>());
        test_.RunFrames(FRAMES_TO_OPEN);
    }

    // By the keys, to the row that lists `language`; the title comes first in the panel's texts.
    void SelectRow(const std::string& language) {
        const std::vector<std::string> texts = Overlay().GetTexts();
        const auto row = std::ranges::find(texts, language) - texts.begin() - 1;
        for (std::size_t i = 0; i < texts.size(); ++i) test_.PressKey(key::UP);
        for (int i = 0; i < row; ++i) test_.PressKey(key::DOWN);
    }

    void Click(int index) {
        const desktop::ShownButton button = Overlay().GetButtons().at(index);
        test_.Tap(button.left + button.width / 2, button.top + button.height / 2);
        test_.RunFrames(FRAMES_TO_OPEN);
    }

    // In the game's new language, from the title.
    void SwitchLanguage() {
        constexpr int OK = 1;  // after the button for language packs
        Play("until title");
        OpenLanguagePanel();
        SelectRow(GetParam().language);
        Click(OK);
        ASSERT_EQ(Language::Japanese(), GetParam().japanese);
        // The game loads its texts anew in the new language.
        test_.RunUntil("the title screen", [] { return IsSettledOn("title"); });
    }

    // The words of the quit question that Escape puts on the title; No keeps the game.
    std::vector<std::string> AskToQuit() {
        std::vector<std::string> shown;
        test_.dialogOperator_ = [&](desktop::Panel& panel) {
            shown = Overlay().GetTexts();
            panel.Choose(1);
        };
        test_.PressKey(key::ESCAPE);
        test_.dialogOperator_ = nullptr;
        return shown;
    }
};

TEST_P(PanelLanguageTest, PanelsOpenedAfterASwitchSpeakTheGamesNewLanguage) {
    SwitchLanguage();

    OpenLanguagePanel();
    EXPECT_THAT(Overlay().GetTexts(), testing::IsSupersetOf(GetParam().languageWords));
    test_.PressKey(key::ESCAPE);
    test_.RunFrames(FRAMES_TO_OPEN);
    ASSERT_FALSE(Overlay().GetPanel());

    EXPECT_THAT(AskToQuit(), testing::IsSupersetOf(GetParam().quitWords));
    EXPECT_TRUE(RunFrames()) << "No keeps the game";
}

// Without the maker's site in the settings there is no help page, and off screen there is no browser to show one in.
TEST_P(PanelLanguageTest, HelpThatCannotShowItsPageSaysWhyAndLeadsBackToThePackPage) {
    constexpr int PACKS = 0, HELP = 1;
    constexpr const char* SITE = "https://games.example";
    SwitchLanguage();
    for (const char* site : {"", SITE}) {
        SCOPED_TRACE(site);
        host_.GetSettings().Set("sites.root", FromUtf8(site));
        OpenLanguagePanel();
        Click(PACKS);
        Click(HELP);
        EXPECT_FALSE(Overlay().GetPanel());
        if (*site == 0) {
            EXPECT_TRUE(test_.ShowsText(GetParam().noHelpPage));
        } else {
            EXPECT_TRUE(test_.ShowsText(GetParam().noBrowser));
            EXPECT_TRUE(ShowsAddress(std::string(SITE) + "/language_pack_en.html"));
        }
        test_.PressKey(key::RETURN);
        test_.RunFrames(FRAMES_TO_OPEN);
        ASSERT_TRUE(Overlay().GetPanel());
        EXPECT_THAT(Overlay().GetTexts(), testing::Contains(GetParam().packPage));
        test_.PressKey(key::ESCAPE);
        test_.PressKey(key::ESCAPE);
        test_.RunFrames(FRAMES_TO_OPEN);
        ASSERT_FALSE(Overlay().GetPanel());
    }
}

// Without a site in the settings, the title's Site key says so, and does not speak of a help page.
TEST_P(PanelLanguageTest, TheSiteKeyWithoutASiteSaysThatNoSiteIsSet) {
    SwitchLanguage();
    test_.PressKey(key::LEFT_SHIFT);
    test_.RunFrames(FRAMES_TO_OPEN);
    EXPECT_TRUE(test_.ShowsText(GetParam().noSite)) << testing::PrintToString(test_.GetTexts());
    EXPECT_FALSE(test_.ShowsText(GetParam().noHelpPage));
}

// The title's Site key says why as Help does, in the game's language: here the site is set and no browser is on screen.
TEST_P(PanelLanguageTest, TheSiteKeyThatCannotShowItsPageSaysWhy) {
    host_.GetSettings().Set("sites.root", u"https://games.example");
    SwitchLanguage();
    test_.PressKey(key::LEFT_SHIFT);
    test_.RunFrames(FRAMES_TO_OPEN);
    EXPECT_TRUE(test_.ShowsText(GetParam().noBrowser));
    EXPECT_TRUE(ShowsAddress("https://games.example/android/"));
    test_.PressKey(key::RETURN);
    test_.RunFrames(FRAMES_TO_OPEN);
    EXPECT_FALSE(test_.ShowsText(GetParam().noBrowser));
    EXPECT_TRUE(IsSettledOn("title"));
}

INSTANTIATE_TEST_SUITE_P(BothWays, PanelLanguageTest,
                         testing::Values(Switch{"en_US",
                                                "日本語",
                                                true,
                                                {"言語", "言語パック…", "決定", "中止"},
                                                {"はい", "いいえ"},
                                                "ヘルプのページが",
                                                "ブラウザで次のページを開けませんでした。",
                                                "言語パックの場所",
                                                "サイトが"},
                                         Switch{"ja_JP",
                                                "English",
                                                false,
                                                {"Language", "Language pack...", "Cancel"},
                                                {"Yes", "No"},
                                                "No help page is set.",
                                                "Could not open a browser for",
                                                "The pack's address or code",
                                                "No site is set."}),
                         [](const auto& info) {
                             return info.param.japanese ? "JapaneseOnAnEnglishSystem" : "EnglishOnAJapaneseSystem";
                         });

}  // namespace
}  // namespace quendrast::playtest
