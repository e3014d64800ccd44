// Asking the player for one of the device's permissions.

#include "host/host.h"
#include "host/preferences.h"
#include "platform/morvo_plugin.h"
#include "shell/dialog.h"
#include "shell/iapplication.h"

namespace morvo {
namespace {

Dialog Notice(const String& text) { return Dialog(Dialog::DIALOG_INFO, u"確認", text); }

// Which request for this permission this is, counted from 1 over all runs.
int CountRequest(const String& permissionName) {
    host::Preferences& preferences = host::Get().GetPreferences();
    // The part after the last dot makes the key, so "android.permission.WRITE_EXTERNAL_STORAGE" is
    // counted under "REQUEST_WRITE_EXTERNAL_STORAGE". Names that end alike share one count.
    const String key = u"REQUEST_" + permissionName.substr(permissionName.rfind(u'.') + 1);
    // The stored value is the number of the next request: with no entry yet this returns 1 and
    // stores 2, and the call after that returns 2 and stores 3.
    const int count = preferences.GetInt(key).value_or(1);
    preferences.SetInt(key, count + 1);
    preferences.Save();
    return count;
}

}  // namespace

String IApplication::GetPermissionName(Permissions permission) {
    return permission == Permissions::WRITE_EXTERNAL_STORAGE ? u"android.permission.WRITE_EXTERNAL_STORAGE" : u"";
}

void IApplication::RequestPermission(Permissions permission, const std::optional<String>& message, bool reboot,
                                     OnRequestPermissionResult method) {
    RequestPermission(GetPermissionName(permission), message, reboot, std::move(method));
}

void IApplication::RequestPermission(const String& permissionName, const std::optional<String>& message, bool reboot,
                                     OnRequestPermissionResult method) {
    // A permission already held is answered before CountRequest runs, so it adds nothing to the
    // count and leaves no record. What the method returns is ignored here.
    if (MorvoPlugin::HasPermission(permissionName)) {
        if (method) RunOnUiThread([&] { method(true); });
        return;
    }
    // The player has told the device not to ask again.
    if (CountRequest(permissionName) > 1 && MorvoPlugin::CheckPermissionConfirmAfter(permissionName)) {
        return RunOnUiThread([&] {
            // The method's result decides: true has the error shown, while false, or no method at
            // all, ends the request silently.
            if (method && method(false)) ShowPermissionError(permissionName, message);
        });
    }
    if (message) Notice(*message).Show();
    {
        // The record must be in the table before the plugin is asked, since an answer that finds
        // none never reaches the method.
        const std::lock_guard guard(permissionLock_);
        requestPermissionTable_.Add({permissionName, reboot, std::move(method)});
    }
    MorvoPlugin::RequestPermission2(permissionName);
}

void IApplication::OnPermit(const String& permissionName) {
    lastPermitPermissionName_ = permissionName;
    // The record is out of the table and the lock released before the method runs, so the method
    // does not run under permissionLock_.
    const std::optional<RequestPermissionRecord> record = TakePermissionRecord(permissionName);
    if (!record) return;
    if (record->method_) record->method_(true);
    if (!record->reboot_) return;
    Notice(u"アプリを再起動してください。").Show([this](int) {
        RemoveAllForms();
        // A form that survives the removal keeps the application running.
        if (!HasForms()) Terminate();
    });
}

void IApplication::OnNotPermit(const String& permissionName) {
    lastNotPermitPermissionName_ = permissionName;
    const std::optional<RequestPermissionRecord> record = TakePermissionRecord(permissionName);
    // Any message was already shown before the device was asked, so a refusal here gets the fixed
    // text and does not open the settings.
    if (record && record->method_ && record->method_(false)) ShowPermissionError(permissionName, std::nullopt);
}

// Removes and returns the first record of that name, so two requests for one permission take two
// answers.
std::optional<IApplication::RequestPermissionRecord> IApplication::TakePermissionRecord(const String& name) {
    const std::lock_guard guard(permissionLock_);
    for (int i = 0; i < requestPermissionTable_.Size(); i++) {
        const RequestPermissionRecord record = requestPermissionTable_[i];
        if (record.name_ != name) continue;
        requestPermissionTable_.RemoveElementAt(i);
        return record;
    }
    return std::nullopt;
}

void IApplication::ShowPermissionError(const String& /*permissionName*/, const std::optional<String>& message) {
    if (message) {
        Notice(*message).Show();
        MorvoPlugin::ShowDetailsSettings();
    } else {
        Dialog(Dialog::DIALOG_INFO, u"ｴﾗｰ", u"アプリ情報>権限から権限を許可して頂く必要があります。").Show();
    }
}

}  // namespace morvo
