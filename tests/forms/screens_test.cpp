/*
 * Plays the framework's ready-made screens as a player would: a form is pushed, then keys are
 * clicked and texts are tapped where they were last drawn. The plugin takes the device's part,
 * handing out queued input answers and recording the dialogs and web pages that the tests read
 * back. The fixture fills the shared art with small plain pictures so that screens can draw. The
 * helpers run a few frames after each action, because its effect shows only in a later frame.
 */
#include "forms/screens/account_delete_form.h"
#include "forms/screens/dialog_form.h"
#include "forms/screens/review_form.h"
#include "forms/widgets/main_panel.h"
#include "graphics/screen_service.h"
#include "platform/services/review_manager.h"
#include "platform/services/trophy.h"
#include "shell/dialog.h"
#include "support/form_app.h"

namespace morvo::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class ScreensTest : public FormAppTest {
protected:
    explicit ScreensTest(const char* locale = "en_US") : FormAppTest({.locale = locale}) {}

    void SetUp() override {
        Boot();
        const auto anyPicture = MakeSeb(std::vector(16, std::vector<Box>(3, {WHITE, 8, 8})));
        Morvolib::resource = art_;
        // The size is one more than REVIEW so that REVIEW itself is a valid index. The entries all
        // share one picture.
        art_->seb = Array<Ref<Seb>>(Morvolib::REVIEW + 1, anyPicture);
        art_->img = Array<Ref<Image>>(40, art_->img[0]);
    }

    void Open(const Ref<FormBase>& form) {
        forms_->Push(form);
        RunFrames(2);
    }

    void TapText(const String& text) {
        const auto drawn = std::ranges::find(GetTexts(), text, &desktop::DrawnText::text);
        // A text that is not on the screen fails the test but leaves only this helper, so the
        // caller's next lines still run.
        ASSERT_NE(drawn, GetTexts().end());
        Tap(drawn->x + drawn->width / 2, drawn->y + drawn->height / 2);
        RunFrames(3);
    }

    void Click(int key) {
        Canvas::GetInstance().KeyClick(key);
        RunFrames(3);
    }

    // What the finish method gets once the player has typed each of `entries` in turn.
    std::optional<String> Enter(const Ref<panel::MainPanel>& panel, const std::vector<String>& entries) {
        for (const String& entry : entries) plugin_->inputAnswers.push_back({true, entry});
        // The outer optional tells whether the finish method was called at all, the inner one is
        // what it was given, which is nothing when the entry was cancelled.
        std::optional<std::optional<String>> result;
        panel->Show(Canvas::GetInstance(), [&](const std::optional<String>& text) { result.emplace(text); });
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }, 50));
        return result.value_or(u"never finished");
    }

    std::vector<String> GetWarnings() {
        std::vector<String> warnings;
        for (const auto& dialog : plugin_->dialogs) warnings.push_back(dialog.message);
        return warnings;
    }
};

struct JapaneseScreensTest : ScreensTest {
    // The locale goes in through the constructor because SetUp boots the application with it.
    JapaneseScreensTest() : ScreensTest("ja_JP") {}
};

TEST_F(ScreensTest, ADialogAnswersWithTheButtonThatWasTapped) {
    const auto dialog = MakeRef<DialogForm>(Dialog::DIALOG_YESNO, u"確認", u"ゲームを終了します");
    Open(dialog);
    // The form was given Japanese texts and shows them in the language of the locale, with the
    // buttons of its type.
    EXPECT_THAT(GetLabels(), ElementsAre(u"Message", u"Quit the game?", u"Yes", u"No"));
    forms_->RemoveAllForms();
    // The dialog has to outlive both the removal of the forms and the push of another one, and
    // still take the tap below.
    EXPECT_TRUE(dialog->IsAlive());
    forms_->Push(nullptr, MakeRef<Easel>(), /*before=*/true);
    RunFrames(2);
    TapText(u"No");
    EXPECT_EQ(dialog->result_, Dialog::BUTTON_NO);
    EXPECT_TRUE(DialogForm::IsEnd());
}

