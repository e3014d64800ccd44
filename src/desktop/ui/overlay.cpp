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
    const auto widgets = [this] {
        if (!toasts_.empty()) ShowToastBubble(toasts_.front().text);
        if (!shown_) return;
        BeginPanelWindow(shown_->GetTitle());
        if (input_.IsComposing()) ImGui::TextUnformatted(ToUtf8(input_.GetComposition()).c_str());
        shown_->DrawBody();
        if (ImGui::IsKeyPressed(host::key::ESCAPE, false)) shown_->GoBack();
        ImGui::End();
    };

    // A new window takes a few frames to find its size and focus; they run unseen.
    const int settlingFrames = gui_ ? 0 : 3;
    if (!gui_) gui_.emplace(device_, window_);
    std::vector<std::string> texts = GetTexts();
    texts.push_back(ToUtf8(input_.GetTypedText()));
    const bool japanese = shown_ ? shown_->IsJapanese() : toasts_.front().japanese;
    const Size size = screen_.GetComingSize();
    gui_->PrepareFont(texts, size, japanese);
    for (int frame = 0; frame < settlingFrames; ++frame) gui_->RunFrame(nullptr, size, 0, widgets);
    gui_->RunFrame(&input_, size, deltaSeconds, widgets);
}

host::Texture& Overlay::DrawOverScreen() {
    const auto [width, height] = screen_.GetComingSize();
    if (!picture_ || picture_->GetWidth() != width || picture_->GetHeight() != height) {
        picture_ = device_.CreateRenderTarget(width, height, host::TextureFormat::Rgb24, host::TextureFilter::Bilinear);
    }
    const host::TargetScope target(device_, picture_);
    DrawGameFrame(width, height);
    gui_->Render();
    return *picture_;
}

// A panel that waits for an answer holds the game up, so after a resize the game's last frame stays as it was drawn,
// whole and in its own shape, centred on black, until the game draws at the new size.
void Overlay::DrawGameFrame(int width, int height) {
    host::Texture& frame = device_.GetScreen();
    const float scale =
        std::min(static_cast<float>(width) / frame.GetWidth(), static_cast<float>(height) / frame.GetHeight());
    const float shownWidth = frame.GetWidth() * scale;
    const float shownHeight = frame.GetHeight() * scale;
    if (shownWidth < width || shownHeight < height) device_.Clear({.color = host::Color{0, 0, 0, 1}});

    const host::Vertex unitSquare[] = {{0, 0, 0, 0, 0}, {1, 0, 0, 1, 0}, {1, 1, 0, 1, 1}, {0, 1, 0, 0, 1}};
    const auto fit =
        host::Matrix4::Of((width - shownWidth) / 2, (height - shownHeight) / 2, 0, shownWidth, shownHeight);
    device_.Draw({.primitive = host::Primitive::Quads, .vertices = unitSquare, .texture = &frame, .matrix = &fit});
}

}  // namespace morvo::desktop
