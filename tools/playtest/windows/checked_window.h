#pragma once

// What the window commands and sweeps share: a window opened on its own, and a look at the texts that it draws.

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "desktop/render/label_painter.h"
#include "game/screens/subwindow/kits.h"
#include "playtest/windows/commands.h"
#include "playtest/windows/game_names.h"

namespace quendrast::playtest {

// Notes a fault if its drawing leaves anything pushed for the forms after it, and keeps which of the frame's texts
// are its own.
class CheckedWindow : public SubForm {
public:
    CheckedWindow(int type, const desktop::LabelPainter& fonts) : SubForm(type), fonts_(fonts) {}

    void Draw(Graphics& g) override {
        const auto before = GetState(g);
        const std::size_t firstText = fonts_.GetTexts().size();
        firstShape_ = fonts_.GetShapes().size();
        SubForm::Draw(g);
        texts_ = {firstText, fonts_.GetTexts().size()};
        endShape_ = fonts_.GetShapes().size();
        if (GetState(g) != before) Faults::Note(ToString() + u" leaves the drawing state changed");
    }

    // Those of the last frame, if it drew in it.
    std::vector<desktop::DrawnText> GetOwnTexts() const {
        const auto& all = fonts_.GetTexts();
        if (texts_.second > all.size()) return {};
        return {all.begin() + static_cast<std::ptrdiff_t>(texts_.first),
                all.begin() + static_cast<std::ptrdiff_t>(texts_.second)};
    }

    // The first of the last frame's shapes that it drew itself.
    std::size_t GetFirstShape() const { return firstShape_; }
    // And the first after them.
    std::size_t GetEndShape() const { return endShape_; }

private:
    const desktop::LabelPainter& fonts_;
    std::pair<std::size_t, std::size_t> texts_;
    std::size_t firstShape_ = 0;
    std::size_t endShape_ = 0;

    static std::tuple<Rect, int, int, int, int, bool, float> GetState(const Graphics& g) {
        return {g.GetClip(),      g.GetFont().GetSize(), g.GetRenderModeOperator(),  g.GetRenderModeSrcRatio(),
                g.GetBlendMode(), g.CheckLocalMatrix(),  Graphics::GetOutlineWidth()};
    }
};

// Opens a window of the type on its sample subject, or on what `prepare` gives it, and dismisses what its set-up has
// to say first.
Ref<CheckedWindow> OpenWindow(Playtest& test, int type, const std::function<void(SubForm&)>& prepare = {});

// What the sweep is looking at.
struct Sight {
    int type = -1;
    std::string screen;
    std::string size;
    bool booming = false;
    std::string subject;  // the content text that the window shows, where it is given one
};

// Adds the faults among a window's or a screen's texts to `found`, each once a window or screen and size: also, where
// `names` are given, those of the names that a line's end parts, as the texts show them and with other names in place
// of theirs.
void LookAtTexts(Playtest& test, const std::vector<desktop::DrawnText>& texts, std::size_t firstShape,
                 std::vector<WindowTextFault>& found, const Sight& sight, GameNames* names);

}  // namespace quendrast::playtest