TEST_F(ScreensTest, ADialogsOwnButtonsAnswerTheirIndexAndBackCancels) {
    Open(MakeRef<DialogForm>(7, u"", u"Pick", u"A, B, C", /*cmdsVertical=*/true));
    Click(KEY_UP);
    Click(KEY_SELECT);
    // The selection starts on A, index 0, and moving up from there wraps round to C, index 2.
    EXPECT_EQ(DialogForm::GetResult(), 2);

    Open(MakeRef<DialogForm>(Dialog::DIALOG_INFO, u"", u"Note"));
    Click(KEY_SOFT2);
    EXPECT_EQ(DialogForm::GetResult(), DialogForm::RESULT_BACK);
}

// The framework's own questions, as their screens put them, and the answer that a hasty select key gives.
TEST_F(ScreensTest, EveryQuestionOpensOnTheAnswerThatKeepsWhatIsAtStake) {
    struct Question {
        const char* what;
        int type;
        // Without a value the dialog shows the buttons that belong to its type.
        std::optional<String> commands;
        bool vertical;
        int onSelect;
    };
    // With two buttons or more, a yes-or-no question starts on No, whatever its labels say. With
    // "Go" as the sole button there is no second one to start on, so the answer is Yes. A type of
    // the caller's own starts at index 0.
    const Question questions[] = {
        {"delete the damaged save and start", Dialog::DIALOG_YESNO, std::nullopt, false, Dialog::BUTTON_NO},
        {"receive the cloud's save over this one", Dialog::DIALOG_YESNO, u"Receive, Continue", true, Dialog::BUTTON_NO},
        {"try the account's deletion again", Dialog::DIALOG_YESNO, std::nullopt, false, Dialog::BUTTON_NO},
        {"a question with a cancel", Dialog::DIALOG_YESNOCANCEL, std::nullopt, false, Dialog::BUTTON_NO},
        {"a question with only its first button", Dialog::DIALOG_YESNO, u"Go", false, Dialog::BUTTON_YES},
        {"a choice of the caller's own", 7, u"A, B", false, 0},
        {"a notice", Dialog::DIALOG_INFO, std::nullopt, false, Dialog::BUTTON_OK},
    };
    for (const Question& question : questions) {
        Open(MakeRef<DialogForm>(question.type, u"", u"Sure?", question.commands, question.vertical));
        Click(KEY_SELECT);
        EXPECT_EQ(DialogForm::GetResult(), question.onSelect) << question.what;
    }
}

TEST_F(ScreensTest, ThePrivacyLinkOpensItsPageWhenATouchEndsOnIt) {
    host_.GetSettings().Set("sites.privacy_policy", u"https://games.example/privacy");
    easel_->paint = [](Graphics& g) { Morvolib::DrawPrivacyPolicy(g, 100, 100, Graphics::ANCHOR_DEFAULT); };
    RunFrames(2);
    Tap(40, 40);
    RunFrames(3);
    EXPECT_TRUE(plugin_->webPages.empty());
    // Taps are in window pixels and drawing is in form units, hence the factor. The point lies 4
    // units inside the corner at which the link is drawn.
    Tap(FormApp::SCALE * 104, FormApp::SCALE * 104);
    RunFrames(3);
    // The browser adds the player's language.
    EXPECT_THAT(plugin_->webPages,
                ElementsAre(Concat(u"https://games.example/privacy?pid=", Config::PID, u"&_lh=en-US")));
}

TEST_F(ScreensTest, ADialogGrowsWithItsMessageUpToTheScreen) {
    EXPECT_EQ(MakeRef<DialogForm>(0, u"", u"one line")->GetWindowHeight(), 76);
    // 24 line breaks make 25 lines, more than fit, so the height stops at 300, which is 60 short
    // of the screen's 360.
    EXPECT_EQ(MakeRef<DialogForm>(0, u"", String(24, u'\n'))->GetWindowHeight(), 360 - 60);
}

