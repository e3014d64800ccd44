/*
 * Gives static access to one shared pack of animations, images and sounds, and declares the
 * drawings that go with it. Integer constants number the animations, and each named getter hands
 * its constant to GetSeb, which looks it up in `resource`. The members are all static, so there is
 * one pack at a time and no object to create. `resource` must be assigned before the first lookup.
 */
#pragma once

#include "graphics/resource_manager.h"

namespace morvo {

// The framework's own resource pack, and the small drawings that its screens share.
class Morvolib {
public:
    // The animations of the pack.
    static constexpr int BUTTON_LANGUAGE = 0;
    static constexpr int CONNECTING_BG = 1;
    static constexpr int CONNECTING_ANIM = 2;
    static constexpr int BALLOON = 3;
    static constexpr int BUTTON_CANCEL = 4;
    static constexpr int RANKING = 5;
    static constexpr int LINKED = 6;
    static constexpr int UNLINKED = 7;
    static constexpr int SAFEAREA_BG = 8;
    static constexpr int IPHONEX = 9;
    static constexpr int SCREEN_CURSOR = 10;
    static constexpr int BUTTON_MIGRATION = 11;
    static constexpr int DATA_TRANSFER = 12;
    static constexpr int BUTTONS_SWITCH = 13;
    static constexpr int WINDOW = 14;
    static constexpr int PRIVACY_POLICY = 15;
    // The numbers jump from 15 to 17. They are positions in the pack, so closing the gap or
    // inserting a number would make the later getters return other animations.
    static constexpr int AUTO_SAVE = 17;
    static constexpr int MORVOKUN = 18;
    static constexpr int BUTTONS_PS4 = 19;
    static constexpr int EMOJI = 20;
    static constexpr int NEW = 21;
    static constexpr int STEAM_BG = 22;
    static constexpr int BUTTON_GAMEPAD = 23;
    static constexpr int SPLASH = 24;
    static constexpr int BUTTON_KEYBOARD = 25;
    static constexpr int BUTTON_REVIEW = 26;
    static constexpr int RIGHT_CLICK = 27;
    static constexpr int BUTTON_STORAGE_DELETE = 28;
    static constexpr int BUTTONS_XBOX = 29;
    static constexpr int REVIEW = 30;

    // The frames of SCREEN_CURSOR.
    static constexpr int SCREEN_CURSOR_WINDOW = 0;
    static constexpr int SCREEN_CURSOR_FINGER = 1;
    static constexpr int SCREEN_CURSOR_MORVOKUN = 2;
    static constexpr int SCREEN_CURSOR_MORVOKUN_PS4 = 3;

    // Images are numbered apart from animations. 25 is also BUTTON_KEYBOARD, but GetImg and GetSeb
    // read different arrays, so the number means something only with the right getter.
    static constexpr int IMG_TOUCH_EFFECT = 25;

    // Neither `resource` nor the index is checked here, so the pack must be set and the index must
    // exist in it. The result refers to the pack's own slot; copy the Ref to hold the animation
    // beyond a change of pack.
    static const Ref<Seb>& GetSeb(int index) { return resource->seb[index]; }
    static const Ref<Image>& GetImg(int index) { return resource->img[index]; }
    static const Ref<PackSound>& GetSound(int index) { return resource->sound[index]; }

