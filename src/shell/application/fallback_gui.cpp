// IApplication: the text entry and the dialog that the shell draws itself.

#include "core/config.h"
#include "core/text/string_util.h"
#include "graphics/scopes.h"
#include "host/host.h"
#include "host/input.h"
#include "host/screen.h"
#include "shell/canvas.h"
#include "shell/dialog.h"
#include "shell/iapplication.h"
#include "text/language.h"
#include "text/scan.h"
#include "text/text_layout.h"

namespace morvo {
namespace {

// In pixels at scale 1.
constexpr int BOX_W = 240, BOX_H = 127, MESSAGE_BOX_W = 244, MESSAGE_BOX_H = 160;
constexpr int LABEL_H = 45, BUTTON_W = 80, BUTTON_MAX_W = 120, BUTTON_H = 32, INPUTFIELD_W = 200, INPUTFIELD_H = 26;
// OFFSET_FRAME is also the gap between two buttons.
constexpr int OFFSET = 12, OFFSET_FRAME = 4;
constexpr int FONT_SIZE = 20, TWO_LINE_FONT_SIZE = 15, MESSAGE_FONT_SIZE = 12;
// The message wraps to the box's width, a Japanese one between phrases as the game's own lines do.
constexpr int MESSAGE_LINE_SPACE = 2;

constexpr int INPUT_GUARD_MS = 100;
// The last two are indexes into the buttons of a text entry, so StartGUI_Input has to pass the
// cancelling button first. ON_TEXT_FIELD matches no index, so no button is drawn as focused while
// the field is.
constexpr int ON_TEXT_FIELD = -1, ON_CANCEL = 0, ON_OK = 1;

constexpr int CENTRED = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;
constexpr int WINDOW_COLOR = Graphics::GetColorOfRGB(26, 26, 31);
constexpr int CONTROL_COLOR = Graphics::GetColorOfRGB(60, 60, 70);
constexpr int UNFOCUSED_COLOR = Graphics::GetColorOfRGB(179, 179, 179);

bool IsBackPressed(Canvas& canvas) {
    return canvas.CheckKeyPulse(KEY_B_BACK) || (Config::USE_FORMEDITOR && canvas.CheckKeyPulse(KEY_BACK));
}

}  // namespace

// One opening of the window. It stays after closing, for its result and its text.
class FallbackGui {
public:
    // The result is what the caller gets; it need not equal the button's index.
    struct Button {
        String text;
        int result;
    };

    // A dialog opens with the focus on `focus`, a text entry on its field.
    FallbackGui(bool isInput, String title, String initialText, Array<Button> buttons, int focus = 0)
        : text(std::move(initialText)),
          isInput_(isInput),
          title_(std::move(title)),
          buttons_(std::move(buttons)),
          focus_(isInput ? ON_TEXT_FIELD : focus) {
        Canvas::GetInstance().ClearKeyBuffer();
        host::Get().GetInput().SetTextInput(isInput);
    }

    // The result of the button that the keys or a finger have pressed.
    std::optional<int> ReadInput() {
        // Comes before the test below because it refreshes ImeComposition.
        if (isInput_) ReadTyping();
        // While an input method is composing, keys and touches belong to it. Otherwise the key
        // that accepts a candidate could also press OK.
        if (IApplication::ImeComposition) return std::nullopt;
        if (const auto touched = ReadTouches()) return touched;
        return isInput_ ? ReadInputKeys() : ReadDialogKeys();
    }

    // For a text entry this is the negative button, for a dialog whichever button has the focus.
    // Going back in a dialog therefore answers the same as selecting.
    int GetCancelResult() const { return buttons_[isInput_ ? ON_CANCEL : focus_].result; }

