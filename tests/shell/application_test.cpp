/*
 * Runs a small scripted application on a test host and checks how the shell treats it from
 * creation to its end. Events posted to the host take effect in the frames that run afterwards, so
 * each test posts, runs frames and then reads the notes that the application, the plugin and the
 * fault list have kept. A test that needs its own plugin or settings puts them in place before the
 * application starts, while hooks set after the boot leave its twelve frames undisturbed.
 */
#include "core/app_service.h"
#include "core/jsystem.h"
#include "graphics/application_service.h"
#include "host/files.h"
#include "platform/morvo_plugin.h"
#include "shell/dialog.h"
#include "shell_test.h"

namespace morvo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using ApplicationTest = ShellTest;

class PaintedApplicationTest : public ShellTest {
protected:
    PaintedApplicationTest() : ShellTest({.pixels = true}) {}
};

TEST_F(PaintedApplicationTest, IsCreatedUpdatedPaintedPausedAndQuitByTheHost) {
    int updates = 0;
    app_->form->update = [&] { updates++; };
    app_->view.draw = [](Graphics& g) { g.FillRect(10, 20, 30, 40, Graphics::RED); };
    Boot();
    // Boot runs twelve frames, with one update in each.
    EXPECT_EQ(updates, 12);
    // The rectangle spans y from 20 up to 60, so 25 lies inside it and 65 just below.
    EXPECT_THAT(PixelAt(15, 25), PixelNear({255, 0, 0, 255}));
    EXPECT_THAT(PixelAt(15, 65), testing::Not(PixelNear({255, 0, 0, 255})));

    Post(desktop::MinimiseEvent{true});
    RunFrames(3);
    // The three minimised frames add no update, so the count stays at 12, and the two frames after
    // the return bring it to 14.
    EXPECT_EQ(updates, 12);
    Post(desktop::MinimiseEvent{false});
    RunFrames(2);
    EXPECT_EQ(updates, 14);

    Post(desktop::CloseEvent{});
    EXPECT_FALSE(RunFrames());
    // The application would note a "stop" as well; closing the window leads from "resume" straight
    // to "destroy".
    EXPECT_THAT(app_->calls, ElementsAre("create", "start", "suspend", "resume", "destroy"));
}

TEST_F(PaintedApplicationTest, ShowsABootErrorForThreeSecondsWhenItDrawsItsOwnDialogs) {
    app_->config = {{Config::GUI_DIALOG, true}};
    app_->onCreate = [] { throw SignInException(u"who are you"); };
    Boot();
    ASSERT_EQ(GetTexts().size(), 1u);
    EXPECT_EQ(GetTexts()[0].text, u"who are you");

    // The condition never holds, so it is the application's own end that sets the time measured
    // below.
    RunUntil([] { return false; });
    EXPECT_NEAR(JSystem::CurrentTimeMillis() - START_TIME, 3000, 100);
    EXPECT_EQ(Faults::Take().size(), 1u);
}

TEST_F(ApplicationTest, PauseReachesEveryFormFromTheTopEvenWhenOneFails) {
    Names suspended;
    const auto top = MakeRef<ScriptedForm>();
    app_->form->suspend = [&] { suspended.push_back("bottom"); };
    top->suspend = [&] {
        // Noted before the throw, so the list shows the order in which the forms were reached even
        // though this one fails.
        suspended.push_back("top");
        throw Exception(u"broken form");
    };
    // A form that fails to take the news of the pause or the resume misses no more than that.
    top->onEvent = [](const AppEvent& evt) -> bool {
        throw Exception(Concat(u"no news ", static_cast<int>(evt.Type)));
    };
    Boot();
    app_->forms.Push(top);
    RunFrames();
    Post(desktop::MinimiseEvent{true});
    RunFrames();
    EXPECT_THAT(suspended, ElementsAre("top", "bottom"));
    Post(desktop::MinimiseEvent{false});
    RunFrames();
    EXPECT_THAT(app_->calls, ElementsAre("create", "start", "suspend", "resume"));
    // The order of the faults shows that the top form is told of the pause (0) before it is
    // suspended, and that its failures do not keep the news of the resume (4) from it.
    EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr("no news 0"), HasSubstr("broken form"), HasSubstr("no news 4")));
    // The handler throws on whatever event it gets, so it is taken away before the fixture is torn
    // down.
    top->onEvent = nullptr;
}

