#pragma once

#include "core/jthread.h"
#include "core/vector.h"
#include "game/ui/my_form_base.h"

namespace quendrast {

class SupportTransfer;

// The hidden support screen. It sends saves to the maker's support desk, shows the error that led here, and fetches
// saves back by an inquiry code.
class SpForm : public MyFormBase, public JRunnable {
public:
    static constexpr int STATE_MAIN = 0;
    static constexpr int STATE_SEND = 1;
    static constexpr int STATE_RECV = 2;

    SpForm();
    explicit SpForm(const std::exception& error);

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool Resume() override { return true; }
    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    String ToString() const override;

    // The worker of a transfer.
    void Run() override;

    int state_ = STATE_MAIN;
    int select_ = 0;

private:
    // Every other row's id is the SavePackage kind that it sends.
    static constexpr int ROW_SHOW_ERROR = -3;
    static constexpr int ROW_RECEIVE = -4;

    struct Command {
        int id;
        String label;
        std::optional<int> size;  // in bytes

        bool IsSave() const { return id >= 0; }
        bool IsEmptySave() const { return IsSave() && !size; }
    };

    void AddCommand(int id, const String& label);
    void ChangeState(int state);
    void ShowDialog(const String& text, const String& buttons);
    void Answer(bool yes);
    int FindChoice(int from, int step) const;
    bool UpdateList();
    void Choose(const Command& command);
    void AskForCode();
    void Start(int state, Ref<SupportTransfer> transfer);
    void StartWorker();
    bool Conclude();
    bool ConcludeDownload();

    // Drawing (sp_drawing.cpp)
    int GetWindowHeight(int secondLine, int gap) const;
    WindowFrame DrawFrame(Graphics& g, int height);
    void DrawRow(Graphics& g, int row, int left, int right, int y, int secondLine);
    void DrawProgress(Graphics& g, int y) const;

    int frame_ = 0;
    std::optional<String> text_;  // the error
    String date_;
    Vector<Command> commands_;
    Ref<SupportTransfer> transfer_;
    JThread th_;
    std::atomic<bool> succeed_ = false;
};

}  // namespace quendrast
