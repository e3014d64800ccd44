/*
 * Smooths a picture through two small buffers that are kept between calls. AverageTaps fills one
 * buffer from the other, the two swap, and the last result is stretched over the picture, which is
 * both input and output.
 */
#include "graphics/offscreen/blur.h"

#include "graphics/device.h"
#include "graphics/mesh/blit.h"

namespace morvo {
namespace {

constexpr int SHRINK = 4;
constexpr float FIRST_REACH = 0.1f;  // texels
constexpr host::PipelineState ADDING{.sourceColor = host::BlendFactor::One,
                                     .destinationColor = host::BlendFactor::One,
                                     .destinationAlpha = host::BlendFactor::One};

// Fills `target` with the mean of four samples that lie diagonally, `reach` texels away.
void AverageTaps(host::Texture& source, const Ref<host::Texture>& target, float reach) {
    const host::TargetScope scope(GetDevice(), target);
    // The four samples are added at a quarter each, so anything left in the target would add to
    // the mean.
    GetDevice().Clear({.color = host::Color{0, 0, 0, 0}});
    for (float dy : {-reach, reach}) {
        for (float dx : {-reach, reach}) Blit(source, target->GetWidth(), target->GetHeight(), {ADDING, dx, dy, 0.25f});
    }
}

}  // namespace

void Blur::Apply(const Ref<host::Texture>& picture) {
    const int width = picture->GetWidth() / SHRINK;
    const int height = picture->GetHeight() / SHRINK;
    for (Ref<host::Texture>* buffer : {&small_, &spare_}) {
        // A buffer is made anew only when the picture's size changes.
        if (*buffer && (*buffer)->GetWidth() == width && (*buffer)->GetHeight() == height) continue;
        *buffer =
            GetDevice().CreateRenderTarget(width, height, host::TextureFormat::Argb32, host::TextureFilter::Bilinear);
    }

    const host::TextureFilter filter = picture->GetFilter();
    picture->SetFilter(host::TextureFilter::Bilinear);
    AverageTaps(*picture, small_, 1);
    picture->SetFilter(filter);
    for (int i = 0; i < iterations; i++) {
        // With blurSpread 1 the reach grows 0.1, 1.1, 2.1 texels.
        AverageTaps(*small_, spare_, i * blurSpread + FIRST_REACH);
        // After the swap small_ holds the newest result, also when there are no iterations.
        std::swap(small_, spare_);
    }
    const host::TargetScope scope(GetDevice(), picture);
    Blit(*small_, picture->GetWidth(), picture->GetHeight());
}

}  // namespace morvo
