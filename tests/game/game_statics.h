/*
 * Lists the static values of the game that have to be back at their starting state once the game
 * is released. Each is registered under its name with a function that reads it as text, so values
 * of different types can be watched in the same way. Call it once, before the first game runs. A
 * static that is missing from this list goes unnoticed when a test leaves it changed.
 */
#pragma once

#include <string>

#include "game/data/programmes/rokehan_data.h"
#include "game/data/programmes/youbou_data.h"
#include "game/online/connect_form.h"
#include "game/online/install/install_form.h"
#include "game/online/migration/migration.h"
#include "game/screens/studio/game_form.h"
#include "game/screens/surfaces/game_pad.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/app_data.h"
#include "support/fresh_state.h"

namespace quendrast::test {

// What the game's classes keep from one game to the next, which releasing the game puts back as it was before the
// first. A program that releases the game with its host watches them, so that a test that leaves one behind fails.
inline void WatchTheGamesStatics() {
    using morvo::test::WatchAcrossTests;
    // The reader is copied into the registered function, because it is called again long after
    // this helper has returned. It has to return a number or a bool by value.
    const auto number = [](std::string name, auto read) {
        WatchAcrossTests(std::move(name), [read] { return std::to_string(read()); });
    };
    number("GameForm::VIEW_W", [] { return GameForm::VIEW_W; });
    number("GameForm::VIEW_H", [] { return GameForm::VIEW_H; });
    number("Bangumi::drawFrame_", [] { return Bangumi::drawFrame_; });
    number("GamePad::versionVisible_", [] { return GamePad::versionVisible_; });
    number("AppData::HIKITSUGI", [] { return AppData::HIKITSUGI; });
    number("AppData::currentSaveSlot_", [] { return AppData::currentSaveSlot_; });
    number("AppData::drawCounter_", [] { return AppData::drawCounter_; });
    number("AppData::drawAuraCounter_", [] { return AppData::drawAuraCounter_; });
    // Only the size is watched here and for the other arrays, so changed contents of the same
    // length do not show.
    number("AppData::talks_", [] { return AppData::talks_.Size(); });
    // Reduced to whether there is an image, since an address may differ without anything being
    // left behind.
    number("AppData::offBtmImage_", [] { return AppData::offBtmImage_ != nullptr; });
    // Registered directly because it is text already. The one entry stands for the whole array.
    WatchAcrossTests("AppData::GRADE_NAME", [] { return ToUtf8(AppData::GRADE_NAME[GRADE_SS]); });
    number("ConnectForm::close_", [] { return ConnectForm::close_; });
    // An atomic cannot be copied out, so its value is loaded.
    number("InstallForm::close_", [] { return InstallForm::close_.load(); });
    number("Migration::migrationReboot_", [] { return Migration::migrationReboot_; });
    number("RokehanData::PRE_VALUE", [] { return RokehanData::PRE_VALUE; });
    number("RokehanData::AFT_VALUE", [] { return RokehanData::AFT_VALUE; });
    number("RokehanData::ADD_VALUE", [] { return RokehanData::ADD_VALUE; });
    number("RokehanData::EFFECT_WAIT", [] { return RokehanData::EFFECT_WAIT; });
    number("RokehanData::EFFECT_FRAME", [] { return RokehanData::EFFECT_FRAME.Size(); });
    number("YoubouData::FRAME", [] { return YoubouData::FRAME; });
    number("YoubouData::EFFECT_INDEX", [] { return YoubouData::EFFECT_INDEX; });
    number("YoubouData::EFFECT", [] { return YoubouData::EFFECT.Size(); });
    number("YoubouData::EFFECT_TEXT", [] { return YoubouData::EFFECT_TEXT.Size(); });
    number("YoubouData::EFF_DATA", [] { return YoubouData::EFF_DATA.get() != nullptr; });
    number("YoubouData::tmpgauge_", [] { return YoubouData::tmpgauge_.Size(); });
}

}  // namespace quendrast::test
