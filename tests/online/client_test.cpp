/*
 * Checks the clock that runs on from a time the server gave, and the app list that MorvoBase reads
 * from the newer of two copies. The clock is reached through static calls, and until it is set, or
 * once it is destroyed, it follows the system time.
 */
#include "core/jsystem.h"
#include "core/jthread.h"
#include "online/morvo_base.h"
#include "platform/http/clock_time.h"
#include "storage/storage.h"
#include "storage/stream_util.h"
#include "support/device_test.h"

namespace morvo {
namespace {

using ClientTest = test::DeviceTest;

// The number in front of the table is what decides which copy is newer.
Bytes MakeAppList(int date, StringView table) {
    ByteArrayOutputStream os;
    StreamUtil::WriteInt(os, date);
    StreamUtil::WriteString(os, table);
    return os.ToByteArray();
}

TEST_F(ClientTest, TheTrustedClockRunsOnFromTheServersTime) {
    EXPECT_EQ(ClockTime::GetTime(), JSystem::CurrentTimeMillis());
    ClockTime::SetTime(5000, 10);
    JThread::Sleep(300);
    EXPECT_NEAR(ClockTime::GetTime(), 5300, 10);

    // A tick that comes three seconds late looks just like a clock that was put forward.
    ClockTime::SetTime(0, 3000);
    JThread::Sleep(3100);
    // Of the 3100 ms slept only about 1000 are counted.
    EXPECT_NEAR(ClockTime::GetTime(), 1000, 10);

    ClockTime::Destroy();
    EXPECT_EQ(ClockTime::GetTime(), JSystem::CurrentTimeMillis());
}

TEST_F(ClientTest, TheNewerAppListIsReadByItsHeaderAndFiltered) {
    WriteAsset(u"Data/applist.txt", MakeAppList(1, u"0\n9"));
    Storage::Write(Storage::MEDIA_DATAFOLDER, false, u"app/list.bin",
                   MakeAppList(2, u"0,2,1,12,49\n1,One,JA,-5,x\n2,Two,,-1,x\n3,Three,en,20,x\n"));
    const auto names = [](bool languageOnly, bool releaseOnly) {
        String joined;
        for (const GameAppli& app : MorvoBase::GetInstance().GetAppList(languageOnly, releaseOnly)) joined += app.Name;
        return joined;
    };
    // The stored copy wins with 2 against 1. "Two" fails the release filter with -1 while "One"
    // passes with -5. "Two" names no language and so passes that filter, which drops the Japanese
    // "One".
    EXPECT_EQ(names(false, true), u"OneThree");
    EXPECT_EQ(names(true, false), u"TwoThree");
}

}  // namespace
}  // namespace morvo
