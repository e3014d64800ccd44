/*
 * Reads the state of the game's screens through the form manager's top form, afresh at each call.
 */
#include "playtest/screens.h"

#include <map>

#include "forms/form_manager_base.h"
#include "game/state/app_data.h"

namespace quendrast::playtest {
namespace {

const std::map<int, std::string> FORM_NAMES{
    {FORMID_BOOT, "boot"},   {FORMID_TITLE, "title"}, {FORMID_GAME, "studio"},
    {FORMID_RANK, "scores"}, {FORMID_SUB, "window"},
};

}  // namespace

Ref<FormBase> GetTopForm() { return FormManagerBase::instance_ ? FormManagerBase::instance_->GetTopForm() : nullptr; }

Ref<SubForm> GetTopWindow() { return RefCast<SubForm>(GetTopForm()); }

std::string GetTopFormName() {
    const Ref<FormBase> form = GetTopForm();
    if (!form) return "";
    return FORM_NAMES.contains(form->GetId()) ? FORM_NAMES.at(form->GetId()) : std::to_string(form->GetId());
}

bool IsSettledOn(const std::string& name) {
    // A match with a form's name implies that the manager exists, so the right side may
    // dereference it; the order matters.
    return GetTopFormName() == name && !FormManagerBase::instance_->CheckInitOrFinish();
}

// The form is checked first, so the app data is not touched before there is one.
bool IsGameRunning() { return GetTopForm() && AppData::GetInstance().frmGame_->IsAlive(); }

}  // namespace quendrast::playtest
