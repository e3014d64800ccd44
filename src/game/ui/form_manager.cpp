/*
 * Hooks into each update and draw pass to time it, to guard a talk window that has just come up
 * and to set the frame rate. PreUpdate() examines the top form before it records it as the last
 * one, so GuardTalk() compares the window with the state of earlier updates. Updated() and Drawn()
 * measure from the matching Pre call, which therefore has to come first.
 */
#include "game/ui/form_manager.h"

#include "core/config.h"
#include "core/jsystem.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/state/app_data.h"
#include "game/ui/print_form.h"
#include "shell/canvas.h"

namespace quendrast {
namespace {

constexpr int NORMAL_FPS = 20;
constexpr int DEBUG_FPS = 120;
// Frames between the talk windows of two speakers, so that the change is seen before a key can dismiss it.
constexpr int SPEAKER_CHANGE_WAIT = 5;

bool IsDebugSpeedUpHeld() {
    Canvas& canvas = Canvas::GetInstance();
    return Config::DEBUG && (canvas.CheckKeyState(KEY_4) || canvas.CheckKeyState(KEY_5));
}

}  // namespace

FormManager& FormManager::GetInstance() {
    Ptr<FormManager>& instance = SingleInstance<FormManager>();
    if (!instance) instance = new FormManager;
    return *instance;
}

// The shared pointer is cleared before the delete, and a later GetInstance() makes a new manager.
void FormManager::Dispose() { delete std::exchange(SingleInstance<FormManager>(), nullptr).get(); }

FormManager::FormManager() { tagFps_ = NORMAL_FPS; }

void FormManager::PreUpdate() {
    FormManagerBase::PreUpdate();
    const Ref<FormBase> top = GetTopForm();
    if (top->id_ == FORMID_SUB) {
        auto& window = static_cast<SubForm&>(*top);
        if (window.type_ == SubForm::TYPE_TALK) GuardTalk(window);
        lastTopFormType_ = window.type_;
        lastTopFormChara_ = window.humanCharaIndex_;
    }
    lastTopFormId_ = top->id_;
    beginUpdateTime_ = JSystem::CurrentTimeMillis();
}

void FormManager::GuardTalk(SubForm& talk) const {
    // Type and speaker are kept from the last sub-window, however long ago it was on top, so they
    // count only if the previous update's top form was a sub-window too.
    const bool followsTalk = lastTopFormId_ == FORMID_SUB && lastTopFormType_ == SubForm::TYPE_TALK;
    if (lastTopFormId_ == FORMID_GAME) {
        // A tap that was meant for the studio must not answer the window.
        talk.touchInvalidTime_ = JSystem::CurrentTimeMillis();
    } else if (followsTalk && talk.humanCharaIndex_ != lastTopFormChara_) {
        talk.wait_ = SPEAKER_CHANGE_WAIT;
    }
}

void FormManager::Updated() {
    PrintForm::updateMSec_ = JSystem::CurrentTimeMillis() - beginUpdateTime_;
    AppData::GetInstance().PlaySeFinal();
    const int fps = IsDebugSpeedUpHeld() ? DEBUG_FPS : NORMAL_FPS;
    if (fps != GetTargetFps()) tagFps_ = fps;
}

void FormManager::PreDraw() { beginDrawTime_ = JSystem::CurrentTimeMillis(); }

void FormManager::Drawn() { PrintForm::drawMSec_ = JSystem::CurrentTimeMillis() - beginDrawTime_; }

}  // namespace quendrast
