/*
 * Checks the platform layer's static calls against a scripted phone that the fixture installs as
 * the host's plugin. A test sets the phone's public fields, calls MorvoPlugin, DisplayMetrics or a
 * panel, and compares the answer or what the phone recorded. Config flags and cached sizes are
 * static state, so a changed fact may need a reset or an update call before it shows. The cases
 * for NativeStringUtil and Bundle at the end use no device and check how strings are written and
 * parsed.
 */
#include "platform/morvo_plugin.h"

#include "graphics/engine_util.h"
#include "host/screen.h"
#include "platform/ads/ad_mob_view.h"
#include "platform/bundle.h"
#include "platform/display_metrics.h"
#include "platform/fep_panel.h"
#include "platform/native_string_util.h"
#include "support/bytes.h"
#include "support/device_test.h"

namespace morvo {
namespace {

using test::Ascii;

// A phone whose facts the test chooses.
struct Phone : test::ScriptedPlugin {
    int apiLevel = 25;
    Text release = u"7.1 beta";
    Text model = u"Plain";
    std::optional<Extent> appSize;
    std::optional<Text> referrer;
    Text resultExtras;
    int appSizeQueries = 0;
    bool keyboardTakesRoom = true;

    int GetApiLevel() override { return apiLevel; }
    Text GetRelease() override { return release; }
    Text GetModel() override { return model; }
    int GetStatusBarHeight() override { return 24; }
    // Counts the question before answering it, which lets a test prove that the size came from the
    // cache.
    std::optional<Extent> GetAppSize() override { return appSizeQueries++, appSize; }
    bool IsScreenShrunkByKeyboard() override { return keyboardTakesRoom; }
    std::optional<Metrics> GetMetrics() override {
        // The two heights differ, so a test can tell which of them was used in and out of
        // fullscreen.
        return Metrics{.density = 2.625f, .size = {1080, 1800}, .realSize = {1080, 1920}};
    }
    std::optional<Text> GetInstallReferrer() override { return referrer; }
    void SetResult(int, const Text& extras) override { resultExtras = extras; }
};

class MorvoPluginTest : public test::DeviceTest {
protected:
    MorvoPluginTest() { host_.SetPlugin(phone_); }

    std::shared_ptr<Phone> phone_ = std::make_shared<Phone>();
};

struct NamePanel : FepPanel {
    NamePanel() {
        Add(MakeRef<Label>(u"Name"));
        // The leading \b does not reach the device, whose input request carries plain Ann.
        Add(MakeRef<TextBox>(u"\bAnn", 10, 1, TextBox::DISPLAY_ANY));
        Add(MakeRef<Button>(u"OK"));
        Add(MakeRef<Button>(u"Back"));
    }
    void ComponentAction(const Ref<Component>& component, int, int) override {
        log += Concat(component == btn1_ ? u"yes:" : u"no:", text_->GetText(), u" ");
    }

