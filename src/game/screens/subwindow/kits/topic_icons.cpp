#include "game/screens/subwindow/kits/topic_icons.h"

#include "game/screens/subwindow/kits.h"

namespace quendrast::windows {
namespace {

constexpr int GENERAL_FRAME = 0;
constexpr int FIRST_OWN_FRAME = 2;

// A topic that nobody has drawn yet shows the general mark of its kind.
void DrawOwnFrame(Graphics& g, int sprite, int id, float x, float y, int anchor) {
    const Ref<Seb>& icons = ComSprite(sprite);
    const int frame = FIRST_OWN_FRAME + id;
    icons->DrawAnchor(g, x, y, frame < icons->GetMaxFrame() ? frame : GENERAL_FRAME, anchor);
}

}  // namespace

void DrawTopicIcon(Graphics& g, const GenruData& genru, float x, float y, int anchor) {
    DrawOwnFrame(g, RESCOM_ICON_GENRU, genru.id_, x, y, anchor);
}

void DrawTopicIcon(Graphics& g, const ThemeData& theme, float x, float y, int anchor) {
    DrawOwnFrame(g, RESCOM_ICON_THEME, theme.id_, x, y, anchor);
}

}  // namespace quendrast::windows
