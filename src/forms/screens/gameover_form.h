#pragma once

#include "forms/screens/library_form_base.h"

namespace morvo {

// What a console shows in place of quitting. It takes no input and never closes.
class GameoverForm : public LibraryFormBase {
public:
    GameoverForm() : LibraryFormBase(FORMID_GAMEOVER) {}

    bool Init() override;
    void Draw(Graphics& g) override;
};

}  // namespace morvo
