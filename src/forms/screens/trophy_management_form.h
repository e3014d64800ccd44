#pragma once

#include "forms/screens/library_form_base.h"

namespace morvo {

// The developer's list of trophies, to unlock or reset them by hand.
class TrophyManagementForm : public LibraryFormBase {
public:
    TrophyManagementForm() : LibraryFormBase(FORMID_TROPHY_MANAGER) {}

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool OnTouchEvent(const TouchEvent& e) override { return TakeTouch(e); }

private:
    // Does what the selected row says, and answers the message for it.
    String CarryOut();
    void DrawRow(Graphics& g, int row, const String& text, int y, int touchReach) const;

    Array<String> trophyList_;
    String log_;
    int logTime_ = 0;
};

}  // namespace morvo
