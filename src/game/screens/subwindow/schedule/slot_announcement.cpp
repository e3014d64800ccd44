// A programme has taken the slot value1_: its entry in the TV guide, and then who watches at that time.

#include "game/data/people/honorifics.h"
#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/kits/topic_icons.h"
#include "game/screens/subwindow/schedule/family.h"

namespace quendrast::windows {
namespace {

// Announces a programme in its new slot on two pages, the guide entry and then the audience of
// that slot. Init writes the text and the marks once into the form, and drawing only reads them;
// the text is chosen at random and would change from frame to frame if it were written while
// drawing. Update moves from page to page and leaves through End, which takes one off the
// programme's regularPower_. The audience page is left out for a programme that has been broadcast
// before.
enum Page { GUIDE_PAGE, AUDIENCE_PAGE };

// Frames of the audience page.
constexpr int BANNER_FRAME = 20;
constexpr int SPARKS_FRAME = 70;
constexpr int EXTRA_MARKS_FRAME = 74;
constexpr int READY_FRAME = 82;

constexpr int NAMED_CAST = 3;

// The form's lists: marks by audience segment.
Array<int>& BaseMarks(SubForm& form) { return form.list1_; }
Array<int>& ExtraMarks(SubForm& form) { return form.list2_; }

// A guide marks its lines in Japanese; in English a line needs no mark.
String PickLine(const Array<String>& lines) {
    if (lines.IsEmpty()) return {};
    const String& line = lines[AppData::SRandom(lines.Size())];
    if (!Speaks(Languages::English)) return Text(u"▽<0>", line);
    // The line is translated while its tags are still in it; WriteBlurb fills them afterwards.
    const String english = MyFormBase::LT(line);
    // A translation that already ends its sentence gets only a space, the others a full stop too,
    // so that two lines can follow each other. back() must not be called on an empty string.
    const bool ended = !english.empty() && String(u".!?").find(english.back()) != String::npos;
    return english + (ended ? u" " : u". ");
}

// Either a short line on each topic or a long one on just one.
String WriteTeaser(const Bangumi& programme) {
    const bool themeFirst = AppData::SRandom(2) == 1;
    const bool brief = AppData::SRandom(2) == 0;
    const TopicData& genru = *programme.GetGenru();
    const TopicData& theme = *programme.GetTheme();
    const TopicData& first = themeFirst ? theme : genru;
    const TopicData& second = themeFirst ? genru : theme;
    // A long line is also the way out if the first topic has no short one. It comes from the
    // second topic if the first has no long one.
    if (!brief || first.bangumihyouShort_.IsEmpty()) {
        return PickLine(first.bangumihyouLong_.IsEmpty() ? second.bangumihyouLong_ : first.bangumihyouLong_);
    }
    // Named on its own to fix the order: the operands of + may be evaluated in either order, and
    // each PickLine may draw a random number.
    const String opening = PickLine(first.bangumihyouShort_);
    return opening + PickLine(second.bangumihyouShort_);
}

// "and 2 more" at the end of a line that names only the first of the cast; empty if all are named.
String OthersText(const Bangumi::CharacterList& cast) {
    return cast.Size() > NAMED_CAST ? Text(u"他<0>名", cast.Size() - NAMED_CAST) : String();
}

// "Starring A, B, C and 2 more", or "Starring A and B".
String WriteEnglishCastLine(const Bangumi::CharacterList& cast) {
    const int named = std::min(cast.Size(), NAMED_CAST);
    String names;
    for (int i = 0; i < named; i++) {
        // The "and" comes only before the last name, and only if nobody is left unnamed: three
        // give A, B and C, while five give A, B, C and then the count of 2.
        if (i > 0) names += i == named - 1 && cast.Size() <= NAMED_CAST ? u" and " : u", ";
        names += MyFormBase::LT(cast[i]->name_);
    }
    if (cast.Size() > NAMED_CAST) names += u" " + OthersText(cast);
    return Text(u"□出演　<0>", names);
}

String WriteCastLine(const Bangumi::CharacterList& cast) {
    if (Speaks(Languages::English)) return WriteEnglishCastLine(cast);
    const char16_t gap = Speaks(Languages::Korean) ? u' ' : u'　';
    // A gap stands between the names and nowhere after the last, where it could begin a line of its own.
    String line = Concat(u"【", MyFormBase::LT(u"出演"), u"】");
    for (int i = 0; i < std::min(cast.Size(), NAMED_CAST); i++) line += gap + MyFormBase::LT(cast[i]->name_);
    const String others = OthersText(cast);
    // The count has to stay at the very end, where DrawGuide looks for it.
    return others.empty() ? line : line + gap + others;
}

String WriteBlurb(const Bangumi& programme) {
    const Bangumi::CharacterList cast = programme.GetTalentList();
    String blurb = Concat(WriteTeaser(programme), Speaks(Languages::English) ? u"\n" : u"", WriteCastLine(cast));
    const auto fill = [&](const String& tag, const String& name) {
        blurb = MyFormBase::Replace(blurb, tag, MyFormBase::LT(name));
    };
    fill(u"<genru>", programme.GetGenru()->name_);
    fill(u"<theme>", programme.GetTheme()->called_);
    // Needs at least one member in the cast. The first one's name goes in, put through
    // NameInSentence after its translation.
    blurb = MyFormBase::Replace(blurb, u"<talent>", NameInSentence(MyFormBase::LT(cast.FirstElement()->name_)));
    return blurb;
}

void Init(SubForm& form) {
    const Bangumi& programme = *form.bangumi_;
    PlayFanfare(form);
    BaseMarks(form) = ExtraMarks(form) = Bangumi::ZIKANTAI_FAN[programme.GetRegularZikantai()].ToArray();
    for (int& marks : ExtraMarks(form)) {
        // A segment without fans stays at 0. Elsewhere the distance from ZIKANTAI_AISYOU_BATSU
        // gives 0, 1 or 2 extra marks, the same number that selects the verdict in DrawBanner.
        if (marks > 0) marks = programme.GetRegularGenruAisyou() - Bangumi::ZIKANTAI_AISYOU_BATSU;
    }
    form.text_ = WriteBlurb(programme);
}

void End(SubForm& form) {
    int& power = form.bangumi_->regularPower_;
    power = std::max(power - 1, 0);
    RunOnceInStudio(EventData::ID_BANGUMIHYOU_SET_ATO);
    form.Pop();
}

void Update(SubForm& form) {
    // frame_ runs on the guide page too, so the page has to be checked; the step to the audience
    // page sets it back to 0.
    if (Advance(form.frame_) == SPARKS_FRAME && form.page_ == AUDIENCE_PAGE) Game().PlaySe(RESSOUND_SE01);
    if (!SelectPressed()) return;
    if (form.page_ == GUIDE_PAGE) {
        form.page_ = AUDIENCE_PAGE;
        form.frame_ = 0;
        if (form.bangumi_->housouNum_ > 0) End(form);
    } else if (form.frame_ < READY_FRAME) {
        // A press during the animation takes it to its end, and the next one closes the window.
        form.frame_ = READY_FRAME;
    } else {
        End(form);
    }
}

void DrawGuide(Graphics& g, const SubForm& form) {
    constexpr Rect PAGE(11, 40, 218, 160);
    constexpr Rect STATION(PAGE.X + 10, PAGE.Y + 21, PAGE.Width - 20, 22);
    EventSprite(RESEVENT_TV_RAN)->Draw(g, PAGE.X, PAGE.Y, 0);
    DrawLabel(g, u"テレビガイド", PAGE.GetCenter().X, PAGE.Y + 12, WHITE, CENTER_MIDDLE);
    {
        const FontScope large(g, 16);
        DrawLabelIn(g, StationName(), STATION.X + 4, STATION.GetCenter().Y, STATION.Width - 8, WHITE, CENTER_MIDDLE);
    }
    // The 9 is the gap of 4 above the paper and a margin of 5 below it, as wide as those at its
    // sides.
    const Rect paper =
        GUtil::FillRect(g, PAGE.X + 5, STATION.GetBottom() + 4, 208, PAGE.GetBottom() - STATION.GetBottom() - 9, WHITE);
    const Rect stripe =
        GUtil::FillRect(g, paper.X + 1, paper.Y + 1, 18, paper.Height - 2, ZIKANTAI_COLOR[form.value1_]);
    DrawIcon(g, RESCOM_ICON_ZIKANTAI, stripe.GetCenter().X, stripe.GetCenter().Y, form.value1_, CENTER_MIDDLE);

    const int left = stripe.GetRight();
    const int width = paper.GetRight() - left;
    g.FillRect(left + 1, stripe.Y, width - 2, 20, Rgb(255, 225, 134));
    DrawParagraph(g, form.bangumi_->name_, {left + 4, stripe.Y + 4, width - 8, 12}, GUtil::COLOR_DARK_GRAY, 0,
                  LEFT_MIDDLE);
    // The count of the cast that the guide leaves unnamed ends the text, and is never split.
    const Rect blurb{left + 4, stripe.Y + 24, width - 8, 76};
    // A full stop or a closing bracket may hang into the paper's edge.
    const int hangingRoom = paper.GetRight() - blurb.GetRight();
    const String others = OthersText(form.bangumi_->GetTalentList());
    // With three or fewer in the cast there is no count, and nothing has to be kept together.
    const int kept = form.text_.ends_with(others) ? Length(others) : 0;
    // Both calls get the same rectangle, spacing and hanging room, so that the text is prepared
    // for the layout in which it is then drawn.
    DrawParagraph(g, KeepingEndWhole(g, form.text_, blurb, 4, LEFT, kept, hangingRoom), blurb, GUtil::COLOR_DARK_GRAY,
                  4, LEFT, hangingRoom);
}

// The cells of the age group's name, its men and its women; row 0 is the heading.
Array<Rect> GetCells(const Edges& box, int row) {
    return GUtil::SplitRectH({box.left + 3, box.top + 5 + ROW_HEIGHT * row, box.width - 6, ROW_HEIGHT}, 0,
                             {54, 63, 63});
}

void DrawGender(Graphics& g, const Rect& cell, int gender) {
    constexpr FixedArray INKS{BLUE, Rgb(255, 100, 100)};
    DrawLabelIn(g, Character::GENDERNAMES[gender], cell.X + 16, cell.GetCenter().Y, cell.Width - 26, INKS[gender],
                RIGHT_MIDDLE);
    const ClipScope bust(g, 0, 0, SCREEN_SIZE, cell.GetBottom() - 4);
    ComSprite(RESCOM_GENDER)->Draw(g, cell.X + 8, cell.GetBottom() - 4, gender);
}

void DrawSegment(Graphics& g, SubForm& form, const Rect& cell, int segment) {
    constexpr FixedArray FILLS{Rgb(220, 240, 255), Rgb(255, 208, 228)};
    GUtil::FillRect(g, GUtil::ContractRect(cell, 1), FILLS[Character::CUSTOMER_TO_GENDER[segment]]);
    const Point centre = cell.GetCenter();
    const int base = BaseMarks(form)[segment];
    const int total = base + ExtraMarks(form)[segment];
    const int pitch = WidthOf(NumSprite(RESNUM_NUM33), GUtil::NUM_FRAME_PLUS);
    for (int i = 0; i < (form.frame_ < EXTRA_MARKS_FRAME ? base : total); i++) {
        // The row is centred for the final number of marks from the start, so the first ones do
        // not move when others join: with 2 of 4 and a pitch of 8 they stand at -16 and -8 from
        // the centre, and the later two at 0 and 8.
        NumSprite(i < base ? RESNUM_NUM33 : RESNUM_NUM18)
            ->DrawAnchor(g, centre.X - total * pitch / 2 + i * pitch, centre.Y, GUtil::NUM_FRAME_PLUS, LEFT_MIDDLE);
    }
    // The burst is already running when the extra marks appear at frame 74. Segments that gain
    // none go without it.
    if (total > base && form.frame_ > SPARKS_FRAME) {
        DrawOnce(g, ComSprite(RESCOM_FIREWORKS), centre.X, cell.GetBottom() - 9, form.frame_ - SPARKS_FRAME);
    }
}

// How well the genre suits the slot, on a banner that opens from its middle.
void DrawBanner(Graphics& g, const SubForm& form, const Edges& box) {
    constexpr FixedArray VERDICTS{u"相性:×", u"相性:普通", u"相性:○"};
    const Bangumi& programme = *form.bangumi_;
    const Rect full(box.left + (box.width - 180) / 2, box.top + box.height / 2, 180, 20);
    const Point centre = full.GetCenter();
    // Opens from 10 to 180 units in 10 frames, from frame 20 to frame 30.
    const int width = Graph::Easing(10, full.Width, 10, form.frame_ - BANNER_FRAME, 0);
    const Rect open = GUtil::FillRect2(g, centre.X - width / 2, full.Y, width, full.Height, BLACK, WHITE);

    // The contents are placed by the full width and only uncovered as the banner opens, so they do
    // not move with its edges.
    const ClipTo inside(g, GUtil::ContractRect(open, 1));
    DrawTopicIcon(g, *programme.GetGenru(), full.X + 4, centre.Y);
    DrawLabelIn(g, programme.GetGenru()->name_, full.X + 22, centre.Y, full.Width - 60, BLACK, LEFT_MIDDLE);
    DrawLabelIn(g, VERDICTS[programme.GetRegularGenruAisyou() - Bangumi::ZIKANTAI_AISYOU_BATSU], full.X + 4, centre.Y,
                full.Width - 8, programme.GetRegularGenruAisyouColor(), RIGHT_MIDDLE);
}

void DrawZikantaiFan(Graphics& g, SubForm& form, const Window& window) {
    const Edges& box = window.box;
    const int slot = form.value1_;
    DrawIconAndLabel(g, RESCOM_ICON_ZIKANTAI, slot, Text(u"<0>の視聴者層", ZIKANTAI_NAME[slot]), box.CenterX(),
                     window.headerY + 6, BLACK);
    DrawFooter(g, window, u"放送時にﾌｧﾝが増えます");

    for (int gender = 0; gender < Character::GENDER_END; gender++) DrawGender(g, GetCells(box, 0)[gender + 1], gender);
    for (int age = 0; age < Character::AGE_END; age++) {
        const Array<Rect> cells = GetCells(box, age + 1);
        DrawParagraph(g, Character::AGENAMES[age], cells[0], BLUE, 0);
        for (int gender = 0; gender < Character::GENDER_END; gender++) {
            // Segments are numbered by age first and gender second: with two genders, age 2 and
            // gender 1 give 5. The lists of marks have to be in the same order.
            DrawSegment(g, form, cells[gender + 1], age * Character::GENDER_END + gender);
        }
    }
    // Drawn last, since it lies across the table; it is gone before the extra marks come.
    if (form.frame_ >= BANNER_FRAME && form.frame_ < SPARKS_FRAME) DrawBanner(g, form, box);
}

void Draw(SubForm& form, Graphics& g) {
    if (form.page_ == GUIDE_PAGE) {
        DrawGuide(g, form);
    } else {
        DrawZikantaiFan(g, form, DrawStandardWindow(g, form, {.title = u"ジャンルの影響"}));
    }
    TapAnywhere();
}

}  // namespace

WindowType SlotAnnouncementWindow() {
    return {.type = SubForm::TYPE_BANGUMI_HYOU2,
            .init = Init,
            .update = Update,
            .draw = Draw,
            .backKey = BackSelects,
            .offsetY = 0};
}

}  // namespace quendrast::windows