TEST_F(JapaneseScreensTest, TheReviewPromptOpensTheStoreOnceAndThenThanks) {
    Config::URL_REVIEW = u"https://example.org/review";
    const auto review = MakeRef<ReviewForm>(240, 360, LibraryFormBase::ID_DLGCMD);
    // Starts the fade from its first frame. The key and the tap that follow must not open the
    // store, which is left to the button.
    review->fadeFrame_ = 0;
    Open(review);
    Click(KEY_SELECT);
    RunFrames(ReviewForm::FRAME_MAX);
    Tap(4, 4);
    RunFrames(3);
    EXPECT_TRUE(plugin_->webPages.empty());

    TapText(u"レビューする");
    ASSERT_EQ(plugin_->webPages.size(), 1u);
    EXPECT_TRUE(plugin_->webPages[0].starts_with(Config::URL_REVIEW));
    EXPECT_THAT(GetLabels(), Contains(u"レビューありがとう！！"));
    EXPECT_TRUE(ReviewManager::IsFinish());
    // The same tap that did nothing before now closes the screen, since the thanks are showing.
    Tap(4, 4);
    RunFrames(3);
    EXPECT_EQ(forms_->GetTopForm(), easel_);
}

// The services below the shell open their screens on the stack through the stack's screen service.
TEST_F(ScreensTest, AServiceOpensTheReviewRequestWholeAndANoticeThatStaysOpenUntilAnswered) {
    ReviewManager::Reset();
    // The manager's state is static, so it is reset at the end as well as at the start, even if an
    // assertion leaves the test early.
    const ScopeExit fresh(ReviewManager::Reset);
    ReviewManager::Start(ReviewManager::SHOW_AT_ONCE);
    RunFrames(2);
    const auto review = RefCast<ReviewForm>(forms_->GetTopForm());
    ASSERT_TRUE(review);
    EXPECT_EQ(review->fadeFrame_, -1);  // not fading in
    EXPECT_TRUE(ReviewManager::IsFinish());

    // The caller gets a function to ask whether the notice is still showing, not the form itself.
    const std::function<bool()> isOpen = ScreenService::Get().ShowNotice(u"Sign-in 80a", u"Startup failed.", u"Retry");
    RunFrames(2);
    EXPECT_THAT(GetLabels(), IsSupersetOf({u"Sign-in 80a", u"Startup failed.", u"Retry"}));
    EXPECT_TRUE(isOpen());
    TapText(u"Retry");
    RunFrames(2);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(forms_->GetTopForm(), review);
}

TEST_F(JapaneseScreensTest, TextEntryAsksAgainUntilTheTextIsAcceptable) {
    const auto panel = MakeRef<panel::MainPanel>(u"局名", u"テレビ", 14, TextBox::KANA, u"局名");
    // Four entries are refused, each with its own warning, and the fifth passes. Eight full-width
    // letters count as 16 against the limit of 14, while 14 half-width ones just fit. The second
    // entry holds nothing but spaces, which counts as empty.
    EXPECT_EQ(Enter(panel, {u"a/';", u" 　", u"a|b", String(8, u'あ'), String(14, u'ｱ')}), String(14, u'ｱ') + u"\b");
    EXPECT_THAT(GetWarnings(), ElementsAre(u"システムの都合上 '; は使えません", u"局名を入力してください",
                                           u"システムの都合上 / | < > は使えません", u"全角7文字以内にしてください"));
}

