// A news item and a fan letter: a heading over pages of six lines.

#include "game/screens/subwindow/generic/family.h"
#include "game/screens/subwindow/kits.h"

namespace quendrast::windows {
namespace {

// Both windows share this size. What differs is the line step, the text's height and the frame
// around it.
constexpr int WIDTH = 202;
constexpr int HEIGHT = 189;
// From line to line, in every language: the font's size and the space add up to these.
constexpr int NEWS_LINE_STEP = 18;
constexpr int LETTER_LINE_STEP = 20;
// The paper of either reaches this far past the text's right edge, where a full stop or a closing bracket may hang.
constexpr int HANGING_ROOM = 7;

// Needs type_ and text_ to be set already, since the type picks the height and the text decides
// the number of pages.
void LayOut(SubForm& form, int lineStep) {
    const bool japanese = MyFormBase::Jp();
    const int fontSize = japanese ? 12 : 10;
    // The space makes up for the smaller font. A news line is 12 + 6 in Japanese and 10 + 8
    // otherwise, so the paging can count in steps of 18 either way.
    const int lineSpace = lineStep - fontSize;
    const bool letter = form.type_ == SubForm::TYPE_NEWS2;
    // Six lines have to fit without the space after the last. For news that takes 102 of 106 in
    // Japanese and 100 of 100 otherwise; for a letter, 112 of 116 and 110 of 110.
    const int height = letter ? (japanese ? 116 : 110) : (japanese ? 106 : 100);

    form.textLay_ = MakeRef<TextLayout>(false, true);
    TextLayout& layout = *form.textLay_;
    layout.SetSize(170, height);
    layout.SetHangingRoom(HANGING_ROOM);
    layout.SetLineSpace(lineSpace);
    layout.SetFontSize(fontSize);
    layout.SetColor(MESSAGE_INK);
    layout.SetText(form.text_);
    layout.Flush();

    form.value4_ = fontSize;
    form.value5_ = lineSpace;
    // The height lacks the space after the last line, so it is added back before dividing. Seven
    // Japanese news lines are 120 high, and (6 + 120) / 18 gives 7.
    const int lines = (lineSpace + layout.GetHeight()) / lineStep;
    // Rounds up, so 7 lines make (7 + 5) / 6 = 2 pages and 6 lines make 1.
    form.pagesNum_ = (lines + SubForm::NEWS_LINES - 1) / SubForm::NEWS_LINES;
}

void Init(SubForm&) { Game().PlaySe(RESSOUND_SE_PINGPONG); }

void Update(SubForm& form) {
    StepHorizontally(form.page_, form.pagesNum_);
    // Select turns the page and closes the window on the last one. Back is looked at only in a
    // frame without select, so one frame can't close the form twice.
    if (!SelectPressed()) {
        CloseOnBack(form);
    } else if (form.page_ + 1 < form.pagesNum_) {
        form.page_++;
    } else {
        form.Pop();
    }
}

void DrawBody(Graphics& g, const SubForm& form, const Edges& box, int lineStep) {
    g.SetColor(BLACK);
    // The last argument is the page's offset into the text: 108 for the second page of news, 120
    // for that of a letter. It holds only if lineStep is the one that LayOut was given.
    form.textLay_->Draw(g, 36, box.top + 11, form.page_ * SubForm::NEWS_LINES * lineStep);
    TapAnywhereElse();
}

void DrawNews(SubForm& form, Graphics& g) {
    const Edges box = DrawStandardWindow(g, form,
                                         {.title = u"ニュース",
                                          .width = WIDTH,
                                          .height = HEIGHT,
                                          .side = 7,
                                          .top = 38,
                                          .bottom = 11,
                                          .page = form.page_,
                                          .pages = form.pagesNum_})
                          .box;
    UifSprite(RESUIF_NEWS)->Draw(g, 29, box.top, 0);
    DrawLabelIn(g, form.text2_, box.left + 36, box.top - 14, box.width - 72, BLACK, CENTER_MIDDLE);
    DrawBody(g, form, box, NEWS_LINE_STEP);
}

void DrawLetter(SubForm& form, Graphics& g) {
    const Window window =
        form.DrawNews2(g, WIDTH, HEIGHT, u"ファンレター", 7, 31, 6, -1, WNDFLAG_BOX, form.page_, form.pagesNum_);
    const Edges& box = window.box;
    DrawLabelIn(g, form.text2_, box.left + 29, box.top - 13, box.width - 58, BLACK, CENTER_MIDDLE);
    // Ruled lines are drawn for Japanese only. The first text line fills the 12 rows from box.top
    // + 11, so the rule at + 24 lies just under it, and the shared step keeps the other five in
    // place.
    for (int line = 0; MyFormBase::Jp() && line < SubForm::NEWS_LINES; line++) {
        g.FillRect(box.left + 5, box.top + 24 + LETTER_LINE_STEP * line, box.width - 10, 1, Rgb(230, 233, 233));
    }
    DrawBody(g, form, box, LETTER_LINE_STEP);
}

}  // namespace

WindowType NewsWindow() {
    return {.type = SubForm::TYPE_NEWS,
            .init = Init,
            .update = Update,
            .draw = DrawNews,
            .softKeys = {.right = SOFT_MODORU}};
}

WindowType FanLetterWindow() {
    return {.type = SubForm::TYPE_NEWS2,
            .init = Init,
            .update = Update,
            .draw = DrawLetter,
            .softKeys = {.right = SOFT_MODORU}};
}

}  // namespace quendrast::windows

namespace quendrast {

using namespace windows;

Ref<SubForm> SubForm::MakeNews(int id, const String& arg) {
    // Every type other than NEWSTYPE0 becomes a fan letter.
    const bool news = Game().newsTypes_[id] == NEWSTYPE0;
    const Ref<SubForm> form = MakeRef<SubForm>(news ? TYPE_NEWS : TYPE_NEWS2);
    // The argument is filled in before LayOut runs, as it can change the number of lines and so of
    // pages. The title is taken as it stands.
    form->text_ = Game().Replace(Game().newsTexts_[id], arg);
    form->text2_ = Game().newsTitles_[id];
    LayOut(*form, news ? NEWS_LINE_STEP : LETTER_LINE_STEP);
    return form;
}

}  // namespace quendrast
