#pragma once

#include "core/geometry/rect.h"
#include "forms/screens/library_form_base.h"
#include "text/graphics_font/graphics_font.h"

namespace morvo {

// The editor's tool that makes graphics fonts. It draws each queued text in marker colours, takes a screenshot, turns
// the markers into the real colours and writes the picture into the project.
class GraphicsFontForm : public LibraryFormBase {
public:
    GraphicsFontForm() : LibraryFormBase(FORMID_GRAPHICS_FONT) {}

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;

    static inline String outputFolder_ = u"Assets/Resources/Data/";

private:
    void Process(GraphicsFont::Data& data) const;

    Rect captureRect_;
    int frame_ = 0;
};

}  // namespace morvo
