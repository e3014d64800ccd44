// What the pad's buttons do.

#include "core/config.h"
#include "core/jsystem.h"
#include "core/log.h"
#include "game/screens/studio/game_form.h"
#include "game/screens/surfaces/game_pad/tables.h"
#include "game/screens/surfaces/game_view.h"
#include "game/screens/surfaces/touch_effect.h"
#include "game/screens/title/sp_form.h"
#include "game/state/app_data.h"
#include "game/ui/form_manager.h"
#include "shell/canvas.h"

namespace quendrast {

using namespace pad;

namespace {

constexpr int SUPPORT_PRESS_MS = 5000;
constexpr int DEBUG_PRESS_MS = 1000;

// A key whose label has gone stays for a while only to hear a press for the label that it had: any other press on
// it does nothing.
bool OnlyHears(const Canvas& canvas, int key) {
    for (int slot = 0; slot < SOFT_KEY_COUNT; slot++) {
        if (key != KEY_SOFT1 << slot) continue;
        const Canvas::SoftLabel label = canvas.GetSoftLabel(slot);
        return (!label || label->empty()) && canvas.MayReadSettlingPress(slot);
    }
    return false;
}

bool IsLetGo(const TouchEvent& e) { return e.type == TouchEvent::TYPE_LOST || e.type == TouchEvent::TYPE_CANCEL; }

void HoldKey(const TouchEvent& e) {
    if (e.type == TouchEvent::TYPE_DOWN) Canvas::GetInstance().KeyDown(e.component->value);
    if (IsLetGo(e)) Canvas::GetInstance().KeyUp(e.component->value);
}

bool IsTitleOnTop() {
    const Ref<FormBase> top = FormManager::GetInstance().GetTopForm();
    return top && top->GetId() == FORMID_TITLE;
}

bool IsSoftKey(int id) { return id <= GamePad::ID_SOFTM || id == GamePad::ID_WEB; }

void RememberMode(int mode) {
    try {
        AppData& game = AppData::GetInstance();
        game.sysSave_->ints[SYSSAVEI_PADMODE] = mode;
        game.SaveSystem();
    } catch (const std::exception& e) {
        Log::Info(e);
    }
}

void CaptureView() {
    GameView& view = GameView::GetInstance();
    FormManager::GetInstance().Capture(view, {Concat(view.width_, u":", view.height_, u",view")}, nullptr, false, true);
}

}  // namespace

void GamePad::OnTouchEvent(const TouchEvent& e) {
    const int id = e.component->id;
    if (IsSwitch(id)) return OnPadSwitch(e);

    if (IsArrow(id)) {
        HoldKey(e);
    } else if (id > ID_DEBUG) {
        OnDebugButton(e);
    } else if (IsSoftKey(id)) {
        if (!OnSoftKey(e)) return;
    } else if (e.type == TouchEvent::TYPE_CLICK) {
        Canvas::GetInstance().KeyClick(e.component->value);
    }
    // Held over any other screen, the press goes on counting, and opens the support screen once the title is back.
    if (id == ID_WEB && IsLongPress(e, webTouchBegin_, SUPPORT_PRESS_MS, IsTitleOnTop())) {
        FormManager::GetInstance().Push(MakeRef<SpForm>());
    }
    if (e.type == TouchEvent::TYPE_CLICK) AddButtonEffect(e.component, TouchEffect::ID_BUTTON);
}

// A soft key's press counts for the label that the player saw as it went down; false when it counted for nothing.
bool GamePad::OnSoftKey(const TouchEvent& e) {
    Canvas& canvas = Canvas::GetInstance();
    const int key = e.component->value;
    if (e.type == TouchEvent::TYPE_CANCEL) canvas.EndSoftPressCutShort(key, canvas.GetPointerDownTime());
    if (e.type != TouchEvent::TYPE_CLICK) return true;
    const Canvas::SoftPress press = canvas.JudgeSoftPress(key, canvas.GetPointerDownTime());
    if (press == Canvas::SoftPress::Counts && !OnlyHears(canvas, key)) canvas.KeyClick(key);
    return press != Canvas::SoftPress::CutShort;
}

// A window that took the screen as the studio's Save was pressed, an event's as the clock ran, had not been seen by
// the player, who meant to save: the studio saves once it is on top again. So it does where the studio took its Save
// away itself, for a pause or a fade. Any other press of the studio's is cut short, as what it would open might come
// as a surprise once the window is done.
bool GamePad::KeepForTheStudio(int /*key*/, const String& label) {
    const Ref<GameForm>& studio = AppData::GetInstance().frmGame_;
    if (label != softLabels_[SOFT_SAVE] || !studio || FormManager::GetInstance().GetFormIndex(studio.get()) < 0) {
        return false;
    }
    studio->keptSave_ = true;
    return true;
}

void GamePad::OnSoftPressCutShort(int key) {
    for (const Ref<TouchComponent>& area : components_) {
        if (IsSoftKey(area->id) && area->value == key) return AddButtonEffect(area, TouchEffect::ID_CUT_SHORT);
    }
}

bool GamePad::IsLongPress(const TouchEvent& e, std::int64_t& begin, int millis, bool answers) const {
    const std::int64_t now = JSystem::CurrentTimeMillis();
    const bool reached = answers && e.type == TouchEvent::TYPE_ON && begin > 0 && CheckFirstTouch(e.component->id) &&
                         now - begin > millis;
    if (e.type == TouchEvent::TYPE_DOWN) begin = now;
    if (reached || IsLetGo(e)) begin = 0;
    return reached;
}

void GamePad::OnPadSwitch(const TouchEvent& e) {
    if (e.type == TouchEvent::TYPE_CLICK) {
        mode_ = e.component->id == ID_PAD_ON ? MODE_FULL : MODE_PLAIN;
        RememberMode(mode_);
    }
    if (Config::DEBUG && !Config::PTW && IsLongPress(e, padTouchBegin_, DEBUG_PRESS_MS)) {
        hideDebugButton_ = !hideDebugButton_;
        ClearTouchComponent();
    }
}

void GamePad::OnDebugButton(const TouchEvent& e) {
    const TouchComponent& area = *e.component;
    if (area.id == ID_SKIP || area.id == ID_DIALOG || area.id == ID_SLOW) {
        // A change of screen forgets the keys, so these are pressed again for as long as they are touched.
        Canvas& canvas = Canvas::GetInstance();
        const bool resting = e.type == TouchEvent::TYPE_ON && CheckFirstTouch(area.id);
        if (resting && !canvas.CheckKeyState(area.value)) canvas.KeyDown(area.value);
        return HoldKey(e);
    }
    if (area.id == ID_PAUSE && e.type == TouchEvent::TYPE_DOWN) {
        FormManager::GetInstance().SetPause(!FormManager::GetInstance().IsPause());
        TouchEffectManager::GetInstance().Clear();
    }
    if (e.type != TouchEvent::TYPE_CLICK) return;
    switch (area.id) {
        case ID_HITTEST: visibleTouchRange_ = !visibleTouchRange_; break;
        case ID_OPTION: optionPage_ = (optionPage_ + 1) % optionPageMax_; break;
        case ID_LAYOUT: SetLayoutMode((layoutMode_ + 1) % 2); break;
        case ID_CAPTCHA: CaptureView(); break;
        case ID_HIDE: hideDebugButton_ = !hideDebugButton_; break;
    }
}

void GamePad::AddButtonEffect(const Ref<TouchComponent>& area, int effect) {
    if (area->paintX == TouchComponent::NOT_PAINTED) return;
    const int pressed = COMPONENTS[area->id].pressed;
    const TextureSheet::Texture& face = images_[pressed];
    const TouchEffect::Picture picture{images_.GetImage(face.img), static_cast<float>(face.w),
                                       static_cast<float>(face.h), images_.GetSource(pressed)};
    TouchEffectManager::GetInstance().AddEffect(*this, effect, area->paintX + face.x, area->paintY + face.y, area,
                                                picture);
}

}  // namespace quendrast
