#pragma once

#include <memory>
#include <optional>

#include "core/base.h"
#include "shell/touch/touch_value.h"

namespace morvo {

class Keypad;

// A widget of a screen as the shell's input sees it: the keys may go to it, and a touch area registered while it
// draws or updates asks it for its value before the screen. The forms' UI components are such widgets.
class ScreenWidget {
public:
    ScreenWidget() = default;
    ScreenWidget(const ScreenWidget&) = delete;
    ScreenWidget& operator=(const ScreenWidget&) = delete;
    virtual ~ScreenWidget() = default;

    // The widget whose draw or update is running; null between them.
    static inline Ref<ScreenWidget> current_;

    // Shown, enabled and taking the keys for itself.
    virtual bool IsTakingKeys() const = 0;
    // A floating widget stands over every screen, not only over its own.
    virtual bool IsFloating() const = 0;
    // Of two widgets that take the keys, the higher layer has them.
    virtual int GetLayer() const = 0;
    // Null unless it takes the keys.
    virtual Ptr<Keypad> GetKeypad() = 0;
    // An inactive answer leaves the question to the top screen.
    virtual TouchValue DoGetTouchValue(int type, int index) = 0;
    // False leaves the value to the top screen.
    virtual bool DoSetTouchValue(int type, int value) = 0;
    // For logs.
    virtual String GetWidgetName() const = 0;
};

// One screen of the stack as the shell sees it. The forms' base class implements it.
class StackedScreen : public TouchValueAccessor {
public:
    // A main window is drawn in every paint, also under other screens.
    virtual bool CheckMainWindow() = 0;
    // Initialised and not finishing.
    virtual bool IsAlive() const = 0;
    // Not finishing.
    virtual bool CheckUsable() const = 0;
    // The screen's own touch values, which its widgets may answer first.
    virtual int DoGetTouchValue(int type, int index) = 0;
    virtual void DoSetTouchValue(int type, int value) = 0;
    // A window of the form editor.
    virtual bool IsSubFormEx() const = 0;
    // A glyph of this controller button was shown, so its default key is hidden for the next few frames.
    virtual void SetAutoCancelJoystick(int button) = 0;
    // The soft-key labels that it asks for.
    virtual const std::optional<String>& GetLeftSoftLabel() const = 0;
    virtual const std::optional<String>& GetRightSoftLabel() const = 0;
    // Its widgets, in the order in which they were added.
    virtual Array<Ref<ScreenWidget>> GetWidgets() const = 0;
    // The full name of its class, for logs.
    virtual String ToString() const = 0;
};

}  // namespace morvo
