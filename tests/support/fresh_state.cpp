/*
 * Notes process-wide state once and puts it back after each test. Other files register at static
 * initialisation or later: layers with their note, forget and release stages, restorers that hold
 * a noted value, watches that read a static as text, and releases for a program's own instances.
 * NoteFreshState fills the restorers and runs the layers' note stage, and RestoreFreshState runs
 * the restorers and then the forget stage. Separately, ReleaseWhatTheHostHolds runs the releases,
 * after which FindChangedStatics compares the watches with their earlier readings.
 */
#include "support/fresh_state.h"

#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/app_service.h"
#include "core/base/faults.h"
#include "core/config.h"
#include "core/device_settings.h"
#include "core/jrandom.h"
#include "core/language_service.h"
#include "core/text/jlocale.h"
#include "support/state_layers.h"

namespace morvo::test {
namespace {

struct Watch {
    std::string name;
    std::function<std::string()> read;
    std::string fresh;  // before the first test
    std::string last;   // as the last test left it
};

// A static inside a function is built on first use, so a registration from another file's static
// initialiser finds the list ready, whichever file is initialised first. The other registries here
// rely on the same.
std::vector<Watch>& Watches() {
    static std::vector<Watch> watches;
    return watches;
}

std::vector<std::function<void()>>& Restorers() {
    static std::vector<std::function<void()>> restorers;
    return restorers;
}

// One layer per level. The map keeps them sorted by level, which gives ForEachLayer its order.
std::map<StateLevel, StateLayer>& Layers() {
    static std::map<StateLevel, StateLayer> layers;
    return layers;
}

// Each layer's part of one stage, from the bottom up.
void ForEachLayer(std::function<void()> StateLayer::*stage) {
    for (const auto& [level, layer] : Layers()) {
        // A layer may leave a stage unset, and calling an empty std::function would throw.
        if (layer.*stage) (layer.*stage)();
    }
}

// The environment as the program was started with it; some tests point it at a folder or a driver of their own.
class Environment {
public:
    Environment() {
        // The strings are copied, as setenv and clearenv change what environ points at.
        for (char** variable = environ; *variable; variable++) variables_.emplace_back(*variable);
    }

