/*
 * Drives the title's language chooser from the tap to the restarted game, and pins the text hash
 * to fixed numbers. The tests queue answers in the plugin before the tap that asks for them, then
 * check the requests it noted, the active language and the reloaded genre names. The download test
 * puts a local server behind the chooser, so that one address can first fail and then serve a
 * pack.
 */
#include "core/text/text_hash.h"
#include "game/data/programmes/genru_data.h"
#include "game/game_test.h"
#include "game/online/http_form.h"
#include "game/screens/title/language_form.h"
#include "game/screens/title/title_form.h"
#include "shell/dialog.h"
#include "support/loopback_server.h"
#include "text/scan.h"

namespace quendrast::test {
namespace {

namespace key = host::key;
using Choice = MorvoPlugin::LanguageChoice;

class LanguageChooserTest : public GameTest {
protected:
    LanguageChooserTest() { BootToTitle(); }

    // By the globe in the title's corner.
    void Choose(const Choice& choice) {
        plugin_->languageAnswers = {choice};
        Tap(morvo::desktop::DEFAULT_WINDOW_SIZE.width - 40, 40);
        RunFrames(4);
    }
};

TEST_F(LanguageChooserTest, RestartsTheGameInTheChosenLanguage) {
    Choose({.index = 7});
    Choose({.index = 1});  // the device's own language is listed first
    ASSERT_TRUE(RunUntilTop<TitleForm>());
    EXPECT_TRUE(Language::Japanese());
    // A character above 0xFF lies outside Latin-1, so the genre data itself was reloaded in
    // Japanese, not just the language flag.
    EXPECT_TRUE(std::ranges::any_of(Game().genruData_[0]->name_, [](char16_t c) { return c > 0xFF; }));
    ASSERT_EQ(plugin_->languageRequests.size(), 2u);
    EXPECT_EQ(plugin_->languageRequests[1].index, 0);
}

TEST_F(LanguageChooserTest, AFilledInTemplateIsDownloadedAsALanguage) {
    const String genre = Game().genruData_[0]->name_;
    String pack = Language::MakeLangPackTemplate(false, 117).text;
    // The quotes are part of the search, so only whole quoted texts change and a word inside a
    // longer one stays.
    for (const auto& [from, to] :
         {std::pair<String, String>{u"en-US", u"eo"}, {genre, u"Babilado"}, {u"Back", u"Reen"}})
        pack = scan::ReplaceAll(pack, u'"' + from + u'"', u'"' + to + u'"');
    morvo::test::LoopbackServer server;

    server.Answer("", 404);
    Choose({Choice::CUSTOM_PACK, server.Url(u"/eo.csv")});
    ASSERT_TRUE(RunUntil([] { return !Top<HttpForm>(); }));
    // The pack and both answers have to be in place before RETURN is pressed, because the retry
    // uses them.
    server.Answer(ToUtf8(pack));
    plugin_->dialogAnswers = {Dialog::BUTTON_NO};
    plugin_->languageAnswers = {{Choice::CUSTOM_PACK, server.Url(u"/eo.csv")}};
    RunFrames(20);
    Press(key::RETURN);

    ASSERT_TRUE(RunUntil([] { return Language::GetLanguageCode() == u"eo"; }));
    ASSERT_TRUE(RunUntilTop<TitleForm>());
    EXPECT_EQ(plugin_->languageRequests.back().mode, LanguageForm::MODE_RETRY);
    EXPECT_EQ(Game().genruData_[0]->name_, u"Babilado");
    EXPECT_EQ(Language::TranslateSoftLabel(u"戻る"), u"Reen");
}

TEST(TemplateHash, IsWhatTheServerExpects) {
    EXPECT_EQ(StableHashOf(u""), 371857150);
    EXPECT_EQ(StableHashOf(u"a"), 372029373);
    EXPECT_EQ(StableHashOf(u"abc"), 1099313834);
}

}  // namespace
}  // namespace quendrast::test
