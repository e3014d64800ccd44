#pragma once

#include "game/ui/my_form_base.h"

namespace quendrast {

// The screen on which the player chooses a language, and the button that leads to it.
class LanguageForm : public MyFormBase {
public:
    // Runs once a new language is in force.
    using Callback = std::function<void()>;

    LanguageForm();

    // In a corner or the middle of the game view, or at a point of it.
    static void DrawButton(Graphics& g, Callback callback, int anchor);
    static void DrawButton(Graphics& g, int x, int y, Callback callback);
    // False for an event of the button.
    static bool OnButtonTouch(const TouchEvent& e);

private:
    static inline Callback callback_;
    static inline bool warningTextLayout_ = false;
};

}  // namespace quendrast
