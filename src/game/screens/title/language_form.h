#pragma once

#include "game/ui/my_form_base.h"
#include "platform/morvo_plugin.h"
#include "text/language.h"

namespace quendrast {

// The screen on which the player chooses a language, and the button that leads to it.
class LanguageForm : public MyFormBase {
public:
    // Runs once a new language is in force.
    using Callback = std::function<void()>;

    static constexpr int FORMID_LANGUAGE = 908;
    // How the device's panel opens.
    static constexpr int MODE_NORMAL = 0, MODE_RETRY = 1, MODE_NO_TEMPLATES = 2;

    explicit LanguageForm(int mode = MODE_NORMAL) : MyFormBase(FORMID_LANGUAGE), mode_(mode) {}

    bool Init() override;
    bool Update() override;
    bool CheckMainWindow() override { return false; }
    String ToString() const override { return u"LanguageForm"; }

    // In a corner or the middle of the game view, or at a point of it.
    static void DrawButton(Graphics& g, Callback callback, int anchor);
    static void DrawButton(Graphics& g, int x, int y, Callback callback);
    // False for an event of the button.
    static bool OnButtonTouch(const TouchEvent& e);
    // Forgets the pack's address, the button's callback and the warning shown, as before the first game.
    static void Dispose() {
        langDownloadUrl_.reset();
        callback_ = {};
        warningTextLayout_ = false;
    }

private:
    void OpenPanel();
    void CarryOut(const MorvoPlugin::LanguageChoice& choice);
    void Download(const String& location);
    static void OpenHelp();
    static void ReopenUnder(const String& message);
    void UploadTemplates(bool japanese);
    static void SwitchTo(const String& pack, const std::optional<Bytes>& data);

    Array<Language::SystemPack> languages_;
    int mode_;
    bool start_ = false;

    static inline std::optional<String> langDownloadUrl_;
    static inline Callback callback_;
    static inline bool warningTextLayout_ = false;
};

}  // namespace quendrast
