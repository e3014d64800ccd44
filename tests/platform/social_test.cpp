/*
 * Drives sharing, web pages, the companion application, cloud data and achievements through a
 * recording device. The fixture installs the device and then boots the form application; a test
 * calls the social classes and looks at what the device stored, running frames where work is put
 * off until later. Web views get no real events: PageView keeps the callbacks it was created with,
 * and the test fires them in the order it wants to check. The achievement test stands apart on the
 * plain device fixture.
 */
#include "core/io/utf8_bytes.h"
#include "host/database.h"
#include "host/files.h"
#include "online/morvo_base.h"
#include "platform/local_database.h"
#include "platform/morvo_plugin.h"
#include "platform/social/game_service.h"
#include "platform/social/sns_share_util.h"
#include "platform/social/vurud_ozer.h"
#include "platform/social/web_box.h"
#include "platform/social/zada_manager.h"
#include "storage/stream_util.h"
#include "support/device_test.h"
#include "support/form_app.h"
#include "support/loopback_server.h"

namespace morvo::test {
namespace {

// A page that the test moves along by hand.
struct PageView : host::WebView {
    host::WebView::Kind kind;
    host::WebView::Events events;
    std::vector<std::u16string> loads;
    int history = 0;
    bool visible = false;

    void LoadUrl(const std::u16string& url) override { loads.push_back(url); }
    void SetVisible(bool shown) override { visible = shown; }
    bool IsVisible() override { return visible; }
    // Uses up one step of history and returns true, or returns false at 0; the first comparison
    // keeps the count from going below zero.
    bool GoBack() override { return history > 0 && history-- > 0; }
};

// A device with a share chooser, web views, the companion application and its account.
class SocialDevice : public ScriptedPlugin {
public:
    std::vector<std::pair<String, String>> shares;
    std::vector<std::pair<Intent, Text>> activities;
    // Held weakly, so that the device does not keep a view alive that its box has released.
    std::vector<std::weak_ptr<PageView>> views;
    bool companion = false;
    // When false, the attempt is still recorded but reported as failed, which leads to the site
    // instead.
    bool startsActivities = true;

    void ShowShareChooser(const Text& text, const Text& imagePath) override { shares.emplace_back(text, imagePath); }
    std::shared_ptr<host::WebView> CreateWebView(host::WebView::Kind kind,
                                                 const host::WebView::Events& events) override {
        auto view = std::make_shared<PageView>();
        view->kind = kind;
        view->events = events;
        views.push_back(view);
        return view;
    }
    bool StartActivity(const Intent& intent, const Text& className) override {
        activities.emplace_back(intent, className);
        return startsActivities;
    }
    // Where pictures are shared from: a real folder, since the chooser waits for the file.
    Text sharedFolder;
    Text GetSharedFolder() override { return sharedFolder; }
    bool SaveToSharedFolder(const Text& name, const Data& data) override {
        // The write makes the picture exist for the chooser, and the base class records it for the
        // test to count.
        host::Get().GetFiles().Write(sharedFolder + u"/" + name, data);
        return ScriptedPlugin::SaveToSharedFolder(name, data);
    }
    bool IsInstalledApplication(const Text& package) override {
        return companion && package == VurudOzer::PACKAGE_NAME();
    }
};

class SocialTest : public FormAppTest {
protected:
    explicit SocialTest(const TestHostOptions& options = {}) : FormAppTest(options) {
        host_.SetPlugin(device_);
        Boot();
    }

    std::shared_ptr<PageView> LastView() { return device_->views.back().lock(); }

