#pragma once

#include <optional>

#include "core/geometry/dir.h"
#include "forms/form_base.h"
#include "game/base.h"
#include "game/ui/window_frame.h"
#include "text/text_format.h"

namespace morvo {
class Canvas;
class IApplication;
class TouchEvent;
}  // namespace morvo

namespace quendrast {

class AppData;
class FormManager;
class GamePad;
class GameView;
class SubForm;

// The base of every screen of the game: its services, its dialogs, its number texts and its window frame.
class MyFormBase : public FormBase {
public:
    static constexpr int TITLE_HEIGHT = 16;

    explicit MyFormBase(int id);
    ~MyFormBase() override;

    // ---- Life cycle; a subclass calls these first ----

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool Resume() override;
    bool Finish() override;

    // ---- Touch ----

    // These know the key click and the settings. A subclass passes on the kinds that are not its own.
    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    // Sees every touch event before the game view acts on it. False takes the event away from the view.
    virtual bool OnTouchEvent(const TouchEvent& e);
    // The touch value of a kind and a number.
    static constexpr int Tv(int type, int value) { return type | (value & 0xFFFF); }

    // ---- Dialogs and closing ----

    // Whether this form is on top.
    bool Active() const;
    // Whether a question of the device, such as whether to quit, stands over the screen.
    static bool IsUnderQuestion();
    // Whether the form shows its cursor: only on top, and with no such question over it.
    bool ShowsCursor() const { return Active() && !IsUnderQuestion(); }
    using FormBase::Push;
    // Opens a message with one button.
    bool Push(const String& text);
    // Opens a question with tab-separated buttons, and keeps it in dialog_ so that its answer can be read.
    bool Push(const String& text, const String& cmds, int defaultSelect = 0);
    using FormBase::Pop;
    bool Pop(int result);
    // Opens the page in the player's browser. Where it has no address or no browser can show it, the message that
    // tells the player so.
    static std::optional<String> OpenPage(const String& page);
    using FormBase::SetSoftLabel;
    // Shows two SOFT_* labels.
    void SetSoftLabel(int left, int right);

    static constexpr bool Check(int flag, int bit) { return (flag & bit) != 0; }

    // ---- Texts ----

    // In decimal, with commas between the thousands if `cs` is set.
    static String Unit(std::int64_t value, bool cs);
    static String Comma(std::int64_t value);
    // The number, followed by its unit.
    static String UNI(const String& text, std::int64_t value, bool comma = true);
    // Pads on the left to `len` characters.
    static String Format(const String& str, int len, char16_t padding = u' ');
    static String Format(std::int64_t v, int len, char16_t padding = u' ');
    // Fills "<0>", "<1>"... from the tab-separated pieces of `arg`.
    static String Replace(const String& text, const String& arg);
    static String Replace(const String& text, const String& oldStr, const String& newStr);

    static String LT(const String& text);
    static String LT(const String& text, std::int64_t arg);
    static String LT(const String& text, const String& arg);
    static bool Jp();
    static bool En();

    // Money, in units of 10,000 yen. The unit `text` is "万" unless given, and "G" in every language but Japanese.
    static String YEN(std::int64_t value, bool comma = true);
    static String YEN(const String& text, std::int64_t value, bool comma = true);
    static String YEN(std::int64_t value, const String& text, bool comma = true) { return YEN(text, value, comma); }
    static String YEN(std::int64_t value, const char16_t* text) { return YEN(String(text), value); }
    // Money in 兆 and 億. `omit` leaves out the zeros that would fill the lower groups.
    static String YENU(std::int64_t value, bool omit = false);
    static String YENU(std::int64_t value, const String& text, bool omit = false);
    static String YENU(std::int64_t value, const char16_t* text) { return YENU(value, String(text)); }

    static TextFormat LF(const String& format);
    // A format that shrinks `text` until it fits into `width`; an empty one in Japanese.
    static TextFormat LF(const std::optional<String>& format, Graphics& g, const String& text, int width);

    // ---- Drawing ----

    static void DrawStringShadow(Graphics& g, const String& str, int x, int y);
    static void DrawStringShadow(Graphics& g, const String& str, int x, int y, int anchor);
    // Where a line of text goes above and below a window's box.
    static constexpr int GetBoxHeaderY(int boxTop) { return boxTop - 16; }
    static constexpr int GetBoxFooterY(int boxBottom) { return boxBottom + 5; }
    // The side of the display's notch.
    Alignment GetSensorHousing() const;

    // A titled window in the middle of the play area. The three spaces place its inner box. With pages, the title
    // counts them and has arrows, which stand `barArwSpace` from the centre, or at the window's edges for -1.
    WindowFrame DrawWindow(Graphics& g, int width, int height, const String& title, int sideSpace, int topSpace,
                           int bottomSpace, int flag);
    WindowFrame DrawWindow(Graphics& g, int width, int height, const String& title, int sideSpace, int topSpace,
                           int bottomSpace, int barArwSpace, int flag);
    WindowFrame DrawWindow(Graphics& g, int width, int height, const String& title, int sideSpace, int topSpace,
                           int bottomSpace, int flag, int page, int pageMax);
    WindowFrame DrawWindow(Graphics& g, int width, int height, const String& title, int sideSpace, int topSpace,
                           int bottomSpace, int barArwSpace, int flag, int page, int pageMax);
    // The same under the header pictures of a fan letter, a review and a new programme. They draw no box.
    WindowFrame DrawNews2(Graphics& g, int width, int height, const String& title, int sideSpace, int topSpace,
                          int bottomSpace, int barArwSpace, int flag, int page, int pageMax);
    WindowFrame DrawCrossReview(Graphics& g, int width, int height, const String& title, int sideSpace, int topSpace,
                                int bottomSpace, int barArwSpace, int flag, int page, int pageMax);
    WindowFrame DrawBangumiSeisaku(Graphics& g, int width, int height, const String& title, int sideSpace, int topSpace,
                                   int bottomSpace, int barArwSpace, int flag, int page, int pageMax);

    // The services are null until Init().
    Ptr<IApplication> app_;
    Ptr<AppData> apdat_;
    Ptr<Canvas> canvas_;
    Ptr<FormManager> formMan_;
    Ptr<GameView> view_;
    Ptr<GamePad> pad_;

    int update_ = 0;  // updates and draws so far
    int draw_ = 0;
    int arwFrame_ = 0;
    Ref<SubForm> dialog_;  // the window whose answer this form is waiting for
    int result_ = 0;       // -1 from Init() until the form has an answer
};

}  // namespace quendrast
