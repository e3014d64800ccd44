#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "desktop/window/input_state.h"
#include "host/graphics_device.h"

struct ImGuiContext;

namespace morvo::desktop {

// Runs Dear ImGui on the host's own input and graphics device.
class ImGuiBridge {
public:
    ImGuiBridge(host::GraphicsDevice& device, Window& window);
    ~ImGuiBridge();
    ImGuiBridge(const ImGuiBridge&) = delete;

    // The game's typeface for the language, at the height of its texts on this screen. Only the glyphs in use are
    // baked, which is quick and covers all that the font has.
    void PrepareFont(const std::vector<std::string>& texts, Size screen, bool japanese);

    // Runs `widgets` once, with this input if there is any.
    void RunFrame(const InputState* input, Size screen, float deltaSeconds, const std::function<void()>& widgets);

    // Draws the last frame on the device's current target.
    void Render();

private:
    void BakeFont();

    host::GraphicsDevice& device_;
    Window& window_;
    ImGuiContext* context_;
    std::string clipboard_;

    float fontSize_ = 0;
    const char* fontFile_ = nullptr;
    std::set<char16_t> characters_;
    std::vector<unsigned short> ranges_;
    std::shared_ptr<host::Texture> fontTexture_;
};

}  // namespace morvo::desktop