    // The named getters look the pack up anew at each call, so after `resource` is replaced they
    // answer from the new one.
    static const Ref<Seb>& GetButtonLanguage() { return GetSeb(BUTTON_LANGUAGE); }
    static const Ref<Seb>& GetConnectingBg() { return GetSeb(CONNECTING_BG); }
    static const Ref<Seb>& GetConnectingAnim() { return GetSeb(CONNECTING_ANIM); }
    static const Ref<Seb>& GetBalloon() { return GetSeb(BALLOON); }
    static const Ref<Seb>& GetButtonCancel() { return GetSeb(BUTTON_CANCEL); }
    static const Ref<Seb>& GetRanking() { return GetSeb(RANKING); }
    static const Ref<Seb>& GetLinked() { return GetSeb(LINKED); }
    static const Ref<Seb>& GetUnlinked() { return GetSeb(UNLINKED); }
    static const Ref<Seb>& GetSafeareaBg() { return GetSeb(SAFEAREA_BG); }
    static const Ref<Seb>& GetIPhoneX() { return GetSeb(IPHONEX); }
    static const Ref<Seb>& GetScreenCursor() { return GetSeb(SCREEN_CURSOR); }
    static const Ref<Seb>& GetButtonMigration() { return GetSeb(BUTTON_MIGRATION); }
    static const Ref<Seb>& GetDataTransfer() { return GetSeb(DATA_TRANSFER); }
    static const Ref<Seb>& GetButtonsSwitch() { return GetSeb(BUTTONS_SWITCH); }
    static const Ref<Seb>& GetWindow() { return GetSeb(WINDOW); }
    static const Ref<Seb>& GetPrivacyPolicy() { return GetSeb(PRIVACY_POLICY); }
    static const Ref<Seb>& GetAutoSave() { return GetSeb(AUTO_SAVE); }
    static const Ref<Seb>& GetMorvokun() { return GetSeb(MORVOKUN); }
    static const Ref<Seb>& GetButtonsPs4() { return GetSeb(BUTTONS_PS4); }
    static const Ref<Seb>& GetEmoji() { return GetSeb(EMOJI); }
    static const Ref<Seb>& GetNewText() { return GetSeb(NEW); }
    static const Ref<Seb>& GetSteamBg() { return GetSeb(STEAM_BG); }
    static const Ref<Seb>& GetButtonGamePad() { return GetSeb(BUTTON_GAMEPAD); }
    static const Ref<Seb>& GetSplash() { return GetSeb(SPLASH); }
    static const Ref<Seb>& GetButtonKeyboard() { return GetSeb(BUTTON_KEYBOARD); }
    static const Ref<Seb>& GetButtonReview() { return GetSeb(BUTTON_REVIEW); }
    static const Ref<Seb>& GetRightClick() { return GetSeb(RIGHT_CLICK); }
    static const Ref<Seb>& GetButtonStorageDelete() { return GetSeb(BUTTON_STORAGE_DELETE); }
    static const Ref<Seb>& GetButtonsXbox() { return GetSeb(BUTTONS_XBOX); }
    static const Ref<Seb>& GetReview() { return GetSeb(REVIEW); }

    // The spinner, in the middle of the current surface or at a point; `bg` adds its plate.
    static void DrawConnectingAnim(Graphics& g, bool bg);
    // Told apart from the version above by the number of arguments: two mean the middle of the
    // surface, four mean a point.
    static void DrawConnectingAnim(Graphics& g, int x, int y, bool bg);
    // DrawAutoSaveAnim takes no point, so its place is given through this separate call.
    static void SetAutoSavePosition(int x, int y);
    static void DrawAutoSaveAnim(Graphics& g, bool bg, bool scaling);
    // The glyph of a controller button. With `autoKeyReverse`, 0 and 1 stand for confirm and cancel.
    static void DrawButtons(Graphics& g, int x, int y, int buttonFrame, int layer, bool autoKeyReverse,
                            bool force = false);
    static void DrawNewText(Graphics& g, float x, float y, int frame, float scale = 1);
    // The caller counts the frames and passes the count with its maximum each time; the class has
    // no field for the progress of an effect.
    static void DrawTouchEffect(Graphics& g, float x, float y, int frame, int maxFrame);
    // Also registers the button's touch area.
    static void DrawPrivacyPolicy(Graphics& g, int x, int y, int anchor);
    // Everything after `g` is an int in both versions, so the compiler cannot catch a mix-up: in
    // (g, x, y, 5) the 5 is the anchor, and a touch id must come before the anchor.
    static void DrawPrivacyPolicy(Graphics& g, int x, int y, int touchId, int anchor);

    // Null until it is assigned. Being inline, it is one variable for every source file that
    // includes this header.
    static inline Ref<ResourceManager> resource;
    // Whether DrawButtons tells the current form which button it showed.
    static inline bool AutoCancelJoystick = true;
};

}  // namespace morvo