    std::shared_ptr<SocialDevice> device_ = std::make_shared<SocialDevice>();
};

TEST_F(SocialTest, ASharedTextJoinsItsLinesAndLinkAndAPictureWaitsForItsFile) {
    SNSShareUtil::ShareText(u"a<br>b", u"https://example.org/");
    SNSShareUtil::ShareText(u"", u"");
    ASSERT_EQ(device_->shares.size(), 2u);
    // <br> becomes a line break and the link follows after a tab; with both parts empty there is
    // no stray tab, as the next line shows.
    EXPECT_EQ(device_->shares[0], (std::pair<String, String>{u"a\nb\thttps://example.org/", u""}));
    EXPECT_EQ(device_->shares[1], (std::pair<String, String>{u"", u""}));

    const String folder = host::Get().GetFiles().GetDataPath();
    const String written = folder + u"/shot.png";
    host::Get().GetFiles().Write(written, Bytes{1});
    SNSShareUtil::Share(u"look", u"", written);
    SNSShareUtil::Share(u"never", u"", folder + u"/missing.png");
    EXPECT_EQ(device_->shares.size(), 2u);  // not during the call
    // Sharing a picture is decided in later frames: the existing file goes out, and the missing
    // one is still not shared after five frames.
    RunFrames(5);
    ASSERT_EQ(device_->shares.size(), 3u);
    EXPECT_EQ(device_->shares[2], (std::pair<String, String>{u"look", written}));
}

// A screenshot needs real pixels.
struct ScreenshotTest : SocialTest {
    ScreenshotTest() : SocialTest({.pixels = true}) {
        device_->sharedFolder = host::Get().GetFiles().GetDataPath() + u"/pictures";
    }
};

TEST_F(ScreenshotTest, IsSharedFromTheFolderThatItWasSavedTo) {
    int completed = 0;
    SNSShareUtil::ShareScreenshot2(u"mine", u"", [&] { completed++; });
    ASSERT_TRUE(RunUntil([&] { return !device_->shares.empty(); }, 200));
    EXPECT_EQ(completed, 1);
    ASSERT_EQ(device_->sharedFiles.size(), 1u);
    ASSERT_EQ(device_->shares.size(), 1u);
    EXPECT_EQ(device_->shares[0],
              (std::pair<String, String>{u"mine", device_->sharedFolder + u"/" + device_->sharedFiles.begin()->first}));
}

TEST_F(SocialTest, AnEmbeddedPageTakesTheFirstEventAndTheBackKeyWhileItIsOpen) {
    const Ref<WebBox> box = WebBox::Create(nullptr, WebBoxFlags::Gree);
    ASSERT_TRUE(box);
    int successes = 0;
    String failure;
    String message;
    box->OnLoadSuccess = [&](const String&) { successes++; };
    box->OnLoadFailure = [&](const String& error) { failure = error; };
    box->OnMessage = [&](const String& text) { message = text; };
    box->Fullscreen = true;
    const auto view = LastView();
    EXPECT_EQ(view->kind, host::WebView::Kind::Embedded);

    box->LoadUrl(u"http://example.org/a?next=http://example.org/b");
    // Both addresses change to https, the one inside the query as well.
    EXPECT_EQ(view->loads.back(), u"https://example.org/a?next=https://example.org/b");
    EXPECT_EQ(box->LoadingState, WebBox::LoadingStates::Loading);
    view->events.failed(u"gone");
    // The first event settles the load, so this late success must change neither the state nor the
    // count.
    view->events.loaded(u"late");
    EXPECT_EQ(box->LoadingState, WebBox::LoadingStates::Failure);
    EXPECT_EQ(failure, u"gone");
    EXPECT_EQ(successes, 0);

    box->LoadUrl(u"https://example.org/c");
    EXPECT_EQ(view->loads.back(), u"https://example.org/c");
    view->events.loaded(u"https://example.org/c");
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(box->Visible());

    // The JUMP@ prefix sends the address to the device's browser instead of OnMessage; the plain
    // word without it is handed to OnMessage unchanged.
    view->events.message(u"JUMP@https://example.org/elsewhere");
    view->events.message(u"jump");
    ASSERT_EQ(device_->webPages.size(), 1u);
    EXPECT_TRUE(device_->webPages[0].starts_with(u"https://example.org/elsewhere?_lh="));
    EXPECT_EQ(message, u"jump");

    view->history = 1;
    // With a step of history the key goes back within the page; the next press finds none left and
    // closes the box.
    forms_->ProcessBackKey(false);
    EXPECT_FALSE(box->IsDispose());
    EXPECT_EQ(view->history, 0);
    forms_->ProcessBackKey(false);
    EXPECT_TRUE(box->IsDispose());
    EXPECT_EQ(view.use_count(), 1);  // the box has let go of its view
    // A handler left behind would keep taking the back key for a box that is gone.
    EXPECT_FALSE(WebBox::formsBackKey_());
}

TEST_F(SocialTest, ABrowserTabIsLoadedAtOnceAndClosedByThePlayer) {
    bool closed = false;
    const Ref<WebBox> box = WebBox::Create([&] { closed = true; }, WebBoxFlags::None);
    ASSERT_TRUE(box);
    const auto view = LastView();
    EXPECT_EQ(view->kind, host::WebView::Kind::BrowserTab);
    EXPECT_TRUE(box->Fullscreen);
    box->LoadUrl(u"https://example.org/");
    // No load event has been fired, so LoadUrl itself sets Success for a tab.
    EXPECT_EQ(box->LoadingState, WebBox::LoadingStates::Success);
    EXPECT_FALSE(WebBox::formsBackKey_ && WebBox::formsBackKey_());

    view->events.closed();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(box->IsDispose());
    box->Dispose();
    box->Back();
}

class Scores : public ZadaManager {
    // One list has a score and one has none, so that the empty list's length is written as well.
    Array<Array<std::int64_t>> GetScoreList() const override { return {{5}, {}}; }
    bool IsGlobal() const override { return false; }
};

TEST_F(SocialTest, TheCompanionGetsItsDataByIntentOrElseTheSiteOpens) {
    const Scores scores;
    const Bytes chat = scores.WriteSendData(ZadaManager::TYPE_CHAT, 7);
    EXPECT_EQ(chat.Size(), 12);
    // The 7 follows the first four bytes as eight bytes, highest first, which makes 4 + 8 = 12.
    EXPECT_EQ(chat.Slice(4, 8), (Bytes{0, 0, 0, 0, 0, 0, 0, 7}));
    const Bytes ranking = scores.WriteSendData(ZadaManager::TYPE_RANKING, 0);
    // After 12 bytes come the number of lists, 2, and then a length before each list: 1 with the
    // eight-byte score 5, and 0 with nothing after it, together 4 + 4 + 8 + 4 = 20 bytes.
    EXPECT_EQ(ranking.Slice(12, ranking.Size() - 12),
              (Bytes{0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0}));

    for (const int type : {ZadaManager::TYPE_CHAT, ZadaManager::TYPE_RANKING, 5}) MorvoPlugin::LaunchZada(u"abc", type);
    ASSERT_EQ(device_->activities.size(), 3u);
    const auto& [chatIntent, className] = device_->activities[0];
    EXPECT_TRUE(chatIntent.action->ends_with(u".ZADA_CHAT"));
    EXPECT_TRUE(device_->activities[1].first.action->ends_with(u".ZADA_RANKING"));
    // A type that is neither chat nor ranking opens the application by its main entry.
    EXPECT_EQ(device_->activities[2].first.action, String(u"android.intent.action.MAIN"));
    EXPECT_EQ(className, VurudOzer::ZADA_CLASS_NAME());
    EXPECT_EQ(chatIntent.package, VurudOzer::PACKAGE_NAME());
    EXPECT_NE(chatIntent.extras.find(u".ZadaData = \"abc\""), String::npos);
    EXPECT_EQ(device_->activities[2].first.extras, chatIntent.extras);

    device_->startsActivities = false;
    host_.GetSettings().Set("sites.root", u"https://example.org");
    MorvoPlugin::LaunchZada(u"abc", ZadaManager::TYPE_CHAT);
    RunFrames(2);
    ASSERT_EQ(device_->webPages.size(), 1u);
    EXPECT_TRUE(device_->webPages[0].starts_with(VurudOzer::SITE_URL()));
}

TEST_F(SocialTest, CloudDataNeedsTheCompanionsAccountAndAnEmptyReplyIsNone) {
    LoopbackServer server;
    host_.GetSettings().Set("servers.cloud", server.Url());
    host_.GetSettings().Set("servers.cloud_segment", u"gm7");
    EXPECT_FALSE(MorvoPlugin::GetAccount());
    EXPECT_FALSE(MorvoPlugin::GetCloudData());
    device_->companion = true;
    EXPECT_FALSE(MorvoPlugin::GetAccount());  // installed, but no one has signed in
    host_.GetDatabase().Execute(u"CREATE TABLE club_user(account TEXT)");
    host_.GetDatabase().Execute(u"INSERT INTO club_user VALUES('ann')");
    EXPECT_EQ(MorvoPlugin::GetAccount(), u"ann");
    // The account comes from the local database, and without one no cloud request is made.
    EXPECT_TRUE(server.GetRequests().empty());

    server.Answer("OK\n");
    EXPECT_FALSE(MorvoPlugin::GetCloudData());
    server.Answer("OK\nsaved");
    EXPECT_EQ(MorvoPlugin::GetCloudData(), ToUtf8Bytes(u"saved"));
    // The target is percent-encoded, so it is decoded before the segment and the account are
    // compared.
    const String asked = MorvoBase::DecodeUrl(FromUtf8(server.GetRequests().back().target));
    EXPECT_TRUE(asked.starts_with(u"/android/gm7/cgi/user.php?mode=get_data&userid=ann&")) << ToUtf8(asked);
}

using AchievementTest = DeviceTest;

TEST_F(AchievementTest, UnlockOnceClampedAndResetWithOrWithoutATable) {
    Achievement::ResetAll();
    Achievement::Unlock(3, 100, false);
    EXPECT_FALSE(Achievement::GetData());
    EXPECT_FALSE(Leaderboard::StartRankingLoad());

    Achievement::SetData({u"0\tfirst", u"1\tsecond"});
    Achievement::Unlock(0, -5, true);
    // The -5 is raised to 0, which unlocks nothing; 150 below is lowered to 100 and does unlock.
    EXPECT_EQ((*Achievement::GetData())[0].getDate_, Achievement::AchievementData::LOCKED);
    Achievement::Unlock(0, 150, true);
    const std::int64_t unlocked = (*Achievement::GetData())[0].getDate_;
    EXPECT_NE(unlocked, Achievement::AchievementData::LOCKED);
    // A second unlock keeps the first date.
    Achievement::Unlock(0, 100, false);
    EXPECT_EQ((*Achievement::GetData())[0].getDate_, unlocked);
    // The table has no entry 9, so this must pass without effect.
    Achievement::Unlock(9, 100, false);

    Achievement::ResetAll();
    EXPECT_EQ((*Achievement::GetData())[0].getDate_, Achievement::AchievementData::LOCKED);
    EXPECT_EQ(plugin_->achievementResets, 2);  // the platform is asked whether or not there is a table

    Leaderboard::SetData({u"0\tA\t0\tOff", u"1\tB", u"2\tC\t1\tOn"});
    // A is left out because its third column is 0; B has no such column and counts as on.
    EXPECT_EQ(Leaderboard::GetAllKey(), u"B|C");
    EXPECT_EQ(Leaderboard::GetKey(0), u"");
    EXPECT_EQ((*Leaderboard::GetData())[2].title_, u"On");
}

}  // namespace
}  // namespace morvo::test
