/*
 * Drives language packs from the raw CSV to what the player sees: translated texts and data files,
 * font scale, stored choice, and the templates that translators start from. The fixtures write
 * their assets while they are constructed and each test boots the app itself, so a test can
 * replace an asset before Boot. Calling InitStaticFields and then Init plays a restart: what
 * survives it came from storage. The PackFormat and HindiGlyphs tests need no app and call the
 * parsing and glyph functions directly.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/config.h"
#include "core/text/string_util.h"
#include "forms/screens/language_select_form.h"
#include "platform/services/analytics_tracker.h"
#include "shell/dialog.h"
#include "storage/jar_inflater.h"
#include "storage/jar_writer.h"
#include "storage/player_prefs.h"
#include "support/form_app.h"
#include "support/loopback_server.h"
#include "text/language.h"
#include "text/language/pack_format.h"
#include "text/text_layout.h"

namespace morvo::test {
namespace {

// Names the downloaded pack. Download hands over the bytes together with it, so the content comes
// from the test.
constexpr const char16_t* ADDRESS = u"https://example.org/pack.csv";

Bytes Archive(std::initializer_list<std::pair<String, String>> files) {
    JarWriter writer;
    for (const auto& [name, text] : files) writer.Add(name, StringEx::GetBytes(text));
    return writer.ToByteArray();
}

class LanguagePackTest : public FormAppTest {
protected:
    explicit LanguagePackTest(const char* locale = "en_US", bool realClock = false)
        : FormAppTest({.locale = locale, .realClock = realClock}) {
        WriteAsset(u"Data/language_pack_format.txt", "Text,10,9\nitem,10,9");
        // A row holds a record number, a file, its places as row-column counted from 0, and the
        // text. Camera stands in item.txt at 0-1 and 1-3. A row without a number adds a line to
        // the record above, so record 3 covers Big and Lamp. Record 4 points at column 5 of a row
        // that has only two cells.
        WriteAsset(u"Data/language_pack_template_en.txt",
                   "1,text,0-1,Show\n2,item,0-1&1-3,Camera\n3,item,1-1,Big\n,,,Lamp\n4,item,2-5,Outside\n"
                   "5,lib.language,0-0,Yes\n6,lib.language,1-0,No\n");
        WriteAsset(u"Data/language_pack_template_ja.txt", "5,lib.language,0-0,はい\n6,lib.language,1-0,いいえ\n");
        // As a member of this class, data_ is filled before the constructor's body runs, although
        // it is declared further down.
        WriteAsset(u"Data/xls.dat", data_);
        WriteAsset(u"Data/language.dat",
                   Archive({{u"fr(cpy).csv", u"@title,Français\n@language,fr\n#1,Spectacle\n#2,Caméra\n"},
                            {u"fr.csv", u"@title,Français\n@language,fr\n#1,Émission\n#5,Oui\n#6,Non\n"}}));
    }

    bool Download(const String& csv) { return Language::SetLanguagePack(ADDRESS, StringEx::GetBytes(csv), true); }
    // Since data_ is const, a translated result shows that the pack is applied while the archive
    // is read and not to the stored bytes.
    String ReadItems() { return StringUtil::GetString(*JarInflater(data_).GetData(u"item.txt")); }

    const Bytes data_ = Archive({{u"English.lproj/text.txt", u"番組\tShow\n"},
                                 {u"item.txt", u"0\tCamera\t500\n1\tBig\tLamp\tCamera\n2\tshort"}});
};

struct FrenchDeviceTest : LanguagePackTest {
    FrenchDeviceTest() : LanguagePackTest("fr_CA") {}
};

struct JapaneseDeviceTest : LanguagePackTest {
    JapaneseDeviceTest() : LanguagePackTest("ja_JP") {}
};

// With the analytics' collector on this machine.
struct ReportedLanguagePackTest : LanguagePackTest {
    ReportedLanguagePackTest() : LanguagePackTest("en_US", true) {
        // Set before Boot, because the start itself already reports a language that the test waits
        // for.
        host_.GetSettings().Set("analytics.collector", collector_.Url());
        collector_.Answer("");
    }

    std::vector<std::string> LanguagePackPages() {
        std::vector<std::string> pages;
        for (const auto& hit : collector_.GetRequests()) {
            // Keeps only the hits that carry the language packs' property, so hits under another
            // property do not upset the counts.
            if (hit.get_param_value("tid") == ToUtf8(AnalyticsTracker::GetLanguagePackPropertyId()))
                pages.push_back(hit.get_param_value("dp"));
        }
        return pages;
    }

    LoopbackServer collector_;
};

TEST_F(FrenchDeviceTest, StartsWithThePackOfTheLocaleOverItsCompanion) {
    Boot();
    // The pack named first wins. Both files have record 1, and Émission from fr.csv beats
    // Spectacle; record 2 is only in the companion, so Caméra comes from there. Record 3 is in
    // neither and stays English.
    EXPECT_EQ(Language::GetLanguagePackFile(), u"fr.csv,fr(cpy).csv");
    EXPECT_EQ(Language::GetLanguage(), Languages::French);
    EXPECT_EQ(Language::LT(u"番組"), u"Émission");
    EXPECT_EQ(Language::LT(u"はい"), u"Oui");
    EXPECT_EQ(ReadItems(), u"0\tCaméra\t500\n1\tBig\tLamp\tCaméra\n2\tshort");
}

TEST_F(FrenchDeviceTest, KeepsThePlayersChoiceUntilTheLocaleChanges) {
    Boot();
    Language::SetLanguagePack(Language::MORVO_JAPANESE, {}, true);
    Language::InitStaticFields();
    Language::Init();
    EXPECT_EQ(Language::LT(u"番組"), u"番組");

    // The stored locale now differs from the device's fr_CA, which the next start takes as a
    // change of locale: it drops the kept Japanese choice and picks by locale again.
    PlayerPrefs::SetString(Language::PREF_LAST_LOCALE, u"de-DE");
    Language::InitStaticFields();
    Language::Init();
    EXPECT_EQ(Language::LT(u"番組"), u"Émission");
}

TEST_F(LanguagePackTest, ADownloadedPackTranslatesDataFilesAndLastsUntilItIsForgotten) {
    Boot();
    plugin_->dialogAnswers = {Dialog::BUTTON_NO};
    // One pack with many oddities: a language code in the wrong case, a percent sign, doubled
    // quotes, mixed line ends and a blank line. Record 3 brings three lines for two cells, so its
    // row grows by one and Camera moves right, still translated. Record 4 has no cell to fill, and
    // number 400, unknown to the templates, is passed over without failing the pack.
    ASSERT_TRUE(
        Download(u"@language,ZH-hk\r\n@scale,90%\r\n#2,\"A \"\"cam\"\", too\"\n\n#3,X\n,Y\n,Z\n#4,W\n#400,no\n"));
    EXPECT_EQ(ReadItems(), u"0\tA \"cam\", too\t500\n1\tX\tY\tZ\tA \"cam\", too\n2\tshort");
    EXPECT_EQ(Language::GetLanguagePackFolders(), (Array<String>{u"zh-HK", u"zh-TW", u"zh"}));
    EXPECT_EQ(Font().GetHeight(), 10);
    // Neither this pack nor the fixture's templates hold this text, so its translation comes from
    // elsewhere.
    EXPECT_EQ(Language::LT(u"ﾊｲｽｺｱ"), u"最高得分");

    Language::InitStaticFields();
    Language::Init();
    EXPECT_EQ(Language::GetLanguageCode(), u"zh-HK");
    // One dialog in all, counted over the boot, the download and the second start.
    EXPECT_EQ(plugin_->dialogs.size(), 1u);

    // The test starts the app once more after forgetting; the language then follows the en_US
    // locale.
    Language::ForgetDownloadedPack();
    Language::InitStaticFields();
    Language::Init();
    EXPECT_EQ(Language::GetLanguageCode(), u"en-US");
}

// The start reports the language that it chose. A choice that is kept is sent at once; one for this run only waits
// in the queue for the next send.
TEST_F(ReportedLanguagePackTest, TheChosenPackIsCountedUnderTheLanguagePacksProperty) {
    using testing::ElementsAre, testing::EndsWith;
    Boot();
    ASSERT_TRUE(RunUntil([this] { return !LanguagePackPages().empty(); }, 300));
    EXPECT_THAT(LanguagePackPages(), ElementsAre(EndsWith("/*English")));

    // The last argument tells whether the choice is kept. This one is for the run only, so after
    // 30 frames the collector still has one page; the kept choice below brings the count to three,
    // with the waiting French page ahead of the Japanese one.
    ASSERT_TRUE(Language::SetLanguagePack(u"fr.csv,fr(cpy).csv", {}, false));
    RunFrames(30);
    EXPECT_EQ(LanguagePackPages().size(), 1u);
    ASSERT_TRUE(Language::SetLanguagePack(Language::MORVO_JAPANESE, {}, true));
    ASSERT_TRUE(RunUntil([this] { return LanguagePackPages().size() >= 3; }, 300));
    EXPECT_THAT(LanguagePackPages(), ElementsAre(EndsWith("/*English"), EndsWith("/fr"), EndsWith("/*Japanese")));
}

TEST_F(JapaneseDeviceTest, ABrokenPackLeavesTheOldLanguageWhole) {
    Boot();
    // In turn: a good record followed by a number too high, a negative number, a text with a tab
    // (the mark that parts the cells of item.txt), and a MID from position 9 of a record whose
    // template text has four letters.
    const String broken[] = {u"#1,ok\n#512,beyond", u"#-1,negative", u"#2,Camera\t999999", u"#2,=MID(#1,9,9)"};
    for (const String& csv : broken) {
        // Language and scale come before the broken row, so the checks below would catch a pack
        // that was applied line by line: the height must stay 12 in spite of the scale of 50.
        EXPECT_FALSE(Download(u"@language,de\n@scale,50\n" + csv));
        EXPECT_EQ(plugin_->dialogs.back().title, u"Error");
        EXPECT_TRUE(Language::Japanese());
        EXPECT_EQ(Language::GetLanguageCode(), u"ja-JP");
        EXPECT_EQ(Language::LT(u"番組"), u"番組");
        EXPECT_EQ(Font().GetHeight(), 12);
        EXPECT_EQ(PlayerPrefs::GetString(Language::PREF_LANG_PACK), Language::MORVO_JAPANESE);
    }

    // The same again from a pack that does translate data files, where a failed download must also
    // leave the item texts alone.
    ASSERT_TRUE(Language::SetLanguagePack(u"fr.csv,fr(cpy).csv", {}, true));
    const String french = ReadItems();
    EXPECT_FALSE(Download(broken[0]));
    EXPECT_EQ(Language::LT(u"番組"), u"Émission");
    EXPECT_EQ(ReadItems(), french);
}

TEST_F(JapaneseDeviceTest, StaysJapaneseWhenTheStoredPackIsGone) {
    Boot();
    // The preference names a pack that was never downloaded here, so the start has to fall back on
    // the locale.
    PlayerPrefs::SetString(Language::PREF_LANG_PACK, ADDRESS);
    Language::InitStaticFields();
    Language::Init();
    EXPECT_TRUE(Language::Japanese());
    EXPECT_EQ(Language::GetLanguageCode(), u"ja-JP");
}

TEST_F(FrenchDeviceTest, WhatTheNextPackLeavesOutIsEnglishAndNotTheLastPacksText) {
    Boot();
    const auto drawBoth = [](Graphics& g) {
        for (const char16_t* text : {u"はい", u"いいえ"}) TextLayout::Draw(g, text, 0, 0, 0, 0);
    };
    // Drawing under the French pack first gives its labels a chance to linger. The next pack has
    // only record 5, so record 6 must show the English No and not the earlier Non.
    Paint(drawBoth);
    ASSERT_TRUE(Download(u"@language,fr\n#5,Ouais"));
    Paint(drawBoth);
    EXPECT_THAT(GetLabels(), testing::ElementsAre(u"Ouais", u"No"));
}

TEST_F(LanguagePackTest, TheShrinkEndsUnderAHugeFontScale) {
    Boot();
    ASSERT_TRUE(Download(u"@language,de\n@scale,2000000000"));
    // The huge scale is accepted, but the font's height stops at 48. The layout below then has to
    // shrink its text, and the test ends only if that does.
    EXPECT_EQ(Font().GetHeight(), 48);
    TextLayout layout;
    layout.SetSize(60, 20);
    layout.SetText(u"a few words that have to shrink");
    EXPECT_LE(layout.GetHeight(), 21);
}

TEST_F(LanguagePackTest, ScalesTheFontByHowMuchLongerTheTranslationsRun) {
    // Replaces the fixture's template before Boot, so that record 1 is the only English text to
    // compare lengths with.
    WriteAsset(u"Data/language_pack_template_en.txt", "1,text,0-1," + std::string(60, 'n'));
    Boot();
    // The scale is the source's length over the translation's, in percent: 60 of 74 gives 81. 60
    // of 120 would give 50 but is held at 75. Thai gets 85 even at equal length.
    const std::tuple<String, int, int> cases[] = {{u"de", 60, 100}, {u"de", 74, 81}, {u"de", 120, 75}, {u"th", 60, 85}};
    for (const auto& [code, length, scale] : cases) {
        ASSERT_TRUE(Download(Concat(u"@language,", code, u"\n#1,", String(length, u'n'))));
        EXPECT_EQ(Font::requestFontScale_, scale) << length;
    }
}

TEST_F(LanguagePackTest, ReordersDevanagariForTheHindiFont) {
    Boot();
    // Under the English pack the text comes back unchanged; the reordering starts only once a
    // Hindi pack is active.
    EXPECT_EQ(Language::UnicodeToChanakya(u"\u0915\u093F"), u"\u0915\u093F");
    ASSERT_TRUE(Download(u"@language,hi"));
    struct Case {
        StringView text;
        StringView glyphs;
        const char* what;
    };
    const Case cases[] = {
        {u"\u0915\u093F", u"\u00E7\u00B7\u00A4", "the short i before its consonant"},
        {u"\u0938\u094D\u0925\u093F", u"\u00E7\u0113\u00CD", "the short i before the whole conjunct"},
        {u"\u0915\u0930\u094D\u092E", u"\u00B7\u00A4\u00D7\u00FC", "the reph after its consonant"},
        {u"\u0915\u0930\u094D\u092E\u0940", u"\u00B7\u00A4\u00D7\u00E8\u00FC", "the reph after the long i"},
        // With nothing after it to join, a half letter is drawn whole, with its virama.
        {u"\u0915\u094D", u"\u00B7\u00A4\u00F7", "a half letter at the end"},
        // A final reordering goes over the text once, and leaves the pair that it makes as it is.
        {u"\u00FC\u00FC\u00E8", u"\u00FC\u00E8\u00FC", "one pass of a reordering"},
        {u"\u0965", u"\u0108", "a glyph stored at a low code, raised"},
        // The font has no glyph for the plain quote, so curly quotes reach it as they are.
        {u"\u201C\u0915\u201D", u"\u201C\u00B7\u00A4\u201D", "a pair that needs a missing glyph"},
    };
    for (const auto& [text, glyphs, what] : cases) EXPECT_EQ(Language::UnicodeToChanakya(text), glyphs) << what;
}

TEST(HindiGlyphs, LowCodesAreRaisedAndAReplacementIsMadeOnceFromWhereItIsAsked) {
    // The codes from @ to } move up by 0xC0, so @ (0x40) becomes 0x100 and } (0x7D) becomes 0x13D.
    // Their neighbours ? and ~ stay as they are.
    EXPECT_EQ(Language::conv(u"?@A}~\u0915"), u"?\u0100\u0101\u013D~\u0915");
    // From 1 the search finds the second abc, at 3. From 4 no whole match is left, and 9 lies past
    // the end; both return the text unchanged.
    const std::tuple<int, String> cases[] = {{0, u"Xabc"}, {1, u"abcX"}, {4, u"abcabc"}, {9, u"abcabc"}};
    for (const auto& [begin, replaced] : cases) {
        EXPECT_EQ(Language::ReplaceOnce(u"abcabc", begin, u"abc", u"X"), replaced) << begin;
    }
    EXPECT_EQ(Language::ReplaceOnce(u"abc", 0, u"x", u"y"), u"abc");
}

// What record 1 of a pack shows.
Array<String> Resolve(const String& rows, const String& source = u"source") {
    LangPackTemplate texts = ReadTemplate(Concat(u"1,t,0-0,", source, u"\n2,t,0-1,b\n12,t,0-2,c"));
    LangPackHeader header;
    // Record 12 is always given seven letters for the formulas to cut from, and the case's own
    // rows follow it.
    ReadLangPack(u"#12,ABCDEFG\n" + rows, header, texts.records);
    ResolveFormulas(texts.records);
    return texts.records[1]->To;
}

TEST(PackFormat, ResolvesFormulas) {
    // Positions count from 1, and a negative start counts from the end: -3 in ABCDEFG is E. A
    // negative length leaves off that many letters, so -3,-1 gives EF. Without a # before its
    // source, MID is plain text. Number 99 has no record, so MID cuts from the characters "#99"
    // themselves and yields "#".
    const std::pair<String, String> cases[] = {
        {u"=MID(#12,2,3)", u"BCD"},
        {u"=MID(#12,-3)", u"EFG"},
        {u"=MID(#12,-3,-1)", u"EF"},
        {u"= &'x'mid( #12 , 1 , 1 )", u"xA"},
        {u"=MID(#12,1,2)&'-'MID(#12,6,2)", u"AB-FG"},
        {u"='x'&MID(#12,1,1)", u""},
        {u"=MID(ABCDE,2,2)", u"=MID(ABCDE,2,2)"},
        {u"=MID(#99,1,1)&'-'", u"#-"},
        {u"=#99", u"=#99"},
        {u"=#2\n#2,=#12", u"ABCDEFG"},
    };
    for (const auto& [formula, expected] : cases) EXPECT_EQ(Resolve(u"#1," + formula), Array<String>{expected});
    // Two records that refer to each other resolve to nothing instead of looping.
    EXPECT_TRUE(Resolve(u"#1,=#2\n#2,=#1").IsEmpty());
}

TEST(PackFormat, GivesATranslationTheAlignmentOfItsSource) {
    // The source's tags are put around a bare translation, and its closing tag only if the source
    // has one. Tags that the translation already carries are not doubled, and a formula's result
    // is wrapped too.
    EXPECT_EQ(Resolve(u"#1,Oui", u"<po=c>Yes</po>")[0], u"<po=c>Oui</po>");
    EXPECT_EQ(Resolve(u"#1,<po=(c><po=(c>Oui", u"<po=(c>Yes")[0], u"<po=(c>Oui");
    EXPECT_EQ(Resolve(u"#1,=MID(#12,1,2)", u"<po=c>Yes")[0], u"<po=c>AB");
}

TEST(PackFormat, RefusesRecordNumbersThatWouldSizeAHugeTable) {
    // A repeated number adds to its record, as an unnumbered row does. Records are looked up by
    // number, so the table must reach the highest one; two billion is refused as a format error
    // before that.
    EXPECT_EQ(ReadLangPackRecords(u"#3,a\n#3,b\n,c")[3]->To, (Array<String>{u"a", u"b", u"c"}));
    EXPECT_THROW(ReadLangPackRecords(u"#2000000000,a"), FormatException);
    EXPECT_THROW(ReadTemplate(u"2000000000,t,0-0,a"), FormatException);
}

TEST_F(LanguagePackTest, ATemplateListsEachTextOnceAndLoadsAsAPack) {
    WriteAsset(u"Data/language_pack_template_en.txt",
               "1,item,0-1,<po=c>Say \"hi\"</po>\n2,item,1-1,Big\n,,,Lamp\n3,text,0-1,Mic1\n4,text,1-1,Mic2\n"
               "5,text,2-1,Lv\n6,text,3-1,Lv2\n7,text,4-1,Lv\n8,text,5-1,<po=c></po>");
    Boot();
    plugin_->dialogAnswers = {Dialog::BUTTON_NO};
    const Language::Template made = Language::MakeLangPackTemplate(false, 105, true);
    EXPECT_FALSE(made.copyText);
    EXPECT_TRUE(scan::Contains(made.text, u"\"@version\",\"1.05 - Do not change\""));
    // The alignment tag is left out, and record 8, which is nothing but tags, gets no row. Mic2
    // becomes Mic1 without its last letter plus '2', and the second Lv refers to the first. Lv2 is
    // written in full, as Lv has no number at its end to swap.
    EXPECT_EQ(made.text.substr(made.text.find(u"\"#")),
              uR"("#00001","Say ""hi"""
"#00002","Big"
,"Lamp"
"#00003","Mic1"
"#00004","=MID(#00003,1,-1)&'2'"
"#00005","Lv"
"#00006","Lv2"
"#00007","=#00005")");

    // Only Mic1 is edited, to Micro1, and record 4 follows through its formula: Micro1 less one
    // letter, plus '2'. In the data file, the alignment tag is back around record 1.
    ASSERT_TRUE(Download(scan::ReplaceAll(scan::ReplaceAll(made.text, u"Mic", u"Micro"), u"Lamp", u"Lampe")));
    EXPECT_EQ(Language::GetLanguagePackRecords()[4]->To, Array<String>{u"Micro2"});
    EXPECT_EQ(ReadItems(), u"0\t<po=c>Say \"hi\"</po>\t500\n1\tBig\tLampe\tCamera\n2\tshort");
}

TEST_F(LanguagePackTest, AJapaneseTemplateSplitsOffWhatAShippedPackHasTranslated) {
    WriteAsset(u"Data/language_pack_template_ja.txt", "1,item,0-1,照明\n2,item,1-1,音響\n3,item,2-1,音響");
    // The old template links the packs to today's records by their Japanese text: old number 9 is
    // the text of new records 2 and 3. The French pack shares that number but is not used on this
    // en_US device.
    WriteAsset(u"Data/language.dat", Archive({{u"old/language_pack_template_ja.txt", u"9,item,4-1,音響"},
                                              {u"old/old_fr.csv", u"@language,fr\n#9,Son"},
                                              {u"old/old_us.csv", u"@title,American\n@language,en-US\n#9,Sound"}}));
    Boot();
    const auto files = Language::MakeLangPackTemplate(true, 117, true).GetFiles();
    ASSERT_EQ(files.Size(), 2);
    // The first file keeps only record 1, which no old pack has translated. The second takes over
    // the American pack's title and its Sound, with record 3 referring to record 2.
    EXPECT_TRUE(files[0].first.ends_with(u"_us(org).csv"));
    EXPECT_TRUE(files[0].second.ends_with(u"\"@author\",\"\"\n\"#00001\",\"照明\""));
    EXPECT_TRUE(files[1].second.starts_with(u"\"@title\",\"American\""));
    EXPECT_TRUE(files[1].second.ends_with(u"\"#00002\",\"Sound\"\n\"#00003\",\"=#00002\""));
}

// The templates go two folders above the working folder, beside the project that the editor runs; that folder is
// logged whole and shown in the desktop's file browser. The files have Windows line ends and no byte order mark.
TEST_F(LanguagePackTest, TemplatesAreWrittenBesideTheProjectAndTheirFolderIsShown) {
    namespace fs = std::filesystem;
    Boot();
    const desktop::TemporaryFolder root;
    const fs::path work = root.GetPath() / "project" / "run";
    fs::create_directories(work);
    const fs::path before = fs::current_path();
    fs::current_path(work);
    // Declared after the temporary folder, so it runs first at the end and the process has left
    // that folder before it is removed.
    const ScopeExit back([&] { fs::current_path(before); });
    const ScopedValue print(Config::PRINT, true);

    testing::internal::CaptureStderr();
    LanguageSelectForm(Array<String>{u"English", u"日本語"}, 0).CreateLangPack();
    const std::string log = testing::internal::GetCapturedStderr();

    // The path is compared with its dots unresolved. From project/run it leads to Localize
    // directly under the temporary root.
    const String folder = work.u16string() + u"/../../Localize/";
    EXPECT_THAT(plugin_->openedFolders, testing::ElementsAre(folder));
    EXPECT_TRUE(scan::Contains(FromUtf8(log), Concat(u"outputCSV[", folder, u"]"))) << log;
    const auto written = fs::directory_iterator(root.GetPath() / "Localize");
    ASSERT_NE(written, fs::directory_iterator());
    std::stringstream text;
    // Opened as binary, so that no line end is converted before the bytes are checked.
    text << std::ifstream(written->path(), std::ios::binary).rdbuf();
    const std::string bytes = text.str();
    EXPECT_TRUE(bytes.starts_with("\"@")) << bytes.substr(0, 3);
    EXPECT_NE(bytes.find("\r\n"), std::string::npos);
    // Looks at each line feed in turn, so a single one without its carriage return fails the test
    // and names its place.
    for (std::size_t end = bytes.find('\n'); end != std::string::npos; end = bytes.find('\n', end + 1)) {
        ASSERT_EQ(bytes.at(end - 1), '\r') << "at byte " << end;
    }
}

}  // namespace
}  // namespace morvo::test
