/*
 * Brings a text, a link and an optional picture to the share chooser. Text alone goes straight
 * there, while a picture makes Share look for its file frame by frame. ShareScreenshot2 translates
 * first, captures the screen, reports completion and then joins the same path through Share, which
 * doesn't translate.
 */
#include "platform/social/sns_share_util.h"

#include "core/jthread.h"
#include "core/log.h"
#include "graphics/canvas_service.h"
#include "graphics/device.h"
#include "graphics/screen_service.h"
#include "host/engine.h"
#include "host/files.h"
#include "platform/device_call.h"
#include "platform/morvo_plugin.h"
#include "text/language.h"
#include "text/scan.h"

namespace morvo {
namespace {

constexpr int RETIRED_DELAY_MS = 2000;

// Marks are replaced after translation, since the translated text may bring its own.
String Prepare(const String& text) { return scan::ReplaceAll(Language::LT(text), u"<br>", u"\n"); }

}  // namespace

void MorvoPlugin::ShowShareChooser(const String& text, const String& url, const std::optional<String>& imagePath) {
    // The link travels behind a tab in the text itself, and a missing picture becomes an empty
    // path.
    TellDevice(&host::Plugin::ShowShareChooser, url.empty() ? text : Concat(text, u'\t', url), imagePath.value_or(u""));
}

void SNSShareUtil::ShareText(const String& text, const String& url) { Share(Prepare(text), url, std::nullopt); }

void SNSShareUtil::Share(const String& text, const String& url, const std::optional<String>& imagePath) {
    if (!imagePath) return MorvoPlugin::ShowShareChooser(text, url, std::nullopt);
    // A frame after the file has appeared, it is surely whole.
    host::Get().GetEngine().StartRoutine([=, started = false, found = false]() mutable {
        if (found) {
            MorvoPlugin::ShowShareChooser(text, url, imagePath);
            return false;
        }
        // The first step only sets started; the second is the earliest to look for the file, and
        // the third the earliest to open the chooser.
        found = std::exchange(started, true) && host::Get().GetFiles().IsFile(*imagePath);
        return true;
    });
}

Array<String> SNSShareUtil::GetCaptureTables() {
    return {Concat(CanvasService::Get().GetWidth(), u':', CanvasService::Get().GetHeight(), u",_share_screenshot")};
}

void SNSShareUtil::ShareScreenshot2(const String& text, const String& url, OnCaptureCompleted onCompleted) {
    MorvoPlugin::DeleteTmpCaptureDirectory();
    const auto share = [message = Prepare(text), url, onCompleted](const Array<String>& files) {
        // Completion is reported even when no file came, and before the chooser opens.
        if (onCompleted) onCompleted();
        if (files.IsEmpty()) return;
        const String path = Concat(CallPlugin(&host::Plugin::GetSharedFolder), u'/', files[0]);
        Log::Info(u"[SNSShareUtil.ShareScreenshot] textureUrl = " + path);
        OnUiThread([&] { Share(message, url, path); });
    };
    ScreenService::Get().CaptureForSharing(GetCaptureTables(), share);
}

void SNSShareUtil::ShareScreenshot(const String& /*text*/, const String& /*url*/, OnCaptureCompleted onCompleted) {
    Log::Info(u"ストレージにアクセスできないのでこの機能は廃止中");
    // The wait runs on its own thread, so the caller isn't held for two seconds.
    JThread([onCompleted] {
        JThread::Sleep(RETIRED_DELAY_MS);
        if (onCompleted) OnUiThread(onCompleted);
    }).Start();
}

}  // namespace morvo
