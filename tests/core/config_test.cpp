/*
 * Checks how Config takes overrides, builds its addresses and reads a developer's file. Create
 * lays the given values over the built-in ones, while Init builds the addresses from the values,
 * settings and services of that moment, so the order of the calls matters. Since the values are
 * static fields, the last test compares their declarations with the support code that puts them
 * back.
 */
#include "core/config.h"

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "core/app_service.h"
#include "core/language_service.h"
#include "host/files.h"
#include "support/plain_host.h"

namespace morvo {
namespace {

using ConfigTest = test::PlainHostTest;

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
    // Static, since Register is given its address, which has to stay valid for as long as the
    // service is registered.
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

    // The Init above built the addresses without a host, so a second Init has to follow the new
    // settings and the new language service.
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
    // Taken as a pattern, "a.*" would match the line of "a.c", so a null result shows that keys
    // are compared as plain text. Spaces around "two" are dropped, and a value with a hyphen is
    // not accepted.
    const std::string text = "a.c = one\n  abc = two \nbad = x-y\n";
    host_.GetFiles().Write(host_.GetFiles().GetDataPath() + u"/config.inf", Bytes(text.begin(), text.end()));
    EXPECT_EQ(Config::GetConfigValue(u"abc"), u"two");
    EXPECT_EQ(Config::GetConfigValue(u"a.*"), std::nullopt);
    EXPECT_EQ(Config::GetConfigValue(u"bad"), std::nullopt);
}

// Each test starts from the values of a new process, so the tests' support puts back every static field of Config
// that play can change; one declared without being kept there would carry from one test into the next.
TEST(ConfigFields, EveryStaticFieldIsPutBackBetweenTests) {
    const auto read = [](const char* path) {
        std::ifstream file(std::string(QUENDRAST_SOURCE_DIR) + path);
        EXPECT_TRUE(file) << path;
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    };
    std::set<std::string> declared;
    const std::string header = read("/src/core/config.h");
    // The type has to follow static or inline directly, and no parenthesis may come before the
    // semicolon, which leaves functions out.
    static const std::regex FIELDS(R"(\n\s*static (?:inline )?(?:bool|int|String) ([^;(]*);)");
    for (std::sregex_iterator at(header.begin(), header.end(), FIELDS), end; at != end; ++at) {
        std::stringstream names((*at)[1].str());
        for (std::string name; std::getline(names, name, ',');) {
            // One declaration may hold several fields: "A = 1, B" is cut at the comma and gives A
            // and B.
            declared.insert(std::regex_replace(name, std::regex(R"(^\s*(\w+).*$)"), "$1"));
        }
    }
    // If the pattern matched nothing, the empty set would let the comparison below pass.
    ASSERT_GT(declared.size(), 100u) << "the declarations of Config are no longer found";

    std::set<std::string> kept;
    const std::string support = read("/tests/support/fresh_state.cpp");
    static const std::regex KEPT(R"(Config::(\w+))");
    for (std::sregex_iterator at(support.begin(), support.end(), KEPT), end; at != end; ++at) kept.insert((*at)[1]);
    std::vector<std::string> forgotten;
    // set_difference needs both ranges sorted, as a std::set is.
    std::ranges::set_difference(declared, kept, std::back_inserter(forgotten));
    EXPECT_THAT(forgotten, testing::ElementsAre());
}

}  // namespace
}  // namespace morvo
