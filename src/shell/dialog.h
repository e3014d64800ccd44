#pragma once

#include <functional>

#include "core/base.h"
#include "text/font.h"

namespace morvo {

// A message box. It is the device's own, which blocks until it is answered, unless Config::GUI_DIALOG makes it a
// form, which answers later through a callback.
class Dialog {
public:
    using OnFinishMethod = std::function<void(int result)>;

    static constexpr int DIALOG_INFO = 0;
    static constexpr int DIALOG_WARNING = 1;
    static constexpr int DIALOG_ERROR = 2;
    static constexpr int DIALOG_YESNO = 3;
    static constexpr int DIALOG_YESNOCANCEL = 4;

    static constexpr int BUTTON_OK = 1;
    static constexpr int BUTTON_CANCEL = 2;
    static constexpr int BUTTON_YES = 4;
    static constexpr int BUTTON_NO = 8;
    static constexpr int NO_ANSWER_YET = -1;

    Dialog(int type, const String& title, const String& text = {});

    // A question opens with the focus on its No, so that a hasty Enter keeps whatever the question puts at stake: the
    // game, a save, a setting. Every other dialog opens on its first button.
    static bool OpensOnNo(int type) { return type == DIALOG_YESNO || type == DIALOG_YESNOCANCEL; }

    // What follows a tab is a web address, which OK or Yes opens.
    void SetText(const String& text);
    void SetButtons(Array<String> labels) { cmds_ = std::move(labels); }
    // Kept for callers: neither kind of dialog uses these.
    void SetFont(const Font& font) { font_ = font; }
    void SetBackground(int argb) { background_ = argb; }
    void SetSoftLabel(int /*key*/, const String& /*label*/) {}

    // The button that was pressed, or NO_ANSWER_YET when the form was opened.
    int ShowSelection();
    int Show() { return ShowSelection(); }
    void Show(OnFinishMethod onFinish);

    // Opens the form. It works on a copy, so this object need not outlive the call.
    void Start();
    // Called by the form as it closes, with the player's answer.
    void Finish(int result);
    // The dialog whose form is open, or null.
    static Ref<Dialog> GetCurrent() { return current_; }

    static inline Ref<Dialog> current_;

private:
    int ShowNative();
    void OpenLink(int answer) const;
    std::optional<String> GetButtonText() const;

    int type_;
    String title_;
    String msg_;
    std::optional<String> url_;
    std::optional<Array<String>> cmds_;
    Font font_;
    int background_;
    int result_ = NO_ANSWER_YET;
    OnFinishMethod onFinishMethod_;
};

}  // namespace morvo
