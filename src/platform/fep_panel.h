#pragma once

#include <memory>

#include "core/base.h"

namespace morvo {

// A part of a text-entry panel. The device lays its panel out by itself, so places and sizes are nominal.
class Component {
public:
    virtual ~Component() = default;
    virtual int GetWidth() const { return 240; }
    int GetHeight() const { return 12; }
    void SetLocation(int /*x*/, int /*y*/) {}
};

class Label : public Component {
public:
    Label() = default;
    // Translates the text.
    explicit Label(const String& text);
    void SetText(const String& /*text*/) {}

    String text_;
};

class TextBox : public Component {
public:
    static constexpr int DISPLAY_ANY = 0;
    static constexpr int DISPLAY_PASSWORD = 0;
    static constexpr int NUMBER = 0;
    static constexpr int ALPHA = 1;
    static constexpr int KANA = 2;

    TextBox(const String& text, int columns, int rows, int displayMode);
    void SetInputMode(int mode) { mode_ = mode; }
    void SetMaxLength(int maxLength) { maxLength_ = maxLength; }
    const String& GetText() const { return text_; }

    String text_;
    int columns_;
    int mode_ = KANA;
    int maxLength_ = 0;
};

class Button : public Component {
public:
    // Translates the text as a soft-key label.
    explicit Button(const String& text);
    int GetWidth() const override { return 60; }
    void SetEnabled(bool /*enabled*/) {}

    String label_;
};

// Text entry through the device's own input method: a title, a text box, a positive and a negative button. A panel that
// is started must be owned by a Ref.
class FepPanel : public std::enable_shared_from_this<FepPanel> {
public:
    static constexpr int SOFT_KEY_1 = 0;
    static constexpr int SOFT_KEY_2 = 1;
    static constexpr int BUTTON_PRESSED = 1;
    static constexpr int SELECTION_CHANGED = 2;
    static constexpr int TEXT_CHANGED = 3;

    virtual ~FepPanel() = default;

    // The panel that was started and has not reported its end, or null. UI thread only.
    static Ref<FepPanel> GetCurrent();
    // The display width: 1 for a half-width character, 2 for any other.
    static int GetStringLength(StringView text);
    static bool IsSimpleChara(char16_t character);

    // The first button added is the positive one.
    void Add(const Ref<Component>& component);
    // A phone toolkit's layout calls, accepted and ignored.
    struct Display {
        static void SetCurrent(const auto& /*panelOrCanvas*/) {}
    };
    void SetLayoutManager(const auto& /*manager*/) {}
    void SetComponentListener(const auto& /*listener*/) {}
    void SetSoftLabel(int /*key*/, const String& /*text*/) {}
    int GetWidth() const { return 240; }
    int GetHeight() const { return 240; }

    // Blocks until the player has finished.
    void Show();
    void Start();
    void Start_iOS(int maxLength);
    // Polled each frame after Start; true on the call that reports the end.
    bool Update();

    // Told which button ended the input, after the text box has got the text.
    virtual void ComponentAction(const Ref<Component>& component, int type, int param) = 0;

protected:
    Ref<Label> label_;
    Ref<TextBox> text_;
    Ref<Button> btn1_;
    Ref<Button> btn2_;

private:
    void Report(bool confirmed, const String& text);

    int delay_ = 0;  // polls that the editor still waits, so that a frame is drawn before its dialog blocks
};

}  // namespace morvo
