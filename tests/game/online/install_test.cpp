/*
 * Plays the trade of a one-time code for a bonus on the install screen, with a player who is
 * linked before each test. Serve supplies the code and the bonus, and the tests then look at the
 * screen, at the requests that were made and at the state that a fresh InstallManager loads.
 */
#include "core/io/output_stream.h"
#include "core/jsystem.h"
#include "game/online/install/install_form.h"
#include "game/online/install/install_manager.h"
#include "game/online/service_screen_test.h"
#include "game/screens/title/title_form.h"
#include "storage/codecs.h"
#include "storage/stream_util.h"

namespace quendrast::test {
namespace {

constexpr int INSTALL_ID = 9;

class InstallTest : public ServiceScreenTest {
protected:
    InstallTest() { Link(); }

    static std::string BonusReply(int value) {
        ByteArrayOutputStream os;
        for (const int number : {261, value}) StreamUtil::WriteInt(os, number);
        // The stamp is the current time, because the test asks whether today's bonus is still to
        // be had.
        StreamUtil::WriteLong(os, JSystem::CurrentTimeMillis());
        for (const int number : {InstallManager::STATE_RECEIVE, INSTALL_ID, 1, 261, 1})
            StreamUtil::WriteInt(os, number);
        // Base64 keeps the binary block free of line breaks and bars, which separate the parts of
        // the reply.
        return "OK\n0|Thanks|" + ToUtf8(Base64::Encode(os.ToByteArray()));
    }
};

TEST_F(InstallTest, ACodeIsTradedForTodaysBonusWhichTheHistoryKeeps) {
    Serve({{"oneTimePassword.php", {"OK\nc0de"}}, {"getBonus.php", {BonusReply(150)}}});
    Open(MakeRef<InstallForm>());
    ASSERT_TRUE(WaitFor([&] { return Shows(u"bonus of 150"); }));
    const String request = MorvoBase::DecodeUrl(FromUtf8(RequestsFor("getBonus.php").at(0).target));
    EXPECT_THAT(ToUtf8(request), testing::HasSubstr("code=c0de&"));

    // A new manager still offers the bonus; it stops doing so once it has loaded the written
    // state.
    InstallManager restarted;
    EXPECT_TRUE(restarted.EnableTodayBonus());
    restarted.Load(MyInstall::GetInstance().Write());
    EXPECT_FALSE(restarted.EnableTodayBonus());
    EXPECT_TRUE(restarted.SearchInstallDataInfo(INSTALL_ID));
    EXPECT_EQ(restarted.Write(), MyInstall::GetInstance().Write());
}

TEST_F(InstallTest, AnEmptyCodeClosesTheScreen) {
    // Without a prepared reply the server answers a bare "OK", so the code is empty.
    Serve({});
    Open(MakeRef<InstallForm>());
    EXPECT_TRUE(WaitFor([] { return Top<TitleForm>() != nullptr; }));
    EXPECT_EQ(RequestsFor("oneTimePassword.php").size(), 1u);
    EXPECT_TRUE(RequestsFor("getBonus.php").empty());
}

}  // namespace
}  // namespace quendrast::test
