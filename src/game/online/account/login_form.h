#pragma once

#include "game/ui/my_form_base.h"
#include "online/account/routine.h"

namespace quendrast {

// The button that shows whether the device is linked to a web account, and the routines that open the account's pages
// in the browser. As a form it draws nothing.
class LoginForm : public MyFormBase {
public:
    static constexpr int FORMID_LOGIN = 911;

    explicit LoginForm(int type) : MyFormBase(FORMID_LOGIN), type_(type) {}
    // As before the first game: no page open, no button held.
    static void Dispose() {
        touchBegin_ = 0;
        flgLogin = false;
    }

    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    String ToString() const override { return u"LoginForm"; }

    // ---- The link ----
    static bool IsLogined() { return !GetUsrObjId().empty(); }
    // Any thread.
    static String GetUsrObjId();
    static void ResetUsrObjId();
    // The name by which the account server knows this device, made on first use.
    static String GetKey();
    static void SetKey();
    // A page has been opened, and the server has not been asked about the link since.
    static bool isOpenLoginPage() { return flgLogin; }

    // ---- For a screen that shows the button. A tap opens a page; a long press unlinks first ----
    static void DrawButton(Graphics& g, int x, int y);
    // False when the event is consumed.
    static bool OnButtonTouchEvent(const TouchEvent& e);

    // ---- Routines ----
    // The account's own page if the server knows of a link, else the login page.
    static Routine CheckOpenPage();
    static Routine OpenLoginPage();
    static Routine OpenMyPage();
    static Routine OpenFriendSearch();
    static Routine GetUsrObjIdFromSrv(String key);

    // True, after a message with `code`, when a step of a routine got no reply.
    static bool Failed(const String& reply, const char16_t* code);

    int type_;

private:
    static Routine OpenAccountPage(String script, bool withFriendId);

    static inline std::int64_t touchBegin_ = 0;  // 0 when the button is not held
    static inline bool flgLogin = false;

    int select_ = 0;
};

}  // namespace quendrast
