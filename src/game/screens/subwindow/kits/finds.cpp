/*
 * Runs and draws the celebration of a find, with form.frame_ as the clock for both. RunFind
 * handles the sound and the presses. For the drawing, DrawFindBackdrop comes first, as
 * DrawFindCelebration needs its rectangle to place the figures.
 */
#include "game/screens/subwindow/kits/finds.h"

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"

namespace quendrast::windows {

bool RunFind(SubForm& form) {
    // The cheer belongs to the frame that it is reached in, even if a press then skips the rest.
    if (form.frame_ + 1 == FIND_CHEER_FRAME) Game().PlaySe(RESSOUND_NYUKIN);
    // DrawFindCelebration shows its arrow from the same FIND_READY_FRAME.
    return RunAnnouncement(form, FIND_READY_FRAME, EarlySelect::Skips);
}

Rect DrawFindBackdrop(Graphics& g, const Window& window) {
    const Edges& box = window.box;
    const Ref<Seb>& picture = EventSprite(RESEVENT_BG0);
    const int width = WidthOf(picture);
    const int height = HeightOf(picture);
    const Rect area(box.left + (box.width - width) / 2, box.top - 2 - height, width, height);
    GUtil::FillRect(g, area, STAGE_EDGE);
    // The picture is as large as the filled area, so without the clip it could cover the edge.
    const ClipTo inside(g, GUtil::ContractRect(area, 1));
    picture->Draw(g, area.X, area.Y, 0);
    return area;
}

void DrawFindCelebration(Graphics& g, const SubForm& form, const Window& window, const Rect& backdrop,
                         const Rect& subject, const String& message) {
    constexpr int BANNER_DELAY = 8;
    constexpr int UNCOVER_FRAMES = 40;
    // Negative until the cheer: the fireworks then draw nothing, the figures wait and the message
    // stays covered.
    const int time = form.frame_ - FIND_CHEER_FRAME;
    const Point centre = subject.GetCenter();
    DrawOnce(g, ComSprite(RESCOM_FIREWORKS), centre.X, centre.Y, time);
    if (time >= BANNER_DELAY) EventSprite(RESEVENT_NEW3)->Draw(g, centre.X, subject.Y - 17, time - BANNER_DELAY);
    DrawCheering(g, CHARA_HISYO, backdrop.X + 20, backdrop.GetBottom() - 1, time);
    DrawCheeringHelper(g, backdrop.GetRight() - 20, backdrop.GetBottom() - 1, time);

    const Rect text = GUtil::ContractRect(window.box.ToRect(), 4);
    {
        // The message is laid out in full from the start and only the clip grows, so its lines do
        // not move while they appear.
        const int uncovered = Graph::Easing(0, text.Height, UNCOVER_FRAMES, std::max(time, 0), 0);
        const ClipScope clip(g, text.X, text.Y, text.Width, uncovered);
        DrawParagraph(g, message, GUtil::ContractRect(text, 4), BLACK, 8);
    }
    if (form.frame_ >= FIND_READY_FRAME) DrawNextArrow(g, text.GetRight() - 8, text.GetBottom() - 5);
    TapAnywhereElse();
}

}  // namespace quendrast::windows
