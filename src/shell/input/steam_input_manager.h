#pragma once

#include <functional>

#include "core/base.h"
#include "shell/input/joystick.h"

namespace morvo {

class Graphics;
class Image;
class TouchComponent;
class TouchOption;

// The controller layer of desktop-store builds. No controller is read: what it has are three on-screen buttons.
class SteamInputManager {
public:
    // Registers a touch area on the caller's surface.
    using AddTouchDelegate = std::function<Ref<TouchComponent>(Graphics& g, int id, int x, int y, int w, int h,
                                                               int value, const Ref<TouchOption>& opt)>;

    // One named controller action.
    class Button {
    public:
        explicit Button(String name) : Name(std::move(name)) {}
        virtual ~Button() = default;

        // Consumes the pulse.
        bool Pulse();
        void Update();
        virtual Ref<Image> GetImage() const { return nullptr; }
        explicit operator bool() const { return State; }

        // Turns a glyph that is white all over black, so that it shows on a light ground.
        static void CreateVisibility(const Ref<Image>& img);

        String Name;
        float X = 0;
        float Y = 0;
        bool State = false;
        bool pulse_ = false;
        Ref<Image> image_;
        String file_;
    };

    class DigialButton : public Button {
    public:
        using Button::Button;
        Ref<Image> GetImage() const override { return image_; }
        bool Check() const { return false; }
    };

    class AnalogButton : public Button {
    public:
        using Button::Button;
        Ref<Image> GetImage() const override { return image_; }
        bool Check() const { return false; }
    };

    struct Buttons {
        static DigialButton Up, Down, Left, Right, SoftL, SoftR, TriggerL, TriggerR, Start, Option, Select, Back, X, Y;
        static AnalogButton StickL, StickR;
    };

    static constexpr const char16_t* PREF_STEAM_REVIEW = u"@STEAM_THANKS";

    // 1 once the review button was used; -1 has it read from the preferences again.
    static inline int steamThanksState_ = -1;

    static void Update() {}
    static void ShowBindingPanel() {}
    static void Vibrator(std::int64_t /*ms*/) {}
    static void StartVibration() {}
    static void StopVibration() {}
    static void Dipose() {}
    static bool HasController() { return false; }
    static bool IsSteamDeck() { return false; }
    static Ref<Image> GetDPadImage() { return nullptr; }
    static Ref<Image> GetMouseButtonImage(int button);

    // The gamepad button, the keyboard-help button and the review button. They exist on the x86 platform only.
    static void DrawButton(Graphics& g, int x, int y, int id, const AddTouchDelegate& method);
    static void DrawKeyboardButton(Graphics& g, int x, int y, int id, const AddTouchDelegate& method);
    static void DrawReviewButton(Graphics& g, int x, int y, int anchor, int id, const AddTouchDelegate& method,
                                 Joystick::Buttons button = Joystick::Buttons::None);
    static void DrawReviewButton(Graphics& g, int x, int y, float scale, int anchor, int id,
                                 const AddTouchDelegate& method, Joystick::Buttons button = Joystick::Buttons::None);
};

}  // namespace morvo
