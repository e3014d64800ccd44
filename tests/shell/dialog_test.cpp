/*
 * Checks what a dialog hands to the plugin and which addresses reach the browser. The plugin
 * answers from a prepared list and records each dialog and page, so the tests read its records
 * after every call. The application is booted by the fixture's constructor.
 */
#include "shell/dialog.h"

#include "shell_test.h"

namespace morvo::test {
namespace {

using testing::ElementsAre;

class DialogTest : public ShellTest {
protected:
    DialogTest() { Boot(); }
};

TEST_F(DialogTest, ShowsTheTextBeforeATabAndOpensTheLinkAfterItOnYesOnly) {
    // One answer for each Show: the first, NO, must open nothing, and the second, YES, opens the
    // link.
    plugin_->dialogAnswers = {Dialog::BUTTON_NO, Dialog::BUTTON_YES};
    Dialog dialog(Dialog::DIALOG_YESNO, u"Title", u"one<br>two\thttps://example.org/");
    dialog.SetButtons({u"Go", u"Stay"});
    EXPECT_EQ(dialog.Show(), Dialog::BUTTON_NO);
    EXPECT_TRUE(plugin_->webPages.empty());
    EXPECT_EQ(dialog.Show(), Dialog::BUTTON_YES);
    EXPECT_EQ(plugin_->webPages.size(), 1u);
    EXPECT_EQ(plugin_->dialogs[0].message, u"one\ntwo");
    EXPECT_THAT(plugin_->dialogs[0].labels, ElementsAre(u"Go", u"Stay"));
}

TEST_F(DialogTest, ShowsAnEmptyText) {
    Dialog dialog(Dialog::DIALOG_ERROR, u"Title", u"earlier");
    dialog.SetText(u"");
    dialog.Show();
    EXPECT_EQ(plugin_->dialogs.at(0).message, u"");
}

TEST_F(DialogTest, OpensWebPagesWithTheLanguageAndNothingElse) {
    host_.GetSettings().Set("sites.android_store", u"https://store.test/?id=");
    // This number comes back at the end of the store address, as "gm7".
    Config::PID = 7;
    // The language joins with "?" or, after an existing query, with "&", and goes before the "#".
    // An empty second text means that the address is refused.
    const std::pair<String, String> cases[] = {
        {u"https://a.test/p", u"https://a.test/p?_lh=en-US"},
        {u"HTTP://a.test/p?q=1#top", u"HTTP://a.test/p?q=1&_lh=en-US#top"},
        {u"market://details?id=a.b_c&x=1",
         u"https://store.test/?id=a.b_c&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_campaign%3Dgm7"},
        {u"file:///etc/passwd", u""},
        {u"javascript:go('https://a.test')", u""},
        {u"--help", u""},
    };
    for (const auto& [url, opened] : cases) {
        // The empty entry keeps back() valid, and is what it finds when no page was opened.
        plugin_->webPages = {u""};
        EXPECT_EQ(Canvas::OpenBrowser(url), !opened.empty());
        EXPECT_EQ(plugin_->webPages.back(), opened);
    }
}

TEST_F(DialogTest, AQueryStaysOutOfTheLog) {
    // Set after the boot, because the application's own settings turn printing off.
    Config::PRINT = true;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Canvas::OpenBrowser(u"https://a.test/p?key=secret");
    Canvas::OpenBrowser(u"ftp://a.test/p?key=secret");
    const std::string log = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr("[OpenURL] https://a.test/p"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("secret")));
}

}  // namespace
}  // namespace morvo::test
