#include "core/config.h"
#include "core/app_service.h"
#include "core/language_service.h"

#include "host/files.h"
#include "support/host_test.h"

namespace morvo {
namespace {

using ConfigTest = test::HostTest;

TEST_F(ConfigTest, OverridesAreCopiedAndNothingIsDerivedFromThem) {
    Config::Create({{Config::ENGINE_EDITOR, false},
                    {Config::DEBUG, false},
                    {Config::APPLI_TYPE, Config::APPLITYPE_IPHONE},
                    {Config::LANG_FR_ENABLE, false},
                    {Config::AD_UNIT_ID, u""}});
    EXPECT_FALSE(Config::DEBUG);
    EXPECT_TRUE(Config::DEBUG_SLOW);
    EXPECT_FALSE(Config::LANG_FR_ENABLE);
    EXPECT_EQ(Config::AD_UNIT_ID, u"");
    EXPECT_EQ(Config::APPLI_TYPE, Config::APPLITYPE_ANDROID);
}

TEST_F(ConfigTest, ASubApplicationCannotChangeTheDebugSwitches) {
    static struct : NullAppService {
        bool IsRootApplication() override { return false; }
    } subApplication;
    AppService::Register(&subApplication);
    Config::Create({{Config::DEBUG, false}, {Config::PID, 77}, {Config::LANG_FR_ENABLE, false}});
    EXPECT_TRUE(Config::DEBUG);
    EXPECT_EQ(Config::PID, 77);
    EXPECT_TRUE(Config::LANG_FR_ENABLE) << "a debug build offers every language";
}

TEST_F(ConfigTest, AddressesHaveAHostOnlyWhenOneIsSet) {
    Config::Create({{Config::DEBUG, false}, {Config::PID, 7}, {Config::APPLI_NAME, u"Game"}});
    Config::Init(std::nullopt);
    EXPECT_EQ(Config::URL_RANKING, u"/Ru3vAv8i/gm7/ranking.php?&pid=7");

    host_.GetSettings().Set("sites.root", u"https://site.test");
    host_.GetSettings().Set("servers.account", u"https://account.test");
    static struct : NullLanguageService {
        bool IsJapanesePackage() override { return false; }
    } englishPackage;
    LanguageService::Register(&englishPackage);
    Config::Init(std::nullopt);
    EXPECT_EQ(Config::URL_PACKAGE, u"https://site.test/Ru3vAv8i/gm7/Game.jar");
    EXPECT_EQ(Config::URL_SITE, u"https://site.test/android/en/?pid=7&from=on50");
    EXPECT_EQ(Config::NUMB_SERVER, u"https://account.test/ncmb/");
}

TEST_F(ConfigTest, DeveloperValuesAreFoundByTheirLiteralKey) {
    const std::string text = "a.c = one\n  abc = two \nbad = x-y\n";
    host_.GetFiles().Write(host_.GetFiles().GetDataPath() + u"/config.inf", Bytes(text.begin(), text.end()));
    EXPECT_EQ(Config::GetConfigValue(u"abc"), u"two");
    EXPECT_EQ(Config::GetConfigValue(u"a.*"), std::nullopt);
    EXPECT_EQ(Config::GetConfigValue(u"bad"), std::nullopt);
}

}  // namespace
}  // namespace morvo
