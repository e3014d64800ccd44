// FormManagerBase: a series of screenshots, each at a size of its own.

#include "core/config.h"
#include "core/jthread.h"
#include "core/log.h"
#include "core/math/numbers.h"
#include "core/text/string_util.h"
#include "forms/form_manager_base.h"
#include "graphics/engine_util.h"
#include "graphics/graphics.h"
#include "graphics/image.h"
#include "host/files.h"
#include "host/host.h"
#include "platform/morvo_plugin.h"
#include "shell/canvas.h"
#include "shell/iapplication.h"
#include "shell/touch/surface_base.h"
#include "text/scan.h"

namespace morvo {
namespace {

constexpr int SETTLING_FRAMES = 10;
constexpr int POLL_MS = 10;
constexpr int SMALLEST_SIDE = 100;
// The game is paused meanwhile, so nothing may wait for ever.
constexpr int TIMEOUT_MS = 10'000;
// Counts only pictures that Keep turns down as too small. After the fifth the entry is passed over
// and the series goes on.
constexpr int MAX_TRIES = 5;

// "width:height,suffix"; either part may be empty.
struct Entry {
    // "2688:1242,_i65" gives width 2688, height 1242 and suffix "_i65". With nothing before the
    // comma both sides stay 0, which Shoot and Fit take as "no size asked for".
    explicit Entry(StringView text) {
        const auto parts = scan::Cut(text, u',');
        if (parts.size() > 1) suffix = scan::Trim(parts[1]);
        if (scan::Trim(parts[0]).empty()) return;
        const auto sides = scan::Cut(scan::Trim(parts[0]), u':');
        width = JInteger::ParseInt(sides.at(0));
        height = JInteger::ParseInt(sides.at(1));
    }

    int width = 0;
    int height = 0;
    String suffix;
};

// Stands in when Capture is given an empty table.
Array<String> DefaultTable() {
    if (Config::LANDSCAPE_GAME) return {u"2688:1242,_i65", u"2208:1242,_i55", u"2732:2048,_iPro", u"2796:1290,_i67"};
    return {u"1242:2688,_i65", u"1242:2208,_i55", u"2048:2732,_iPro", u"1290:2796,_i67"};
}

// Throws instead of answering false, so the callers need no check of their own. The exception ends
// the whole series in StartSeries.
void Await(const IApplication::WaitMethod& condition) {
    if (!IApplication::Wait(condition, POLL_MS, TIMEOUT_MS)) throw IOException(u"The screenshot did not come.");
}

// Runs `step` on the UI thread, once the screen has had time to settle.
void AfterSettling(const IApplication::Task& step) {
    // Call this from the worker: a wait on the UI thread would hold up the very frames it counts.
    // At frame 500 the step runs at 510 or later.
    const int due = IApplication::TotalFrames() + SETTLING_FRAMES;
    Await([due] { return IApplication::TotalFrames() >= due; });
    IApplication::RunOnUiThread(step);
}

Ref<Image> ExtendedWithBlack(const Ref<Image>& picture, int height) {
    const int width = picture->GetWidth();
    const Ref<Image> taller = Image::CreateImage(width, height, Image::Format::ARGB32, Image::Filter::Trilinear);
    taller->Clear(Graphics::BLACK);
    // The picture keeps its place from row 0 on, and the added rows after it stay black. `height`
    // must not be less than the picture's own.
    taller->SetARGBPixels(0, 0, width, picture->GetHeight(), picture->GetARGBPixels(0, 0, width, picture->GetHeight()));
    return taller;
}

// The worker's side of a series.
struct Series {
    void Take(const Entry& entry) {
        for (int tries = 0; tries < MAX_TRIES; tries++) {
            const Bytes file = Shoot(entry);
            if (IApplication::RunOnUiThread([&] { return Keep(file, entry); })) return;
        }
    }

    Bytes Shoot(const Entry& entry) {
        host::Files& files = host::Get().GetFiles();
        // The counter belongs to the form manager and goes up with each shot, retries included, so
        // the file of an earlier shot cannot end the wait below too soon.
        const String path = Concat(files.GetDataPath(), u"/temporary_screenshot", forms.captureCount_++, u".png");
        AfterSettling([&] {
            if (entry.width != 0) Canvas::GetInstance().SetAspectRatio(entry.width, entry.height);
        });
        // A second wait, so that the screen has been drawn in the new proportions before it is
        // captured.
        AfterSettling([&] { EngineUtil::CaptureScreenshot(path); });
        Await([&] { return files.IsFile(path); });
        // Removes the file however the function is left, also when reading fails. The data has
        // been copied by then.
        const ScopeExit remove([&] { files.RemoveFile(path); });
        const auto data = files.Read(path).value();
        return Bytes(data.begin(), data.end());
    }

