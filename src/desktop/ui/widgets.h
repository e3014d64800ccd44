#pragma once

// The look of the device's panels, and the widgets that they are made of: the game's own windows, at its scale.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ImGuiInputTextCallbackData;

namespace morvo::desktop {

void ApplyPanelStyle(float fontSize);

// The part of the screen that shows the game, in pixels from the top left. Panels and toasts stand inside it and take
// their scale from it, as the game's own windows stand in its column; an empty one stands for the whole screen.
struct GameArea {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

void SetGameArea(const GameArea& area);

// Opens the centred window of a panel over the dimmed game; `ImGui::End` closes it.
void BeginPanelWindow(const std::string& title, bool japanese);

// A Japanese text keeps its marks off the edges of its lines, as the game's own texts do.
void ShowToastBubble(const std::string& text, bool japanese);

// The lines of a text as they wrap at `width` in the current font, each a part of `text`. Where a Japanese text is
// cut between two characters, no closing mark begins a line, no opening one ends one, and no paragraph ends on a
// line of one character. A path too long for a line parts after one of its slashes, in either language.
std::vector<std::string_view> WrapLines(const std::string& text, float width, bool japanese);

// Wrapped text on a sheet, which scrolls when it is long.
void ShowParagraph(const std::string& text, bool japanese);
// Wrapped text as it stands.
void ShowCaption(const std::string& text);

// A row of buttons of equal width, of which `accented` stands out, or each on a button of its own when `accented` is
// none of them. Returns the one that was clicked; `hovered`, when given, follows the pointer as it moves. Each row of a
// panel needs a `row` name of its own, which tells its buttons apart from those of the other rows.
std::optional<int> ShowButtons(const char* row, const std::vector<std::string>& labels, int accented,
                               int* hovered = nullptr);

// A button as the last frame of a panel showed it, in screen pixels from the top left.
struct ShownButton {
    std::string label;
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// For tests and tools: the buttons of the last panel frame, in the order in which they were shown.
const std::vector<ShownButton>& GetShownButtons();

// Rows to choose from, by pointer or by the arrow keys.
void ShowList(const std::vector<std::string>& rows, int& selected);

int StepWithKeys(int index, int count, int previousKey, int nextKey);
bool IsEnterPressed();

// A line of text that holds the keyboard focus, and never a control character. It keeps characters beyond the basic
// plane, such as emoji, as they are, and shows each as the stand-in for a character that the typeface lacks.
class TextField {
public:
    // `maxLength` counts UTF-16 code units; 0 or less sets no limit of its own.
    TextField(const std::u16string& text, int maxLength, bool digitsOnly);

    std::string GetText() const;
    void SetText(std::u16string text);

    // Returns whether Enter was pressed.
    bool Show();

private:
    static constexpr int CAPACITY = 1024;

    bool Accepts(char16_t unit) const;
    std::u16string Cut(std::u16string folded) const;
    bool TakeTyped(char16_t& unit);
    static int OnEdit(ImGuiInputTextCallbackData* edit);

    // Dear ImGui's copy of the text, in UTF-8, with characters beyond the basic plane folded.
    std::array<char, 3 * CAPACITY + 1> buffer_{};
    int maxLength_;
    bool digitsOnly_;
    char16_t firstHalf_ = 0;
};

}  // namespace morvo::desktop
