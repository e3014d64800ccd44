// What a busy frame cannot go below on this machine's GL: a window-sized target cleared, and 1,500 blended sprites
// of 32 x 32 pixels drawn from one texture in one batch, waited for. Prints the median frame in milliseconds.
// Meant for SDL's offscreen video driver, as the playtest tool draws.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// With the 32-pixel sprites drawn at one texel a pixel, these sizes also fix the clip-space steps
// and the u, v span in MakeSprites.
constexpr int WIDTH = 480;
constexpr int HEIGHT = 720;
constexpr int SPRITES = 1500;
constexpr int SPRITE_SIDE = 32;
constexpr int SHEET_SIDE = 256;
// An odd count, so that the sorted times have one true middle: index 50, with 50 frames on either
// side.
constexpr int FRAMES = 101;

// One attribute carries both halves of a corner: x, y go out as the position unchanged, and z, w
// become u, v.
constexpr const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec4 corner;
out vec2 uv;
void main() { uv = corner.zw; gl_Position = vec4(corner.xy, 0.0, 1.0); }
)";

constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision mediump float;
in vec2 uv;
uniform sampler2D sheet;
out vec4 colour;
void main() { colour = texture(sheet, uv); }
)";

// Leaves the program current for every later draw. The sampler is never set, so it keeps its
// default of 0 and reads texture unit 0, which LoadSheet fills. A GL context must already be
// current.
void UseSpriteProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, text] :
         {std::pair{GL_VERTEX_SHADER, VERTEX_SHADER}, {GL_FRAGMENT_SHADER, FRAGMENT_SHADER}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
}

void LoadSheet() {
    const std::vector<std::uint32_t> pixels(SHEET_SIDE * SHEET_SIDE, 0xc0'40'80'e0);
    // No texture is created or bound, so this fills the default texture object of the active unit.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, SHEET_SIDE, SHEET_SIDE, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The default minifying filter wants mipmaps. Only level 0 is uploaded, so without this line
    // the texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// Two triangles a sprite, spread over the window; each corner is x, y in clip space and u, v.
std::vector<float> MakeSprites() {
    constexpr float PIXEL_X = 2.0f / WIDTH;
    constexpr float PIXEL_Y = 2.0f / HEIGHT;
    constexpr float SIDE_UV = float(SPRITE_SIDE) / SHEET_SIDE;
    std::vector<float> corners;
    for (int i = 0; i < SPRITES; i++) {
        // The remainder is taken in whole pixels before scaling. Sprite 11 gives 451 % 448 = 3, so
        // its left edge is 3 pixels in, at -0.9875. The largest offset, 447, puts the right edge
        // at 479, still inside the window.
        const float left = i * 41 % (WIDTH - SPRITE_SIDE) * PIXEL_X - 1;
        const float bottom = i * 97 % (HEIGHT - SPRITE_SIDE) * PIXEL_Y - 1;
        const float right = left + SPRITE_SIDE * PIXEL_X;
        const float top = bottom + SPRITE_SIDE * PIXEL_Y;
        const std::array<float, 24> quad = {left,  bottom, 0,       0,       right, bottom, SIDE_UV, 0,
                                            left,  top,    0,       SIDE_UV, right, bottom, SIDE_UV, 0,
                                            right, top,    SIDE_UV, SIDE_UV, left,  top,    0,       SIDE_UV};
        corners.insert(corners.end(), quad.begin(), quad.end());
    }
    return corners;
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("floor", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;

    UseSpriteProgram();
    LoadSheet();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const std::vector<float> corners = MakeSprites();
    glEnableVertexAttribArray(0);
    // No buffer is bound, so GL reads straight from this vector at each draw: it must stay alive
    // and unchanged until the loop ends. Stride 0 means corners packed four floats apart.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, corners.data());

    std::vector<double> millis;
    for (int frame = 0; frame < FRAMES; frame++) {
        const auto began = std::chrono::steady_clock::now();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        // Four floats a corner and six corners a sprite: 36,000 floats make 9,000 vertices.
        glDrawArrays(GL_TRIANGLES, 0, int(corners.size() / 4));
        // Waits until the GL has finished; without it the clock would mostly time the queueing of
        // commands.
        glFinish();
        millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
    }
    std::ranges::sort(millis);
    std::printf("%.2f\n", millis[millis.size() / 2]);
    return 0;
}
