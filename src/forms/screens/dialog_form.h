#pragma once

#include <optional>

#include "core/base.h"
#include "forms/screens/library_form_base.h"
#include "text/text_layout.h"

namespace morvo {

// The framework's own modal message box: a title, a tagged message and one or more buttons over a darkened screen.
class DialogForm : public LibraryFormBase {
public:
    static constexpr int TITLE_H = 21;
    static constexpr int BUTTON_H = 21;
    static constexpr int DEFAULT_WINDOW_W = 200;
    static constexpr int BUTTON_PADING = 6;

    static constexpr int RESULT_UNDECIDED = -99;
    static constexpr int RESULT_BACK = -1;

    // `type` is one of Dialog's, or any other number for buttons that answer their index. `cmds` holds
    // comma-separated labels that replace the type's own.
    DialogForm(int type, const String& title, const String& message, const std::optional<String>& cmds = {},
               bool cmdsVertical = false);

    static void Start(int type, const String& title, const String& message, const std::optional<String>& cmds = {});
    static bool IsEnd();
    static int GetResult() { return dialogResult_; }

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool Finish() override;

    void SetDrawBG(bool draw) { bgDraw_ = draw; }
    // A `lineSpace` of -1 follows from the number of lines.
    void ResizeWindow(int windowW, int windowH, int lineSpace = -1);
    int GetWindowWidth() const { return windowW_; }
    int GetWindowHeight() const { return windowH_; }
    void Decide();
    void Back();

    // The result of the last dialog.
    static inline int dialogResult_ = RESULT_UNDECIDED;
    int result_ = RESULT_UNDECIDED;

private:
    struct Command {
        String label;
        int result = 0;
    };

    static Array<Command> MakeCommands(int type, const std::optional<String>& cmds);
    int GetButtonWidth() const;
    int GetChromeHeight() const;
    void End(int result);
    void ShowMessage(const String& message);
    void MoveSelection();
    void CountSaveReset();
    void DrawButtonColumn(Graphics& g, int x, int bottom);

    String title_;
    String message_;
    Array<Command> commands_;
    int openingSelect_;  // the button that has the focus when the dialog opens
    bool cmdsVertical_;
    TextLayout textLay_{true, true};
    int windowW_ = 0;
    int windowH_ = 0;
    int removeCount_ = 0;
    bool bgDraw_ = true;
    bool end_ = false;
};

}  // namespace morvo