    String log;
};

TEST_F(MorvoPluginTest, ADeviceBuildAsksTheDevice) {
    EXPECT_EQ(MorvoPlugin::GetReleaseNumber(), u"7.1");
    EXPECT_EQ(MorvoPlugin::GetStatusBarHeight(), 24);
    EXPECT_EQ(AdMobView::GetAdHeight(), 131);
    EXPECT_EQ(DisplayMetrics::GetHeightPixels(), 1800);
    MorvoPlugin::Fullscreen(true);
    DisplayMetrics::Update();
    EXPECT_EQ(DisplayMetrics::GetHeightPixels(), 1920);
}

TEST_F(MorvoPluginTest, OtherBuildsGiveFixedAnswers) {
    Config::ENGINE_EDITOR = true;
    MorvoPlugin::PutPreference(u"key", Ascii("value"));
    EXPECT_TRUE(phone_->preferences.empty());
    // The expected level, bar height and density differ from the phone's 25, 24 and 2.625, so a
    // call that still asked the device would fail here.
    EXPECT_EQ(MorvoPlugin::GetSDK(), 21);
    EXPECT_EQ(MorvoPlugin::GetStatusBarHeight(), 0);
    EXPECT_EQ(DisplayMetrics::GetDensity(), 1.6f);
    EXPECT_EQ(MorvoPlugin::LaunchBonusFlow(u"", 0).code, -2);
}

TEST_F(MorvoPluginTest, TheApplicationSizeIsCachedUntilTheResolutionChanges) {
    phone_->appSize = {1280, 720};
    // The smaller side decides: 720 / 240 is 3, or 300 percent, while 1280 / 240 would give 533.
    EXPECT_EQ(MorvoPlugin::GetScaleRatio(240, 240), 300);
    MorvoPlugin::UpdateAppSize();
    EXPECT_EQ(MorvoPlugin::GetAppWidth(), 720) << "the screen is upright";
    EXPECT_EQ(phone_->appSizeQueries, 1);

    phone_->appSize.reset();
    // Without the reset the cached 1280 by 720 would still be used and the ratio would stay 300.
    MorvoPlugin::ResetResolution();
    EXPECT_EQ(MorvoPlugin::GetScaleRatio(240, 240), 200);
}

TEST_F(MorvoPluginTest, OnlyTheNotchedModelHasASafeArea) {
    EXPECT_EQ(MorvoPlugin::GetSafeArea(), std::nullopt);
    phone_->model = u"CPH1851";
    EXPECT_EQ(MorvoPlugin::GetSafeArea(), (MorvoPlugin::SafeArea{0, 44, 0, 34}));
    EXPECT_EQ(MorvoPlugin::GetSensorHousing(), Alignment::Top);
}

TEST_F(MorvoPluginTest, EachApplicationSeesItsOwnPreferences) {
    EXPECT_TRUE(MorvoPlugin::GetPreferenceKeys().IsEmpty());
    MorvoPlugin::PutPreference(u"a", Ascii("root"));
    Config::ROOT_FOLDER = u"sub/";
    EXPECT_EQ(MorvoPlugin::GetPreference(u"a"), std::nullopt);
    MorvoPlugin::PutPreference(u"a", Ascii("sub"));
    // Keys are listed with their folder, but read and written without it.
    EXPECT_EQ(MorvoPlugin::GetPreferenceKeys(), Array<String>{u"sub/a"});
    Config::ROOT_FOLDER = u"";
    // An empty root leaves out the keys of subfolders: sub/a is stored too and is not listed.
    EXPECT_EQ(MorvoPlugin::GetPreferenceKeys(), Array<String>{u"a"});
}

TEST_F(MorvoPluginTest, CapturesAreNamedByDateAndStayInTheirFolder) {
    // The bare word png is taken as the extension, and the date becomes the name.
    EXPECT_THAT(ToUtf8(MorvoPlugin::SaveToSd(u"png", {}).value()),
                testing::MatchesRegex("2024[0-9]{4}-[0-9]{6}\\.png"));
    EXPECT_THAT(ToUtf8(MorvoPlugin::SaveToSd(u"a{date}.png", {}).value()), testing::MatchesRegex("a2024.*\\.png"));
    // A path that climbs out of the folder is refused and nothing is stored for it, hence two
    // shared files and not three.
    EXPECT_EQ(MorvoPlugin::SaveToSd(u"../a.png", {}), std::nullopt);
    EXPECT_EQ(phone_->sharedFiles.size(), 2u);
}

TEST_F(MorvoPluginTest, AStartedPanelReportsOnceAndHoldsTheScreenSizeStill) {
    const int height = MorvoPlugin::GetHeight();
    const auto panel = MakeRef<NamePanel>();
    phone_->panelsAreFinished = false;
    panel->Start();
    EXPECT_EQ(phone_->inputRequests.at(0).text, u"Ann");
    host_.GetScreen().SetResolution(480, 300);
    RunFrames();
    // The device has not finished the panel yet, so the new height of 300 is held back until the
    // panel has reported.
    EXPECT_FALSE(panel->Update());
    EXPECT_EQ(MorvoPlugin::GetHeight(), height);

    phone_->panelsAreFinished = true;
    phone_->inputAnswers = {{true, u"Bo"}, {false, u"Cy"}};
    EXPECT_TRUE(panel->Update());
    EXPECT_EQ(FepPanel::GetCurrent(), nullptr);
    EXPECT_EQ(MorvoPlugin::GetHeight(), 300);
    // The answers are taken in order: Update above used up Bo, and Show gets Cy with the second
    // button. The log holds one entry for each, so the first answer was not reported twice.
    panel->Show();
    EXPECT_EQ(panel->log, u"yes:Bo no:Cy ");
    EXPECT_EQ(FepPanel::GetStringLength(u"aｱあ\t"), 6);
}

// A desktop's text panel takes no room from the screen, so a resize while it is open is the player's.
TEST_F(MorvoPluginTest, WhereNoKeyboardTakesRoomTheSizeFollowsTheScreenUnderAPanel) {
    phone_->keyboardTakesRoom = false;
    phone_->panelsAreFinished = false;
    EXPECT_NE(MorvoPlugin::GetHeight(), 300);
    const auto panel = MakeRef<NamePanel>();
    panel->Start();
    host_.GetScreen().SetResolution(360, 300);
    RunFrames();
    EXPECT_FALSE(panel->Update());
    EXPECT_EQ(MorvoPlugin::GetWidth(), 360);
    EXPECT_EQ(MorvoPlugin::GetHeight(), 300);

    // A panel left open would stay the current one for the tests after this.
    phone_->panelsAreFinished = true;
    EXPECT_TRUE(panel->Update());
}

TEST_F(MorvoPluginTest, ReferrersAreReadAndResultsWrittenAsPairs) {
    phone_->referrer = u" utm_source =abc&x=1";
    EXPECT_EQ(MorvoPlugin::GetInstallReferrer(u"utm_source"), u"abc");
    EXPECT_EQ(MorvoPlugin::GetInstallReferrer(u"x"), u"1");
    EXPECT_EQ(MorvoPlugin::GetInstallReferrer(u"y"), std::nullopt);
    MorvoPlugin::SetResult(0, {{u"a", u"say \"hi\""}, {u"b", u"2"}});
    EXPECT_EQ(phone_->resultExtras, uR"(a = "say \"hi\""  , b = "2" )");
}

TEST_F(MorvoPluginTest, AFontTextureCannotClaimMorePixelsThanItHas) {
    EXPECT_EQ(MorvoPlugin::MakeFontTexture(Bytes{}), nullptr);
    // Empty data means no texture, but data that ends before the pixels it claims is an error.
    EXPECT_THROW(MorvoPlugin::MakeFontTexture(test::Hex("0 1 0 0  0 1 0 0  FF FF 0 0")), EOFException);
}

TEST_F(MorvoPluginTest, EngineVersionsCompareByNumber) {
    EXPECT_TRUE(EngineUtil::CheckEngineVersion(host_.GetEngine().GetVersion() + u".9f1"));
    EXPECT_TRUE(EngineUtil::CheckEngineVersion(u"0.99"));
    // As text, 100000.0 would sort before a version that starts with 2; as a number it is the
    // higher one.
    EXPECT_FALSE(EngineUtil::CheckEngineVersion(u"100000.0"));
    EXPECT_THROW(EngineUtil::CheckEngineVersion(u"1..2"), FormatException);
}

TEST(NativeStringUtil, FlatListsReadBackAndNestedOnesAreCutDifferently) {
    using List = NativeStringUtil::List;
    const List flat{u"a,b", std::nullopt, u"", u"\"\\&@"};
    // A missing entry is written as nothing between two commas and an empty one as "", which is
    // how the two stay distinct when read back.
    EXPECT_EQ(NativeStringUtil::GetString(flat), uR"("a\,b",,"",""\\\&\@")");
    EXPECT_EQ(NativeStringUtil::GetStrArray(NativeStringUtil::GetString(flat)), flat);
    const String nested = NativeStringUtil::GetString(Array<List>{List{u"a", u"b"}, List{u"c"}});
    EXPECT_EQ(NativeStringUtil::GetStrArray2(nested), (Array<List>{List{u"a"}, List{u"b", u"c"}}));
}

TEST(Bundle, ReadsPlainQuotedAndEmptyValues) {
    // Commas and spaces both separate pairs, so a comma may lead the string or be left out before
    // padded. A name without a value, such as last, reads as empty.
    const Bundle bundle(uR"(, n = 12, empty="", text="a, \"b\" \\" padded=" , x y" last)");
    EXPECT_EQ(bundle.GetInt(u"n"), 12);
    EXPECT_EQ(bundle.GetString(u"empty"), u"");
    EXPECT_EQ(bundle.GetString(u"text"), uR"(a, "b" \)");
    EXPECT_EQ(bundle.GetString(u"padded"), u"x y");
    EXPECT_EQ(bundle.GetString(u"last"), u"");
    // A value that is no number gives the default, while the call without a default throws for a
    // missing key.
    EXPECT_EQ(bundle.GetLong(u"text", 7), 7);
    EXPECT_THROW(bundle.GetInt(u"missing"), Exception);
}

}  // namespace
}  // namespace morvo
