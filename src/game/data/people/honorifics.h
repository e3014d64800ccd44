#pragma once

// Japanese texts put an honorific after a person's name; a name that carries one of its own takes no second.

#include "game/base.h"

namespace quendrast {

// True if the name ends in an honorific, such as くん, ちゃん or 様.
bool EndsInHonorific(StringView name);
// Translates a text whose "<0>" is a person's name and fills it in: NameText(u"<0>さん 転職", person.name_).
// The さん that follows "<0>" is left out where the name, as shown, ends in an honorific of its own.
String NameText(const String& text, const String& name);
// The text, to be filled in with the tab-separated arguments, without the さん after each placeholder whose
// argument ends in an honorific of its own (<1>さん for なな ちゃん), also where a colour tag closes between the two.
String WithoutSecondHonorifics(String text, const String& args);
// A person's name as a Japanese sentence sets it: 朝倉 はるか reads 朝倉はるか there, without the space that parts its
// halves in lists, and a name of two katakana words keeps them apart with a ・. Other languages keep the name as it is.
String NameInSentence(const String& name);
// The same in any language: what NameInSentence gives where the language is Japanese.
String NameAsJapaneseSentencesSetIt(const String& name);

}  // namespace quendrast
