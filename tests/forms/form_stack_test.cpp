/*
 * Drives the form stack frame by frame and checks the exact order in which it calls its forms.
 * Probe forms append each life-cycle call to the shared journal, and a test plants actions in them
 * that push, pop or replace forms from inside such a call. Frame clears the journal, runs the
 * frame and returns what was noted, so an expectation covers that frame alone. The other tests use
 * the same fixture for pacing, drawing, saving, key routing, the end of the application and
 * changes made on other threads.
 */
#include "core/jthread.h"
#include "forms/screens/language_select_form.h"
#include "forms/widgets/ui_component.h"
#include "online/morvo_base.h"
#include "platform/morvo_plugin.h"
#include "shell/app_event.h"
#include "shell/dialog.h"
#include "support/form_app.h"

namespace morvo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> journal;

// Notes each call as "name.Operation", and runs the test's action for it once.
struct Probe : FormBase {
    using Action = std::function<bool(Probe&)>;

    explicit Probe(std::string probeName) : FormBase(1), name(std::move(probeName)) {}

    bool Init() override { return Run("Init", onInit); }
    bool Update() override { return Run("Update", onUpdate); }
    bool Finish() override { return Run("Finish", onFinish); }
    void Draw(Graphics&) override { draws++; }
    bool CheckMainWindow() override { return isMain; }
    // A probe that is not a main window answers true, one that is answers false. The count goes up
    // either way.
    bool ProcessEvent(const AppEvent& evt) override {
        if (evt.Type == AppEventType::Browser) browsed.push_back(evt.Args[0]);
        return events++, !isMain;
    }

    bool Run(const char* operation, Action& action) {
        // The action is moved out of its field before it runs, so it outlives a form that is freed
        // meanwhile, and the next call finds none and answers true. A planted false therefore
        // leads to one repeated call.
        const bool result = action ? std::exchange(action, nullptr)(*this) : true;
        // Afterwards, so that the sanitizer sees a form that was freed while it ran.
        journal.push_back(name + "." + operation);
        return result;
    }

    std::string name;
    Action onInit, onUpdate, onFinish;
    bool isMain = true;
    int draws = 0;
    int events = 0;
    std::vector<String> browsed;
};

Ref<Probe> MakeProbe(const char* name) { return MakeRef<Probe>(name); }

class FormStackTest : public FormAppTest {
protected:
    void SetUp() override {
        Boot();
        forms_->ChangeCurrentForm(base_);
        // Takes base_ through its start here, so that a test's first own frame shows nothing but
        // what the test caused.
        Frame();
    }

    // The calls of one frame.
    std::vector<std::string> Frame() {
        journal.clear();
        RunFrames();
        return journal;
    }

    // Counts every journal entry, so it gives the number of updates only while no form is starting
    // or finishing.
    int CountUpdates() { return static_cast<int>(Frame().size()); }

    // The fixture keeps its own reference, so a test can still read this probe, or bring it back,
    // after the stack has dropped it.
    Ref<Probe> base_ = MakeProbe("base");
};

TEST_F(FormStackTest, TheFormsHearOfTheBrowserAndTheDevicesLanguagePanelCanBeAForm) {
    Canvas::OpenBrowser(u"https://example.org/news?id=4");
    EXPECT_THAT(base_->browsed, ElementsAre(u"https://example.org/news?id=4"));

    Config::FORM_LANGUAGESELECT = true;
    // The flag is static and would otherwise carry over into later tests.
    const ScopeExit restore([] { Config::FORM_LANGUAGESELECT = false; });
    MorvoPlugin::StartLanguagePanel({u"English", u"Deutsch"}, 1, u"", 0);
    EXPECT_NE(dynamic_cast<LanguageSelectForm*>(forms_->GetTopForm().get()), nullptr);
}

TEST_F(FormStackTest, OfTwoFormsPushedInOneUpdateTheFirstIsSeenFirst) {
    base_->onUpdate = [](Probe& self) {
        const auto first = MakeProbe("first");
        first->onUpdate = [](Probe& form) { return form.Pop(); };
        return self.Push(first) && self.Push(MakeProbe("second"));
    };
    // The form pushed first ends up on top, though the lower one is initialised before it. Once it
    // pops itself, the one beneath still gets its update in the same frame.
    EXPECT_THAT(Frame(), ElementsAre("base.Update", "second.Init", "first.Init", "first.Update", "first.Finish",
                                     "second.Update"));
    EXPECT_THAT(Frame(), ElementsAre("second.Update"));
}

