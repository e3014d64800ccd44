/*
 * Lists the game's own values for the framework's options, among them its identity, the debugging
 * aids, the languages and the advertising.
 */
#include "game/state/my_config.h"

#include "game/state/constants/rules.h"

namespace quendrast {

// SHOW_DEBUG and SHOW_FPS need DEBUG without PTW, while DEBUG_CMD follows DEBUG alone. With DEBUG
// and PTW both true the commands would be on and the two displays off; with both false, as
// declared, all three are off.
Config::Overrides MyConfig::GetOverrides() {
    return {
        {Config::APPLI_TYPE, Config::APPLITYPE_ANDROID},
        {Config::APPLI_NAME, u"Vidmora"},
        {Config::APPLI_VERSION, APPLI_VERSION},
        {Config::PID, PID},
        {Config::OUTPUT_CSV_NAME, u"Quendrast"},
        {Config::BUILD_TIMESTAMP, u"23/12/27 21:35"},
        {Config::ENGINE_EDITOR, false},

        {Config::DEBUG, DEBUG},
        {Config::PTW, PTW},
        {Config::PRINT, PRINT},
        {Config::DEBUG_CMD, DEBUG},
        {Config::SHOW_DEBUG, DEBUG && !PTW},
        {Config::SHOW_FPS, DEBUG && !PTW},
        {Config::SHOW_MEM, false},
        {Config::COUNT_ENABLE, false},
        {Config::USE_UNUSE_CHECK, false},
        {Config::TRACE_URL, true},

        {Config::LANGUAGE, -1},
        {Config::LANG_TH_ENABLE, false},
        {Config::LANG_FR_ENABLE, false},
        {Config::LANG_DE_ENABLE, false},
        {Config::LANG_IT_ENABLE, false},
        {Config::LANG_ES_ENABLE, false},
        {Config::LANG_PT_ENABLE, false},
        {Config::LANG_RU_ENABLE, false},
        {Config::LANG_TR_ENABLE, false},
        {Config::LANG_HI_ENABLE, false},
        {Config::LOCALIZE_FONT_SCALE, false},

        {Config::LOWDEPTH_TEST, true},
        {Config::FULLSCREEN, false},
        {Config::TOUCH_EFFECT_FPS, 20},

        {Config::ICLOUD, false},
        {Config::HTTPS, false},
        {Config::ADMOB_ENABLE, false},
        {Config::AD_SIZE, 0},
        {Config::AD_UNIT_ID, AD_UNIT_ID},
    };
}

}  // namespace quendrast
