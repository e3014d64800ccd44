#pragma once

#include <map>

#include "core/base.h"

namespace morvo {

// The editor's map from a controller's buttons to the framework's keys, read from "engine_joystick.ini".
class EditorPad {
public:
    // Lines of "name = button", with buttons counted from 1. What is not understood is passed over.
    void Parse(const String& text);
    void LoadKeyMap();

    // The button that serves the keyboard row which starts with this host key; empty for none.
    String GetButtonFor(int keyCode) const;

    // `name` is a button's number, counted from 0.
    static bool GetKey(const String& name);
    static bool GetKeyDown(const String& name);
    static bool GetKeyUp(const String& name);

private:
    std::map<String, String> buttons_;
};

}  // namespace morvo
