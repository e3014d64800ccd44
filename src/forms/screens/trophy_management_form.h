#pragma once

#include "forms/screens/library_form_base.h"

namespace morvo {

// The developer's list of trophies.
class TrophyManagementForm : public LibraryFormBase {
public:
    TrophyManagementForm();
};

}  // namespace morvo
