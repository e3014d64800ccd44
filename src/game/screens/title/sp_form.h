#pragma once

#include <exception>

#include "game/ui/my_form_base.h"

namespace quendrast {

// The support screen, which sends errors and saves to the maker.
class SpForm : public MyFormBase {
public:
    explicit SpForm(const std::exception& error);
};

}  // namespace quendrast
