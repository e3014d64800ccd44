#pragma once

#include <cstdint>

#include "core/geometry/point.h"
#include "game/ui/my_form_base.h"

namespace quendrast {

// A developer's overlay with the frame rate, free memory, images drawn and the times of the last update and paint.
// Show it with FormManagerBase::SetPrintForm.
class PrintForm : public MyFormBase {
public:
    enum class Mode { StripOnly, Figures, Labels };

    PrintForm();

    bool Init() override;
    void Draw(Graphics& g) override;
    bool CheckMainWindow() override { return false; }

    // Draws one cell at `pos`, and moves `pos` on to the next.
    void DrawInfo(Graphics& g, std::int64_t value, Point& pos, int w, int color, bool percent, const String& text);
    // Ends at x + w. With `percent`, `value` is in hundredths.
    static void DrawNum(Graphics& g, std::int64_t value, int x, int y, int w, bool percent = false);

    static inline std::int64_t drawMSec_ = 0;
    static inline std::int64_t updateMSec_ = 0;

    Mode mode_ = Mode::Figures;

private:
    // Whether there is room for a strip below the play area.
    bool IsTall() const;

    int loop_ = 0;  // draws so far; the first ones show the labels
    int screenHeight_ = 0;
};

}  // namespace quendrast
