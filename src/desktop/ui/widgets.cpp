#include "desktop/ui/widgets.h"

#include <imgui.h>

#include <algorithm>

#include "core/base.h"
#include "host/input.h"

namespace morvo::desktop {
namespace {

constexpr ImU32 CREAM = IM_COL32(255, 246, 224, 255);
constexpr ImU32 SAND = IM_COL32(240, 222, 184, 255);
constexpr ImU32 WHITE = IM_COL32(255, 255, 255, 255);
constexpr ImU32 INK = IM_COL32(52, 44, 48, 255);
constexpr ImU32 DEEP_TEAL = IM_COL32(22, 84, 92, 255);
constexpr ImU32 TEAL = IM_COL32(40, 124, 128, 255);
constexpr ImU32 PALE_TEAL = IM_COL32(176, 222, 212, 255);
constexpr ImU32 CORAL = IM_COL32(222, 88, 72, 255);
constexpr ImU32 LIGHT_CORAL = IM_COL32(240, 120, 100, 255);
constexpr ImU32 SHADE = IM_COL32(8, 24, 28, 150);

constexpr std::pair<ImGuiCol, ImU32> COLORS[] = {
    {ImGuiCol_Text, INK},
    {ImGuiCol_WindowBg, CREAM},
    {ImGuiCol_Border, DEEP_TEAL},
    {ImGuiCol_FrameBg, WHITE},
    {ImGuiCol_TextSelectedBg, PALE_TEAL},
    {ImGuiCol_Header, PALE_TEAL},
    {ImGuiCol_HeaderHovered, SAND},
    {ImGuiCol_HeaderActive, PALE_TEAL},
    {ImGuiCol_ScrollbarBg, SAND},
    {ImGuiCol_ScrollbarGrab, TEAL},
    {ImGuiCol_ScrollbarGrabHovered, DEEP_TEAL},
    {ImGuiCol_ScrollbarGrabActive, DEEP_TEAL},
};

constexpr float PANEL_WIDTH_IN_EMS = 21;
constexpr float SCROLLING_SHARE_OF_HEIGHT = 0.5f;

float Em(float count) { return ImGui::GetFontSize() * count; }

ImVec2 DisplaySize() { return ImGui::GetIO().DisplaySize; }

ImVec2 MeasureWrapped(const std::string& text, float width) {
    return ImGui::CalcTextSize(text.c_str(), nullptr, false, width);
}

void AddWrappedText(ImDrawList& list, ImVec2 at, ImU32 color, const std::string& text, float width) {
    list.AddText(nullptr, 0, {std::floor(at.x), std::floor(at.y)}, color, text.c_str(), nullptr, width);
}

void ShowTitleBar(const std::string& title) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const ImVec2 corner = ImGui::GetWindowPos();
    const float width = ImGui::GetWindowWidth();
    const float textWidth = width - 2 * style.WindowPadding.x;
    const ImVec2 text = MeasureWrapped(title, textWidth);
    const float height = text.y + Em(1);

    ImDrawList& list = *ImGui::GetWindowDrawList();
    list.PushClipRectFullScreen();
    list.AddRectFilled(corner, {corner.x + width, corner.y + height}, DEEP_TEAL, style.WindowRounding,
                       ImDrawFlags_RoundCornersTop);
    list.PopClipRect();
    AddWrappedText(list, {corner.x + (width - text.x) / 2, corner.y + Em(0.5f)}, CREAM, title, textWidth);
    ImGui::SetCursorPosY(height + style.WindowPadding.y);
}

// Opens a child window that is as tall as its content, up to a share of the screen.
void BeginScrolling(const char* id, float contentHeight) {
    ImGui::BeginChild(id, {0, std::min(contentHeight, DisplaySize().y * SCROLLING_SHARE_OF_HEIGHT)});
}

}  // namespace

void ApplyPanelStyle(float fontSize) {
    const auto em = [fontSize](float count) { return std::ceil(fontSize * count); };
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {em(0.8f), em(0.8f)};
    style.FramePadding = {em(0.4f), em(0.45f)};
    style.ItemSpacing = {em(0.5f), em(0.6f)};
    style.WindowRounding = em(0.5f);
    style.FrameRounding = em(0.3f);
    style.WindowBorderSize = style.FrameBorderSize = em(0.08f);
    style.ScrollbarSize = em(0.7f);
    style.SelectableTextAlign = {0.5f, 0.5f};
    for (const auto& [place, color] : COLORS) style.Colors[place] = ImGui::ColorConvertU32ToFloat4(color);
}

