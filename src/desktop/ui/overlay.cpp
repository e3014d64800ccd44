#include "desktop/ui/overlay.h"

#include <imgui.h>

#include <algorithm>

#include "core/base.h"
#include "desktop/ui/widgets.h"

namespace morvo::desktop {

void Overlay::Open(std::shared_ptr<Panel> panel) {
    panels_.push_back(std::move(panel));
    input_.ReleaseAll();
}

Panel* Overlay::GetPanel() const {
    const auto open = std::find_if(panels_.rbegin(), panels_.rend(), [](const auto& p) { return !p->IsClosed(); });
    return open == panels_.rend() ? nullptr : open->get();
}

std::vector<std::string> Overlay::GetTexts() const {
    std::vector<std::string> texts;
    if (const Panel* panel = GetPanel()) {
        texts = panel->GetTexts();
        texts.insert(texts.begin(), panel->GetTitle());
        texts.push_back(ToUtf8(input_.GetComposition()));
    }
    if (!toasts_.empty()) texts.push_back(toasts_.front().text);
    std::erase(texts, "");
    return texts;
}

std::vector<ShownButton> Overlay::GetButtons() const {
    if (!GetPanel() || GetPanel() != shown_.get()) return {};
    return GetShownButtons();
}

host::Texture& Overlay::Compose(float deltaSeconds) {
    input_.BeginFrame(deltaSeconds);
    FollowTopPanel();
    if (!shown_ && toasts_.empty()) return device_.GetScreen();

    RunWidgets(deltaSeconds);
    if (!toasts_.empty() && (toasts_.front().seconds -= deltaSeconds) <= 0) toasts_.pop_front();
    return DrawOverScreen();
}

void Overlay::FollowTopPanel() {
    std::erase_if(panels_, [](const auto& panel) { return panel->IsClosed(); });
    const auto top = panels_.empty() ? nullptr : panels_.back();

    // Each panel starts with a fresh interface, so that no focus or edited text carries over.
    if (std::exchange(shown_, top) != top) gui_.reset();

    const bool wantsText = shown_ && shown_->TakesText();
    if (std::exchange(textInputIsOn_, wantsText) != wantsText) window_.SetTextInput(wantsText);
}

void Overlay::RunWidgets(float deltaSeconds) {
    const Size size = screen_.GetComingSize();
    const GameArea area = FitLayoutArea(size);
    const auto widgets = [this, &area] {
        SetGameArea(area);
        if (!toasts_.empty()) ShowToastBubble(toasts_.front().text, toasts_.front().japanese);
        if (!shown_) return;
        BeginPanelWindow(shown_->GetTitle(), shown_->IsJapanese());
        if (input_.IsComposing()) ImGui::TextUnformatted(ToUtf8(input_.GetComposition()).c_str());
        shown_->DrawBody();
        if (ImGui::IsKeyPressed(host::key::ESCAPE, false)) shown_->GoBack();
        ImGui::End();
    };

    // A new window takes a few frames to find its size and focus, and one at a new scale a frame to find its size;
    // they run unseen.
    const Size scaledBy{ToInt(area.width), ToInt(area.height)};
    const bool rescaled = std::exchange(scaledBy_, scaledBy) != scaledBy;
    const int settlingFrames = !gui_ ? 3 : rescaled ? 1 : 0;
    if (!gui_) gui_.emplace(device_, window_);
    std::vector<std::string> texts = GetTexts();
    texts.push_back(ToUtf8(input_.GetTypedText()));
    const bool japanese = shown_ ? shown_->IsJapanese() : toasts_.front().japanese;
    gui_->PrepareFont(texts, scaledBy, japanese);
    for (int frame = 0; frame < settlingFrames; ++frame) gui_->RunFrame(nullptr, size, 0, widgets);
    gui_->RunFrame(&input_, size, deltaSeconds, widgets);
}

host::Texture& Overlay::DrawOverScreen() {
    const auto [width, height] = screen_.GetComingSize();
    if (!picture_ || picture_->GetWidth() != width || picture_->GetHeight() != height) {
        picture_ = device_.CreateRenderTarget(width, height, host::TextureFormat::Rgb24, host::TextureFilter::Bilinear);
    }
    const host::TargetScope target(device_, picture_);
    DrawGameFrame(FitGameFrame({width, height}), width, height);
    gui_->Render();
    return *picture_;
}

void Overlay::DrawGameFrame(const GameArea& area, int width, int height) {
    if (area.width < width || area.height < height) device_.Clear({.color = host::Color{0, 0, 0, 1}});
    const host::Vertex unitSquare[] = {{0, 0, 0, 0, 0}, {1, 0, 0, 1, 0}, {1, 1, 0, 1, 1}, {0, 1, 0, 0, 1}};

    // The device draws from the bottom up; the area is centred, so its corner is the same either way.
    const auto fit = host::Matrix4::Of(area.left, area.top, 0, area.width, area.height);
    device_.Draw(
        {.primitive = host::Primitive::Quads, .vertices = unitSquare, .texture = &device_.GetScreen(), .matrix = &fit});
}

// A panel that waits for an answer holds the game up, so after a resize the game's last frame stays as it was drawn,
// whole and in its own shape, centred on black, until the game draws at the new size. The panel stands on that frame,
// not on the black around it.
GameArea Overlay::FitGameFrame(Size size) const {
    const host::Texture& frame = device_.GetScreen();
    const float scale = std::min(static_cast<float>(size.width) / frame.GetWidth(),
                                 static_cast<float>(size.height) / frame.GetHeight());
    const float width = frame.GetWidth() * scale;
    const float height = frame.GetHeight() * scale;
    return {(size.width - width) / 2, (size.height - height) / 2, width, height};
}

// Panels stand on the game's layout, not on the backdrop beside it.
GameArea Overlay::FitLayoutArea(Size size) const {
    const host::Texture& frame = device_.GetScreen();
    const GameArea area = FitGameFrame(size);
    const float scale = area.width / frame.GetWidth();
    const Area layout = FitLayout({frame.GetWidth(), frame.GetHeight()});
    return {area.left + layout.left * scale, area.top + layout.top * scale, layout.width * scale,
            layout.height * scale};
}

}  // namespace morvo::desktop
