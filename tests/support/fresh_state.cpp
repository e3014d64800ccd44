#include "support/fresh_state.h"

#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/base/faults.h"
#include "core/config.h"
#include "core/hooks.h"
#include "core/jrandom.h"
#include "core/text/jlocale.h"
#include "graphics/image/source_image_cache.h"
#include "graphics/image_atlas_manager.h"
#include "graphics/morvolib.h"
#include "graphics/offscreen.h"
#include "graphics/resource_manager.h"
#include "online/morvo_base.h"
#include "platform/http/clock_time.h"
#include "platform/http/http.h"
#include "platform/service_hooks.h"
#include "platform/services/analytics_tracker.h"
#include "platform/services/review_manager.h"
#include "platform/social/game_service.h"
#include "shell/action_replay.h"
#include "shell/application_manager.h"
#include "shell/canvas.h"
#include "shell/sound/sound_player.h"
#include "storage/asset_reader.h"
#include "storage/codecs.h"
#include "storage/record_store.h"
#include "storage/storage.h"
#include "text/font.h"
#include "text/language.h"
#include "text/text_hooks.h"
#include "text/text_layout.h"

namespace morvo::test {
namespace {

struct Watch {
    std::string name;
    std::function<std::string()> read;
    std::string fresh;  // before the first test
    std::string last;   // as the last test left it
};

std::vector<Watch>& Watches() {
    static std::vector<Watch> watches;
    return watches;
}

std::vector<std::function<void()>>& Restorers() {
    static std::vector<std::function<void()>> restorers;
    return restorers;
}

// For state behind a getter and a setter.
template <class Getter, class Setter>
void KeepThrough(Getter get, Setter set) {
    Restorers().push_back([set, fresh = get()] { set(fresh); });
}

template <class... Values>
void Keep(Values&... values) {
    (Restorers().push_back([&value = values, fresh = values] { value = fresh; }), ...);
}

// The environment as the program was started with it; some tests point it at a folder or a driver of their own.
class Environment {
public:
    Environment() {
        for (char** variable = environ; *variable; variable++) variables_.emplace_back(*variable);
    }

    void Restore() const {
        clearenv();
        for (const std::string& variable : variables_) {
            const auto equals = variable.find('=');
            setenv(variable.substr(0, equals).c_str(), variable.substr(equals + 1).c_str(), 1);
        }
    }

private:
    std::vector<std::string> variables_;
};

}  // namespace

void NoteFreshState() {
    Restorers().clear();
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
    Keep(Hooks::Get(), TextHooks::Get());
    // As the program's start left them: the service client's part filled in, the application's not yet.
    Keep(ServiceHooks::Get());
    Restorers().push_back([environment = Environment()] { environment.Restore(); });
    KeepThrough(TextLayout::GetCacheSize, TextLayout::SetCacheSize);
    KeepThrough(TextLayout::IsPictographVisible, TextLayout::SetPictographVisible);
    KeepThrough(TextLayout::IsButtonVisible, TextLayout::SetButtonVisible);
    Keep(TextLayout::drawWatcher_);  // a host that measured ink leaves its painter here
    KeepThrough(Http::IsRetryEnable, Http::SetRetryEnable);
    // The service client's switches, which going offline turns off.
    Restorers().push_back([appList = MorvoBase::IsUpdateAppList.load(), lineup = MorvoBase::IsUpdateLineup.load()] {
        MorvoBase::IsUpdateAppList = appList;
        MorvoBase::IsUpdateLineup = lineup;
    });
    Keep(JRandom::fix_);  // set while a replay is recorded or played
    SourceImageCache& pictures = *SourceImageCache::GetInstance();
    Keep(pictures.maxCount_, pictures.maxPixels_, pictures.validateFrames_);
}

void RestoreFreshState() {
    for (const auto& restore : Restorers()) restore();
    Faults::Forget();
    Achievement::ForgetData();
    Leaderboard::ForgetData();
    ReviewManager::Forget();
    ActionReplay::Forget();
    Storage::ForgetSetup();
    RecordStore::Forget();
    JLocale::ForgetDefault();
    Encrypter::ForgetKeys();
    AnalyticsTracker::Finish();
    Http::ForgetRequests();
    ClockTime::Destroy();
    AssetReader::SetSecurity({}, false);
    AssetReader::ResetFileList();
    // As when the next of several applications in one package starts.
    Language::InitStaticFields();
    Font::SetScale(100);
    Font::SetOffset(0);
}

namespace {

std::vector<std::function<void()>>& ProgramReleases() {
    static std::vector<std::function<void()>> releases;
    return releases;
}

}  // namespace

void ReleaseWithTheHost(std::function<void()> release) { ProgramReleases().push_back(std::move(release)); }

void WatchAcrossTests(std::string name, std::function<std::string()> read) {
    Watches().push_back({std::move(name), std::move(read), {}});
}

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
    // As when the running application makes way for another.
    Offscreen::DisposeAll();
    ImageAtlasManager::GetInstance().Dispose();
    ApplicationManager::ReleaseAllResource();
    ResourceManager::CloseJarCache();
    SoundPlayer::Dispose();
    // Pictures that an application placed among texts, and the laid-out texts that show them.
    TextLayout::ClearPictographs();
    TextLayout::ClearCache();
    Morvolib::resource = nullptr;
    Canvas::Dispose();
}

}  // namespace morvo::test
