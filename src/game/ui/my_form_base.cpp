#include "game/ui/my_form_base.h"

#include <limits>

#include "core/config.h"
#include "core/log.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/screens/surfaces/game_pad.h"
#include "game/screens/surfaces/game_view.h"
#include "game/screens/surfaces/touch_effect.h"
#include "game/state/app_data.h"
#include "game/ui/form_manager.h"
#include "graphics/graphics.h"
#include "shell/canvas.h"
#include "shell/dialog.h"
#include "shell/iapplication.h"

namespace quendrast {
namespace {

int NextCount(int count) { return (count + 1) % std::numeric_limits<int>::max(); }

}  // namespace

MyFormBase::MyFormBase(int id) : FormBase(id) {}

MyFormBase::~MyFormBase() = default;

bool MyFormBase::Init() {
    app_ = &IApplication::GetInstance();
    apdat_ = &AppData::GetInstance();
    canvas_ = &Canvas::GetInstance();
    formMan_ = &FormManager::GetInstance();
    view_ = &GameView::GetInstance();
    pad_ = &GamePad::GetInstance();
    result_ = -1;
    canvas_->DecideKeyState();
    TouchEffectManager::GetInstance().RemoveSurface(*view_);
    return true;
}

bool MyFormBase::Update() {
    update_ = NextCount(update_);
    return true;
}

void MyFormBase::Draw(Graphics&) { draw_ = NextCount(draw_); }

bool MyFormBase::Resume() { return true; }

bool MyFormBase::Finish() {
    // A form can be removed before its Init() has run, so view_ may be null.
    TouchEffectManager::GetInstance().RemoveSurface(GameView::GetInstance());
    return true;
}

bool MyFormBase::Active() const { return AppData::IsTopForm(*this); }

// The quit question shows over the frame drawn once it was asked for, before it opens.
bool MyFormBase::IsUnderQuestion() {
    return FormManager::GetInstance().CheckShowTerminationDialog() || Dialog::GetCurrent() != nullptr;
}

bool MyFormBase::Push(const String& text) {
    Push(SubForm::MakeDialog(text));
    return true;
}

bool MyFormBase::Push(const String& text, const String& cmds, int defaultSelect) {
    dialog_ = SubForm::MakeDialog(text, cmds, defaultSelect);
    Push(dialog_);
    return true;
}

bool MyFormBase::Pop(int result) {
    Log::Info(Concat(u" result : ", result));
    result_ = result;
    Pop();
    return true;
}

// Without the maker's site in the settings a page has no address, and without a browser nothing to show it in. The
// message names the page that the player asked for: the site key's site, or the language chooser's help.
std::optional<String> MyFormBase::OpenPage(const String& page) {
    const bool isWebAddress = page.starts_with(u"https://") || page.starts_with(u"http://");
    if (!isWebAddress && page == Config::URL_SITE) return LT(u"サイトが<br>設定されていません。");
    if (!isWebAddress) return LT(u"ヘルプのページが<br>設定されていません。");
    if (Canvas::OpenBrowser(page)) return std::nullopt;
    return LT(u"ブラウザで次のページを開けませんでした。<br><0>", page);
}

void MyFormBase::SetSoftLabel(int left, int right) { FormBase::SetSoftLabel(softLabels_[left], softLabels_[right]); }

void MyFormBase::DrawStringShadow(Graphics& g, const String& str, int x, int y) {
    DrawStringShadow(g, str, x, y, Graphics::ANCHOR_DEFAULT);
}

void MyFormBase::DrawStringShadow(Graphics& g, const String& str, int x, int y, int anchor) {
    g.DrawString(str, x + 1, y + 1, anchor, Graphics::BLACK);
    g.DrawString(str, x, y, anchor);
}

Alignment MyFormBase::GetSensorHousing() const { return view_->GetSensorHousing(); }

}  // namespace quendrast