void BeginPanelWindow(const std::string& title) {
    const ImVec2 display = DisplaySize();
    ImGui::GetBackgroundDrawList()->AddRectFilled({0, 0}, display, SHADE);
    ImGui::SetNextWindowPos({display.x / 2, display.y / 2}, ImGuiCond_Always, {0.5f, 0.5f});
    ImGui::SetNextWindowSize({std::min(Em(PANEL_WIDTH_IN_EMS), display.x - Em(1)), 0});
    ImGui::Begin("panel", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    ShowTitleBar(title);
}

void ShowToastBubble(const std::string& text) {
    const ImVec2 display = DisplaySize();
    const float width = display.x - Em(4);
    const ImVec2 size = MeasureWrapped(text, width);
    const ImVec2 at{(display.x - size.x) / 2, display.y * 0.85f - size.y};

    ImDrawList& list = *ImGui::GetForegroundDrawList();
    list.AddRectFilled({at.x - Em(1), at.y - Em(0.5f)}, {at.x + size.x + Em(1), at.y + size.y + Em(0.5f)}, DEEP_TEAL,
                       Em(1));
    AddWrappedText(list, at, CREAM, text, width);
}

void ShowParagraph(const std::string& text) {
    const float width = ImGui::GetContentRegionAvail().x - ImGui::GetStyle().ScrollbarSize;
    BeginScrolling("paragraph", MeasureWrapped(text, width).y + Em(0.2f));
    ImGui::PushTextWrapPos(width);
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
    ImGui::EndChild();
}

std::optional<int> ShowButtons(const std::vector<std::string>& labels, int accented) {
    const int count = static_cast<int>(labels.size());
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    const float width = (ImGui::GetContentRegionAvail().x + gap) / count - gap;

    std::optional<int> clicked;
    for (int i = 0; i < count; ++i) {
        if (i > 0) ImGui::SameLine();
        ImGui::PushID(i);
        ImGui::PushStyleColor(ImGuiCol_Text, WHITE);
        ImGui::PushStyleColor(ImGuiCol_Button, i == accented ? CORAL : TEAL);
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, i == accented ? LIGHT_CORAL : DEEP_TEAL);
        ImGui::PushStyleColor(ImGuiCol_ButtonActive, DEEP_TEAL);
        if (ImGui::Button(labels[i].c_str(), {width, 0})) clicked = i;
        ImGui::PopStyleColor(4);
        ImGui::PopID();
    }
    return clicked;
}

void ShowList(const std::vector<std::string>& rows, int& selected) {
    const int count = static_cast<int>(rows.size());
    const int before = std::exchange(selected, StepWithKeys(selected, count, host::key::UP, host::key::DOWN));
    const float rowHeight = Em(1.3f);

    BeginScrolling("list", count * (rowHeight + ImGui::GetStyle().ItemSpacing.y));
    for (int row = 0; row < count; ++row) {
        ImGui::PushID(row);
        if (ImGui::Selectable(rows[row].c_str(), row == selected, 0, {0, rowHeight})) selected = row;
        if (row == selected && (row != before || ImGui::IsWindowAppearing())) ImGui::SetScrollHereY();
        ImGui::PopID();
    }
    ImGui::EndChild();
}

int StepWithKeys(int index, int count, int previousKey, int nextKey) {
    index += ImGui::IsKeyPressed(nextKey) - ImGui::IsKeyPressed(previousKey);
    return std::max(std::min(index, count - 1), 0);
}

bool IsEnterPressed() {
    return ImGui::IsKeyPressed(host::key::RETURN, false) || ImGui::IsKeyPressed(host::key::KEYPAD_ENTER, false);
}

TextField::TextField(const String& text, int maxLength, bool digitsOnly)
    : maxLength_(maxLength > 0 ? std::min(maxLength, CAPACITY) : CAPACITY), digitsOnly_(digitsOnly) {
    SetText(text);
}

bool TextField::Accepts(char16_t unit) const {
    if (digitsOnly_) return unit >= u'0' && unit <= u'9';
    return unit >= u' ' && (unit < 0x7F || unit > 0x9F);
}

std::string TextField::Cut(String text) const {
    const auto isSecondHalf = [](char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; };
    if (Length(text) > maxLength_) text.resize(maxLength_ - isSecondHalf(text[maxLength_]));
    return ToUtf8(text);
}

void TextField::SetText(String text) {
    std::erase_if(text, [this](char16_t unit) { return !Accepts(unit); });
    buffer_.fill(0);
    std::ranges::copy(Cut(std::move(text)), buffer_.begin());
}

int TextField::OnEdit(ImGuiInputTextCallbackData* edit) {
    const auto& self = *static_cast<const TextField*>(edit->UserData);
    if (edit->EventFlag == ImGuiInputTextFlags_CallbackCharFilter) return !self.Accepts(edit->EventChar);

    const int kept = static_cast<int>(self.Cut(FromUtf8(edit->Buf)).size());
    if (kept < edit->BufTextLen) edit->DeleteChars(kept, edit->BufTextLen - kept);
    return 0;
}

bool TextField::Show() {
    constexpr ImGuiInputTextFlags FLAGS = ImGuiInputTextFlags_AutoSelectAll | ImGuiInputTextFlags_CallbackEdit |
                                          ImGuiInputTextFlags_CallbackCharFilter | ImGuiInputTextFlags_EnterReturnsTrue;
    if (!ImGui::IsAnyItemActive() && !ImGui::IsAnyMouseDown()) ImGui::SetKeyboardFocusHere();
    ImGui::SetNextItemWidth(-1);
    return ImGui::InputText("##text", buffer_.data(), buffer_.size(), FLAGS, OnEdit, this);
}

}  // namespace morvo::desktop
