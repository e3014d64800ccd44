#pragma once

#include "forms/screens/library_form_base.h"

namespace morvo {

// Explains how a controller moves the screen cursor.
class ControllerForm : public LibraryFormBase {
public:
    // Opens the panel, once in a run.
    static void Start();

    ControllerForm() : LibraryFormBase(FORMID_CONTROLLER) {}

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool OnTouchEvent(const TouchEvent& e) override { return TakeTouch(e); }

private:
    static inline bool disp = false;
};

}  // namespace morvo
