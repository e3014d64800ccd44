#pragma once

#include "game/base.h"
#include "game/data/fwd.h"

namespace quendrast {

class GameForm;

namespace studio {

// What something on the studio's buttons costs, in money and in research points.
struct Price {
    // A skill's own price goes before that of its command.
    static Price Of(const SCommandData& scmd);

    bool IsAffordable() const;
    void Pay() const;

    int money = 0;
    int points = 0;
};

// The set has no room left for this model, which may be null.
bool ExceedsArtLimit(Ptr<const ChipModel> model);
// Whether a piece of art can be had; if not, a message says why. While a set is arranged, `budget` must be left over.
bool ApproveArt(GameForm& form, Ptr<const ChipModel> model, Price price, int budget);

}  // namespace studio
}  // namespace quendrast
