// An event cut-in: pages of a moving picture over a caption.

#include "game/screens/subwindow/generic/cut_in.h"

#include "core/math/numbers.h"
#include "core/text/string_util.h"
#include "game/screens/subwindow/generic/family.h"
#include "game/screens/subwindow/kits.h"

namespace quendrast::windows {
namespace {

// How far down the two figures are, every second frame. They stay at the last entry.
using Motion = FixedArray<int, 25>;
// Larger numbers are further down. The figures start 10 low, reach 0 at entry 10, which is a
// counter of 20, then dip by 4 and come back to rest at 0.
constexpr Motion HAPPY_MOTION{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 4, 3, 2, 1, 0};
// The figures sink to 7, come back up to 1 and stay 3 low at the end.
constexpr Motion UNHAPPY_MOTION{0, 0, 1, 1, 2, 2, 3, 4, 4, 5, 5, 6, 6, 7, 7, 6, 5, 4, 3, 2, 1, 1, 1, 2, 3};

// page_ must be an index of eventIds_. MakeEvent adds one id and one text for each page, so the
// same index serves eventTexts_.
int GetKind(const SubForm& form) { return form.eventIds_[form.page_]; }

const Ref<Seb>& GetPicture(const SubForm& form) {
    switch (GetKind(form)) {
        case SubForm::EVENT_UNHAPPY: return EventSprite(RESEVENT_BG1);
        case SubForm::EVENT_NORMAL: return EventSprite(RESEVENT_BG4);
        default: return EventSprite(RESEVENT_BG0);
    }
}

// The first page goes through SetEvent like the later ones, so that it gets its jingle too.
void Init(SubForm& form) { form.SetEvent(0); }

void Update(SubForm& form) {
    // SetEvent does not reset this counter, so the picture does not start over with each page.
    form.frame2_ = Wrap(form.frame2_ + 1, GetPicture(form)->GetMaxFrame());
    if (!RunAnnouncement(form, CUT_IN_READY_FRAME)) return;
    if (form.eventIds_.HasIndex(form.page_ + 1)) {
        form.SetEvent(++form.page_);
    } else {
        form.Pop();
    }
}

void DrawFigures(Graphics& g, SubForm& form, int sprite, const Motion& motion) {
    // The clip ends at y 138, the height at which undropped figures are drawn, so a drop does not
    // spill over the caption.
    ClipScope picture(g, 30, 59, 178, 79);
    for (int i = 0; i < form.eventAnim_.Size(); i++) {
        // Two counts make one step, and the last entry is held: a counter of 50 would give 25 and
        // is kept at 24.
        const int step = std::min(form.eventAnim_[i] / 2, motion.Size() - 1);
        EventSprite(sprite)->Draw(g, 93 + 54 * i, 138 + motion[step], i);
        // The counters move on here and not in Update, so the figures move only while they are
        // drawn.
        Advance(form.eventAnim_[i]);
    }
}

void Draw(SubForm& form, Graphics& g) {
    if (!form.Active()) return;
    Game().DrawWindow(g, 200, 174, 0, u"イベント");
    Game().DrawBox(g, 26, 54, 212, 199);
    GetPicture(form)->Draw(g, 29, 58, form.frame2_);
    if (GetKind(form) == SubForm::EVENT_HAPPY) DrawFigures(g, form, RESEVENT_CHARA0, HAPPY_MOTION);
    if (GetKind(form) == SubForm::EVENT_UNHAPPY) DrawFigures(g, form, RESEVENT_CHARA1, UNHAPPY_MOTION);
    DrawCutInCaption(g, form, form.eventTexts_[form.page_], 146);
    TapAnywhere();
}

}  // namespace

constexpr int CAPTION_HEIGHT = 44;  // three lines

void DrawCutInCaption(Graphics& g, const SubForm& form, const String& text, int top) {
    {
        // Three more pixels are uncovered each frame: 15 at frame 5, 48 at frame 16, and the full
        // 49 from frame 17.
        ClipScope uncovered(g, 28, top, 182, form.frame_ < CUT_IN_READY_FRAME ? 3 * form.frame_ : 49);
        DrawParagraph(g, text, {28, top, 182, CAPTION_HEIGHT}, MESSAGE_INK, 4);
    }
    // The arrow bobs in the room under the caption's third line, clear of its letters.
    if (form.frame_ >= CUT_IN_READY_FRAME) DrawNextArrow(g, 203, top + CAPTION_HEIGHT + 8);
}

WindowType CutInWindow() {
    return {.type = SubForm::TYPE_EVENT,
            .init = Init,
            .update = Update,
            .draw = Draw,
            .backKey = BackSelects,
            .offsetY = MESSAGE_OFFSET_Y};
}

}  // namespace quendrast::windows

namespace quendrast {

Ref<SubForm> SubForm::MakeEvent(const String& event, const String& arg) {
    const Ref<SubForm> form = MakeRef<SubForm>(TYPE_EVENT);
    // The argument is put in before the split, so a tab inside it would begin a page as well.
    for (const String& page : StringUtil::Split(windows::Game().Replace(event, arg), u"\t")) {
        // Only the first "&" separates: a name that the player has typed may hold more.
        const std::size_t separator = page.find(u'&');
        // "1&A&B" gives the id 1 and the text "A&B". Without any "&" the whole page is read as the
        // id and its text is empty.
        form->eventIds_.Add(JInteger::ParseInt(page.substr(0, separator)));
        form->eventTexts_.Add(separator == String::npos ? u"" : page.substr(separator + 1));
    }
    return form;
}

void SubForm::SetEvent(int index) {
    // Starts the uncovering of the caption again, and with it the wait before the page can be
    // left.
    frame_ = 0;
    eventAnim_.Fill(0);
    // A form of another type gets only the two resets, and its eventIds_ is not read.
    if (type_ != TYPE_EVENT) return;
    if (eventIds_[index] == EVENT_HAPPY) jingle_ = RESSOUND_JINGLE_YOROKOBI;
    if (eventIds_[index] == EVENT_UNHAPPY) jingle_ = RESSOUND_JINGLE_KANASHIMI;
}

}  // namespace quendrast
