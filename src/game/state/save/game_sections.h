// The byte sections of a game save, each with its writer beside its reader.
#pragma once

#include "game/state/app_data.h"

namespace quendrast {

// Stamped on every save. Record readers adapt to an older one.
inline constexpr int SAVEDATA_VERSION = 2;

// What AppData::saveLine_ says about a save that failed. Support knows these numbers.
enum SaveLine {
    SAVELINE_PREPARING = 1,
    SAVELINE_POPUPS_COUNTED = 2,
    SAVELINE_POPUP_TAKEN = 5,
    SAVELINE_POPUP_SCRIPT_WRITTEN = 6,
    SAVELINE_POPUP_WRITTEN = 7,
    SAVELINE_RECORD_WRITTEN = 31,
    SAVELINE_SUMMARY_UPDATED = 32,
    SAVELINE_SYSTEM_WRITTEN = 33,
    SAVELINE_DONE = 34,
};

// The lists of recent choices, in their stored order.
inline constexpr FixedArray CHOICE_LOGS{&AppData::logKikakuChara_, &AppData::logSetChara_, &AppData::longHensyuuChara_,
                                        &AppData::logGenru_,       &AppData::logTheme_,    &AppData::logSetData_,
                                        &AppData::logArea_};

// Fills the sections of save_ from the live objects.
void WriteSections(AppData& game);
// Makes the live objects from them, in a game that NewData() has just reset. The maps are not linked up yet.
void ReadSections(AppData& game);

}  // namespace quendrast
