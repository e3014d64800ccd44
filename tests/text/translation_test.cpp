/*
 * Pins down how Language turns Japanese source texts into English ones, and how LanguageConfig
 * reads its settings. Most tests fill the translation tables or write an asset first, then compare
 * the result of a lookup. The fixture boots the app with a locale before the test body runs, so
 * the built-in tables are already there when a test replaces or rebuilds them.
 */
#include "host/preferences.h"
#include "support/form_app.h"
#include "text/language.h"
#include "text/language/language_config.h"

namespace morvo::test {
namespace {

class TranslationTest : public FormAppTest {
protected:
    explicit TranslationTest(const char* locale = "en_US") : FormAppTest({.locale = locale}) {}
    void SetUp() override { Boot(); }
};

struct JapaneseTranslationTest : TranslationTest {
    JapaneseTranslationTest() : TranslationTest("ja_JP") {}
};

TEST_F(TranslationTest, FindsATextUnderEverySpellingOfItsMarkup) {
    // The first of two rows with the same source wins, so 番組 gives "show" and not "a later row".
    // Rows with one column or none must do no harm.
    Language::SetTextTable({{u"<co=255,0,16>赤</co>", u"red"},
                            {u"<co=00FF00>緑", u"green"},
                            {u"朝～夜", u"all day"},
                            {u"一行<br>二行", u"one<br>two"},
                            {u"番組", u"<po=c>show"},
                            {u"番組", u"a later row"},
                            {u"左¥t右", u"left¥tright"},
                            {u"a row without a translation"},
                            {}});
    // Colours match by value, so FF0010 finds the row written as 255,0,16. A tab splits the text
    // into parts that are trimmed and looked up one by one, and an unknown part stays as it is. A
    // trailing \b keeps a text from being translated and is itself removed.
    const std::pair<String, String> cases[] = {
        {u"<co=FF0010>赤</co>", u"red"},
        {u"<co=255,0,16>赤</co>", u"red"},
        {u"<co=00ff00>緑", u"green"},
        {u"<co=0,255,0>緑</co>", u"green"},
        {u"朝〜夜", u"all day"},
        {u"一行\r\n二行", u"one<br>two"},
        {u"番組</co></si>", u"show</co></si>"},
        {u"<po=r>番組", u"<po=r>show"},
        {u"左\t右", u"left\tright"},
        {u"番組\t 未知 \tはい", u"show\t未知\tYes"},
        {u"番組\b", u"番組"},
        {u"\\100", u"¥100"},
    };
    for (const auto& [source, expected] : cases) EXPECT_EQ(Language::TranslateText(source), expected);
    // With false the text is looked up whole, tab included, and no row matches it.
    EXPECT_EQ(Language::TranslateText(u"番組\tはい", false), u"番組\tはい");
}

TEST_F(TranslationTest, TranslatesArgumentsButNotNamesThatThePlayerTyped) {
    // One string fills both placeholders, split at the tab. The \b protects only the second 春, as
    // it would a typed name.
    EXPECT_EQ(Language::LT(u"<0>時間<1>分", u"春\t春\b"), u"Spr hr 春 min");
    EXPECT_EQ(Language::LT(u"<0>年", 12), u"Yr 12");
    EXPECT_EQ(Language::LT(u"<0>年"), u"Yr <0>");
}

TEST_F(TranslationTest, PrefersTheGamesTablesToTheBuiltInOnes) {
    EXPECT_EQ(Language::TranslateText(u"決定"), u"OK");
    EXPECT_EQ(Language::TranslateSoftLabel(u"決定"), u"Confirm");
    EXPECT_EQ(Language::TranslateText(u"戻る"), u"Back");
    EXPECT_EQ(Language::TranslateText(u"ﾊｲｽｺｱ"), u"High Score");
    // An empty translation is a result of its own: the source text does not come back, as it does
    // for an unknown text.
    EXPECT_EQ(Language::TranslateText(u"設定します"), u"");

    Language::SetTextTable({{u"決定", u"Go"}});
    // The soft label table also serves TranslateText, which is why 戻る changes from "Back" to
    // "Return" below.
    Language::SetSoftLabelTable({{u"short"}, {u"戻る", u"Return"}});
    EXPECT_EQ(Language::TranslateText(u"決定"), u"Go");
    EXPECT_EQ(Language::TranslateText(u"戻る"), u"Return");

    Language::SetTranslateEnable(false);
    EXPECT_EQ(Language::TranslateText(u"決定"), u"決定");
}

TEST_F(JapaneseTranslationTest, LeavesTheFrameworksTextsAlone) {
    EXPECT_TRUE(Language::Japanese());
    for (String text : {u"決定", u"戻る", u"ﾊｲｽｺｱ"}) EXPECT_EQ(Language::TranslateText(text), text);
    EXPECT_EQ(Language::LT(u"<0>年", 3), u"3年");
}

TEST_F(TranslationTest, RewordsTextsOnlyWhileAControllerIsShown) {
    // After the comment, lines go in pairs of old and new wording; the last line has no partner
    // and must be tolerated.
    WriteAsset(u"Data/console_en.txt", "// a comment\r\n<po=c>Tap here\r\nPress A\r\nunpaired");
    host_.GetPreferences().SetString(u"JOYSTICK_EMULATION", u"Joystick");
    Config::ENGINE_EDITOR = true;
    Language::MakeBuiltInMultiLangTable();
    EXPECT_EQ(Language::TranslateText(u"<po=c>ここをタッチ"), u"<po=c>Press A");

    // The tables are not rebuilt here, so the choice of wording has to be made at lookup.
    Config::ENGINE_EDITOR = false;
    EXPECT_EQ(Language::TranslateText(u"<po=c>ここをタッチ"), u"<po=c>Tap here");
}

TEST_F(TranslationTest, ForcedTranslationReachesMarkedTextsAndPatterns) {
    WriteAsset(u"Data/force_translation.txt", "// a comment\n第([0-9]+)話\tEpisode $1\n");
    Language::StartForceTranslation();
    EXPECT_EQ(Language::TranslateText(u"はい\b"), u"Yes");
    EXPECT_EQ(Language::TranslateText(u"第12話"), u"Episode 12");
}

LanguageConfig LoadConfig(std::string_view text) {
    LanguageConfig config;
    config.Load(Bytes(text.begin(), text.end()));
    return config;
}

TEST_F(TranslationTest, ReadsTheLanguageSettingsOfItsOwnBuild) {
    const LanguageConfig config = LoadConfig(
        "ignored\n[config]\nversion = 3\n[global settings.mu]\nflag = Switch | create\n[global "
        "settings]\nflag=disable\n"
        "[language settings.ja]\nnonsense\n[language settings]\n; a "
        "comment\ncode=fr\ncode=zh-TW!\ncode=de\npriority=2\n");
    EXPECT_EQ(config.version_, 3);
    EXPECT_EQ(config.GetLanguageSettings(u"fr-CA").flag_, LanguageSettings::Switch | LanguageSettings::Create);
    EXPECT_EQ(config.GetLanguageSettings(u"fr-CA").priority_, 2);
    EXPECT_EQ(config.GetLanguageSettings(u"zh-tw").flag_, LanguageSettings::Disable);
    EXPECT_EQ(config.GetLanguageSettings(u"de").priority_, 201);

    // In turn: settings without a code, an unknown flag value, and a key without "=".
    for (const char* broken :
         {"[language settings]\npriority=1", "[global settings]\nflag=maybe", "[config]\nversion"}) {
        EXPECT_THROW(LoadConfig(broken), FormatException) << broken;
    }
}

}  // namespace
}  // namespace morvo::test