    void Draw(Graphics& g) const {
        const float scale = GetScale();
        const Rect window = GetWindow();
        const auto& screen = host::Get().GetScreen();
        // Darkens the whole screen in real pixels, so it has to come before the scaling.
        g.FillRect(0, 0, screen.GetWidth(), screen.GetHeight(), Graphics::GetColorOfRGB(0, 0, 0, 128));
        // Scale takes per cent: a scale of 4 is passed as 400, and the 100 below returns to
        // normal.
        g.Scale(scale * 100);
        const ScopeExit unscale([&] { g.Scale(100); });
        // One pixel larger on each side than the window painted over it, which leaves a white
        // border.
        g.FillRect(window.X - 1, window.Y - 1, window.Width + 2, window.Height + 2, Graphics::WHITE);
        g.FillRect(window.X, window.Y, window.Width, window.Height, WINDOW_COLOR);

        const bool twoLines = scan::Contains(title_, u'\n') || scan::Contains(title_, u"<br>");
        Write(g, title_, {window.X, window.Y + OFFSET_FRAME, window.Width, LABEL_H - OFFSET_FRAME},
              twoLines ? TWO_LINE_FONT_SIZE : FONT_SIZE, Graphics::WHITE);
        const int contentX = window.X + (window.Width - INPUTFIELD_W) / 2;
        if (isInput_) {
            DrawControl(g, Concat(Language::DO_NOT_TRANSLATE, text),
                        {contentX, window.Y + LABEL_H + OFFSET, INPUTFIELD_W, INPUTFIELD_H}, focus_ == ON_TEXT_FIELD);
        } else {
            g.FillRect(window.X, window.Y + LABEL_H, window.Width, 1, Graphics::WHITE);
            const int top = window.Y + LABEL_H + OFFSET_FRAME;
            // The message gets the height down to the buttons. They share one row, so the first
            // one's Y will do.
            Write(g, text, {contentX, top, INPUTFIELD_W, GetButton(0).Y - top}, MESSAGE_FONT_SIZE, Graphics::WHITE, 0,
                  MESSAGE_LINE_SPACE);
        }
        for (int i = 0; i < buttons_.Size(); i++) DrawControl(g, buttons_[i].text, GetButton(i), i == focus_);
    }

    String text;
    // Set by Close and read through GetGUI_Result afterwards.
    int result = 0;

private:
    // A whole number, so that one unit of the layout covers whole pixels. A shorter side of 1080
    // gives 1080 / 240 = 4, and one below 240 still gives 1.
    static int GetScale() {
        const IApplication& app = IApplication::GetInstance();
        return std::max(std::min(app.GetWidth(), app.GetHeight()) / BOX_W, 1);
    }

    // In units of the layout, not pixels. If application and screen are both 1920 by 1080, the
    // scale is 4 and the screen measures 480 by 270, so a text entry starts at 120, 71.
    Rect GetWindow() const {
        const auto& screen = host::Get().GetScreen();
        const int width = isInput_ ? BOX_W : MESSAGE_BOX_W;
        const int height = isInput_ ? BOX_H : MESSAGE_BOX_H;
        return {(screen.GetWidth() / GetScale() - width) / 2, (screen.GetHeight() / GetScale() - height) / 2, width,
                height};
    }

    Rect GetButton(int index) const {
        const Rect window = GetWindow();
        // The pitch is a button's width plus the gap after it. Two dialog buttons get min(84, 122)
        // = 84, so each is 80 wide and they start 40 and 124 from the window's left edge. Four
        // buttons get 244 / 4 = 61 and shrink to 57.
        const int pitch =
            std::min(isInput_ ? BUTTON_MAX_W : BUTTON_W + OFFSET_FRAME, Div(window.Width, buttons_.Size()));
        // The last button has no gap after it, so OFFSET_FRAME is added back to centre the row.
        return {window.X + (window.Width - pitch * buttons_.Size() + OFFSET_FRAME) / 2 + pitch * index,
                window.Y + window.Height - BUTTON_H - OFFSET_FRAME, pitch - OFFSET_FRAME, BUTTON_H};
    }

    // A text wraps only with a line space.
    static void Write(Graphics& g, const String& words, const Rect& box, int size, int color, int anchor = CENTRED,
                      int lineSpace = 0) {
        const FontScope font(g, size);
        TextLayout::Draw(g, words, box.X, box.Y, box.Width, box.Height, color, lineSpace, anchor);
    }

    static void DrawControl(Graphics& g, const String& words, const Rect& box, bool focused) {
        g.FillRect(box.X, box.Y, box.Width, box.Height, CONTROL_COLOR);
        if (focused) g.DrawRect(box.X, box.Y, box.Width - 1, box.Height - 1, Graphics::WHITE);
        Write(g, words, box, FONT_SIZE, focused ? Graphics::WHITE : UNFOCUSED_COLOR);
    }

