#include "desktop/ui/widgets.h"

#include <imgui.h>

#include <algorithm>

#include "core/base.h"
#include "desktop/ui/basic_plane.h"
#include "desktop/ui/game_look.h"
#include "host/input.h"
#include "text/layout/phrase_places.h"
#include "text/line_break_marks.h"

namespace morvo::desktop {
namespace {

using look::Painter;

constexpr ImU32 CLEAR = IM_COL32(0, 0, 0, 0);
constexpr ImU32 SELECTED_TEXT = look::TEAL3;

constexpr std::pair<ImGuiCol, ImU32> COLORS[] = {
    {ImGuiCol_Text, look::BODY_TEXT},
    {ImGuiCol_WindowBg, CLEAR},
    {ImGuiCol_ChildBg, CLEAR},
    {ImGuiCol_Border, CLEAR},
    {ImGuiCol_FrameBg, CLEAR},
    {ImGuiCol_FrameBgHovered, CLEAR},
    {ImGuiCol_FrameBgActive, CLEAR},
    {ImGuiCol_TextSelectedBg, SELECTED_TEXT},
    {ImGuiCol_Header, CLEAR},
    {ImGuiCol_HeaderHovered, CLEAR},
    {ImGuiCol_HeaderActive, CLEAR},
    {ImGuiCol_Button, CLEAR},
    {ImGuiCol_ButtonHovered, CLEAR},
    {ImGuiCol_ButtonActive, CLEAR},
    {ImGuiCol_NavHighlight, CLEAR},
    {ImGuiCol_ScrollbarBg, look::CREAM2},
    {ImGuiCol_ScrollbarGrab, look::TEAL1},
    {ImGuiCol_ScrollbarGrabHovered, look::TEAL2},
    {ImGuiCol_ScrollbarGrabActive, look::TEAL0},
};

// In the game's pixels. A panel is as wide as the game's own message window.
constexpr float PANEL_WIDTH = 208;
constexpr float SCREEN_MARGIN = 4;
constexpr float CONTENT_SIDE = 8;
constexpr float CONTENT_BOTTOM = 8;
constexpr float TITLE_GAP = 6;         // between the title bar and the first widget
constexpr float TITLE_TEXT_BAND = 14;  // the bar above its coral rule, where the title is centred
constexpr float SHEET_PADDING = 6;
constexpr float MESSAGE_MIN_HEIGHT = 32;  // inside its sheet, so that a short message sits as roomily as the game's
constexpr float LABEL_MARGIN = 5;         // on each side of a label on its highlight
constexpr float ROW_HEIGHT = 16;
constexpr float GLOVE_GAP = 3;
constexpr float BUTTON_HEIGHT = look::HIGHLIGHT_HEIGHT;
constexpr float TOAST_PADDING_X = 10;
constexpr float TOAST_PADDING_Y = 6;
constexpr float TOAST_HEIGHT_SHARE = 0.85f;
constexpr float SCROLLING_SHARE_OF_HEIGHT = 0.5f;

// The overlay draws one panel at a time, on the UI thread.
std::vector<ShownButton>& ShownButtons() {
    static std::vector<ShownButton> shown;
    return shown;
}

GameArea& CurrentGameArea() {
    static GameArea area;
    return area;
}

// The size of the game's part of the screen, in which the panels are placed and scaled.
ImVec2 DisplaySize() {
    const GameArea& area = CurrentGameArea();
    return area.width > 0 && area.height > 0 ? ImVec2{area.width, area.height} : ImGui::GetIO().DisplaySize;
}

// The top left corner of the game's part.
ImVec2 DisplayCorner() {
    const GameArea& area = CurrentGameArea();
    return area.width > 0 && area.height > 0 ? ImVec2{area.left, area.top} : ImVec2{0, 0};
}

// One of the game's pixels on this screen.
float Px(float count = 1) { return look::ScaleOf(DisplaySize()) * count; }

float Snap(float value) { return std::round(value); }

ImVec2 MeasureWrapped(const std::string& text, float width) {
    return ImGui::CalcTextSize(text.c_str(), nullptr, false, width);
}

void AddText(ImDrawList& list, ImVec2 at, ImU32 color, const std::string& text, float wrapWidth = 0) {
    list.AddText(nullptr, 0, {Snap(at.x), Snap(at.y)}, color, text.c_str(), nullptr, wrapWidth);
}

// The character of UTF-8 that starts at `at`; 0 for what lies beyond the basic plane, which holds no marks.
char16_t CharacterAt(const char* at, const char* end) {
    const auto byte = [](const char* p) { return static_cast<unsigned char>(*p); };
    const unsigned first = byte(at);
    if (first < 0x80) return static_cast<char16_t>(first);
    if (first >= 0xE0 && first < 0xF0 && end - at >= 3)
        return static_cast<char16_t>((first & 0x0F) << 12 | (byte(at + 1) & 0x3F) << 6 | (byte(at + 2) & 0x3F));
    if (first >= 0xC0 && first < 0xE0 && end - at >= 2)
        return static_cast<char16_t>((first & 0x1F) << 6 | (byte(at + 1) & 0x3F));
    return 0;
}

const char* PreviousCharacter(const char* start, const char* at) {
    do --at;
    while (at > start && (static_cast<unsigned char>(*at) & 0xC0) == 0x80);
    return at;
}

const char* NextCharacter(const char* at, const char* end) {
    do ++at;
    while (at < end && (static_cast<unsigned char>(*at) & 0xC0) == 0x80);
    return at;
}

// ImGui cuts a Japanese line between any two characters. As in the game's own text, the cut moves back by one or two
// of them where that keeps a closing mark off the next line's start, an opening one off this line's end, or one
// character from standing alone on the paragraph's last line; the line keeps at least one.
const char* KeepMarksOffEdges(const char* start, const char* cut, const char* end) {
    if (cut >= end) return cut;
    const int fewest = NextCharacter(cut, end) == end ? 1 : 0;
    const char* candidate = cut;
    for (int carried = 0; carried <= 2 && candidate > start; carried++) {
        const char16_t begins = CharacterAt(candidate, end);
        const char16_t ends = CharacterAt(PreviousCharacter(start, candidate), end);
        if (carried >= fewest && !line_break_marks::IsClosing(begins) && !line_break_marks::IsOpening(ends))
            return candidate;
        candidate = PreviousCharacter(start, candidate);
    }
    return cut;
}

// The bytes of `text` at which a phrase begins, in increasing order, as the game's own lines find them.
std::vector<const char*> FindPhraseStarts(const std::string& text) {
    const String wide = FromUtf8(text);
    const Array<BreakPlace> places = FindPhrases(wide, false).places;
    std::vector<const char*> starts;
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (int i = 0; i < static_cast<int>(wide.size()) && at < end; i++) {
        if (places[i] == BreakPlace::Phrase) starts.push_back(at);
        if ((wide[i] & 0xFC00) == 0xDC00) continue;  // its pair's first half stepped over the whole character
        at = NextCharacter(at, end);
    }
    return starts;
}

// The latest phrase start after the line's first character and at or before `cut`, or `cut` where there is none: a
// Japanese line breaks between letters only where one phrase is longer than the line.
const char* BackToAPhrase(const std::vector<const char*>& phraseStarts, const char* start, const char* cut) {
    const auto after = std::upper_bound(phraseStarts.begin(), phraseStarts.end(), cut);
    if (after == phraseStarts.begin() || *(after - 1) <= start) return cut;
    return *(after - 1);
}

// Whether the character that starts at `at` parts words: a space, or in a Japanese text a character of the Japanese
// scripts, beside which a path of Latin letters begins or ends.
bool PartsWords(const char* at, const char* end, bool japanese) {
    if (*at == ' ') return true;
    return japanese && CharacterAt(at, end) >= 0x2E80;
}

// A path is read in its parts. Where a line fills inside a word that holds a slash before that point, it ends just
// after the last such slash, so that "/home/player/.local/share" parts as "/home/player/" and ".local/share", not at
// the dot or wherever the line fills; none where the line fills elsewhere. The line keeps at least one character.
std::optional<const char*> FindSlashCut(const char* start, const char* fills, const char* end, bool japanese) {
    if (fills <= start || fills >= end || PartsWords(fills, end, japanese)) return std::nullopt;
    for (const char* at = PreviousCharacter(start, fills); at > start; at = PreviousCharacter(start, at)) {
        if (PartsWords(at, end, japanese)) return std::nullopt;
        if (*at == '/') return at + 1;
    }
    return std::nullopt;
}

// ImGui cuts a line at its last space or mark that fits, or else where it fills. A Japanese line goes back from where
// it fills to a phrase, and a path, in either language, to a slash; an English word that is no path is cut as ImGui
// cuts it.
const char* MendCut(const char* start, const char* cut, const char* end, float width,
                    const std::vector<const char*>* phraseStarts) {
    const bool japanese = phraseStarts != nullptr;
    const char* fills = nullptr;
    ImGui::GetFont()->CalcTextSizeA(ImGui::GetFontSize(), width, 0, start, end, &fills);
    if (fills <= start) fills = NextCharacter(start, end);
    if (japanese) {
        const std::optional<const char*> slash = FindSlashCut(start, fills, end, true);
        return slash ? *slash : KeepMarksOffEdges(start, BackToAPhrase(*phraseStarts, start, fills), end);
    }
    const bool midWord = *cut != ' ' && *(cut - 1) != ' ';
    return midWord ? FindSlashCut(start, fills, end, false).value_or(cut) : cut;
}

}  // namespace

std::vector<std::string_view> WrapLines(const std::string& text, float width, bool japanese) {
    const ImFont& font = *ImGui::GetFont();
    const float scale = ImGui::GetFontSize() / font.FontSize;
    std::vector<std::string_view> lines;
    const std::vector<const char*> phraseStarts = japanese ? FindPhraseStarts(text) : std::vector<const char*>();
    const char* const end = text.data() + text.size();
    const char* at = text.data();
    while (true) {
        const char* lineEnd = std::find(at, end, '\n');
        if (at == lineEnd) lines.emplace_back(at, 0);
        while (at < lineEnd) {
            const char* cut = font.CalcWordWrapPositionA(scale, at, lineEnd, width);
            if (cut == at) cut = at + 1;  // a character wider than the line still goes on one
            if (cut < lineEnd) cut = MendCut(at, cut, lineEnd, width, japanese ? &phraseStarts : nullptr);
            lines.emplace_back(at, cut - at);
            at = cut;
            while (at < lineEnd && *at == ' ') ++at;
        }
        if (lineEnd == end) return lines;
        at = lineEnd + 1;
    }
}

namespace {

float WidthOf(std::string_view text) { return ImGui::CalcTextSize(text.data(), text.data() + text.size()).x; }

Painter PainterAt(ImDrawList& list, ImVec2 origin) { return Painter(list, origin, Px()); }

// A title of more lines than one, or too wide for one, makes the bar taller by whole lines.
void ShowTitleBar(const std::string& title, bool japanese) {
    const ImVec2 corner = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    const float barWidth = size.x - Px(2);
    const std::vector<std::string_view> lines = WrapLines(title, barWidth - Px(2 * CONTENT_SIDE), japanese);
    const float lineHeight = ImGui::GetTextLineHeight();
    const float taller = std::ceil((lines.size() - 1) * lineHeight / Px());
    const float band = Px(TITLE_TEXT_BAND + taller);

    ImDrawList& list = *ImGui::GetWindowDrawList();
    list.PushClipRectFullScreen();
    const ImVec2 origin{corner.x + Px(), corner.y + Px()};
    PainterAt(list, origin).Window(size.x / Px() - 2, size.y / Px() - 2, taller);
    list.PushClipRect(origin, {origin.x + barWidth, origin.y + band}, true);
    float y = origin.y + (band - lines.size() * lineHeight) / 2;
    for (const std::string_view line : lines) {
        const float x = origin.x + std::max((barWidth - WidthOf(line)) / 2, Px(CONTENT_SIDE));
        AddText(list, {x, y}, look::TITLE_TEXT, std::string(line));
        y += lineHeight;
    }
    list.PopClipRect();
    list.PopClipRect();
    ImGui::SetCursorPosY(Px(1 + look::TITLE_BAR_HEIGHT + taller + 1 + TITLE_GAP));
}

// Opens a child window on one of the game's white sheets, as tall as its content up to a share of the screen.
void BeginSheet(const char* id, float contentHeight) {
    const float padding = Px(SHEET_PADDING);
    const float height = std::min(contentHeight, DisplaySize().y * SCROLLING_SHARE_OF_HEIGHT);
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const float width = ImGui::GetContentRegionAvail().x;
    PainterAt(*ImGui::GetWindowDrawList(), at).Sheet(0, 0, width / Px(), (height + 2 * padding) / Px());
    ImGui::SetCursorScreenPos({at.x + padding, at.y + padding});
    ImGui::BeginChild(id, {width - 2 * padding, height});
}

void EndSheet() {
    ImGui::EndChild();
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() + Px(SHEET_PADDING));
}

}  // namespace

