/*
 * Opens the device's language panel and carries out what the player picks there. The first Update
 * fills languages_ and starts the panel, and later ones poll it until it finishes, act on the
 * result and pop the form. The panel answers with a row of languages_ or one of the special
 * choices, which lead to a download, a template upload or the help page. The pack address and the
 * callback are static, so they outlast the form, and a chooser reopened after a failure still has
 * both.
 */
#include "game/screens/title/language_form.h"

#include "core/host_settings.h"
#include "core/text/text_hash.h"
#include "game/online/http_form.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/ui/form_manager.h"
#include "online/morvo_base.h"
#include "platform/http/http.h"
#include "storage/storage.h"

namespace quendrast {
namespace {

using Choice = MorvoPlugin::LanguageChoice;
using Result = HttpForm::ResultData;

// Goes into the making of the templates as well as into each check and upload, so the three agree
// on the version.
constexpr int TEMPLATE_VERSION = 117;
const String KEY_PACK = u"pack", KEY_ORIGINAL = u"orgFile", KEY_COPY = u"copyFile";

// Nothing if there is none, or if it cannot be read.
std::optional<Language::SystemPack> FindDownloadedPack() try {
    const std::optional<String> location = Language::GetCustomLanguagePackLocation();
    const std::optional<Bytes> data = Storage::Read(Storage::MEDIA_DATAFOLDER, false, Language::CUSTOM_LANG_FILE);
    if (!location || !data) return std::nullopt;
    const Language::LanguagePackInfo info = Language::GetLanguagePackInfo(data);
    // A pack "Foo" by "Bar" is listed as "Foo@Bar", and one without an author as "Foo". A missing
    // title counts as empty text.
    return {{.title = info.Title.value_or(u"") + (info.Author ? u"@" + *info.Author : u""), .files = *location}};
} catch (const std::exception&) {
    return std::nullopt;
}

}  // namespace

bool LanguageForm::Init() {
    MyFormBase::Init();
    // Only the normal mode gives way; a chooser reopened with MODE_RETRY keeps that mode.
    if (mode_ == MODE_NORMAL && !Language::IsLanguageCreate()) mode_ = MODE_NO_TEMPLATES;
    return true;
}

bool LanguageForm::Update() {
    MyFormBase::Update();
    // The exchange yields the old value, so the panel opens on the first call alone and polling
    // begins with the next.
    if (!std::exchange(start_, true)) {
        OpenPanel();
    } else if (MorvoPlugin::IsLanguagePanelFinish()) {
        // Without a result nothing is changed, and the form closes all the same.
        if (const auto choice = MorvoPlugin::GetLanguagePanelResult()) CarryOut(*choice);
        Pop();
    }
    return true;
}

void LanguageForm::OpenPanel() {
    languages_ = Language::GetSystemLanguagePackFiles();
    if (const auto downloaded = FindDownloadedPack()) languages_.Add(*downloaded);

    Array<String> names;
    int inForce = 0;
    for (const Language::SystemPack& language : languages_) {
        // Size() before the Add is the index this title is about to get. If no pack matches,
        // inForce stays 0 and points at the first row.
        if (language.files == Language::GetLanguagePackFile()) inForce = names.Size();
        names.Add(language.title);
    }
    // An address entered earlier wins over that of the installed pack, so a mistyped one comes
    // back for correction.
    if (!langDownloadUrl_) langDownloadUrl_ = Language::GetCustomLanguagePackLocation();
    MorvoPlugin::StartLanguagePanel(names, inForce, langDownloadUrl_.value_or(u""), mode_);
}

void LanguageForm::CarryOut(const Choice& choice) {
    if (choice.index == Choice::CUSTOM_PACK) {
        Download(choice.detail);
    } else if (choice.index == Choice::TEMPLATES) {
        UploadTemplates(choice.detail == u"ja");
    } else if (choice.index == Choice::HELP) {
        // The index is a row of languages_, in the order OpenPanel gave the names. A row out of
        // range, or the pack already in force, changes nothing.
        OpenHelp();
    } else if (languages_.HasIndex(choice.index) && languages_[choice.index].files != Language::GetLanguagePackFile()) {
        SwitchTo(languages_[choice.index].files, std::nullopt);
    }
}

void LanguageForm::OpenHelp() {
    const String page = GetSetting(SITES_ROOT) + u"/language_pack_en.html";
    if (const std::optional<String> failure = OpenPage(page)) ReopenUnder(*failure);
}

// Once the player has read why the choice came to nothing, the chooser opens again where it was left.
void LanguageForm::ReopenUnder(const String& message) {
    // The chooser goes first so that the message lies on top of it.
    FormManager::GetInstance().Push(MakeRef<LanguageForm>(MODE_RETRY));
    FormManager::GetInstance().Push(SubForm::MakeDialog(message));
}

void LanguageForm::SwitchTo(const String& pack, const std::optional<Bytes>& data) {
    // The callback runs only if SetLanguagePack reports success.
    if (Language::SetLanguagePack(pack, data, true) && callback_) callback_();
}

// The transport speaks only http and https, so a location cannot name a local file.
void LanguageForm::Download(const String& location) {
    // Kept before the transfer starts, so that the address is still there when a failure reopens
    // the chooser.
    langDownloadUrl_ = location;
    // Both lambdas copy the address, because the reference leads to a choice that lives only until
    // Update returns.
    const auto fetch = [location](HttpForm&, Result& result) {
        result.Add(KEY_PACK, Http::Connect(location, std::nullopt, false));
    };
    const auto use = [location](HttpForm&, Result& result) {
        if (result.Succeed) return SwitchTo(location, result.Get<Bytes>(KEY_PACK));
        ReopenUnder(result.Error);
    };
    const auto connection = MakeRef<HttpForm>(fetch, use);
    // Leaves a failure to the lambda above, which shows the message and reopens the chooser.
    connection->ProcessError = false;
    Push(connection);
}

void LanguageForm::UploadTemplates(bool japanese) {
    const auto upload = [japanese](HttpForm&, Result& result) {
        MorvoBase& server = MorvoBase::GetInstance();
        for (const auto& [name, text] : Language::MakeLangPackTemplate(japanese, TEMPLATE_VERSION, true).GetFiles()) {
            const int hash = StableHashOf(text);
            // The text itself travels only when the check on name, version and hash asks for it.
            if (server.ConnectLangPackCheck(name, TEMPLATE_VERSION, hash))
                server.ConnectLangPackSet(name, TEMPLATE_VERSION, hash, text);
            // The first file is noted as the original and the one after it as the copy, so the
            // order of GetFiles matters to openEditor.
            result.Add(result.HasKey(KEY_ORIGINAL) ? KEY_COPY : KEY_ORIGINAL, name);
        }
    };
    const auto openEditor = [](HttpForm&, Result& result) {
        MorvoBase::GetInstance().ConnectLangPackWeb(*result.Get<String>(KEY_ORIGINAL), result.Get<String>(KEY_COPY));
    };
    Push(MakeRef<HttpForm>(upload, openEditor));
}

}  // namespace quendrast
