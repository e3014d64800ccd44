#pragma once

#include "game/ui/my_form_base.h"

namespace quendrast {

// The first screen: it loads the pack and then hands over to the title.
class BootForm : public MyFormBase {
public:
    BootForm();
};

}  // namespace quendrast