    // It is asked several times a frame, and must take the frame's typing once.
    void ReadTyping() {
        const host::Input& input = host::Get().GetInput();
        IApplication::ImeComposition = input.IsComposing();
        // The exchange stores the current frame and answers the one before, so a second call in
        // the same frame stops here. The starting value of -1 lets the first frame through.
        if (std::exchange(typedFrame_, IApplication::TotalFrames()) == IApplication::TotalFrames()) return;
        // The frame already counts as read, so what is typed while a button has the focus is
        // dropped, even if the focus moves to the field later in that frame.
        if (focus_ != ON_TEXT_FIELD) return;
        text += input.GetTypedText();
        // During composition, Backspace edits the input method's text and not this one.
        if (input.DidKeyGoDown(host::key::BACKSPACE) && !text.empty() && !input.IsComposing()) {
            // A character outside the basic plane takes two UTF-16 units, the second between
            // 0xDC00 and 0xDFFF. U+1F600 ends in 0xDE00, so both of its units go; removing one
            // would leave half a character.
            const bool endsInPair = text.size() > 1 && text.back() >> 10 == 0xDC00 >> 10;
            text.resize(text.size() - (endsInPair ? 2 : 1));
        }
    }

    std::optional<int> ReadTouches() const {
        for (const host::Touch& touch : host::Get().GetInput().GetTouches()) {
            const int x = ToInt(touch.x) / GetScale();
            // Touches count from the bottom of the screen and the layout from the top. With a
            // height of 1080 and a scale of 4, a touch at 180 becomes 900 / 4 = 225.
            const int y = (host::Get().GetScreen().GetHeight() - ToInt(touch.y)) / GetScale();
            for (int i = 0; i < buttons_.Size(); i++) {
                // A button is pressed when the finger is lifted over it. Where the touch began is
                // not checked, and sliding off before lifting presses nothing.
                if (touch.phase == host::TouchPhase::Ended && GetButton(i).Contains(x, y)) return buttons_[i].result;
            }
        }
        return std::nullopt;
    }

    // The field lies above the two buttons, and one call handles one key at most. Left and right
    // work just between the buttons, so in the field they leave the focus alone.
    std::optional<int> ReadInputKeys() {
        Canvas& canvas = Canvas::GetInstance();
        const bool onButton = focus_ != ON_TEXT_FIELD;
        if (canvas.CheckKeyPulse(KEY_UP)) {
            focus_ = ON_TEXT_FIELD;
        } else if (canvas.CheckKeyPulse(KEY_DOWN)) {
            focus_ = ON_CANCEL;
        } else if (onButton && canvas.CheckKeyPulse(KEY_RIGHT)) {
            focus_ = ON_OK;
        } else if (onButton && canvas.CheckKeyPulse(KEY_LEFT)) {
            focus_ = ON_CANCEL;
        } else if (canvas.CheckKeyPulse(KEY_SELECT)) {
            // Selecting while in the field confirms the entry, as the OK button would.
            return buttons_[onButton ? focus_ : ON_OK].result;
        } else if (IsBackPressed(canvas)) {
            return GetCancelResult();
        }
        return std::nullopt;
    }

    std::optional<int> ReadDialogKeys() {
        Canvas& canvas = Canvas::GetInstance();
        // The focus stops at both ends instead of wrapping round. It moves before the selection is
        // tested, so a selection in the same call takes the new button.
        if (canvas.CheckKeyPulse(KEY_RIGHT)) focus_ = std::min(focus_ + 1, buttons_.Size() - 1);
        if (canvas.CheckKeyPulse(KEY_LEFT)) focus_ = std::max(focus_ - 1, 0);
        if (canvas.CheckKeyPulse(KEY_SELECT) || IsBackPressed(canvas)) return buttons_[focus_].result;
        return std::nullopt;
    }