TEST_F(FormStackTest, FormsMayPushPopAndReplaceEachOtherFromInsideTheirLifeCycle) {
    // Watches "a" without owning it. The block below drops the test's own reference, so expiry
    // shows that the stack has let go of it too.
    std::weak_ptr<FormBase> gone;
    {
        const auto a = MakeProbe("a");
        a->onInit = [](Probe& self) { return self.Push(MakeProbe("b")) && self.Pop(); };
        a->onFinish = [](Probe& self) {
            const auto c = MakeProbe("c");
            c->onInit = [](Probe& form) { return form.formManager_->ChangeCurrentForm(MakeProbe("d")); };
            return self.Push(c);
        };
        forms_->Push(a);
        gone = a;
    }
    // "a" pushes "b" and pops itself, its Finish pushes "c", and the Init of "c" changes to "d".
    // That change clears the stack from the top down, "c", "b", then base_, and only "d" is left
    // to update.
    EXPECT_THAT(Frame(), ElementsAre("a.Init", "b.Init", "a.Finish", "c.Init", "d.Init", "c.Finish", "b.Finish",
                                     "base.Finish", "d.Update"));
    EXPECT_EQ(forms_->GetFormsNum(), 1);
    EXPECT_TRUE(gone.expired());
}

TEST_F(FormStackTest, ChangingToALowerFormKeepsItButChangingToTheRunningOneRestartsIt) {
    const auto menu = MakeProbe("menu");
    menu->onUpdate = [this](Probe&) { return forms_->ChangeCurrentForm(base_); };
    forms_->Push(menu);
    // base_ was still on the stack below the menu, so it goes on with an update and gets no second
    // Init.
    EXPECT_THAT(Frame(), ElementsAre("menu.Init", "menu.Update", "menu.Finish", "base.Update"));

    base_->onUpdate = [this](Probe&) { return forms_->ChangeCurrentForm(base_); };
    // Changing to the form that is already running calls Init again without a Finish before it.
    EXPECT_THAT(Frame(), ElementsAre("base.Update", "base.Init", "base.Update"));
}

TEST_F(FormStackTest, AFalseResultAsksForAnotherCallAndWarnsOnce) {
    const auto slow = MakeProbe("slow");
    slow->onInit = slow->onUpdate = slow->onFinish = [](Probe&) { return false; };
    forms_->Push(slow);
    // The repeated call comes within the same frame, and its true result lets the form move on to
    // the next stage.
    EXPECT_THAT(Frame(), ElementsAre("slow.Init", "slow.Init", "slow.Update", "slow.Update"));
    slow->Pop();
    EXPECT_THAT(Frame(), ElementsAre("slow.Finish", "slow.Finish", "base.Update"));
    // Three calls answered false, yet there is a single toast, and it names the first of them,
    // Init.
    ASSERT_EQ(plugin_->toasts.size(), 1u);
    EXPECT_TRUE(plugin_->toasts[0].ends_with(u"Probe の Init() で false が返されました。"));
}

