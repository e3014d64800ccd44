#pragma once

// Japanese texts put an honorific after a person's name; a name that carries one of its own takes no second.

#include "game/base.h"

namespace quendrast {

// True if the name ends in an honorific, such as くん, ちゃん or 様.
bool EndsInHonorific(StringView name);
// Translates a text whose "<0>" is a person's name and fills it in: NameText(u"<0>さん 転職", person.name_).
// The さん that follows "<0>" is left out where the name, as shown, ends in an honorific of its own.
String NameText(const String& text, const String& name);

}  // namespace quendrast