    void Restore() const {
        // Setting the old values alone would leave behind the variables that a test has added.
        clearenv();
        for (const std::string& variable : variables_) {
            // Split at the first equals sign, since a value may hold more of them: "A=b=c" sets A
            // to "b=c".
            const auto equals = variable.find('=');
            setenv(variable.substr(0, equals).c_str(), variable.substr(equals + 1).c_str(), 1);
        }
    }

private:
    std::vector<std::string> variables_;
};

}  // namespace

// A second layer for the same level is not taken, and the result is then false. Returning a value
// lets a constant's initialiser do the registering.
bool AddStateLayer(StateLevel level, StateLayer layer) { return Layers().emplace(level, std::move(layer)).second; }

void AddRestorer(std::function<void()> restore) { Restorers().push_back(std::move(restore)); }

void NoteFreshState() {
    // Noting again starts over; restorers from an earlier note would put back older values.
    Restorers().clear();
    // Sets the baseline for the watches registered by now. A program has to register its own
    // before this call.
    for (Watch& watch : Watches()) watch.fresh = watch.last = watch.read();
    // Every setting, as an application's overrides, the start-up and the addresses write them.
    Keep(Config::APPLI_TYPE, Config::BUILD_TYPE, Config::APPLI_VERSION, Config::PID, Config::PID_NAME,
         Config::APPLI_NAME, Config::APPLI_TITLE, Config::OUTPUT_CSV_NAME, Config::BUILD_TIMESTAMP,
         Config::MAINPRODUCT_ID, Config::APP_ID, Config::USE_FORMEDITOR, Config::DEBUG, Config::PTW, Config::PRINT,
         Config::COUNT_ENABLE, Config::USE_UNUSE_CHECK, Config::TRACE_URL, Config::LOG_COMPRESS, Config::LOG_TAPJOY,
         Config::LOG_STORE, Config::DEBUG_UID, Config::UID, Config::DEBUG_CMD, Config::DEBUG_CMD_DEV,
         Config::DEBUG_SEND_SC, Config::DEBUG_SLOW, Config::DEBUG_FAST, Config::DEBUG_MONEYUP, Config::SHOW_DEBUG,
         Config::SHOW_FPS, Config::SHOW_MEM, Config::SHOW_GUIDEPOINT, Config::MUTE_SE, Config::FPS_UNLIMITED,
         Config::ENGINE_EDITOR, Config::drawImageCount_, Config::drawStringCount_, Config::drawShapeCount_,
         Config::checkCount_, Config::drawImageArea_, Config::drawSourceImageArea_, Config::createImageArea_,
         Config::LANGUAGE, Config::TRANSLATE, Config::LANG_EN_ENABLE, Config::LANG_CN_ENABLE, Config::LANG_TW_ENABLE,
         Config::LANG_KR_ENABLE, Config::LANG_AR_ENABLE, Config::LANG_TH_ENABLE, Config::LANG_FR_ENABLE,
         Config::LANG_DE_ENABLE, Config::LANG_IT_ENABLE, Config::LANG_ES_ENABLE, Config::LANG_PT_ENABLE,
         Config::LANG_RU_ENABLE, Config::LANG_HI_ENABLE, Config::LANG_TR_ENABLE, Config::SAVEDATA_LOCALIZE,
         Config::MU_VC_APPEND_JA, Config::LOCALIZE_FONT_SCALE, Config::ASIA_FONT_SCALE, Config::FORM_LANGUAGESELECT,
         Config::FULLSCREEN, Config::LANDSCAPE_GAME, Config::SCREEN_ROTATION, Config::LOWDEPTH_TEST,
         Config::NUMPADCONTROL, Config::FAST_BRIGHTNESS, Config::TOUCH_EFFECT_FPS, Config::SAFEAREA_TYPE_BOTTOM,
         Config::FRAMEWORK, Config::USE_STEAM, Config::GUI_INPUTPANEL, Config::GUI_DIALOG, Config::FAST_LOADER,
         Config::USE_HEAP_STORAGE, Config::USE_MEMORY, Config::USE_MEXA_UNIT1, Config::ROOT_FOLDER,
         Config::MULTIPLE_PACKAGE, Config::MULTI_USER_ENABLE, Config::ICLOUD, Config::ICLOUD_V2, Config::OLD_SAVENAME,
         Config::AD_UNIT_ID, Config::AD_SIZE, Config::AD_LOCATION, Config::ADMOB_ENABLE, Config::USE_ADVERTISING_ID,
         Config::INTERNET, Config::HTTPS, Config::POST_MARK, Config::MORVO_ACOUNT_SERVER, Config::NUMB_SERVER,
         Config::MORVO_NOTIFICATION_SERVER, Config::URL_RANKING, Config::URL_REGIST_SCORE, Config::URL_GET_SCORE,
         Config::URL_DATA, Config::URL_SITE, Config::URL_SP, Config::URL_PACKAGE, Config::URL_REVIEW, Config::URL_PHP,
         Config::URL_VERSIONUP);
    // None before the first test, as each test's host registers the framework's and withdraws them again; a test
    // may register one of its own meanwhile.
    KeepServices<AppService, LanguageService, DeviceSettings>();
    // The copy of the environment is made here, as the lambda is created, and not when the
    // restorer runs.
    AddRestorer([environment = Environment()] { environment.Restore(); });
    Keep(JRandom::fix_);  // set while a replay is recorded or played
    // Last, so that what the layers register is restored after the settings above.
    ForEachLayer(&StateLayer::note);
}

// Noted values go back first, in the order they were noted; then core and the layers drop what
// they have gathered.
void RestoreFreshState() {
    for (const auto& restore : Restorers()) restore();
    Faults::Forget();
    JLocale::ForgetDefault();
    ForEachLayer(&StateLayer::forget);
}

namespace {

// Kept apart from the restorers: these run as a host ends, and the list is not emptied, so they
// run again for the next host.
std::vector<std::function<void()>>& ProgramReleases() {
    static std::vector<std::function<void()>> releases;
    return releases;
}

}  // namespace

void ReleaseWithTheHost(std::function<void()> release) { ProgramReleases().push_back(std::move(release)); }

void WatchAcrossTests(std::string name, std::function<std::string()> read) {
    Watches().push_back({std::move(name), std::move(read), {}});
}

// Reports a change once, for the test that made it. With "0" at first, a test that leaves "3" is
// reported; the next is not if it leaves "3" or goes back to "0", but is if it leaves "5".
std::vector<std::string> FindChangedStatics() {
    std::vector<std::string> changed;
    for (Watch& watch : Watches()) {
        std::string now = watch.read();
        if (now != watch.fresh && now != watch.last)
            changed.push_back(watch.name + " was " + watch.fresh + " and is " + now);
        watch.last = std::move(now);
    }
    return changed;
}

void ReleaseWhatTheHostHolds() {
    for (const auto& release : ProgramReleases()) release();
    ForEachLayer(&StateLayer::release);
}

}  // namespace morvo::test