void ApplyPanelStyle(float fontSize) {
    const float px = fontSize / look::GAME_TEXT_HEIGHT;
    const auto pixels = [px](float count) { return std::round(px * count); };
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {pixels(CONTENT_SIDE), pixels(CONTENT_BOTTOM)};
    style.FramePadding = {pixels(4), pixels(3)};
    style.ItemSpacing = {pixels(4), pixels(4)};
    style.ItemInnerSpacing = {pixels(2), pixels(2)};
    style.WindowRounding = style.ChildRounding = style.FrameRounding = 0;
    style.WindowBorderSize = style.ChildBorderSize = style.FrameBorderSize = 0;
    style.ScrollbarSize = pixels(4);
    style.ScrollbarRounding = 0;
    style.SelectableTextAlign = {0.5f, 0.5f};
    for (const auto& [place, color] : COLORS) style.Colors[place] = ImGui::ColorConvertU32ToFloat4(color);
}

void SetGameArea(const GameArea& area) { CurrentGameArea() = area; }

void BeginPanelWindow(const std::string& title, bool japanese) {
    const ImVec2 display = DisplaySize();
    const ImVec2 corner = DisplayCorner();
    const float width = std::min(Px(PANEL_WIDTH), display.x - Px(2 * SCREEN_MARGIN));
    ImGui::SetNextWindowPos({Snap(corner.x + display.x / 2), Snap(corner.y + display.y / 2)}, ImGuiCond_Always,
                            {0.5f, 0.5f});
    ImGui::SetNextWindowSize({Snap(width), 0});
    ImGui::Begin("panel", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    ShowTitleBar(title, japanese);
    ShownButtons().clear();
}

void ShowToastBubble(const std::string& toast, bool japanese) {
    const ImVec2 display = DisplaySize();
    const float wrapWidth = display.x - Px(2 * (SCREEN_MARGIN + TOAST_PADDING_X));
    std::string text = toast;
    if (japanese) {
        text.clear();
        for (const std::string_view line : WrapLines(toast, wrapWidth, true))
            text.append(text.empty() ? "" : "\n").append(line);
    }
    const ImVec2 size = MeasureWrapped(text, wrapWidth);
    const float width = Snap(size.x / Px() + 2 * TOAST_PADDING_X);
    const float height = Snap(size.y / Px() + 2 * TOAST_PADDING_Y);
    const ImVec2 area = DisplayCorner();
    const ImVec2 corner{Snap(area.x + (display.x - Px(width)) / 2),
                        Snap(area.y + display.y * TOAST_HEIGHT_SHARE - Px(height))};

    ImDrawList& list = *ImGui::GetForegroundDrawList();
    PainterAt(list, corner).Notice(width, height);
    const ImVec2 textCorner{corner.x + (Px(width) - size.x) / 2, corner.y + (Px(height) - size.y) / 2};
    AddText(list, textCorner, look::BODY_TEXT, text, wrapWidth);
}

// Centred, as the game's own message windows set their texts.
void ShowParagraph(const std::string& text, bool japanese) {
    const float width = ImGui::GetContentRegionAvail().x - Px(2 * SHEET_PADDING) - ImGui::GetStyle().ScrollbarSize;
    const std::vector<std::string_view> lines = WrapLines(text, width, japanese);
    // Each line of text is followed by the spacing of an item, but for the last.
    const float textHeight = lines.size() * ImGui::GetTextLineHeightWithSpacing() - ImGui::GetStyle().ItemSpacing.y;
    const float height = std::max(textHeight, Px(MESSAGE_MIN_HEIGHT));
    BeginSheet("paragraph", height);
    const float inside = ImGui::GetContentRegionAvail().x;
    ImGui::SetCursorPosY(Snap(std::max(height - textHeight, 0.0f) / 2));
    for (const std::string_view line : lines) {
        ImGui::SetCursorPosX(std::max(Snap((inside - WidthOf(line)) / 2), 0.0f));
        ImGui::TextUnformatted(line.data(), line.data() + line.size());
    }
    EndSheet();
}

void ShowCaption(const std::string& text) {
    ImGui::PushTextWrapPos(0);
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
}

// Labels too long to share a row take one each.
std::optional<int> ShowButtons(const char* row, const std::vector<std::string>& labels, int accented, int* hovered) {
    const int count = static_cast<int>(labels.size());
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    const float rowWidth = ImGui::GetContentRegionAvail().x;
    float widest = 0;
    for (const std::string& label : labels) widest = std::max(widest, WidthOf(label));
    const float labelPlate = Snap(widest / Px() + 2 * LABEL_MARGIN);
    const bool stacked = Px(labelPlate) > (rowWidth + gap) / count - gap;
    const float slot = stacked ? rowWidth : (rowWidth + gap) / count - gap;
    const float plate = std::min(labelPlate, Snap(slot / Px()));

    std::optional<int> clicked;
    ImGui::PushID(row);
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !stacked) ImGui::SameLine();
        ImGui::PushID(i);
        const ImVec2 at = ImGui::GetCursorScreenPos();
        if (ImGui::InvisibleButton("button", {slot, Px(BUTTON_HEIGHT)})) clicked = i;
        ShownButtons().push_back({labels[i], at.x, at.y, slot, Px(BUTTON_HEIGHT)});
        if (hovered && ImGui::IsItemHovered() && (ImGui::GetIO().MouseDelta.x != 0 || ImGui::GetIO().MouseDelta.y != 0))
            *hovered = i;

        // A row without a chosen command shows each on a cream button of its own.
        Painter painter = PainterAt(*ImGui::GetWindowDrawList(), {Snap(at.x + (slot - Px(plate)) / 2), at.y});
        if (i == accented) painter.Highlight(0, 0, plate);
        if (accented < 0) painter.Plate(0, 0, plate, BUTTON_HEIGHT);
        const float pressed = ImGui::IsItemActive() ? Px() : 0;
        const ImVec2 text = ImGui::CalcTextSize(labels[i].c_str());
        AddText(*ImGui::GetWindowDrawList(),
                {at.x + (slot - text.x) / 2, at.y + (Px(BUTTON_HEIGHT - 2) - text.y) / 2 + pressed}, look::BODY_TEXT,
                labels[i]);
        ImGui::PopID();
    }
    ImGui::PopID();
    return clicked;
}

