#include "desktop/stage.h"

#include "core/base/scope_exit.h"

namespace morvo::desktop {
namespace {

constexpr int PANEL_FRAME_MILLIS = 16;

// The phone's "#", which a player holds as a message closes to ask for what follows it, such as the support screen
// after an error at the start. Held when a blocking panel closes, it is held for the game too.
constexpr int KEYS_HELD_THROUGH_A_PANEL[] = {host::key::HASH, host::key::KEYPAD_DIVIDE};

}  // namespace

Stage::Stage(std::unique_ptr<Window> window, std::unique_ptr<RenderBackend> backend, host::Clock& clock)
    : window_(std::move(window)),
      clock_(clock),
      screen_(*window_, backend->GetMaxTextureSize()),
      device_(std::move(backend), screen_.GetWidth(), screen_.GetHeight()),
      fonts_(device_),
      input_(*window_, screen_),
      overlay_(device_, *window_, screen_),
      presented_(&device_.GetScreen()) {
    fonts_.SetRecording(!window_->IsOnScreen());
}

void Stage::Post(Event event) {
    std::visit([this](auto& kind) { Handle(std::move(kind)); }, event);
}

// A pointer or key event that comes without a time of its own happens as it is posted.
void Stage::Handle(InputEvent event) {
    std::visit(
        [&](auto& kind) {
            if constexpr (requires { kind.nanos; }) {
                if (kind.nanos == 0) kind.nanos = clock_.GetNanos();
            }
        },
        event);
    if (!overlay_.GetPanel()) return input_.Post(std::move(event));
    if (const auto* key = std::get_if<KeyEvent>(&event); key && key->code >= 0 && key->code < host::key::COUNT) {
        heldInPanel_[key->code] = key->down;
    }
    overlay_.Post(std::move(event));
}

void Stage::PollWindow() {
    for (Event& event : window_->PollEvents(clock_.GetNanos())) Post(std::move(event));
}

void Stage::Present(float deltaSeconds) {
    presented_ = &overlay_.Compose(deltaSeconds);
    if (window_->IsOnScreen()) {
        device_.CopyToWindow(*presented_, screen_.GetNativeWidth(), screen_.GetNativeHeight());
        window_->SwapBuffers();
    } else {
        device_.Flush();
        device_.GetBackend().Finish();
    }
    shownNanos_ = clock_.GetNanos();
}

void Stage::OpenPanel(std::shared_ptr<Panel> panel) {
    input_.ReleaseAll();
    heldInPanel_.reset();
    overlay_.Open(std::move(panel));
}

// Pressed once more while a blocking panel waits for its answer (the question whether to quit, above all), the close
// button means it: the panel is cancelled and the game ends.
void Stage::RunPanel(std::shared_ptr<Panel> panel) {
    OpenPanel(panel);
    const ScopedValue waiting(inPanel_, true);
    const ScopeExit kept([this] {
        for (const int code : KEYS_HELD_THROUGH_A_PANEL) {
            if (heldInPanel_[code]) input_.KeepHeld(code);
        }
    });
    while (!panel->IsClosed()) {
        PollWindow();
        Present(PANEL_FRAME_MILLIS / 1000.0f);
        if (panel->IsClosed()) break;
        if (status_.closed || !(panelOperator_ || window_->IsOnScreen())) return panel->Cancel();
        if (panelOperator_) panelOperator_();
        clock_.Sleep(PANEL_FRAME_MILLIS);
    }
}

}  // namespace morvo::desktop
