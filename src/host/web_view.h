#pragma once

#include <functional>
#include <string>

namespace morvo::host {

// A web page that the device shows over the game. It closes when it is let go. UI thread only.
class WebView {
public:
    enum class Kind { BrowserTab, Plugin, Embedded };

    // Only an embedded view reports on its page, and only the other kinds on being closed by the player.
    struct Events {
        std::function<void(const std::u16string& url)> loaded;
        std::function<void(const std::u16string& error)> failed;
        std::function<void(const std::u16string& text)> message;
        std::function<void()> closed;
    };

    virtual ~WebView() = default;

    virtual void LoadUrl(const std::u16string& url) = 0;
    // In screen pixels.
    virtual void SetRect(int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}
    virtual void SetVisible(bool /*visible*/) {}
    virtual bool IsVisible() { return true; }
    // False when there is no page to go back to.
    virtual bool GoBack() { return false; }
};

}  // namespace morvo::host
