#include "platform/services/review_manager.h"

#include <optional>

#include "graphics/app_hooks.h"
#include "storage/player_prefs.h"

namespace morvo {
namespace {

constexpr const char16_t* PREF_STATE = u"@REVIEW_MANAGER_STATE";
constexpr const char16_t* PREF_FRAME = u"@REVIEW_MANAGER_WAIT";

struct Prompt {
    int state = PlayerPrefs::GetInt(PREF_STATE);
    int frame = PlayerPrefs::GetInt(PREF_FRAME);
    int wait = ReviewManager::DEFAULT_WAIT;  // not stored: after a restart a started prompt is due at once
    bool shown = false;                      // by this process
};

// Read from the preferences at its first use.
std::optional<Prompt>& HeldPrompt() {
    static std::optional<Prompt> prompt;
    return prompt;
}

Prompt& GetPrompt() {
    std::optional<Prompt>& prompt = HeldPrompt();
    if (!prompt) prompt.emplace();
    return *prompt;
}

// A prompt that waited fades in; one shown at once appears whole.
void Show() {
    const bool fadeIn = GetPrompt().wait >= 0;
    GetPrompt().shown = true;
    AppHooks::Get().showReviewRequest(fadeIn);
}

}  // namespace

void ReviewManager::Start(int wait) {
    if (GetPrompt().state != STATE_NONE) return;
    GetPrompt().wait = wait;
    ChangeState(STATE_START, 0);
    if (wait != SHOW_AT_ONCE) return;
    Show();
    ChangeState(STATE_FINISH, 0);
}

bool ReviewManager::Update() {
    Prompt& prompt = GetPrompt();
    if (prompt.state == STATE_START && ++prompt.frame >= prompt.wait) ChangeState(STATE_SHOW, 0);
    if (prompt.state != STATE_SHOW || prompt.shown) return false;
    Show();
    return true;
}

void ReviewManager::ChangeState(int state, int frame) {
    GetPrompt().state = state;
    GetPrompt().frame = frame;
    PlayerPrefs::SetInt(PREF_STATE, state);
    PlayerPrefs::SetInt(PREF_FRAME, frame);
    PlayerPrefs::Save();
}

void ReviewManager::Reset() {
    GetPrompt().shown = false;
    ChangeState(STATE_NONE, 0);
}

void ReviewManager::Forget() { HeldPrompt().reset(); }

bool ReviewManager::IsFinish() { return GetPrompt().state == STATE_FINISH; }

}  // namespace morvo
