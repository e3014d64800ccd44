#pragma once

#include "core/base.h"
#include "host/texture.h"

namespace morvo {

// Blurs a render target in place: it is shrunk to a quarter, smoothed there, and stretched back.
class Blur {
public:
    void Apply(const Ref<host::Texture>& picture);

    int iterations = 1;
    float blurSpread = 1;  // texels that each iteration reaches further

private:
    Ref<host::Texture> small_;
    Ref<host::Texture> spare_;
};

}  // namespace morvo
