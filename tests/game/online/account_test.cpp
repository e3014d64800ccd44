/*
 * Runs the login button, the ranking pages and the news against a loopback server and judges the
 * first two by the web pages they ask to open. ServeAccount installs replies that show which value
 * was enciphered and as what kind, so an expected address can be read off. NextPage waits for a
 * page and consumes it. Link writes a user id to the preferences, which makes the game count as
 * linked without a login.
 */
#include "core/text/url_coding.h"
#include "game/online/account/login_form.h"
#include "game/online/account/ranking_form.h"
#include "game/online/news_form.h"
#include "game/online/service_screen_test.h"
#include "online/morvo_account.h"
#include "shell/touch/touch_event.h"

namespace quendrast::test {
namespace {

using testing::HasSubstr;

// The account server "enciphers" a value as value~kind.
class AccountTest : public ServiceScreenTest {
protected:
    // An empty `userId` means that the server knows of no link. A request with keyword1=274 and
    // keyword2=0 gets 274~0, while a kind equal to `refusedKind` gets an empty reply.
    void ServeAccount(const std::string& userId, const std::string& refusedKind = {}) {
        server_.AnswerWith([=](const httplib::Request& request) -> std::string {
            const auto field = [&](const char* name) { return request.get_param_value(name); };
            if (request.path.ends_with("getUsrObjId.php")) return userId;
            if (request.path.ends_with("accessRankData.php")) return field("keyword2") + ":" + field("keyword4");
            return field("keyword2") == refusedKind ? "" : field("keyword1") + "~" + field("keyword2");
        });
    }

    // Empties the list as it takes the first page, so a later call waits for a new one. If no page
    // came in time, at(0) throws instead of reading past the end.
    std::string NextPage() {
        EXPECT_TRUE(WaitFor([&] { return !plugin_->webPages.empty(); }));
        return ToUtf8(URLDecoder::Decode(std::exchange(plugin_->webPages, {}).at(0)));
    }
};

TEST_F(AccountTest, TheButtonLeadsToTheLoginPageUntilTheServerKnowsOfALink) {
    ServeAccount("");
    LoginForm::CheckOpenPage().Start();
    const std::string key = ToUtf8(LoginForm::GetKey());
    EXPECT_THAT(key, testing::MatchesRegex("[0-9a-f]{12}"));
    EXPECT_EQ(ToUtf8(MorvoAccount::Key()), key);
    EXPECT_THAT(NextPage(), HasSubstr("/html/login.html?keyword1=274~0&keyword2=" + key + "&keyword3=~4"));

    ServeAccount("player");
    LoginForm::CheckOpenPage().Start();
    EXPECT_THAT(NextPage(), HasSubstr("/mypage.php?keyword=player~3&keyword1=274~0&keyword2=" + key));
}

TEST_F(AccountTest, AStepWithoutAReplyShowsItsCodeAndOpensNothing) {
    // The login address holds a value of kind 4, as the test above shows, so an empty reply for
    // that kind breaks off the login.
    ServeAccount("", "4");
    LoginForm::OpenLoginPage().Start();
    EXPECT_TRUE(WaitFor([&] { return Shows(u"E121"); }));
    EXPECT_TRUE(plugin_->webPages.empty());
}

TEST_F(AccountTest, OnlyALongPressUnlinks) {
    Link();
    const auto button = MakeRef<TouchComponent>();
    button->id = 3;
    button->value = 1;
    LoginForm::OnButtonTouchEvent({TouchEvent::TYPE_DOWN, button});
    // After 4.9 seconds the link still stands; 0.2 more take the press past five seconds, and the
    // next TYPE_ON removes it.
    JThread::Sleep(4900);
    LoginForm::OnButtonTouchEvent({TouchEvent::TYPE_ON, button});
    EXPECT_TRUE(LoginForm::IsLogined());
    JThread::Sleep(200);
    LoginForm::OnButtonTouchEvent({TouchEvent::TYPE_ON, button});
    EXPECT_FALSE(LoginForm::IsLogined());
}

TEST_F(AccountTest, AWorkerWaitsUntilThePlayerIsBackFromTheLoginPage) {
    ServeAccount("player");
    // The call throws on the test's own thread, so the one that waits needs a worker.
    EXPECT_THROW(MorvoAccount::OpenLoginPage(), Exception);
    std::atomic<bool> linked = false;
    JThread([&] { linked = MorvoAccount::OpenLoginPage(); }).Start();
    EXPECT_THAT(NextPage(), HasSubstr("login.html?keyword1=274~0"));
    EXPECT_FALSE(linked);
    MorvoAccount::Resume();
    EXPECT_TRUE(WaitFor([&] { return linked.load(); }));
}

TEST_F(AccountTest, RankingsOpenWithoutALinkButTakeAScoreOnlyWithOne) {
    ServeAccount("");
    RankingForm::DoProcRanking(RankingForm::PROC_TYPE_SET_OPEN, u"7", u"1,500");
    EXPECT_THAT(NextPage(), HasSubstr("/ranking.php?keyword1=274~1&keyword2=&keyword3=7"));
    // The single request is the one that enciphers 274; the missing user id costs none.
    EXPECT_EQ(server_.GetRequests().size(), 1u);

    Link();
    RankingForm::DoProcRanking(RankingForm::PROC_TYPE_SET_VIEW, u"7", u"1,500");
    // The rank script's reply becomes the keyword: the enciphered user, a colon, then the score as
    // number and text, 1500#1,500, enciphered as kind 4.
    EXPECT_THAT(NextPage(), HasSubstr("/retSetRanking.php?keyword=player~3:1500#1,500~4"));
}

TEST_F(AccountTest, NewsAreKeptWithShortEntriesPaddedAndNamesFromTheServerTamed) {
    NewsForm& news = NewsForm::GetInstance();
    EXPECT_FALSE(news.GetNewsDataFrmDevice());
    const std::string list = "a.png#Hello#Hi#https://a.test|b.png#Short";
    news.byteDataList_ = Bytes(list.begin(), list.end());
    news.SetNewsDataToDevice();
    ASSERT_TRUE(news.GetNewsDataFrmDevice());
    EXPECT_EQ(news.GetIntroList(), (Array<String>{u"Hello", u"Short"}));
    EXPECT_EQ(news.GetUrlList(), (Array<String>{u"https://a.test", u""}));
    EXPECT_THROW(NewsForm::PutPreferences(u"../0000", {}), ArgumentException);

    server_.Answer("PNG");
    RunOnWorker([] { EXPECT_EQ(NewsForm::GetImgDataFrmSrv(u"a.png&x=1"), (Bytes{'P', 'N', 'G'})); });
    // The name is coded, so its & and = cannot add a parameter to the request.
    EXPECT_THAT(server_.GetRequests().back().target, HasSubstr("getImgData.php?img=a.png%26x%3D1&"));
}

}  // namespace
}  // namespace quendrast::test
