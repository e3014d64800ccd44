#pragma once

#include "forms/widgets/main_panel.h"
#include "game/base.h"

namespace quendrast {

// The text entry with which the player names things. Make it with MakeRef.
class MainPanel : public panel::MainPanel {
public:
    static constexpr int DEFAULT_LENGTH = 14;  // in half-width characters

    MainPanel() = default;
    MainPanel(const String& label, const String& defaultText, int maxLength = DEFAULT_LENGTH,
              int inputMode = TextBox::KANA, const std::optional<String>& itemName = {})
        : panel::MainPanel(label, defaultText, maxLength, inputMode, itemName) {}
};

}  // namespace quendrast
