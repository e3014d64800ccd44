#pragma once

#include "forms/screens/library_form_base.h"

namespace morvo {

// What a console shows in place of quitting.
class GameoverForm : public LibraryFormBase {
public:
    GameoverForm();
};

}  // namespace morvo