TEST_F(ApplicationTest, AFailingUpdateIsShownOnceAndEndsTheApplication) {
    Boot();
    app_->form->update = [] { throw Exception(u"bad frame"); };
    // Four frames are asked for, but the first failing update ends the run, which is why there is
    // one dialog and one fault rather than four.
    EXPECT_FALSE(RunFrames(4));
    ASSERT_EQ(plugin_->dialogs.size(), 1u);
    EXPECT_EQ(plugin_->dialogs[0].type, Dialog::DIALOG_ERROR);
    EXPECT_THAT(ToUtf8(plugin_->dialogs[0].message), HasSubstr("bad frame"));
    EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr("bad frame")));
}

TEST_F(ApplicationTest, AFailingPaintEndsTheApplicationToo) {
    Boot();
    // The update still works here; the failure comes from the surface's drawing and must end the
    // run in the same way.
    app_->view.draw = [](Graphics&) { throw Exception(u"bad paint"); };
    EXPECT_FALSE(RunFrames(4));
    EXPECT_EQ(plugin_->dialogs.size(), 1u);
    EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr("bad paint")));
}

TEST_F(ApplicationTest, QuitsThreeUpdatesLateWhenItsLastFormOpenedAPage) {
    Boot();
    app_->form->update = [&] {
        Canvas::OpenBrowser(u"https://example.org/");
        app_->form->Pop();
    };
    // The form leaves in the first of these frames and the other three are the delay. The
    // application already counts as terminating by then, yet only the fifth frame reports the end.
    EXPECT_TRUE(RunFrames(4));
    EXPECT_TRUE(app_->IsTermination());
    EXPECT_FALSE(RunFrames());
}

TEST_F(ApplicationTest, ResizingTheWindowRescalesWithoutShiftingTouches) {
    Boot();
    EXPECT_EQ(app_->GetScaleRatio(), 200);
    Post(desktop::ResizeEvent{{720, 1080}});
    RunFrames(2);
    // The window's new size raises the ratio by half, from 200 to 300, while the touch offset
    // stays at 0.
    EXPECT_EQ(app_->GetScaleRatio(), 300);
    EXPECT_EQ(app_->view.GetTouchOffset(), 0);
}

TEST_F(ApplicationTest, ALowerResolutionTakesEffectAfterTenSkippedPaints) {
    int paints = 0;
    Boot();
    // Hooked up after the boot, so the paints of its frames are not counted.
    app_->view.draw = [&](Graphics&) { paints++; };
    EXPECT_EQ(app_->GetHalfResolutionScaleRatio(), 50);
    app_->SetResolutionScaleRatio(50);
    RunFrames(10);
    EXPECT_EQ(paints, 0);
    // The eleventh frame is the first to paint. The width is then 240, which is 50 percent of the
    // 480 that GetWidth2 gives.
    RunFrames();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(app_->GetWidth(), 240);
    EXPECT_EQ(app_->GetWidth2(), 480);
}

// A device that never has the permission and only counts the prompts. It gives no answer itself,
// so a test must deliver one through the application.
class StrictDevice : public ScriptedPlugin {
public:
    bool HasPermission(const Text&) override { return false; }
    bool CheckPermissionConfirmAfter(const Text&) override { return true; }
    void RequestPermission(const Text&) override { prompts++; }

    int prompts = 0;
};

TEST_F(ApplicationTest, ARefusedPermissionIsNotPromptedForAgain) {
    const auto device = std::make_shared<StrictDevice>();
    host_.SetPlugin(device);
    Boot();
    std::vector<bool> answers;
    const auto request = [&] {
        app_->RequestPermission(u"a.b.CAMERA", std::nullopt, false, [&](bool permitted) {
            answers.push_back(permitted);
            return true;
        });
    };
    request();
    EXPECT_TRUE(answers.empty());
    // This answers the first request, whose callback has been waiting since the prompt.
    app_->OnNotPermit(u"a.b.CAMERA");
    request();
    EXPECT_THAT(answers, ElementsAre(false, false));
    // Two answers but one prompt: the second request gets its false without the device being asked
    // again.
    EXPECT_EQ(device->prompts, 1);
    EXPECT_EQ(device->dialogs.size(), 2u);
}

