/*
 * Covers analytics, the review prompt, notifications and interstitial ads. Analytics hits wait in
 * a PlayerPrefs string and leave on worker threads, so a test calls JThread::JoinAll before it
 * reads the string or the collector's requests. The review state also lives in PlayerPrefs,
 * received notification values are shared between managers, and the interstitial runs through
 * states that a scripted device advances as it is polled.
 */
#include "core/jthread.h"
#include "host/clock.h"
#include "platform/ads/interstitial_ad.h"
#include "platform/services/analytics_tracker.h"
#include "platform/services/notify_manager.h"
#include "platform/services/review_manager.h"
#include "storage/player_prefs.h"
#include "support/device_test.h"
#include "support/loopback_server.h"

namespace morvo {
namespace {

using testing::MatchesRegex;

class AnalyticsTest : public test::DeviceTest {
protected:
    AnalyticsTest() : DeviceTest({.realClock = true}) {}

    static std::string Stored() { return ToUtf8(PlayerPrefs::GetString(u"_AnalyticsTracker")); }

    test::LoopbackServer collector_;
};

TEST_F(AnalyticsTest, WithoutACollectorNothingIsQueuedOrSent) {
    AnalyticsTracker::Setup();
    AnalyticsTracker::TrackPageView(false, u"id", {u"page"});
    EXPECT_EQ(Stored(), "1");
}

TEST_F(AnalyticsTest, TheInstallHitWaitsUntilItIsDelivered) {
    host_.GetSettings().Set("analytics.collector", collector_.Url());
    collector_.Answer("", 500);
    AnalyticsTracker::Setup();
    JThread::JoinAll();
    // The refused hit stays queued behind the leading 1 as its address, a 1 and a number, parted
    // by tabs.
    EXPECT_THAT(Stored(), MatchesRegex("1http://[^\t]*\t1\t[0-9]+"));

    collector_.Answer("");
    AnalyticsTracker::TrackPageView(false, u"id", {u"a", u"あ b"});
    AnalyticsTracker::DispatchPageView();
    JThread::JoinAll();
    EXPECT_EQ(Stored(), "1");
    // The three requests are the refused install hit, the same hit sent again, and the page view
    // queued after it.
    const auto hits = collector_.GetRequests();
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[1].get_param_value("dp"), "/net.morvo.quendrast/noreferrer/en-US");
    EXPECT_THAT(hits[2].target,
                MatchesRegex("/collect\\?&v=1&tid=id&cid=[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-"
                             "[0-9a-f]{12}&t=pageview&dl=&an=quendrast&dp=%2Fa%2F%E3%81%82%20b&z=[0-9]+&_ts=[0-9]+"));
}

TEST_F(AnalyticsTest, ALaterStartSendsOnlyWhatWasLeft) {
    host_.GetSettings().Set("analytics.collector", collector_.Url());
    // The leading 1 is what stops Setup from queuing a second install hit, so the stored one goes
    // out alone.
    PlayerPrefs::SetString(u"_AnalyticsTracker", Concat(u"1", collector_.Url(u"/left"), u"\t2\t5"));
    AnalyticsTracker::Setup();
    JThread::JoinAll();
    ASSERT_EQ(collector_.GetRequests().size(), 1u);
    EXPECT_EQ(collector_.GetRequests()[0].path, "/left");
}

using ServicesTest = test::DeviceTest;

TEST_F(ServicesTest, TheReviewPromptWaitsAndStaysFinished) {
    ReviewManager::Start(5);
    // Four updates are short of the five asked for, so the stored state does not move on.
    for (int frame = 0; frame < 4; frame++) EXPECT_FALSE(ReviewManager::Update());
    EXPECT_EQ(PlayerPrefs::GetInt(u"@REVIEW_MANAGER_STATE"), ReviewManager::STATE_START);
    ReviewManager::ChangeState(ReviewManager::STATE_FINISH, 0);
    ReviewManager::Start(0);
    EXPECT_FALSE(ReviewManager::Update());
    EXPECT_TRUE(ReviewManager::IsFinish());
}

TEST_F(ServicesTest, ReceivedNotificationValuesOutlastTheManager) {
    struct Device : host::Plugin {
        std::vector<Text> received{u"a", u"b", u"c"};
        Text options;
        std::vector<Text> GetNotificationData() override { return received; }
        void RemoveNotificationData() override { received.clear(); }
        void SendNotification(std::int64_t, const Text&, const Text& sent) override { options = sent; }
    };
    struct Manager : NotifyManager {};
    const auto device = std::make_shared<Device>();
    host_.SetPlugin(device);

    Manager first;
    first.UpdateValues();
    // The device hands its values over once and clears them, so a second update must neither lose
    // nor repeat them.
    first.UpdateValues();
    // Positions outside the list are skipped and a repeated one counts once: a, b, c becomes a, c.
    first.RemoveValues({5, 1, 1, -1});
    Manager second;
    EXPECT_EQ(second.GetValuesNum(), 2);
    EXPECT_EQ(second.GetValue(1), u"c");

    second.SendText(1000, u"text", u"@x", 7);
    EXPECT_EQ(device->options, u"@id 0 @level 0 @id 7 @multiline on @x");
}

TEST_F(ServicesTest, AnInterstitialLoadsCountsDownAndShows) {
    struct Advert : host::Interstitial {
        int polls = 0;
        std::int64_t shownAt = 0;
        // Gives 0 for five polls, 1 from the sixth and 3 once shown, so the advert is not ready
        // straight away.
        int GetState() override { return shownAt ? 3 : ++polls > 5; }
        void Show() override { shownAt = host::Get().GetClock().GetUtcMillis(); }
    };
    struct Device : host::Plugin {
        std::shared_ptr<Advert> advert = std::make_shared<Advert>();
        Text unitId;
        std::shared_ptr<host::Interstitial> StartInterstitial(const Text& id) override { return unitId = id, advert; }
    };
    const auto device = std::make_shared<Device>();
    host_.SetPlugin(device);

    InterstitialAd ad;
    EXPECT_THROW(ad.Load(), ArgumentException);
    ad.SetAdUnitId(u"@ja ABC @en DEF");
    EXPECT_TRUE(ad.Load());
    // The unit is chosen by the language tag, here the one after @en.
    EXPECT_EQ(device->unitId, u"DEF");
    EXPECT_TRUE(ad.IsLoaded());
    ad.Show();
    // The advert takes its time from the host's clock, so the difference from START_TIME covers
    // the countdown before it appears.
    EXPECT_GE(device->advert->shownAt - test::START_TIME, InterstitialAd::COUNTDOWN_MILISECOND);
    EXPECT_EQ(ad.GetState(), InterstitialAd::State::None);
}

}  // namespace
}  // namespace morvo