const std::vector<ShownButton>& GetShownButtons() { return ShownButtons(); }

// The chosen row sits on the game's highlight, with its glove pointing at it.
void ShowList(const std::vector<std::string>& rows, int& selected) {
    const int count = static_cast<int>(rows.size());
    const int before = std::exchange(selected, StepWithKeys(selected, count, host::key::UP, host::key::DOWN));
    const float rowHeight = Px(ROW_HEIGHT);
    const float spacing = ImGui::GetStyle().ItemSpacing.y;

    BeginSheet("list", count * (rowHeight + spacing) - spacing);
    const float width = ImGui::GetContentRegionAvail().x;
    for (int row = 0; row < count; ++row) {
        ImGui::PushID(row);
        const ImVec2 at = ImGui::GetCursorScreenPos();
        if (row == selected) {
            const float text = WidthOf(rows[row]) / Px() + 2 * LABEL_MARGIN;
            const float left = (width / Px() - text) / 2;
            Painter painter = PainterAt(*ImGui::GetWindowDrawList(), at);
            painter.Highlight(left, (ROW_HEIGHT - look::HIGHLIGHT_HEIGHT) / 2, text);
            painter.Glove(left + text + GLOVE_GAP, ROW_HEIGHT / 2);
        }
        if (ImGui::Selectable(rows[row].c_str(), row == selected, 0, {0, rowHeight})) selected = row;
        if (row == selected && (row != before || ImGui::IsWindowAppearing())) ImGui::SetScrollHereY();
        ImGui::PopID();
    }
    EndSheet();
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
    const bool isHalf = BasicPlane::IsFirstHalf(unit) || BasicPlane::IsSecondHalf(unit);
    return unit >= u' ' && (unit < 0x7F || unit > 0x9F) && !isHalf;
}

