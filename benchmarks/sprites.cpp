// What the drawing stack adds to the device's own cost: the same sprites through Seb, and as one ready-made batch.

#include <benchmark/benchmark.h>

#include <chrono>

#include "graphics/image_atlas.h"
#include "graphics/image_atlas_manager.h"
#include "support/drawing_test.h"

namespace morvo::test {
namespace {

constexpr int SPRITES = 1500;
constexpr int SHEETS = 8;
constexpr int SPRITE_WIDTH = 16;
constexpr int SPRITE_HEIGHT = 28;
// Positions stay below 224 by 332, so a sprite ends within 240 by 360 before scaling and 480 by
// 720 after it.
constexpr int SCREEN_SCALE = 2;

// One animation whose frames each show another sheet; all of them share an atlas page.
Bytes MakeBank() {
    Picture sheet = Solid('R', SPRITE_WIDTH, SPRITE_HEIGHT);
    sheet[0][0] = ' ';
    String list;
    std::vector<Sprite> keys;
    for (int i = 0; i < SHEETS; i++) {
        // The same picture is listed eight times, which gives eight image numbers for the keys
        // below to refer to by TexId.
        list += u"sheet.png,@\n";
        keys.push_back({.FrameNo = i, .TexId = i, .W = SPRITE_WIDTH, .H = SPRITE_HEIGHT});
    }
    return MakeArchive({{u"img.inf", ToUtf8Bytes(list)},
                        {u"sheet.png", MakePng(sheet)},
                        {u"seb.inf", ToUtf8Bytes(u"walk.seb")},
                        {u"walk.seb", MakeSebFile(SHEETS, {keys})}});
}

// Repeatable scatter that both ways of drawing share, so they cover the same pixels. Sprite 7
// lands at 259 % 224 = 35 and 371 % 332 = 39.
Point GetPosition(int sprite) { return {sprite * 37 % 224, sprite * 53 % 332}; }

std::vector<host::Vertex> MakeBatch(const ResourceManager& bank, int screenHeight) {
    std::vector<host::Vertex> vertices;
    for (int i = 0; i < SPRITES; i++) {
        const AtlasRegion& region = *bank.img[i % SHEETS]->atlasRegion_;
        // The width divides both u and v below, so the page is taken to be square.
        const float pageSize = region.Atlas->GetImage()->GetWidth();
        for (const Point& corner :
             {Point(0, 0), Point(SPRITE_WIDTH, 0), Point(SPRITE_WIDTH, SPRITE_HEIGHT), Point(0, SPRITE_HEIGHT)}) {
            const PointF at = (GetPosition(i) + corner) * SCREEN_SCALE;
            // Positions count down from the top while the batch counts up from the bottom, so both
            // y and v are turned over. With a height of 720, a corner at scaled y 78 goes to 642.
            vertices.push_back(
                {at.X, screenHeight - at.Y, 0, (region.X + corner.X) / pageSize, 1 - (region.Y + corner.Y) / pageSize});
        }
    }
    return vertices;
}

// The counter "ratio" is the time through Seb over the time of the raw batch.
void DrawSprites(benchmark::State& state, bool inBlock) {
    TestHost host({.pixels = true});
    Config::PRINT = Config::ENGINE_EDITOR = false;
    ResourceManager bank;
    bank.Load(MakeBank());
    // Declared after the host and the bank, so it runs before either is destroyed and the atlases
    // go while both still exist.
    ScopeExit dispose([] { ImageAtlasManager::GetInstance().Dispose(); });
    Graphics g;
    const std::vector<host::Vertex> batch = MakeBatch(bank, g.height_);
    // The raw batch binds this one page for all sprites, which holds only while the eight sheets
    // share it.
    host::Texture& page = *bank.img[0]->atlasRegion_->Atlas->GetImage()->GetImage();

    // The pixel is read before the clock stops, so whatever that read waits for counts for both
    // ways of drawing.
    auto measure = [&](const std::function<void()>& draw) {
        const auto start = std::chrono::steady_clock::now();
        host.PaintFrame(draw);
        benchmark::DoNotOptimize(host.PixelAt(0, 0));
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    auto drawRaw = [&] {
        host::Get().GetGraphics().Draw({.primitive = host::Primitive::Quads, .vertices = batch, .texture = &page});
    };
    auto drawAnimated = [&] {
        g.ResetRender();
        // The scale is given in percent: 200 here matches the doubling that MakeBatch applies to
        // its corners itself.
        g.Scale(SCREEN_SCALE * 100);
        if (inBlock) g.BeginGLRender();
        for (int i = 0; i < SPRITES; i++) bank.seb[0]->Draw(g, GetPosition(i).X, GetPosition(i).Y, i);
        g.EndGLRender();
    };

    // The first frames compile shaders.
    measure(drawRaw);
    measure(drawAnimated);
    double raw = 0;
    double animated = 0;
    // The two are timed in turn within each pass, so a machine that slows down midway weighs on
    // both sums and disturbs the ratio less.
    for (auto _ : state) {
        raw += measure(drawRaw);
        animated += measure(drawAnimated);
    }
    state.counters["raw_ms"] = raw / state.iterations();
    state.counters["seb_ms"] = animated / state.iterations();
    state.counters["ratio"] = animated / raw;
}

// A window's worth of clip changes, each followed by a small draw.
void ChangeClips(benchmark::State& state) {
    TestHost host({.pixels = true});
    Config::PRINT = false;
    Graphics g;
    for (auto _ : state) {
        host.PaintFrame([&] {
            g.ResetRender();
            // Each row is 20 high. Row 3 paints red at 60, then clips to 50 wide from 60 to 80, so
            // the blue at 70 loses its right half. The clip's scope ends before the next row's
            // red.
            for (int i = 0; i < state.range(); i++) {
                g.FillRect(0, 20 * i, 100, 10, Graphics::RED);
                ClipScope clip(g, 0, 20 * i, 50, 20);
                g.FillRect(0, 20 * i + 10, 100, 10, Graphics::BLUE);
            }
        });
        benchmark::DoNotOptimize(host.PixelAt(0, 0));
    }
}

// One row against twenty: the difference is the cost of nineteen more clip changes with their
// fills.
BENCHMARK(ChangeClips)->Arg(1)->Arg(20)->Iterations(100)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawSprites, at_once, false)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawSprites, in_meshes, true)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvo::test
