#pragma once

#include <bitset>
#include <functional>
#include <memory>
#include <utility>

#include "desktop/render/batching_device.h"
#include "desktop/render/label_painter.h"
#include "desktop/ui/overlay.h"
#include "desktop/window/desktop_screen.h"
#include "desktop/window/input_state.h"
#include "desktop/window/window.h"
#include "host/clock.h"
#include "host/input.h"

namespace morvo::desktop {

// All that the player sees and touches: the window with its screen, device, fonts and input, and the overlay.
class Stage {
public:
    // What has happened to the window; the frame loop passes changes on between frames.
    struct Status {
        bool focused = true;
        bool minimised = false;
        bool closed = false;  // by a signal, or by the close button while a blocking panel was open: ends the game
    };

    Stage(std::unique_ptr<Window> window, std::unique_ptr<RenderBackend> backend, host::Clock& clock);

    Window& GetWindow() { return *window_; }
    DesktopScreen& GetScreen() { return screen_; }
    BatchingDevice& GetDevice() { return device_; }
    LabelPainter& GetFonts() { return fonts_; }
    InputState& GetInput() { return input_; }
    Overlay& GetOverlay() { return overlay_; }
    const Status& GetStatus() const { return status_; }

    // Whether the close button has been pressed since the last call, outside a blocking panel.
    bool TakeCloseRequest() { return std::exchange(closeRequested_, false); }

    // Input goes to the open panel if there is one, and else to the application.
    void Post(Event event);
    void PollWindow();

    // Shows the screen with the overlay on top.
    void Present(float deltaSeconds);
    // When the last presented picture reached the screen, on the clock's stopwatch; 0 before the first.
    std::int64_t GetShownNanos() const { return shownNanos_; }

    // The picture that was last presented.
    host::Bitmap ReadWindow() { return ReadWhole(*presented_); }

    void OpenPanel(std::shared_ptr<Panel> panel);

    // Opens a panel and holds the caller until it closes. The application gets no call meanwhile.
    void RunPanel(std::shared_ptr<Panel> panel);

    // Stands in for the player where there is no window on screen: it is called in each frame of `RunPanel`. Without
    // one, such a panel is cancelled at once.
    void SetPanelOperator(std::function<void()> panelOperator) { panelOperator_ = std::move(panelOperator); }

private:
    void Handle(InputEvent event);
    void Handle(const ResizeEvent& event) { screen_.SetWindowSize(event.size); }
    void Handle(const FocusEvent& event) { status_.focused = event.focused; }
    void Handle(const MinimiseEvent& event) { status_.minimised = event.minimised; }
    void Handle(const CloseEvent&) { (inPanel_ ? status_.closed : closeRequested_) = true; }
    void Handle(const EndEvent&) { status_.closed = true; }

    std::unique_ptr<Window> window_;
    host::Clock& clock_;
    DesktopScreen screen_;
    BatchingDevice device_;
    LabelPainter fonts_;
    InputState input_;
    Overlay overlay_;
    host::Texture* presented_;
    std::int64_t shownNanos_ = 0;
    Status status_;
    bool closeRequested_ = false;
    bool inPanel_ = false;  // while `RunPanel` waits
    std::bitset<host::key::COUNT> heldInPanel_;
    std::function<void()> panelOperator_;
};

}  // namespace morvo::desktop
