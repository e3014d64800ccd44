// The form stack, soft keys, texts and housekeeping.
#include "core/config.h"
#include "core/jsystem.h"
#include "core/jthread.h"
#include "core/log.h"
#include "core/text/string_util.h"
#include "game/data/people/honorifics.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/state/app_data.h"
#include "game/ui/form_manager.h"
#include "platform/http/http.h"
#include "shell/canvas.h"
#include "storage/record_store.h"
#include "text/language.h"

namespace quendrast {
namespace {

constexpr int GC_PAUSE_MS = 100;

}  // namespace

bool AppData::Push(const Ref<FormBase>& form) {
    FormManager& forms = FormManager::GetInstance();
    return forms.Push(forms.GetCurrentForm().get(), form);
}

bool AppData::RemoveAllMenuForms() {
    FormManager& forms = FormManager::GetInstance();
    for (int i = forms.GetFormsNum() - 1; i >= 0; i--) {
        const Ref<SubForm> window = RefCast<SubForm>(forms.GetForm(i));
        if (window && window->IsMenu()) forms.Pop(window.get());
    }
    return true;
}

// Asking for a pulse uses it up, so a soft key is asked only when it shows the label.
bool AppData::IsPushSoftLabel(int label, int key) {
    Canvas& canvas = Canvas::GetInstance();
    const String& text = softLabels_[label];
    return (canvas.GetSoftLabelL() == text && canvas.CheckKeyPulse(KEY_SOFT1)) || canvas.CheckKeyPulse(key) ||
           (canvas.GetSoftLabelR() == text && canvas.CheckKeyPulse(KEY_SOFT2));
}

String AppData::Replace(const String& text, const String& args) const {
    // A name that carries its own honorific (なな ちゃん, 謎野 教授) takes no さん after it: nobody says ちゃんさん.
    const String filled = StringUtil::Replace(WithoutSecondHonorifics(text, args), args);
    if (!save_ || save_->strs.IsEmpty()) return filled;
    return StringUtil::Replace(filled, u"<name>", MyFormBase::LT(save_->strs[SAVES_NAME]));
}

int AppData::GetQualityLevel() const { return save_->ints[SAVEI_QUALITY]; }

void AppData::ResourceReDownload() {
    if (Config::APPLI_TYPE == Config::APPLITYPE_SOFTBANK) return;
    sysSave_->ints[SYSSAVEI_FLAG] &= ~SYSSAVE_FLAG_RES_DOWNLOADED;
    sysSave_->ints[SYSSAVEI_DLCNT] = 0;
    try {
        RecordStore::OpenRecordStore(RS_RESOURCE).RemoveAllRecord();
    } catch (const std::exception& e) {
        Log::Info(e);
    }
    TrySaveSystem();
}

void AppData::Gc() {
    JSystem::Gc();
    JThread::Yield();
    try {
        JThread::Sleep(GC_PAUSE_MS);
    } catch (const ThreadInterruptedException&) {
        // The pause is only a courtesy to other threads.
    }
}

String AppData::GetHttpErrorText() {
    if (const auto text = Http::GetErrorText2()) return *text;
    return Language::LT(u"通信を許可し電波状況\nを確認してください");
}

}  // namespace quendrast
