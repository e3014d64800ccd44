#pragma once

#include "core/base.h"
#include "core/vector.h"

namespace morvo {

class StackedScreen;
class Graphics;

// The controller-button hints that screens draw beside their controls.
class Joystick {
public:
    enum class Buttons { None = -1, A = 0, B = 1, X = 2, Y = 3, L = 6, R = 7, ZL = 8, ZR = 9 };

    // A hint that is shown during one visit to a screen and never again, also after a restart.
    struct OnceButton {
        String Pack() const;
        // Nothing for a line that is not "button,key,visible".
        static std::optional<OnceButton> Unpack(const String& src);

        Buttons button_ = Buttons::None;
        String key_{};
        bool visible_ = true;
        std::optional<std::weak_ptr<StackedScreen>> form_{};  // unset until it is shown in this run
        int lastDrawFrame_ = 0;
    };

    static constexpr const char16_t* ONCEBUTTON_PREF_KEY = u"@ONCE_BUTTONS2";

    static inline bool AutoDisplayAssign = false;

    static bool IsShown();
    static void ShowButton(Graphics& g, Buttons button, float x, float y, int scaleRatio = 100);
    // Leaves the glyph to the canvas, which draws it over the finished frame.
    static void ShowFadeButton(Graphics& g, Buttons button, float x, float y, int registerID, int scaleRatio = 100);
    static void ShowOnceButton(Graphics& g, Buttons button, float x, float y, const String& key, int scaleRatio = 100);
    static void ShowOnceButtonZLZR(Graphics& g, float x, float y, float width, const String& key, int scaleRatio = 100);

    static Vector<OnceButton>& GetOnceButtons();
    static void SaveOnceButtons();
    // Retires the hints whose screen has closed or no longer draws them.
    static void UpdateOnceButtons();
    static void ResetOnceButtons();

    static bool CheckKeyPulse(Buttons button);
    static bool CheckKeyState(Buttons button);
    static bool CheckKeyRepeat(Buttons button);
};

}  // namespace morvo
