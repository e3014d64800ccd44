#pragma once

#include "game/ui/my_form_base.h"

namespace quendrast {

// The title screen, from which a game is started or continued.
class TitleForm : public MyFormBase {
public:
    TitleForm();
};

}  // namespace quendrast
