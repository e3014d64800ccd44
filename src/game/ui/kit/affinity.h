#pragma once

#include "game/base.h"
#include "game/data/fwd.h"

namespace quendrast {

// How well a job suits one genre or one theme, as the labels and effects tell it.
struct Affinity {
    struct Verdict {
        String text;  // translated
        int color;
    };

    Affinity(const JobData& job, const GenruData& genru);
    Affinity(const JobData& job, const ThemeData& theme);

    // Whether a shoot has something to reveal about it.
    bool IsNews() const;
    // What the mark says, whether the player knows it or not.
    Verdict GetVerdict() const;

    const String& name;  // of the genre or theme
    int icon;            // a RESCOM_ICON_* animation
    int mark;            // JobData::BONUS_*
    bool known;
};

}  // namespace quendrast