TEST_F(ScreensTest, TextEntryMarksOnlyChangedNamesAndRestoresTheSoftKeys) {
    const auto makePanel = [](int mode) { return MakeRef<panel::MainPanel>(u"名前", u"Ann\b", 14, mode); };
    easel_->SetSoftLabel(u"left", u"right");
    RunFrames();
    // The long entry is refused. "Ann" then matches the name the panel began with, so that name
    // comes back as it was, with its mark.
    EXPECT_EQ(Enter(makePanel(TextBox::KANA), {String(30, u'w'), u"Ann"}), u"Ann\b");
    EXPECT_THAT(GetWarnings(), ElementsAre(u"Please enter a shorter text."));
    // In this mode the spaces around the text are dropped and no mark is added.
    EXPECT_EQ(Enter(makePanel(TextBox::ALPHA), {u" code "}), u"code");
    // With no answer queued the entry counts as cancelled, and the finish method gets no text.
    EXPECT_EQ(Enter(makePanel(TextBox::KANA), {}), std::nullopt);
    EXPECT_EQ(Canvas::GetInstance().GetSoftLabelL(), u"left");
}

TEST_F(ScreensTest, TrophiesAreLimitedAndStayLockedOffTheConsoles) {
    Trophy::SetData(10);
    Trophy::Unlock(3, true);
    // Ten were asked for, but the data holds six at most, so the valid indexes are 0 to 5. Index 6
    // lies just past the end and is reported as unlocked.
    EXPECT_EQ(Trophy::GetData().Size(), 6);
    EXPECT_FALSE(Trophy::IsUnlock(3));
    EXPECT_TRUE(Trophy::IsUnlock(6));

    Trophy::StartAchievementSystem({u"A", u"", u"C", u"D", u"E", u"F", u"G"});
    EXPECT_EQ(Trophy::GetAchievementId(5), u"F");
    // Index 1 has an empty name and index 6 lies beyond the six, so neither has an identifier,
    // although "G" was passed in.
    EXPECT_EQ(Trophy::GetAchievementId(1), std::nullopt);
    EXPECT_EQ(Trophy::GetAchievementId(6), std::nullopt);
    EXPECT_THROW(Trophy::TrophyData().Load(u"1\t2\t0"), FormatException);
}

// Each step forward is a tap; the locks are released as their touches would.
TEST_F(ScreensTest, TheSelectKeyStepsBackFromADeletionUnderWayWhichThenEndsOnce) {
    const auto form = MakeRef<AccountDeleteForm>(u"delete", u"");
    // Atomic because the deletion runs on another thread: it blocks here while the test goes on
    // running frames.
    std::atomic<bool> release = false;
    std::atomic<int> deletions = 0;
    form->deleteFunc_ = [&] {
        deletions++;
        while (!release) JThread::Sleep(1);
    };
    Open(form);
    TapText(u"Yes");
    // Sets the four locks, 0 to 3, and then the selection directly, without searching the screen
    // for something to tap.
    for (int lock = 0; lock < 4; lock++) form->SetTouchValue(LibraryFormBase::VALUE_BOOL, lock);
    form->SetTouchValue(LibraryFormBase::VALUE_SELECT, 0);
    Click(KEY_SELECT);
    TapText(u"Yes");
    EXPECT_THAT(GetLabels(), Contains(u"Connecting"));

    // Goes back to the last question while the first deletion is still blocked. Answering Yes
    // again must join that one and not start a second, which the count of 1 confirms.
    Click(KEY_SELECT);
    EXPECT_THAT(GetLabels(), Contains(u"最終確認です。"));
    TapText(u"Yes");
    EXPECT_THAT(GetLabels(), Contains(u"Connecting"));
    release = true;
    EXPECT_TRUE(RunUntil([&] { return std::ranges::count(GetLabels(), u"OK") == 1; }, 50));
    EXPECT_EQ(deletions, 1);
    Click(KEY_SELECT);
    EXPECT_EQ(form->result_, AccountDeleteForm::RESLUT_DELETE);
    // The finished deletion clears the whole stack, including the form that lay beneath this one.
    EXPECT_EQ(forms_->GetFormsNum(), 0);
}

}  // namespace
}  // namespace morvo::test
