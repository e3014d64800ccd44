#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/render/batching_device.h"
#include "desktop/ui/imgui_bridge.h"
#include "desktop/ui/panel.h"
#include "desktop/ui/widgets.h"
#include "desktop/window/input_state.h"

namespace morvo::desktop {

// What the device shows above the game: a stack of panels, of which the top one takes all input, and toasts.
class Overlay {
public:
    Overlay(BatchingDevice& device, Window& window, const DesktopScreen& screen)
        : device_(device), window_(window), screen_(screen), input_(window, screen) {}

    void Open(std::shared_ptr<Panel> panel);

    // The top panel that is still open, or null.
    Panel* GetPanel() const;
    void Post(InputEvent event) { input_.Post(std::move(event)); }

    // Toasts take turns.
    void ShowToast(std::string text, float seconds, bool japanese) {
        toasts_.push_back({std::move(text), seconds, japanese});
    }

    // All that it shows now, in UTF-8.
    std::vector<std::string> GetTexts() const;
    // The buttons of the open panel as the last frame showed them.
    std::vector<ShownButton> GetButtons() const;

    // Runs one frame of the overlay, and gives the game's screen with the overlay on top.
    host::Texture& Compose(float deltaSeconds);

private:
    struct Toast {
        std::string text;
        float seconds;
        bool japanese;
    };

    void FollowTopPanel();
    void RunWidgets(float deltaSeconds);
    host::Texture& DrawOverScreen();
    void DrawGameFrame(const GameArea& area, int width, int height);

    // Where the game's picture stands on a screen of this size.
    GameArea FitGameFrame(Size size) const;
    GameArea FitLayoutArea(Size size) const;

    BatchingDevice& device_;
    Window& window_;
    const DesktopScreen& screen_;
    InputState input_;
    std::optional<ImGuiBridge> gui_;
    Size scaledBy_;  // the size of the game's area at the last frame
    std::shared_ptr<host::Texture> picture_;

    std::vector<std::shared_ptr<Panel>> panels_;
    std::shared_ptr<Panel> shown_;
    bool textInputIsOn_ = false;
    std::deque<Toast> toasts_;
};

}  // namespace morvo::desktop
