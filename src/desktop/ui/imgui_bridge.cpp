/*
 * Runs a Dear ImGui context on the game's input, window and graphics device. PrepareFont comes
 * first, outside a frame, because NewFrame needs a built font atlas and locks it. RunFrame then
 * feeds the input, calls the widgets and closes the frame, and Render draws the lists which that
 * frame left behind. The set of characters only grows here, and a new character, size or typeface
 * bakes the atlas and its texture again.
 */
#include "desktop/ui/imgui_bridge.h"

#include <imgui.h>

#include <algorithm>
#include <filesystem>

#include "core/base.h"
#include "desktop/render/font_face.h"
#include "desktop/ui/basic_plane.h"
#include "desktop/ui/game_look.h"
#include "desktop/ui/widgets.h"

namespace morvo::desktop {
namespace {

namespace key = host::key;

constexpr float SMALLEST_FONT_SIZE = 8;

// Dear ImGui's roles and the host codes that fill them. KeysDown is indexed by host code, so a key
// without a role here can be down and still do nothing in a text field. The letters serve the
// editing shortcuts.
constexpr std::pair<ImGuiKey, int> KEYS[] = {
    {ImGuiKey_LeftArrow, key::LEFT},
    {ImGuiKey_RightArrow, key::RIGHT},
    {ImGuiKey_Home, key::HOME},
    {ImGuiKey_End, key::END},
    {ImGuiKey_Insert, key::INSERT},
    {ImGuiKey_Delete, key::DELETE},
    {ImGuiKey_Backspace, key::BACKSPACE},
    {ImGuiKey_Space, key::SPACE},
    {ImGuiKey_Enter, key::RETURN},
    {ImGuiKey_KeyPadEnter, key::KEYPAD_ENTER},
    {ImGuiKey_A, 'a'},
    {ImGuiKey_C, 'c'},
    {ImGuiKey_V, 'v'},
    {ImGuiKey_X, 'x'},
    {ImGuiKey_Y, 'y'},
    {ImGuiKey_Z, 'z'},
};

// Without input, keys and button read as released, so nothing stays held from an earlier frame;
// the pointer stays where it was. DisplaySize must be set before, as the pointer's height is taken
// from it.
void FeedInput(ImGuiIO& io, const InputState* input) {
    // While the input method is composing, the keys are its own.
    for (int code = 0; code < key::COUNT; ++code) {
        io.KeysDown[code] = input && input->IsKeyHeld(code) && !input->IsComposing();
    }
    // Read from the array just filled, so the modifiers are also up during composition.
    io.KeyCtrl = io.KeysDown[key::LEFT_CONTROL] || io.KeysDown[key::RIGHT_CONTROL];
    io.KeyShift = io.KeysDown[key::LEFT_SHIFT] || io.KeysDown[key::RIGHT_SHIFT];
    io.MouseDown[0] = input && std::ranges::any_of(input->GetTouches(), [](const host::Touch& touch) {
                          return touch.finger == 0 && touch.phase < host::TouchPhase::Ended;
                      });
    if (!input) return;

    const host::Mouse mouse = input->GetMouse();
    // The game counts y from the bottom and Dear ImGui from the top: on a screen 480 tall, 100
    // becomes 380.
    io.MousePos = {mouse.x, io.DisplaySize.y - mouse.y};
    io.MouseWheel = mouse.wheel;
    // One unit at a time, so that the halves of a character beyond the basic plane reach the text field, which folds
    // them; Dear ImGui would make the pair one replacement character.
    for (char16_t unit : input->GetTypedText()) io.AddInputCharacter(unit);
}

std::vector<host::Vertex> VerticesOf(const ImDrawList& list, float height) {
    std::vector<host::Vertex> vertices;
    for (const ImDrawVert& vertex : list.VtxBuffer) {
        const ImVec4 c = ImGui::ColorConvertU32ToFloat4(vertex.col);
        vertices.push_back({vertex.pos.x, height - vertex.pos.y, 0, vertex.uv.x, vertex.uv.y, {c.x, c.y, c.z, c.w}});
    }
    return vertices;
}

// Edges become a corner and a size: 10, 20, 110, 70 gives 10, 20, 100, 50. Unlike the vertices, y
// still counts from the top.
host::ClipRect ClipOf(const ImVec4& edges) {
    return {ToInt(edges.x), ToInt(edges.y), ToInt(edges.z - edges.x), ToInt(edges.w - edges.y)};
}

// Where the typeface lacks a character, the panels show what the game's own texts show: the stand-in, or nothing for
// a format mark.
void ShowAsTheGameDoes(ImFont& font, const std::set<char16_t>& characters) {
    for (const char16_t character : characters) {
        // An empty glyph without advance keeps the mark from being drawn as the fallback
        // character.
        if (IsFormatMark(character) && !font.FindGlyphNoFallback(character)) {
            font.AddGlyph(nullptr, character, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        }
    }
    if (font.FindGlyphNoFallback(STAND_IN_CHARACTER)) font.FallbackChar = STAND_IN_CHARACTER;
    // The table is what lookups go through, so it is rebuilt after the glyphs and the fallback
    // have changed.
    font.BuildLookupTable();
}

}  // namespace

ImGuiBridge::ImGuiBridge(host::GraphicsDevice& device, Window& window)
    : device_(device), window_(window), context_(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    for (const auto& [role, code] : KEYS) io.KeyMap[role] = code;

    // The callbacks are plain function pointers and capture nothing; they find the bridge through
    // these pointers, so it must stay at one address while the context lives.
    io.UserData = io.ClipboardUserData = this;
    io.GetClipboardTextFn = [](void* data) {
        auto& self = *static_cast<ImGuiBridge*>(data);
        // Dear ImGui reads the returned pointer after the callback has ended, so the text is kept
        // in a member. Folding turns a pasted emoji into one unit that a text field can hold.
        self.clipboard_ = ToUtf8(BasicPlane::Fold(FromUtf8(self.window_.GetClipboard())));
        return self.clipboard_.c_str();
    };
    io.SetClipboardTextFn = [](void* data, const char* text) {
        static_cast<ImGuiBridge*>(data)->window_.SetClipboard(ToUtf8(BasicPlane::Unfold(FromUtf8(text))));
    };
    io.ImeSetInputScreenPosFn = [](int x, int y) {
        const ImGuiIO& state = ImGui::GetIO();
        auto& self = *static_cast<ImGuiBridge*>(state.UserData);
        // A fraction of the screen, one text line below the given point: y 100 with a font of 20
        // on a height of 480 gives 0.25.
        self.window_.SetCaret(x / state.DisplaySize.x, (y + self.fontSize_) / state.DisplaySize.y);
    };
    for (char16_t unit = u' '; unit <= u'~'; ++unit) characters_.insert(unit);
    characters_.insert(STAND_IN_CHARACTER);
}

ImGuiBridge::~ImGuiBridge() { ImGui::DestroyContext(context_); }

void ImGuiBridge::PrepareFont(const std::vector<std::string>& texts, Size screen, bool japanese) {
    const std::size_t known = characters_.size();
    for (const std::string& text : texts) {
        // Control characters, line breaks among them, count as a space. This also keeps 0 out of
        // the set, which would end the glyph ranges early.
        for (char16_t unit : FromUtf8(text)) characters_.insert(std::max(unit, u' '));
    }
    const ImVec2 display{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    // A screen of 720 by 1280 has scale 3 and so a text height of 36.
    const float size = std::max(std::round(look::GAME_TEXT_HEIGHT * look::ScaleOf(display)), SMALLEST_FONT_SIZE);
    const char* file = japanese ? FIXED_FONT_FILE : PROPORTIONAL_FONT_FILE;
    // Both exchanges stand outside the condition below, where a short circuit would leave the
    // second value unstored.
    const bool resized = std::exchange(fontSize_, size) != size;
    const bool changedFace = std::exchange(fontFile_, file) != file;
    if (resized || changedFace || characters_.size() != known) BakeFont();
}

void ImGuiBridge::BakeFont() {
    ranges_.clear();
    // Each character is a range of its own, first and last alike, and a 0 ends the list. The atlas
    // keeps just the pointer, so the list must last until the atlas is built.
    for (char16_t unit : characters_) ranges_.insert(ranges_.end(), {unit, unit});
    ranges_.push_back(0);

    ImFontConfig config;
    config.OversampleH = 1;
    config.PixelSnapH = true;
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.Clear();
    // If the file is missing, the atlas falls back on Dear ImGui's built-in font as it is built,
    // so there is still a first font below.
    if (std::filesystem::exists(fontFile_)) atlas.AddFontFromFileTTF(fontFile_, fontSize_, &config, ranges_.data());

    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
    // Needs the built atlas, since it asks which glyphs the typeface supplied.
    ShowAsTheGameDoes(*atlas.Fonts[0], characters_);
    fontTexture_ = device_.CreateTexture(width, height, host::TextureFormat::Argb32, host::TextureFilter::Bilinear);
    fontTexture_->SetPixels(0, 0, width, height, {reinterpret_cast<host::Pixel*>(pixels), std::size_t(width) * height});
    fontTexture_->Apply();
    ApplyPanelStyle(fontSize_);
}

void ImGuiBridge::RunFrame(const InputState* input, Size screen, float deltaSeconds,
                           const std::function<void()>& widgets) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
    // Dear ImGui wants a time above zero, and a long stall should not pass as one huge step: 0
    // counts as 0.001 and two seconds as 0.1.
    io.DeltaTime = std::clamp(deltaSeconds, 0.001f, 0.1f);
    FeedInput(io, input);
    ImGui::NewFrame();
    widgets();
    ImGui::Render();
}

void ImGuiBridge::Render() {
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        const std::vector<host::Vertex> vertices = VerticesOf(*list, data.DisplaySize.y);
        const std::vector<int> indices(list->IdxBuffer.begin(), list->IdxBuffer.end());
        for (const ImDrawCmd& command : list->CmdBuffer) {
            if (command.ElemCount == 0) continue;
            // Indices count from the start of the list's vertices, so each command gets all of
            // them and just its own slice of indices. The font texture serves plain shapes too,
            // through its white pixel; a texture set by a widget is not looked at.
            device_.Draw({.vertices = vertices,
                          .indices = std::span(indices).subspan(command.IdxOffset, command.ElemCount),
                          .texture = fontTexture_.get(),
                          .scissor = ClipOf(command.ClipRect)});
        }
    }
}

}  // namespace morvo::desktop
