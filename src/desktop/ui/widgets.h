#pragma once

// The look of the device's panels, and the widgets that they are made of: the game's own windows, at its scale.

#include <array>
#include <optional>
#include <string>
#include <vector>

struct ImGuiInputTextCallbackData;

namespace morvo::desktop {

void ApplyPanelStyle(float fontSize);

// Opens the centred window of a panel over the dimmed game; `ImGui::End` closes it.
void BeginPanelWindow(const std::string& title);

void ShowToastBubble(const std::string& text);

// Wrapped text on a sheet, which scrolls when it is long.
void ShowParagraph(const std::string& text);
// Wrapped text as it stands.
void ShowCaption(const std::string& text);

// A row of buttons of equal width, of which `accented` stands out, or each on a button of its own when `accented` is
// none of them. Returns the one that was clicked; `hovered`, when given, follows the pointer as it moves.
std::optional<int> ShowButtons(const std::vector<std::string>& labels, int accented, int* hovered = nullptr);

// Rows to choose from, by pointer or by the arrow keys.
void ShowList(const std::vector<std::string>& rows, int& selected);

int StepWithKeys(int index, int count, int previousKey, int nextKey);
bool IsEnterPressed();

// A line of text that holds the keyboard focus, and never a control character.
class TextField {
public:
    // `maxLength` counts UTF-16 code units; 0 or less sets no limit of its own.
    TextField(const std::u16string& text, int maxLength, bool digitsOnly);

    std::string GetText() const { return buffer_.data(); }
    void SetText(std::u16string text);

    // Returns whether Enter was pressed.
    bool Show();

private:
    static constexpr int CAPACITY = 1024;

    bool Accepts(char16_t unit) const;
    std::string Cut(std::u16string text) const;
    static int OnEdit(ImGuiInputTextCallbackData* edit);

    std::array<char, 3 * CAPACITY + 1> buffer_{};
    int maxLength_;
    bool digitsOnly_;
};

}  // namespace morvo::desktop
