// The names that a line keeps whole, as the game knows them from its records.

#include "game/data/people/honorifics.h"
#include "game/screens/windows/window_test.h"
#include "text/kept_names.h"

namespace quendrast::test {
namespace {

class TextNames : public WindowTest {
protected:
    explicit TextNames(const char* locale = "ja_JP") : WindowTest({.locale = locale}) {}

    // The texts of the names found in `text`.
    std::vector<String> FindNames(const String& text) {
        std::vector<String> names;
        for (const auto& span : morvo::KeptNames::GetRegistered()->FindNames(text)) {
            names.push_back(text.substr(span.start, span.length));
        }
        return names;
    }
};

// A sentence sets a person's name without the space that parts it in lists; the line keeps it whole either way.
TEST_F(TextNames, APersonsNameIsFoundAsListsAndAsSentencesSetIt) {
    for (const String& name : {String(u"朝倉 はるか"), String(u"密林 ラン")}) {
        const String inSentence = NameInSentence(name);
        ASSERT_NE(inSentence, name);
        EXPECT_THAT(FindNames(u"今年の注目は" + name + u"。"), testing::Contains(name));
        EXPECT_THAT(FindNames(u"今年の注目は" + inSentence + u"。"), testing::Contains(inSentence))
            << morvo::ToUtf8(inSentence);
    }
}

class EnglishTextNames : public TextNames {
protected:
    EnglishTextNames() : TextNames("en_US") {}
};

// The records hold their names in Japanese; an English line shows them, and keeps them, as English spells them.
TEST_F(EnglishTextNames, AreFoundAsEnglishSpellsThem) {
    EXPECT_THAT(FindNames(u"Starring Sir Reginald, Ran Mitsurin, Mama Chiyo"),
                testing::IsSupersetOf({String(u"Sir Reginald"), String(u"Ran Mitsurin"), String(u"Mama Chiyo")}));
}

}  // namespace
}  // namespace quendrast::test
