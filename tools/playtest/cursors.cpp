/*
 * Finds windows that go on drawing a pointing hand while a question stands over them. It first
 * draws the hands on a form of its own and remembers which texture pieces they use, then opens
 * each known window type and compares the shapes that the window drew with those pieces. Where a
 * hand shows, it posts a close event and looks again from inside the callback that answers the
 * question. Shape recording has to stay on throughout, and the learned pieces hold only as long as
 * the hands keep the same textures.
 */
#include "playtest/cursors.h"

#include <set>
#include <tuple>

#include "core/base/scope_exit.h"
#include "desktop/window/events.h"
#include "game/ui/form_manager.h"
#include "playtest/playtest.h"
#include "playtest/scenes.h"
#include "playtest/screens.h"
#include "playtest/windows/checked_window.h"
#include "text/language.h"

namespace quendrast::playtest {
namespace {

using namespace morvo;
using desktop::DrawnShape;

constexpr int SETTLE_FRAMES = 30;
// The most frames to wait for the question after the close event.
constexpr int QUESTION_FRAMES = 3;
constexpr int NO = 1;        // the second button of a question
constexpr int FORM_ID = 99;  // no screen's, so nothing takes the sampler for one

}  // namespace

// Draws every frame of the pointing hands once, in the sprites' own way, so that the sweep knows their pieces.
class HandSampler : public MyFormBase {
public:
    HandSampler(const desktop::LabelPainter& fonts) : MyFormBase(FORM_ID), fonts_(fonts) {}

    void Draw(Graphics& g) override {
        // Shapes already in the list belong to whatever drew before this form, so only those added
        // from here on count as hands.
        const std::size_t first = fonts_.GetShapes().size();
        for (const Ref<Seb>& hand : {windows::ComSprite(RESCOM_FINGER_D), windows::ComSprite(RESCOM_FINGER_L),
                                     windows::ComSprite(RESCOM_FINGER_R), windows::UifSprite(RESUIF_FINGER_BIG_D)}) {
            // A sprite that reports no frames is still drawn once, as frame 0.
            for (int frame = 0; frame < std::max(hand->GetMaxFrame(), 1); frame++) hand->Draw(g, 120, 120, frame);
        }
        const auto& shapes = fonts_.GetShapes();
        for (std::size_t i = first; i < shapes.size(); i++) {
            // The set makes repeated draws harmless. Access to pieces_ comes from the friend
            // declaration, which names a class of this namespace, so the sampler cannot move into
            // the unnamed one.
            if (shapes[i].texture) hands.pieces_.insert(PointingHands::PieceOf(shapes[i]));
        }
    }

    bool Update() override {
        MyFormBase::Update();
        return true;
    }