TEST_F(FormStackTest, UpdatesFollowTheFormsRateAndWaitForAPaint) {
    base_->SetFrameRate(-1, 30, false);
    // One and a half updates fall to a frame on average. The half is carried over to the next
    // frame and not rounded away.
    for (int expected : {1, 2, 1, 2}) EXPECT_EQ(CountUpdates(), expected);

    base_->SetFrameRate(20, 20, true);
    JThread::Sleep(130);
    // At a rate of 20 an update is due each 50 ms, so 130 ms hold two whole ones.
    EXPECT_EQ(CountUpdates(), 2);
    JThread::Sleep(1200);
    // 1200 ms would hold 24 updates, but after so long a gap the stack runs one and does not catch
    // up.
    EXPECT_EQ(CountUpdates(), 1);

    base_->SetFrameRate(false);
    journal.clear();
    // Execute is called directly because a whole frame would paint between the two calls, and then
    // the second would update as well.
    forms_->Execute();
    forms_->Execute();
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(FormStackTest, APauseOrAWaitHoldsTheUpdatesBack) {
    forms_->SetPause(true);
    EXPECT_THAT(Frame(), IsEmpty());
    // Lets a single update through while the pause stays on, hence one and then none.
    forms_->FrameAdvance();
    for (int expected : {1, 0}) EXPECT_EQ(CountUpdates(), expected);

    forms_->SetPause(false);
    // Set between frames, a wait of 3 leaves two frames without an update and the third has it.
    forms_->SetWait(3);
    for (int expected : {0, 0, 1}) EXPECT_EQ(CountUpdates(), expected);

    // Set by an update, a wait holds as many whole frames after it.
    base_->onUpdate = [this](Probe&) { return forms_->SetWait(5), true; };
    for (int expected : {1, 0, 0, 0, 0, 1}) EXPECT_EQ(CountUpdates(), expected);
}

TEST_F(FormStackTest, ACoveredWindowIsDrawnOnlyAfterAChangeAndTakesNoEvents) {
    const auto covered = MakeProbe("covered");
    const auto top = MakeProbe("top");
    covered->isMain = top->isMain = false;
    forms_->Push(covered);
    forms_->Push(top);
    // The frame in SetUp has already drawn base_, while the two new probes start from zero.
    base_->draws = 0;
    RunFrames(3);
    EXPECT_THAT((std::array{base_->draws, covered->draws, top->draws}), ElementsAre(3, 1, 3));

    FormManagerBase::ProcessEvent(AppEventType::Sleep);
    EXPECT_THAT((std::array{base_->events, covered->events, top->events}), ElementsAre(0, 0, 1));
    // Takes away the two forms that are not main windows, the upper one first, and base_ carries
    // on within the same frame.
    forms_->RemoveAllDialogs();
    EXPECT_THAT(Frame(), ElementsAre("top.Finish", "covered.Finish", "base.Update"));
}

TEST_F(FormStackTest, AFailedDrawCostsOnlyThatPicture) {
    forms_->ChangeCurrentForm(easel_);
    Paint([](Graphics&) { throw InvalidOperationException(u"bad picture"); });
    // The exception does not reach the test through Paint. It is recorded as a fault, and taking
    // it leaves the next picture to be judged by itself.
    EXPECT_EQ(Faults::Take().size(), 1u);
    Paint([](Graphics& g) { g.DrawString(u"fine", 0, 0); });
    EXPECT_THAT(GetLabels(), ElementsAre(u"fine"));
}

// Makes itself the current service for as long as it lives, so a test has to keep it in scope
// while the forms run.
struct FailingService : MorvoBase {
    FailingService() { instance_ = this; }
    ~FailingService() override { instance_ = nullptr; }
    // The number in the message tells which attempt was the one reported.
    void Save() override { throw IOException(Concat(u"attempt ", ++attempts)); }
    void SaveAll() override {}

    int attempts = 0;
};

TEST_F(FormStackTest, AReservedSaveIsTriedThriceBeforeAFailurePassesOn) {
    FailingService service;
    service.SetReserveSaveEnable(false);
    service.SetReserveSave(false);
    Frame();
    EXPECT_EQ(service.attempts, 0);

    base_->onUpdate = [](Probe&) -> bool { throw InvalidOperationException(); };
    EXPECT_THROW(forms_->Execute(), InvalidOperationException);
    // The update's own exception reaches the caller of Execute, while the failed save is only
    // recorded, once, with the error of its last attempt.
    EXPECT_THAT(Faults::Take(), ElementsAre(testing::HasSubstr("attempt 3")));
}

// The keys go to the component that takes them and stands highest: a floating one of any form, else one of the top
// form by its layer, else the canvas itself.
TEST_F(FormStackTest, KeysGoToTheHighestComponentThatTakesThem) {
    const auto top = MakeProbe("top");
    forms_->Push(top);
    Frame();
    // Each component starts out able to take keys, so the checks below can rule out one at a time,
    // each by a different property.
    const auto add = [](FormBase& form, const char16_t* name, ComponentDisplayMode mode, int layer) {
        const auto component = form.AddComponent(MakeRef<UIComponent>(name), mode, layer);
        component->enable_ = true;
        component->keyInputMode_ = UIComponent::KeyInputModes::Modal;
        return component;
    };
    const auto low = add(*top, u"low", ComponentDisplayMode::Form, 2);
    const auto high = add(*top, u"high", ComponentDisplayMode::Form, 5);
    // Has the highest layer of all but belongs to the covered form, so it must never receive the
    // key.
    const auto below = add(*base_, u"below", ComponentDisplayMode::Form, 9);
    const auto floating = add(*base_, u"floating", ComponentDisplayMode::Float, 0);
    const auto receiver = [&]() -> String {
        Canvas& canvas = Canvas::GetInstance();
        canvas.KeyDown(KEY_SELECT);
        // Runs after the return value has been built, so the keypads are read while the key is
        // down and the next call starts with it up.
        const ScopeExit release([&] { canvas.KeyUp(KEY_SELECT); });
        for (const auto& component : {low, high, below, floating}) {
            if (component->GetKeypad() && component->GetKeypad()->GetKeypadState() & KEY_SELECT)
                return component->name_;
        }
        return canvas.GetKeypadState() & KEY_SELECT ? u"canvas" : u"nobody";
    };

    EXPECT_EQ(receiver(), u"floating");
    floating->enable_ = false;
    EXPECT_EQ(receiver(), u"high");
    high->visible_ = false;
    EXPECT_EQ(receiver(), u"low");
    low->keyInputMode_ = UIComponent::KeyInputModes::Modeless;
    EXPECT_EQ(receiver(), u"canvas");
}

// The question shows over the last frame, so a frame that shows it coming, in which nothing updates, comes first.
TEST_F(FormStackTest, TheBackKeyAsksBeforeItEndsTheApplication) {
    plugin_->dialogAnswers = {Dialog::BUTTON_NO, Dialog::BUTTON_YES};
    forms_->ProcessBackKey();
    EXPECT_THAT(Frame(), testing::IsEmpty());
    EXPECT_TRUE(plugin_->dialogs.empty());
    EXPECT_THAT(Frame(), ElementsAre("base.Update"));
    EXPECT_EQ(plugin_->dialogs.size(), 1U);

    // A form pushed while the application is ending is never initialised, so the journal holds
    // base.Finish alone.
    base_->onFinish = [](Probe& self) { return self.Push(MakeProbe("too late")); };
    forms_->ProcessBackKey();
    journal.clear();
    EXPECT_FALSE(RunFrames(20));
    EXPECT_THAT(journal, ElementsAre("base.Finish"));
    EXPECT_EQ(base_->events, 1);
}

TEST_F(FormStackTest, AnAsynchronousChangeShowsTheLoadingScreenAndReportsItsFailure) {
    const auto next = MakeProbe("next");
    // Takes 200 ms of real time, long enough for the two frames below to be drawn while the change
    // is still going on.
    next->onInit = [](Probe&) { return JThread::Sleep(200), true; };
    forms_->ChangeCurrentForm(next, true);
    RunFrames(2);
    EXPECT_THAT(GetLabels(), ElementsAre(u"Loading"));
    EXPECT_TRUE(RunUntil([&] { return next->draws > 0; }));

    base_->onInit = [](Probe&) -> bool { throw IOException(u"no map"); };
    forms_->ChangeCurrentForm(base_, true);
    forms_->ExecuteInitAndFinish();
    // Only the queued UI calls are served here. Whole frames would run the stack too, and the
    // failure could then come out of one of them and not out of the call checked below.
    while (forms_->IsFormChanging()) {
        IApplication::ExecuteUIMethods();
        JThread::Sleep(1);
    }
    EXPECT_THROW(forms_->ExecuteInitAndFinish(), IOException);
}

TEST_F(FormStackTest, AnotherThreadMayChangeTheForm) {
    const auto next = MakeProbe("next");
    JThread worker([&] { forms_->ChangeCurrentForm(next) && next->Push(MakeProbe("above")); });
    worker.Start();
    // Frames go on while the worker runs, and waiting for its end keeps the variables it refers to
    // alive.
    EXPECT_TRUE(RunUntil([&] { return !worker.IsAlive(); }));
    Frame();
    EXPECT_EQ(forms_->GetDownForm(), next);
    EXPECT_THAT(Frame(), ElementsAre("above.Update"));
}

}  // namespace
}  // namespace morvo::test
