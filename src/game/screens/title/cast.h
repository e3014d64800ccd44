// Choosing the people who appear on the title and high-score screens.
#pragma once

#include "core/vector.h"
#include "game/data/people/character.h"
#include "game/state/app_data.h"

namespace quendrast {

using Cast = Vector<Ptr<Character>>;

// Everybody of a Character::TYPE_* who has been cleared for the title screen.
inline Cast ListTitleCast(int type) {
    return AppData::GetInstance().characters_.Select(
        [type](const Character& person) { return person.type_ == type && person.Check(Character::FLAG_TITLE); });
}

// Takes `count` people out of the pool at random, or as many as it has.
inline Cast DrawCast(Cast& pool, int count) {
    Cast cast;
    while (cast.Size() < count && !pool.IsEmpty()) {
        const int index = AppData::SRandom(pool.Size());
        cast.Add(pool[index]);
        pool.RemoveElementAt(index);
    }
    return cast;
}

}  // namespace quendrast
