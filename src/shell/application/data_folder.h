#pragma once

#include "core/base.h"

namespace morvo {

// The data folder of the editor, which keeps each product's saves apart.
String GetProductFolder();

// Whether a name that was read from a file can only mean an entry of the folder that it is joined to.
bool IsPlainFileName(StringView name);

}  // namespace morvo
