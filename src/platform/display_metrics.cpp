/*
 * Measures the screen once for each host and serves the getters from that cached result. Measure
 * asks the device through MeasureDevice and falls back on the host's screen and fixed densities
 * when that gives nothing. Only the sizes are converted to rendering pixels; the densities stay as
 * the device tells them.
 */
#include "platform/display_metrics.h"

#include "core/math/numbers.h"
#include "core/text/string_util.h"
#include "graphics/device.h"
#include "host/screen.h"
#include "platform/device_call.h"
#include "platform/morvo_plugin.h"

namespace morvo {
namespace {

using Metrics = host::Plugin::Metrics;

constexpr float DEFAULT_DENSITY = 1.6f;
constexpr int DEFAULT_DENSITY_DPI = 240;
constexpr int FIRST_RELEASE_WITH_REAL_SIZE = 440;

Cached<Metrics> measured;

// Release 4.4.2 is 442.
int GetReleaseAsNumber() {
    // The weights make releases comparable as one number: "4.4" gives 400 + 40 = 440 and "4.3.1"
    // gives 431. Parts after the third are ignored.
    constexpr FixedArray WEIGHTS{100, 10, 1};
    const Array<String> parts = StringUtil::Split(MorvoPlugin::GetReleaseNumber(), u".");
    int number = 0;
    for (int i = 0; i < parts.Size() && i < WEIGHTS.Size(); i++) number += JInteger::ParseInt(parts[i]) * WEIGHTS[i];
    return number;
}

// Empty outside a device build, and also when the release text cannot be parsed, so that Measure
// has a single fallback for both.
std::optional<Metrics> MeasureDevice() {
    auto metrics = AskDevice(std::optional<Metrics>(), &host::Plugin::GetMetrics);
    if (!metrics) return std::nullopt;
    try {
        // The real size counts only when both hold, the release is at least 440 and the
        // application is fullscreen.
        const bool coversBars = GetReleaseAsNumber() >= FIRST_RELEASE_WITH_REAL_SIZE && MorvoPlugin::IsFullscreen();
        const auto size = coversBars ? metrics->realSize : metrics->size;
        // Overwrites the device's size in place: at a ratio of 75 percent, 1080 becomes 810. The
        // realSize field is left in device pixels.
        metrics->size = {ToRenderPixels(size.width), ToRenderPixels(size.height)};
        return metrics;
    } catch (const std::exception&) {
        return std::nullopt;  // a release text that is no number
    }
}

Metrics Measure() {
    return OnUiThread([] {
        const host::Screen& screen = host::Get().GetScreen();
        const host::Plugin::Extent size{screen.GetWidth(), screen.GetHeight()};
        return MeasureDevice().value_or(Metrics{.density = DEFAULT_DENSITY,
                                                .densityDpi = DEFAULT_DENSITY_DPI,
                                                .scaledDensity = DEFAULT_DENSITY,
                                                .xdpi = DEFAULT_DENSITY,
                                                .ydpi = DEFAULT_DENSITY,
                                                .size = size,
                                                .realSize = size});
    });
}

// Answers a copy, so a later Update does not change what a caller already holds.
Metrics Current() { return measured.Get(Measure); }

}  // namespace

// Measure has finished before Set takes the cache's lock, so other threads read the earlier
// metrics in the meantime.
void DisplayMetrics::Update() { measured.Set(Measure()); }

float DisplayMetrics::GetDensity() { return Current().density; }
float DisplayMetrics::GetScaledDensity() { return Current().scaledDensity; }
int DisplayMetrics::GetDensityDPI() { return Current().densityDpi; }
float DisplayMetrics::GetXDPI() { return Current().xdpi; }
float DisplayMetrics::GetYDPI() { return Current().ydpi; }
int DisplayMetrics::GetWidthPixels() { return Current().size.width; }
int DisplayMetrics::GetHeightPixels() { return Current().size.height; }

}  // namespace morvo
