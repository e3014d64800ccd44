#pragma once

#include "core/base.h"
#include "shell/canvas/editor_pad.h"

namespace morvo {

class Canvas;
class StackedScreen;

// Watches the host keys that act as framework keys, and reports each change to the canvas.
class HostKeyboard {
public:
    // What a reading depends on besides the keys.
    struct Context {
        bool guiOpen;       // the shell's own dialog takes all but the arrows and Return
        float wheel;        // wheel movement that should act as an arrow key
        bool upDownWanted;  // the screen has asked for up or down since the last reading
    };

    explicit HostKeyboard(Canvas& canvas);

    void Read(const Context& context);
    bool WasEverUsed() const { return used_; }
    // Until then, a device's own extra keys may be mistaken for a keyboard's.
    bool WasSelectPressed() const { return hasKeyboard_; }

private:
    // Host keys that act as one. The first is the one reported.
    struct Row {
        Array<int> codes;
        bool pressed = false;
    };

    static Array<Row> MakeRows();
    static std::int64_t WhenPressed(const Row& row);
    bool IsPressed(const Row& row, const Context& context);
    bool IsHeld(int code);
    bool IsPressedByWheel(int code, const Context& context);

    Canvas& canvas_;
    Array<Row> rows_ = MakeRows();
    EditorPad editorPad_;
    bool used_ = false;
    bool hasKeyboard_ = false;
    // Once the wheel has moved sideways on a form, it keeps doing so there.
    std::optional<std::weak_ptr<StackedScreen>> verticalWheelScrollLock_;
};

}  // namespace morvo
