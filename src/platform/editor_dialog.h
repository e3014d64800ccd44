#pragma once

#include <optional>

#include "core/base.h"

namespace morvo {

// Stands in for the device's dialogs inside the editor, by running an external program.
class EditorDialog {
public:
    using Answer = Array<std::optional<String>>;

    // The first argument names the kind: "dialog", "ime", "input" or "lang". The answer is the button or index, then
    // the text if there is one; it is empty when the program gave none, and outside the editor.
    static Answer ShowEngineDialog(const Array<String>& arguments);
};

}  // namespace morvo