// The longest beginning of a folded text whose characters take no more than `maxLength_` code units.
String TextField::Cut(String folded) const {
    int length = 0;
    const auto fits = [&](char16_t unit) { return (length += BasicPlane::UnfoldedLength(unit)) <= maxLength_; };
    folded.erase(std::ranges::find_if_not(folded, fits), folded.end());
    return folded;
}

std::string TextField::GetText() const { return ToUtf8(BasicPlane::Unfold(FromUtf8(buffer_.data()))); }

void TextField::SetText(String text) {
    String folded = BasicPlane::Fold(text);
    std::erase_if(folded, [this](char16_t unit) { return !Accepts(unit); });
    buffer_.fill(0);
    std::ranges::copy(ToUtf8(Cut(std::move(folded))), buffer_.begin());
}

// A typed character beyond the basic plane arrives as its two halves, which make one folded character.
bool TextField::TakeTyped(char16_t& unit) {
    const char16_t first = std::exchange(firstHalf_, 0);
    if (BasicPlane::IsFirstHalf(unit)) {
        firstHalf_ = unit;
        return false;
    }
    if (BasicPlane::IsSecondHalf(unit) && first) unit = BasicPlane::Fold(BasicPlane::Join(first, unit));
    return Accepts(unit);
}

int TextField::OnEdit(ImGuiInputTextCallbackData* edit) {
    auto& self = *static_cast<TextField*>(edit->UserData);
    if (edit->EventFlag == ImGuiInputTextFlags_CallbackCharFilter) {
        char16_t unit = edit->EventChar;
        const bool taken = self.TakeTyped(unit);
        edit->EventChar = unit;
        return !taken;
    }

    const int kept = static_cast<int>(ToUtf8(self.Cut(FromUtf8(edit->Buf))).size());
    if (kept < edit->BufTextLen) edit->DeleteChars(kept, edit->BufTextLen - kept);
    return 0;
}

// On one of the game's white sheets.
bool TextField::Show() {
    constexpr ImGuiInputTextFlags FLAGS = ImGuiInputTextFlags_AutoSelectAll | ImGuiInputTextFlags_CallbackEdit |
                                          ImGuiInputTextFlags_CallbackCharFilter | ImGuiInputTextFlags_EnterReturnsTrue;
    const float height = ImGui::GetFrameHeight();
    PainterAt(*ImGui::GetWindowDrawList(), ImGui::GetCursorScreenPos())
        .Sheet(0, 0, ImGui::GetContentRegionAvail().x / Px(), height / Px());
    if (!ImGui::IsAnyItemActive() && !ImGui::IsAnyMouseDown()) ImGui::SetKeyboardFocusHere();
    ImGui::SetNextItemWidth(-1);
    return ImGui::InputText("##text", buffer_.data(), buffer_.size(), FLAGS, OnEdit, this);
}

}  // namespace morvo::desktop