TEST_F(ApplicationTest, TheFoldersBelowTheShellReachOnlyARunningApplication) {
    const auto device = std::make_shared<StrictDevice>();
    host_.SetPlugin(device);
    ApplicationService& application = ApplicationService::Get();
    // The calls below are about the time before a start, so the test stops here if an application
    // is already running.
    ASSERT_EQ(IApplication::GetCurrentApp(), nullptr);
    EXPECT_THROW(application.RunningScaleRatio(), NullReferenceException);
    EXPECT_EQ(AppService::Get().GetDataPath(), std::nullopt);
    EXPECT_THROW(MorvoPlugin::RequestPermission(u"a.b.CAMERA", false), NullReferenceException);
    EXPECT_THROW(application.GetAdvertisingId(), NullReferenceException);
    Boot();
    app_->SetScaleRatio(150);
    EXPECT_EQ(application.RunningScaleRatio(), 150);
    ASSERT_FALSE(app_->GetDataPath().empty());
    EXPECT_EQ(AppService::Get().GetDataPath(), app_->GetDataPath());
    MorvoPlugin::RequestPermission(u"a.b.CAMERA", false);
    // The count covers the earlier call too, so the one that threw never reached the device.
    EXPECT_EQ(device->prompts, 1);
}

// Answers each check with the next scripted state, and with 0 once they run out. The states that
// are left tell a test how often it was asked.
class AdvertisingDevice : public ScriptedPlugin {
public:
    int CheckAdvertisingId() override {
        if (states.empty()) return 0;
        const int state = states.front();
        states.pop_front();
        return state;
    }
    Text GetAdvertisingId() override { return u"ad-7"; }

    std::deque<int> states;
};

TEST_F(ApplicationTest, TheAdvertisingIdIsReadOnlyOnceItsFetchAnswersZeroOrOne) {
    const auto device = std::make_shared<AdvertisingDevice>();
    // The first three states leave the id empty, and the fourth, 1, lets it be read. The last -1
    // must stay in the queue, as proof that the checks have stopped.
    device->states = {-1, 2, 3, 1, -1};
    host_.SetPlugin(device);
    Config::USE_ADVERTISING_ID = true;
    // Start is used in place of Boot, whose twelve frames could use up the states before the test
    // looks at them.
    Start(app_);
    ASSERT_TRUE(RunUntil([&] { return device->states.size() == 2; }));
    EXPECT_EQ(app_->GetAdvertisingId(), u"");  // still being fetched
    ASSERT_TRUE(RunUntil([&] { return device->states.size() == 1; }));
    EXPECT_EQ(app_->GetAdvertisingId(), u"ad-7");
    RunFrames(3);
    EXPECT_EQ(device->states.size(), 1u);  // asked no more
    // The setting is static and would outlast this test's application.
    Config::USE_ADVERTISING_ID = false;
}

class IosFolderTest : public ShellTest {
protected:
    // The marker file holds the name of a folder below the data path. It has to be written before
    // the start, which is when it is acted on.
    void BootWithMarker(const std::string& marker) {
        Config::APPLI_TYPE = Config::APPLITYPE_IPHONE;
        files_.Write(files_.GetDataPath() + u"/ppName.inf", Bytes(marker.begin(), marker.end()));
        Start(app_);
    }

    host::Files& files_ = host_.GetFiles();
};

TEST_F(IosFolderTest, MovesTheSavesThatTheMarkerNames) {
    files_.Write(files_.GetDataPath() + u"/old/rs/0001", Bytes{7});
    BootWithMarker("old");
    EXPECT_EQ(IApplication::LoadBytes(app_->GetDataPath() + u"/rs/0001"), Bytes{7});
    // The folder must be gone: the saves are moved, not copied.
    EXPECT_FALSE(files_.IsFolder(files_.GetDataPath() + u"/old"));
}

TEST_F(IosFolderTest, AMarkerCannotLeadToAnotherFolder) {
    const String precious = files_.GetDataPath() + u"/../photos/2024/cat";
    // The data folder must exist first, since the path below climbs out of it through "..".
    files_.CreateFolder(files_.GetDataPath());
    files_.Write(precious, Bytes{7});
    BootWithMarker("../photos");
    // The marker names a real folder with a file in it, so a move that followed it would take this
    // file away.
    EXPECT_TRUE(files_.IsFile(precious));
}

}  // namespace
}  // namespace morvo::test
