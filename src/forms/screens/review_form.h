/*
 * Holds the answer, the fade and the appearance of a form with one question in it. The owner fills
 * in texts, colours and the offset through the setters, pushes the form, and reads the outcome
 * from the public `result_`. Both `result_` and `fadeFrame_` use a negative value for "nothing
 * yet", so 0 has a meaning of its own in each.
 */
#pragma once

#include "core/base.h"
#include "forms/screens/library_form_base.h"

namespace morvo {

// Asks the player for a review in the store, and says thank you once the page has been opened.
class ReviewForm : public LibraryFormBase {
public:
    static constexpr int FRAME_MAX = 20;
    // Compare `result_` with these constants and not as a truth value: -1, no answer yet, would
    // pass for true, while cancel is 0.
    static constexpr int RESLUT_NONE = -1;
    static constexpr int RESLUT_CANCEL = 0;
    static constexpr int RESLUT_REVIEW = 1;

    ReviewForm();
    // The panel is centred in an area of `viewW` x `viewH`.
    ReviewForm(int viewW, int viewH, int touchDlgCmd);

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool OnTouchEvent(const TouchEvent& e) override;

    void SetTitleText(const String& text) { titleMessage_ = text; }
    void SetFukidashiText(const String& text) { fukidashiMessage_ = text; }
    void SetThankyouText(const String& text) { thanksMessage_ = text; }
    void SetWriteText(const String& text) { writeMessage_ = text; }
    void SetEndText(const String& text) { endMessage_ = text; }
    void SetFukidashiOffset(int offsetX, int offsetY);
    void SetFukidashiVisible(bool visible) { fukidashiVisible_ = visible; }

    void SetTitleColor(int color) { titleColor_ = color; }
    void SetFukidashiColor(int color) { fukidashiColor_ = color; }
    void SetSelectColor(int color) { selectColor_ = color; }
    void SetWriteColor(int color) { writeColor_ = color; }
    void SetTitleColor(int r, int g, int b, int a);
    void SetFukidashiColor(int r, int g, int b, int a);
    void SetSelectColor(int r, int g, int b, int a);
    void SetWriteColor(int r, int g, int b, int a);

    int fadeFrame_ = -1;  // set to 0 before the push to fade in first
    int result_ = RESLUT_NONE;

private:
    // Frame 0 already counts as fading, so a fade is ended by a negative value, not by 0.
    bool IsFading() const { return fadeFrame_ >= 0; }
    bool IsReviewed() const { return result_ == RESLUT_REVIEW; }
    void UpdateFade();
    void Answer(int result);
    void DrawContents(Graphics& g, int cx, int cy) const;

    int frame_ = 0;
    int viewW_ = 0;
    int viewH_ = 0;
    int touchDlgCmd_ = ID_DLGCMD;
    String titleMessage_ = u"おねがい";
    String fukidashiMessage_ = u"よかったらストアでレビューしてね";
    String thanksMessage_ = u"レビューありがとう！！";
    String writeMessage_ = u"レビューする";
    String endMessage_ = LABEL_BACK;
    // The literal is too big for a 32-bit int and is therefore unsigned. The cast keeps its bits,
    // so 0xFFFFFFFF is stored as -1.
    int titleColor_ = static_cast<int>(0xFFFFFFFF);
    int fukidashiColor_ = static_cast<int>(0xFF1E1E1E);
    int selectColor_ = static_cast<int>(0xFF57F8FB);
    int writeColor_ = static_cast<int>(0xFF1E1E1E);
    int fukidashiOffsetX_ = 0;
    int fukidashiOffsetY_ = 0;
    bool fukidashiVisible_ = false;
};

}  // namespace morvo