    // False when the picture is too small to be the screen.
    bool Keep(const Bytes& file, const Entry& entry) {
        const Ref<Image> picture = Image::Load(file, Image::Format::ARGB32, Image::Filter::Trilinear);
        // Both sides have to be short: 90 x 60 is turned down, 90 x 400 is kept.
        if (picture->GetWidth() < SMALLEST_SIDE && picture->GetHeight() < SMALLEST_SIDE) return false;
        // A failure to fit, encode or save is logged and still answers true, so it costs this
        // picture but causes no retry and does not stop the series.
        try {
            const Bytes png = EngineUtil::EncodeToPNG(*Fit(picture, entry)->GetTexture2D());
            const String name =
                Concat(u"{date}_gm", StringUtil::FormatString(Config::PID, 3, u'0'), entry.suffix, u".png");
            const auto path = toTemporaryFolder ? MorvoPlugin::SaveToTmpCaptureDirectory(name, png)
                                                : MorvoPlugin::SaveToSd(name, png);
            if (path) saved.Add(*path);
        } catch (const std::exception& e) {
            Log::Info(e);
        }
        return true;
    }

    Ref<Image> Fit(Ref<Image> picture, const Entry& entry) const {
        // Without a size, the surface's rectangle is cut out and scaled from the present ratio to
        // 100: a width of 480 at ratio 200 becomes 240.
        if (entry.width == 0) {
            const float ratio = IApplication::GetInstance().GetScaleRatio();
            picture->Resize(ToInt(surface.width_ * 100 / ratio + 0.1f), ToInt(surface.height_ * 100 / ratio - 0.9f),
                            surface.x_, surface.y_, surface.width_, surface.height_ - 1);
            return picture;
        }
        // The height that the full width calls for in the entry's proportions. For 1242:2688 and a
        // picture 621 wide it is 1344: a picture of 1300 rows is extended with black, and one of
        // 1400 loses its last 56.
        const int height = ToInt(static_cast<float>(picture->GetWidth()) * entry.height / entry.width + 0.1f);
        if (picture->GetHeight() < height) picture = ExtendedWithBlack(picture, height);
        picture->Resize(entry.width, entry.height, 0, 0, picture->GetWidth(), height);
        return picture;
    }

    // Copies of a Series share these two references. Both objects must outlive the worker, which
    // goes on after Capture has returned.
    FormManagerBase& forms;
    SurfaceBase& surface;
    bool toTemporaryFolder;
    Array<String> saved{};
};

// Answers what undoes it.
IApplication::Task HoldTheGame(FormManagerBase& forms, bool fullScreen) {
    Canvas& canvas = Canvas::GetInstance();
    // Takes down the present settings, so it has to be made before the lines below change them.
    // Made later, it would find the game paused and never let it go on.
    const auto release = [&forms, &canvas, paused = forms.IsPause(), wasFull = canvas.IsFullscreen(),
                          ads = Config::ADMOB_ENABLE] {
        if (!paused) forms.SetPause(false);
        forms.capturing_ = false;
        canvas.Fullscreen(wasFull);
        canvas.SetAspectRatio();
        Config::ADMOB_ENABLE = ads;
    };
    forms.SetPause(true);
    forms.capturing_ = true;
    if (Config::ENGINE_EDITOR) Config::ADMOB_ENABLE = false;
    if (fullScreen) canvas.Fullscreen(true);
    return release;
}

void StartSeries(Series series, const Array<String>& table, std::function<void(const Array<String>&)> done,
                 bool fullScreen) {
    // HoldTheGame runs here, on the calling thread, before the worker starts. The lambda is
    // mutable because Take adds to its own copy of the series.
    JThread([=, release = HoldTheGame(series.forms, fullScreen)]() mutable {
        try {
            for (const String& entry : table) series.Take(Entry(entry));
            // Called on the worker, while the game is still held, and only if no entry threw. An
            // exception from `done` itself also ends in the toast, so the release below is still
            // reached.
            if (done) done(series.saved);
        } catch (const std::exception& e) {
            MorvoPlugin::ShowToast(FullTextOf(e));
        }
        IApplication::RunOnUiThread(release);
    }).Start();
}

}  // namespace

void FormManagerBase::Capture(SurfaceBase& surface, const Array<String>& tables,
                              std::function<void(const Array<String>&)> done, bool toTemporaryFolder, bool fullScreen) {
    // Holds copies, as the answer about the permission may come after Capture has returned. If it
    // is refused, no series starts and `done` is not called.
    const auto start = [=, series = Series{*this, surface, toTemporaryFolder}](bool permitted) {
        if (permitted) StartSeries(series, tables.IsEmpty() ? DefaultTable() : tables, done, fullScreen);
        return false;
    };
    IApplication::GetInstance().RequestPermission(IApplication::Permissions::WRITE_EXTERNAL_STORAGE, std::nullopt,
                                                  false, start);
}

}  // namespace morvo
