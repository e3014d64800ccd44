/*
 * Runs one web view from creation through loading to closing. The constructor ties the view's
 * events to the box, LoadUrl moves LoadingState to Loading, and the first success or failure
 * settles it; later reports are ignored until the next load. Embedded boxes that load also join a
 * shared list, which TakeBackKey searches to send the back key to one of them. Dispose releases
 * the view and leaves that list.
 */
#include "platform/social/web_box.h"

#include <algorithm>
#include <functional>

#include "graphics/canvas_service.h"
#include "graphics/graphics.h"
#include "graphics/screen_region.h"
#include "platform/device_call.h"
#include "text/scan.h"

namespace morvo {

WebBox::WebBox(OnWebViewClosed callback, WebBoxFlags flag) : Fullscreen(flag == WebBoxFlags::None), flag_(flag) {
    using Kind = host::WebView::Kind;
    const Kind kind = IsGree() ? Kind::Embedded : flag == WebBoxFlags::Old ? Kind::Plugin : Kind::BrowserTab;
    // The callback may let go of this box, so it comes last.
    const auto closed = [this, callback = std::move(callback)] {
        // Dispose releases the view, which may own this closure and the callback captured in it,
        // so the callback is first copied to the stack.
        const OnWebViewClosed tell = callback;
        Dispose();
        if (tell) tell();
    };
    view_ = CallPlugin(
        &host::Plugin::CreateWebView, kind,
        host::WebView::Events{std::bind_front(&WebBox::OnLoaded, this), std::bind_front(&WebBox::OnError, this),
                              std::bind_front(&WebBox::OnJS, this), closed});
    const Rect first = CanvasService::Get().GetFirstSurface()->GetScreenRect();
    SetViewRect(nullptr, first.X, first.Y, first.Width, first.Height);
}

Ref<WebBox> WebBox::Create(OnWebViewClosed callback, WebBoxFlags flag) {
    const auto box = MakeRef<WebBox>(std::move(callback), flag);
    return box->view_ ? box : nullptr;
}

void WebBox::SetViewRect(const Graphics& g, Ptr<ScreenRegion> surface, int x, int y, int width, int height) {
    SetViewRect(surface, x + g.GetOriginX(), y + g.GetOriginY(), width, height);
}

void WebBox::SetViewRect(Ptr<ScreenRegion> surface, int x, int y, int width, int height) {
    // The ratio is a percentage: 150 turns 40 into 60. The small addition keeps a product just
    // below a whole number from losing a pixel.
    const auto scaled = [&](int length) { return ToInt(surface->GetScaleRatio() * length / 100 + 0.01f); };
    DisplaySurface = surface;
    if (surface) {
        const Rect area = surface->GetScreenRect();
        DisplayRect = Rect(area.X + scaled(x), area.Y + scaled(y), scaled(width), scaled(height));
    } else {
        DisplayRect = Rect(x, y, width, height);
    }
    if (view_) view_->SetRect(DisplayRect.X, DisplayRect.Y, DisplayRect.Width, DisplayRect.Height);
}

void WebBox::LoadUrl(const String& url) {
    Url = scan::ReplaceAll(url, u"http://", u"https://");
    LoadingState = LoadingStates::Loading;
    // The state must be Loading by now, or OnError would return without telling OnLoadFailure.
    if (!view_) return OnError(Url);
    if (IsGree()) {
        SetVisible(!InvisibleLoading && !ShowProgress);
        // Each load appends the box again, so the latest one loaded is the first that TakeBackKey
        // meets; Dispose erases all its entries.
        WebList.push_back(this);
        formsBackKey_ = TakeBackKey;
    } else {
        // Marked done at once, so OnLoaded and OnError ignore what this view reports and the load
        // callbacks stay silent.
        LoadingState = LoadingStates::Success;
    }
    view_->LoadUrl(Url);
}

void WebBox::OnLoaded(const String& url) {
    if (LoadingState != LoadingStates::Loading) return;
    LoadingState = LoadingStates::Success;
    if (OnLoadSuccess) OnLoadSuccess(url);
    SetVisible(true);
}

void WebBox::OnError(const String& error) {
    if (LoadingState != LoadingStates::Loading) return;
    LoadingState = LoadingStates::Failure;
    if (OnLoadFailure) OnLoadFailure(error);
}

void WebBox::OnJS(const String& text) {
    constexpr StringView JUMP = u"jump@";
    if (scan::StartsWithIgnoreCase(text, JUMP)) {
        CanvasService::Get().OpenBrowser(text.substr(JUMP.size()));
    } else if (OnMessage) {
        OnMessage(text);
    }
}

void WebBox::SetVisible(bool visible) {
    if (view_) view_->SetVisible(visible);
    Visibility = visible;
}

void WebBox::SetJavaScriptEnabled(bool) {}

void WebBox::OpenAuthWebView(const String&, WebBoxFlags) {}

void WebBox::Back() {
    if (!IsGree() || !view_ || !view_->GoBack()) Dispose();
}

bool WebBox::TakeBackKey() {
    // Searches from the newest, passing over boxes that aren't full-screen. Embedded boxes start
    // that way, so the owner must set Fullscreen for one to take the key.
    const auto box = std::find_if(WebList.rbegin(), WebList.rend(), std::mem_fn(&WebBox::Fullscreen));
    if (box == WebList.rend()) return false;
    (*box)->Back();
    return true;
}

void WebBox::Dispose() {
    if (std::exchange(disposed_, true)) return;
    SetVisible(false);
    view_.reset();
    // The list holds bare pointers, so a box left in it would dangle.
    std::erase(WebList, this);
}

}  // namespace morvo
