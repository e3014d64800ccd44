#include "graphics/application_service.h"
#include "graphics/canvas_service.h"
#include "graphics/device_service.h"
#include "graphics/image/source_image_cache.h"
#include "graphics/image_atlas_manager.h"
#include "graphics/morvolib.h"
#include "graphics/offscreen.h"
#include "graphics/resource_manager.h"
#include "graphics/screen_service.h"
#include "graphics/sound_service.h"
#include "graphics/surface_service.h"
#include "graphics/text_service.h"
#include "online/morvo_base.h"
#include "platform/client_service.h"
#include "platform/dialog_service.h"
#include "platform/http/clock_time.h"
#include "platform/http/http.h"
#include "platform/services/analytics_tracker.h"
#include "platform/services/review_manager.h"
#include "platform/social/game_service.h"
#include "shell/action_replay.h"
#include "shell/application_manager.h"
#include "shell/canvas.h"
#include "shell/sound/sound_player.h"
#include "support/state_layers.h"
#include "text/font.h"
#include "text/kept_names.h"
#include "text/language.h"
#include "text/language_tracking.h"
#include "text/message_service.h"
#include "text/phrase_breaks.h"
#include "text/text_layout.h"
#include "text/text_screens.h"

namespace morvo::test {
namespace {

void NoteFramework() {
    // Like core's, none before the first test.
    KeepServices<ApplicationService, DeviceService, CanvasService, SurfaceService, SoundService, ScreenService,
                 TextService, MessageService, LanguageTracking, TextScreens, DialogService, ClientService, PhraseBreaks,
                 KeptNames>();
    KeepThrough(TextLayout::GetCacheSize, TextLayout::SetCacheSize);
    KeepThrough(TextLayout::IsPictographVisible, TextLayout::SetPictographVisible);
    KeepThrough(TextLayout::IsButtonVisible, TextLayout::SetButtonVisible);
    Keep(TextLayout::drawWatcher_);  // a host that measured ink leaves its painter here
    KeepThrough(Http::IsRetryEnable, Http::SetRetryEnable);
    // The service client's switches, which going offline turns off.
    AddRestorer([appList = MorvoBase::IsUpdateAppList.load(), lineup = MorvoBase::IsUpdateLineup.load()] {
        MorvoBase::IsUpdateAppList = appList;
        MorvoBase::IsUpdateLineup = lineup;
    });
    SourceImageCache& pictures = *SourceImageCache::GetInstance();
    Keep(pictures.maxCount_, pictures.maxPixels_, pictures.validateFrames_);
}

void ForgetFramework() {
    Achievement::ForgetData();
    Leaderboard::ForgetData();
    ReviewManager::Forget();
    ActionReplay::Forget();
    AnalyticsTracker::Finish();
    Http::ForgetRequests();
    ClockTime::Destroy();
    // As when the next of several applications in one package starts.
    Language::InitStaticFields();
    Font::SetScale(100);
    Font::SetOffset(0);
}

void ReleaseFramework() {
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

[[maybe_unused]] const bool FRAMEWORK_STATE_ADDED = AddStateLayer(
    StateLevel::Framework, {.note = NoteFramework, .forget = ForgetFramework, .release = ReleaseFramework});

}  // namespace
}  // namespace morvo::test