    bool isInput_;
    String title_;
    Array<Button> buttons_;
    int focus_;
    int typedFrame_ = -1;
};

namespace {

// The type decides the buttons and their results, and cmds can put its own labels on them. A type
// outside the known range keeps the single OK button unless cmds is given.
Array<FallbackGui::Button> MakeButtons(int type, const std::optional<String>& cmds) {
    Array<FallbackGui::Button> buttons{{Language::LT(u"了解"), Dialog::BUTTON_OK}};
    if (type == Dialog::DIALOG_YESNO || type == Dialog::DIALOG_YESNOCANCEL)
        buttons = {{Language::LT(u"はい"), Dialog::BUTTON_YES}, {Language::LT(u"いいえ"), Dialog::BUTTON_NO}};
    if (type == Dialog::DIALOG_YESNOCANCEL) buttons.Add({Language::LT(u"中止"), Dialog::BUTTON_CANCEL});
    if (!cmds) return buttons;

    const auto texts = scan::Cut(*cmds, u',');
    if (type < Dialog::DIALOG_INFO || type > Dialog::DIALOG_YESNOCANCEL) {
        buttons.Clear();
        // The size is taken before the button is added, so the result is the button's index:
        // "a,b,c" answers 0, 1 or 2.
        for (StringView text : texts) buttons.Add({String(text), buttons.Size()});
    }
    // With too few texts the remaining buttons keep their standard labels, and surplus texts are
    // ignored.
    for (int i = 0; i < std::min<int>(buttons.Size(), texts.size()); i++) buttons[i].text = texts[i];
    return buttons;
}

// Answers 0, the first button, also when the type opens on No but has no such button.
int FindOpeningFocus(int type, const Array<FallbackGui::Button>& buttons) {
    if (!Dialog::OpensOnNo(type)) return 0;
    for (int i = 0; i < buttons.Size(); i++) {
        if (buttons[i].result == Dialog::BUTTON_NO) return i;
    }
    return 0;
}

// The guard keeps the key that closed the window from the screen below.
void Close(IApplication& app, FallbackGui& gui, int result) {
    // Only the mode is reset. The window object stays, so its text and result can still be asked
    // for.
    app.guiMode_ = IApplication::GUI_MODE_NONE;
    gui.result = result;
    host::Get().GetInput().SetTextInput(false);
    Canvas::GetInstance().SetInputGuard(INPUT_GUARD_MS);
}

}  // namespace

void IApplication::StartGUI_Input(const String& title, const String& text, int /*mode*/, const String& positive,
                                  const String& negative) {
    // Replaces the window before, so its text and result must have been fetched by now.
    gui_ = MakeRef<FallbackGui>(
        true, title, text,
        Array<FallbackGui::Button>{{negative, Dialog::BUTTON_CANCEL}, {positive, Dialog::BUTTON_OK}});
    guiMode_ = GUI_MODE_INPUT;
}

void IApplication::StartGUI_Dialog(int type, const String& title, const String& msg,
                                   const std::optional<String>& cmds) {
    Array<FallbackGui::Button> buttons = MakeButtons(type, cmds);
    // Has to be found before the buttons are moved into the window.
    const int focus = FindOpeningFocus(type, buttons);
    gui_ = MakeRef<FallbackGui>(false, title, msg, std::move(buttons), focus);
    guiMode_ = GUI_MODE_DIALOG;
}

// True just in the call that closes the window, and false when none is open.
bool IApplication::UpdateGUI() {
    const std::optional<int> result = guiMode_ == GUI_MODE_NONE ? std::nullopt : gui_->ReadInput();
    if (result) Close(*this, *gui_, *result);
    return result.has_value();
}

// Also true when no window is open. The question itself reads the input, so it can close the
// window.
bool IApplication::IsEndGUI() { return guiMode_ == GUI_MODE_NONE || UpdateGUI(); }

void IApplication::CancelGUI_Dialog() {
    // Works for a text entry too, which then reports its negative button.
    if (guiMode_ != GUI_MODE_NONE) Close(*this, *gui_, gui_->GetCancelResult());
}

void IApplication::EndGUI_DialogButton(int result) {
    // With no window open nothing happens, so an earlier result is not overwritten. The result is
    // taken as given, even if no button has it.
    if (guiMode_ != GUI_MODE_NONE) Close(*this, *gui_, result);
}

void IApplication::EndGUI_InputOK() { EndGUI_DialogButton(Dialog::BUTTON_OK); }

void IApplication::EndGUI_InputCancel() { EndGUI_DialogButton(Dialog::BUTTON_CANCEL); }

void IApplication::DrawGUI() {
    // This may close the window, which is then not drawn again.
    if (IsEndGUI()) return;
    const ScopedValue rendering(rendering_, true);
    Graphics::InitGUIGroup();
    // The scope exits run in reverse order: painting ends first, then the group, and rendering_ is
    // put back last.
    const ScopeExit endGroup(Graphics::EndGUIGroup);
    Graphics& g = *Canvas::GetInstance().BeginPaint();
    const ScopeExit endPaint([] { Canvas::GetInstance().EndPaint(); });
    gui_->Draw(g);
}

// After a cancel this still holds what was typed, so the result has to tell whether it counts.
String IApplication::GetGUI_InputText() const { return gui_ ? gui_->text : String(); }

// 0 is also the answer while the window is open and may be the result of a custom dialog's first
// button, so the value means something only once the window has closed.
int IApplication::GetGUI_Result() const { return gui_ ? gui_->result : 0; }

}  // namespace morvo
