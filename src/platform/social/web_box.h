#pragma once

#include <functional>
#include <memory>

#include "core/geometry/rect.h"
#include "host/web_view.h"

namespace morvo {

class Graphics;
class ScreenRegion;

// Which kind of view shows the page: a tab of the browser, the plugin's own view, or one embedded in the screen.
enum class WebBoxFlags { None = 0, Old = 1, Gree = 2 };

// A web page over the game. UI thread only.
class WebBox {
public:
    enum class LoadingStates { None, Loading, Success, Failure };
    using OnWebViewClosed = std::function<void()>;
    using TextCallback = std::function<void(const String&)>;

    // `callback` runs when the player closes a view that is not embedded. On a device without that kind of view, every
    // load fails.
    WebBox(OnWebViewClosed callback, WebBoxFlags flag);
    // Null where the device has no such view.
    static Ref<WebBox> Create(OnWebViewClosed callback, WebBoxFlags flag);
    WebBox(const WebBox&) = delete;
    WebBox& operator=(const WebBox&) = delete;
    ~WebBox() { Dispose(); }

    // In the logical pixels of `surface`, or without one in screen pixels; the second from the origin of `g`.
    void SetViewRect(Ptr<ScreenRegion> surface, int x, int y, int width, int height);
    void SetViewRect(const Graphics& g, Ptr<ScreenRegion> surface, int x, int y, int width, int height);
    // Always by https.
    void LoadUrl(const String& url);
    void SetVisible(bool visible);
    bool Visible() const { return view_ && view_->IsVisible(); }
    // Neither the browser's tab nor the plugin's view can switch a page's scripts or open a login page of its own, and
    // an embedded view is never asked to: both do nothing, for the callers that make them.
    void SetJavaScriptEnabled(bool enabled);
    static void OpenAuthWebView(const String& url, WebBoxFlags flag);
    // To the page before, or else away.
    void Back();
    void Dispose();
    bool IsDispose() const { return disposed_; }
    bool IsGree() const { return flag_ == WebBoxFlags::Gree; }

    Rect DisplayRect;  // screen pixels
    Ptr<ScreenRegion> DisplaySurface;
    String Url;
    bool Visibility = false;
    bool Fullscreen;  // an embedded box then takes the back key
    // Either keeps the page hidden while it loads.
    bool InvisibleLoading = false;
    bool ShowProgress = false;
    LoadingStates LoadingState = LoadingStates::None;
    TextCallback OnLoadSuccess;
    TextCallback OnLoadFailure;
    TextCallback OnMessage;

    // Set once an embedded box has loaded a page; the form stack offers it the back key first. True when a
    // full-screen box took it.
    static inline std::function<bool()> formsBackKey_;

private:
    static bool TakeBackKey();
    void OnLoaded(const String& url);
    void OnError(const String& error);
    void OnJS(const String& text);

    static inline std::vector<WebBox*> WebList;  // the embedded boxes that have loaded a page

    WebBoxFlags flag_;
    std::shared_ptr<host::WebView> view_;
    bool disposed_ = false;
};

}  // namespace morvo