    PointingHands hands;

private:
    const desktop::LabelPainter& fonts_;
};

// Leaves out the shape's position, so a hand matches wherever it is drawn. Coordinates become
// whole numbers on a fixed grid, whatever the texture's size: a u of 0.25 gives 0.25 * 4096 * 16 =
// 16384.
PointingHands::Piece PointingHands::PieceOf(const DrawnShape& shape) {
    const auto texel = [](float f) { return ToInt(f * 4096 * 16); };
    const auto& c = shape.corners;
    return {shape.texture.get(), texel(c[0].u), texel(c[0].v), texel(c[1].u),
            texel(c[1].v),       texel(c[2].u), texel(c[2].v)};
}

PointingHands PointingHands::Learn(Playtest& test) {
    desktop::LabelPainter& fonts = test.GetHost().GetStage().GetFonts();
    const Ref<HandSampler> sampler = MakeRef<HandSampler>(fonts);
    FormManager::GetInstance().Push(sampler);
    test.RunFrames(2);
    sampler->Pop();
    test.RunFrames(2);
    // With nothing learned no window would ever seem to show a hand, and the sweep would report no
    // faults.
    if (sampler->hands.pieces_.empty()) throw Failure("the pointing hands draw no pieces of pictures");
    return sampler->hands;
}

bool PointingHands::Drew(const DrawnShape& shape) const { return shape.texture && pieces_.contains(PieceOf(shape)); }

namespace {

bool IsOpen(const Ref<SubForm>& window) { return FormManager::GetInstance().GetFormIndex(window.get()) >= 0; }

// Whether the window drew a hand in the last frame.
bool ShowsHand(Playtest& test, const CheckedWindow& window, const PointingHands& hands) {
    const auto& shapes = test.GetHost().GetStage().GetFonts().GetShapes();
    // The window's range is capped at the list's present length, so that a longer range does not
    // read past its end.
    for (std::size_t i = window.GetFirstShape(); i < std::min(window.GetEndShape(), shapes.size()); i++) {
        if (hands.Drew(shapes[i])) return true;
    }
    return false;
}

void LookUnderQuestions(Playtest& test, int type, const PointingHands& hands, CursorSweep& found) {
    const std::string name = "window " + std::to_string(type) + " " + ToUtf8(Language::GetLanguageCode());
    RewindScene(test);
    const Ref<CheckedWindow> window = OpenWindow(test, type);
    test.RunFrames(SETTLE_FRAMES);
    // A window that closed itself or lies under another is left out of both counts.
    if (!IsOpen(window) || GetTopWindow() != window) return;
    found.windows++;
    if (!ShowsHand(test, *window, hands)) return;
    found.withCursor++;

    // The question waits for its answer within a frame; the window has drawn the frame that it stands over.
    bool asked = false;
    // Stays in place until the function returns, so a question raised in the settling frames below
    // gets the same answer.
    const ScopedValue answer(test.dialogOperator_, [&](desktop::Panel& panel) {
        asked = true;
        if (ShowsHand(test, *window, hands)) found.faults.push_back(name + " shows its hand under the quit question");
        panel.Choose(NO);
    });
    test.GetHost().GetStage().Post(desktop::CloseEvent{});
    for (int frame = 0; frame < QUESTION_FRAMES && !asked; frame++) test.RunFrames(1);
    // Ends the whole sweep, since a window that was never asked would otherwise pass as faultless.
    if (!asked) throw Failure(name + ": the close button asks nothing");
    test.RunFrames(SETTLE_FRAMES);
}

void PrintSweep(Playtest& test, Arguments&) {
    // The sweep finishes before anything is printed, so a Failure on the way leaves no partial
    // list.
    const CursorSweep found = SweepCursorsUnderQuestions(test);
    for (const std::string& fault : found.faults) test.Out() << fault << '\n';
    test.Out() << found.windows << " windows looked at, " << found.withCursor << " with a pointing hand; "
               << found.faults.size() << " show it under a question\n";
    test.Out().flush();
}

}  // namespace

CursorSweep SweepCursorsUnderQuestions(Playtest& test) {
    desktop::LabelPainter& fonts = test.GetHost().GetStage().GetFonts();
    fonts.SetMeasuringInk(true);
    // Also switches measuring off when a Failure leaves the function.
    const ScopeExit stopMeasuring([&] { fonts.SetMeasuringInk(false); });
    const PointingHands hands = PointingHands::Learn(test);
    CursorSweep found;
    // The last type is included, and numbers without a window are skipped.
    for (int type = 0; type <= SubForm::TYPE_NOTES; type++) {
        if (SubForm::IsKnownType(type)) LookUnderQuestions(test, type, hands, found);
    }
    return found;
}

void AddCursorCommands(CommandTable& table) {
    table.insert({{"cursor-sweep",
                   {"",
                    "opens every window and, where it shows a pointing hand, asks the quit question over it, as "
                    "the window's close button does, and prints each window that still draws its hand under it; "
                    "meant for the scene midgame",
                    PrintSweep}}});
}

}  // namespace quendrast::playtest
