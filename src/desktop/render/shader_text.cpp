/*
 * Parses a shader's text, one setting to a line, into a `host::Shader`. ParseShader cuts the text
 * into lines and hands those with words to ReadSetting, which takes the first word as the key and
 * stores what follows in the matching field. Line does the reading and throws at what it cannot
 * read, so a bad line leaves the caller no half-read shader. Settings that the text leaves out
 * keep the defaults of `host::Shader`.
 */
#include "desktop/render/shader_text.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "core/base.h"

namespace morvo::desktop {
namespace {

using host::BlendFactor;

// One line of a shader text, read word by word.
class Line {
public:
    explicit Line(const std::string& text) : words_(text) {}

    // Also skips the blanks ahead, so a line of blanks alone is at its end.
    bool AtEnd() { return (words_ >> std::ws).eof(); }
    [[noreturn]] void Fail() const { throw std::invalid_argument("bad shader line: " + words_.str()); }

    template <typename T>
    T Read() {
        T value{};
        if (!(words_ >> value)) Fail();
        return value;
    }

    std::string ReadRest() {
        std::string rest;
        std::getline(words_ >> std::ws, rest);
        return rest;
    }

    // `names` are in the order of the type's values.
    template <typename T>
    T ReadChoice(std::initializer_list<std::string_view> names) {
        const auto found = std::ranges::find(names, Read<std::string>());
        if (found == names.end()) Fail();
        // The place in the list becomes the value: "alpha" is at 2, so it gives the BlendFactor
        // whose value is 2.
        return static_cast<T>(found - names.begin());
    }

    bool ReadSwitch() { return ReadChoice<bool>({"off", "on"}); }
    BlendFactor ReadFactor() { return ReadChoice<BlendFactor>({"zero", "one", "alpha", "inverse-alpha"}); }

private:
    std::istringstream words_;
};

// Two factors serve color and alpha alike; four give color first, then alpha. "one zero zero one"
// sets source and destination to one and zero for color, and to zero and one for alpha. Three are
// refused, as the last read finds no word.
void ReadBlend(Line& line, host::PipelineState& state) {
    const std::string rest = line.ReadRest();
    Line factors(rest == "off" ? "one zero" : rest);
    state.sourceAlpha = state.sourceColor = factors.ReadFactor();
    state.destinationAlpha = state.destinationColor = factors.ReadFactor();
    if (factors.AtEnd()) return;
    state.sourceAlpha = factors.ReadFactor();
    state.destinationAlpha = factors.ReadFactor();
    if (!factors.AtEnd()) line.Fail();
}

void ReadSetting(Line& line, host::Shader& shader) {
    host::PipelineState& state = shader.state;
    const auto key = line.Read<std::string>();
    if (key == "name") {
        shader.name = FromUtf8(line.ReadRest());
    } else if (key == "queue") {
        shader.queue = line.Read<int>();
    } else if (key == "blend") {
        ReadBlend(line, state);
    } else if (key == "operation") {
        state.operation = line.ReadChoice<host::BlendOperation>({"add", "subtract"});
    } else if (key == "alpha-test") {
        state.alphaTest = line.ReadChoice<host::AlphaTest>({"off", "visible", "opaque", "translucent"});
    } else if (key == "stencil") {
        state.stencil = line.ReadChoice<host::StencilMode>({"off", "inside", "set", "clear"});
    } else if (key == "depth-test") {
        state.depthTest = line.ReadChoice<host::DepthTest>({"always", "less-equal"});
    } else if (key == "depth-write") {
        state.depthWrite = line.ReadSwitch();
    } else if (key == "color-write") {
        state.colorWrite = line.ReadSwitch();
    } else if (key == "vertex-color") {
        state.vertexColor = line.ReadSwitch();
    } else if (key == "tint") {
        state.tint.a = line.ReadSwitch() ? 1 : 0;
    } else {
        line.Fail();
    }
    // Refuses what is left over: "queue 20x" reads 20 and stops at the x.
    if (!line.AtEnd()) line.Fail();
}

}  // namespace

host::Shader ParseShader(std::u16string_view text) {
    host::Shader shader;
    std::istringstream lines(ToUtf8(text));
    for (std::string lineText; std::getline(lines, lineText);) {
        Line line(lineText);
        if (!line.AtEnd()) ReadSetting(line, shader);
    }
    return shader;
}

}  // namespace morvo::desktop
