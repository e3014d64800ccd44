/*
 * Provides a small application that shows forms and a fixture that runs it. FormApp joins one
 * surface to a form manager, and the surface's Draw scales up and hands over to the forms.
 * FormAppTest pushes an Easel, starts the application and then lends the easel a paint function
 * for as long as the frames of one check run. MakeSeb builds animations out of coloured boxes,
 * which take their colours from a palette image that Boot puts in place.
 */
#pragma once

#include "forms/form_manager_base.h"
#include "graphics/graphics.h"
#include "graphics/image.h"
#include "graphics/morvolib.h"
#include "shell/canvas.h"
#include "shell/iapplication.h"
#include "shell/touch/surface_manager_base.h"
#include "support/host_test.h"

namespace morvo::test {

// The smallest application that shows forms: one surface, 240 x 360 at twice its size, and no game.
class FormApp : public IApplication {
public:
    static constexpr int SCALE = 2;

    FormApp() { Init(*this); }

    Config::Overrides GetConfig() const override {
        return {{Config::DEBUG, false},      {Config::PRINT, false},         {Config::DEBUG_SLOW, false},
                {Config::SHOW_DEBUG, false}, {Config::ENGINE_EDITOR, false}, {Config::LOCALIZE_FONT_SCALE, false}};
    }
    void OnCreate() override {
        // Scale ratios are percentages, so twice the size is 200.
        SetScaleRatio(SCALE * 100);
        // The surface goes into the list before the manager is handed over, since
        // AdjustSurfaceLayout works on the first surface.
        surfaces_.surfaceList_.Add(&view_);
        Canvas::GetInstance().SetSurfaceManager(&surfaces_);
        // The form manager and the engine are set to the same rate, 20 frames a second.
        forms_.SetTargetFps(20);
        host::Get().GetEngine().SetTargetFrameRate(20);
    }
    void OnUpdate() override { forms_.Execute(); }
    void OnDraw() override { forms_.OnDraw(); }
    Ptr<ScreenStack> GetFormManager() override { return &forms_; }

    FormManagerBase forms_;

private:
    struct GameView : SurfaceBase {
        void Draw(Graphics& g) override {
            // Forms draw in their own smaller units; without this they would fill a quarter of the
            // surface.
            g.Scale(GetScaleRatio());
            FormManagerBase::GetInstance().Draw(g);
        }
        void OnTouchEvent(const TouchEvent&) override {}
        bool IsGameSurface() override { return true; }
        void RotateClear() override {}
    };

    struct Surfaces : SurfaceManagerBase {
        void AdjustSurfaceLayout() override {
            GetFirstSurface()->SetSize(GetInstance().GetWidth(), GetInstance().GetHeight());
            GetFirstSurface()->SetScaleRatio(SCALE * 100);
        }
    };

    // surfaces_ holds a pointer to view_, so view_ is declared first and destroyed last.
    GameView view_;
    Surfaces surfaces_;
};

// A form that draws whatever a test tells it to.
struct Easel : FormBase {
    Easel() : FormBase(0) {}
    void Draw(Graphics& g) override {
        // Without a paint function the form stays blank; calling an empty one would throw.
        if (paint) paint(g);
    }

    std::function<void(Graphics&)> paint;
};

class FormAppTest : public HostTest {
protected:
    explicit FormAppTest(const TestHostOptions& options = {}) : HostTest(options) {}

    // Starts the application with the easel as its only form.
    void Boot() {
        auto app = std::make_shared<FormApp>();
        // Points into the application, which is handed over below, so it is valid only while the
        // application lives.
        forms_ = &app->forms_;
        forms_->Push(easel_);
        Start(std::move(app));
        RunFrames(11);  // touches count from then on
        // Art from MakeSeb takes its colours from this image, so Boot has to come before such art
        // is drawn.
        art_->img = {MakePalette()};
    }

    void Paint(std::function<void(Graphics&)> paint) {
        // Puts the former paint function back on return, so the frames must run inside this scope.
        ScopedValue painting(easel_->paint, std::move(paint));
        RunFrames();
    }

    std::vector<String> GetLabels() {
        std::vector<String> labels;
        for (const auto& drawn : GetTexts()) labels.push_back(drawn.text);
        return labels;
    }

    // Stand-in art is made of plain boxes in these colours.
    enum Paints { WHITE, TEAL, CORAL };
    struct Box {
        Paints paint;
        int width;
        int height;
    };

    // `layers[layer][frame]` is what a layer shows in a frame.
    Ref<Seb> MakeSeb(const std::vector<std::vector<Box>>& layers) {
        Bytes data;
        const auto write = [&data](std::initializer_list<int> words) {
            // Words are stored as two bytes, high byte first.
            for (int word : words) data.AddAll(Bytes{std::uint8_t(word >> 8), std::uint8_t(word)});
        };
        // The frame count comes from the first layer, so there must be one, and the others should
        // have as many boxes.
        write({int(layers.size()), int(layers[0].size())});
        for (const auto& layer : layers) {
            write({int(layer.size()), 0});
            int frame = 0;
            // Each box becomes the key of one frame, cut from the palette at its colour's swatch:
            // CORAL is 2 and starts at x = 64. A box over 32 wide would reach past its swatch.
            for (const Box& box : layer) write({frame++, 0, box.paint * SWATCH, 0, box.width, box.height, 0, 0, 0, 0});
        }
        auto seb = MakeRef<Seb>(data);
        seb->SetResource(art_);
        return seb;
    }

    Ref<ResourceManager> art_ = MakeRef<ResourceManager>();
    Ref<Easel> easel_ = MakeRef<Easel>();
    Ptr<FormManagerBase> forms_;

private:
    static constexpr int SWATCH = 32;

    static Ref<Image> MakePalette() {
        // Listed in the order of Paints, whose values pick the swatch; a new colour has to be
        // added to both.
        constexpr FixedArray COLORS{0xFFFFFFFFu, 0xFF106070u, 0xFFFF8060u};
        const auto image = Image::CreateImage(SWATCH * COLORS.Size(), SWATCH);
        for (int i = 0; i < COLORS.Size(); i++) {
            image->SetARGBPixels(i * SWATCH, 0, SWATCH, SWATCH, std::vector<int>(SWATCH * SWATCH, int(COLORS[i])));
        }
        return image;
    }
};

}  // namespace morvo::test
