// The found studio sets, four to a page: to choose one for the programme in production, or just to look at them.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/making/family.h"
#include "game/screens/subwindow/making/marks.h"
#include "game/screens/subwindow/making/production.h"
#include "game/screens/subwindow/making/set_choice.h"

namespace quendrast::windows {
namespace {

// Shows sets in a grid of two by two, with all ids in list1_ and the same ids cut into pages in
// qlist1_. One window chooses a set for a programme and the other only lists them; type_ tells
// them apart, and they share the listing, the cursor and the drawing. The init functions must set
// setdata_ before ListSets runs, as it decides which set comes first. Pressing on a set opens its
// page as a child that receives the whole list, so paging there follows the order seen here.
// TakeCancellation and UpdateWaysOut work as a pair and also serve the set's page: one asks the
// question, the other acts on the answer in a later update.
constexpr int COLUMNS = 2;
constexpr int PLACES = 4;
constexpr int PANEL_WIDTH = 106;
constexpr int PANEL_HEIGHT = 72;
// A set's title and picture stand this far inside the panel's frame.
constexpr int PANEL_FRAME = 4;
constexpr int PANEL_MARGIN = 2;

bool IsChoosing(const SubForm& form) { return form.type_ == SubForm::TYPE_SET_SELECT; }

void ListSets(SubForm& form) {
    // No set is reported as new, so new ones keep their usual place here, and only the set in
    // setdata_ moves to the front, if it is in the list at all.
    form.list1_ = OrderTopics(form.setdata_->id_, IdsOf(SetData::GetSetDataList()), [](int) { return false; });
    form.qlist1_ = Paginate(form.list1_, PLACES);
}

// value1_ asks for the introduction, which must not come again when the window returns from the set editor.
void InitChoice(SubForm& form) {
    form.theme_ = form.bangumi_->GetTheme();
    // A negative saved id would be no valid index, so it becomes record 0.
    form.setdata_ = Game().setData_[std::max(SaveInt(SAVEI_LAST_SETDATA), 0)];
    ListSets(form);
    if (std::exchange(form.value1_, 0) == 1) Game().ExecEvent(EventData::ID_HAZIMETE_SET_SENTAKU, form.theme_->called_);
}

void InitList(SubForm& form) {
    // The first set is at the front already, so ListSets leaves the list in its own order.
    form.setdata_ = SetData::GetSetDataList().FirstElement();
    ListSets(form);
}

// Sideways the cursor runs on into the next page.
void MoveCursor(SubForm& form) {
    // Up and down stay on the page and in the column: from place 1 down is 1 + 2 = 3, and down
    // again is 5, which wraps to 1.
    form.select_ = Wrap(form.select_ + VerticalStep() * COLUMNS, PLACES);
    const int row = form.select_ / COLUMNS;
    // Columns are numbered across all pages while the row is kept. Place 3 on page 1 is row 1 and
    // column 1 * 2 + 1 = 3, and a step to column 4 gives page 2 and place 2.
    int column = form.page_ * COLUMNS + form.select_ % COLUMNS;
    StepHorizontally(column, form.qlist1_.Size() * COLUMNS);
    form.page_ = column / COLUMNS;
    form.select_ = row * COLUMNS + column % COLUMNS;
}

// True if a set's page was opened.
bool Browse(SubForm& form, int detailType) {
    MoveCursor(form);
    // The last page may have empty places, and the cursor can stand on them.
    if (!SelectPressed() || GetPagedEntry(form) == EMPTY_PLACE) return false;
    SubForm& detail = OpenChild(form, detailType);
    detail.list1_ = form.list1_;
    // Turns page and place back into an index of list1_, which works because qlist1_ was cut from
    // it in order: page 1, place 2 is entry 6.
    detail.page_ = form.page_ * PLACES + form.select_;
    // InitList sets neither the theme nor the programme, and the page that opens from the plain
    // list does not use them.
    detail.theme_ = form.theme_;
    detail.bangumi_ = form.bangumi_;
    return true;
}

void UpdateChoice(SubForm& form) {
    // The order matters: after a cancellation the windows are closed, and once a set's page is
    // open the keys for the ways out must not act as well.
    if (!TakeCancellation(form) && !Browse(form, SubForm::TYPE_SET_DETAIL)) UpdateWaysOut(form);
}

void UpdateList(SubForm& form) {
    TakeChild(form);
    if (!Browse(form, SubForm::TYPE_SET_DETAIL2)) CloseOnBack(form);
}

bool TouchChoice(SubForm& form, const TouchEvent& e) {
    return TouchPageArrows(form, e, form.qlist1_.Size(), true) && TouchGridScrollBar(form, e);
}

void Finish(SubForm&) {
    // Every set in the list loses its mark, whether or not its page of the grid was shown.
    for (const Ptr<SetData> set : SetData::GetSetDataList()) set->new_ = false;
}

// ---- Drawing ----

Rect GetPriceBand(const Rect& picture) { return {picture.X, picture.GetBottom() - 13, picture.Width, 13}; }

// The price keeps right of `left`, where the art bonuses that reach into its band end.
void DrawPriceAndSeats(Graphics& g, const Rect& band, const SetData& set, int priceColor, int left) {
    const int middle = band.GetCenter().Y;
    const int half = band.Width / 2;
    // The price always ends at the middle of the band. A larger `left` only narrows its room, so
    // it never moves into the half that belongs to the seats.
    DrawLabelIn(g, MoneyText(set.cost_), left, middle, band.X + half - left, priceColor, RIGHT_MIDDLE);
    const float width =
        DrawLabelIn(g, Text(u"<0>人", set.GetHumanNumMax()), band.X + half, middle, half - 2, DARK_BLUE, RIGHT_MIDDLE);
    DrawIcon(g, RESCOM_ICON_NINNZUU, band.GetRight() - 4 - width, middle, 0, RIGHT_MIDDLE);
}

// Returns where the bonuses that reach into the price's band end, or the band's left edge.
int DrawArtBonuses(Graphics& g, const Rect& picture, const Rect& band, const SetData& set) {
    constexpr int GAP = 3;  // the price's outline takes room too
    int end = band.X;
    // One positive value is enough for all rows to be drawn, zeros included. Without any, the
    // price gets its full room.
    if (std::ranges::none_of(Bangumi::MAIN_PARAMS, [&](int param) { return set.GetParam(param) > 0; })) return end;
    const Ref<Seb>& digits = NumSprite(RESNUM_NUM31);
    const int halfHeight = (HeightOf(digits) + 1) / 2;
    for (const int param : Bangumi::MAIN_PARAMS) {
        const int y = picture.Y + 5 + param * 9;
        const int value = set.GetParam(param);
        DrawScaled(g, ComSprite(RESCOM_ICON_PARA), picture.X + 1, y, param, LEFT_MIDDLE, 0.5f);
        DrawDigits(g, RESNUM_NUM31, value, picture.X + 11, y, LEFT_MIDDLE);
        const int right = picture.X + 11 + Util::GetNumFigures(value) * WidthOf(digits);
        // Only a row whose lower edge passes the top of the band pushes the price aside. In a
        // picture 44 high the band starts at 31: with a half height of 4, parameter 2 reaches 5 +
        // 18 + 4 = 27 and does not count, while parameter 3 reaches 36 and does.
        if (y + halfHeight > band.Y) end = std::max(end, right + GAP);
    }
    return end;
}

void DrawSet(Graphics& g, const SubForm& form, const Rect& panel, const SetData& set, bool selected) {
    const Rect inside = GUtil::ContractRect(GUtil::ContractRect(panel, PANEL_FRAME), PANEL_MARGIN);
    const Rect title{inside.X, inside.Y, inside.Width, 16};
    const Rect picture{inside.X, title.GetBottom(), inside.Width, inside.Height - title.Height};
    {
        const ClipTo clip(g, picture);
        const Point offset = set.GetOffSet(picture.Width, picture.Height);
        set.Draw(g, picture.X, picture.Y, picture.Width, picture.Height, offset.X, offset.Y);
    }
    const Rect band = GetPriceBand(picture);
    // This has to stay between the picture and the figures, as it pales what is already drawn
    // below it.
    Wash(g, band);
    GUtil::FillRect(g, title, selected ? Rgb(50, 186, 178) : Rgb(56, 78, 150));
    DrawLabelIn(g, set.name_, title.X + 1, title.GetCenter().Y, title.Width - 2, WHITE, CENTER_MIDDLE);
    if (set.new_ && Blinks(form.draw_, 10)) ComSprite(RESCOM_NEW)->Draw(g, picture.X + 1, picture.Y + 1);
    const int priceLeft = DrawArtBonuses(g, picture, band, set);
    // Whether the station can afford the set matters only when choosing, so the plain list keeps
    // the price black.
    DrawPriceAndSeats(g, band, set, IsChoosing(form) ? GetPriceColor(set.cost_) : BLACK, priceLeft);
}

void DrawPlace(Graphics& g, const SubForm& form, const Rect& panel, int place) {
    // Null for an empty place, which then gets its panel and touch area but no contents.
    const Ptr<SetData> set = Game().setData_.OrNull(form.qlist1_[form.page_][place]);
    const bool selected = place == form.select_;
    AddTouch(g, GameView::ID_DLGSEL, panel, GameView::VALUE_SELECT | place,
             Margins(0, 0, 0, 0, IsChoosing(form) ? TouchOption::FLAG_MARKER : 0));
    {
        // The scope ends before DrawSet, so the translucency is for the panel alone.
        const AlphaScope translucent(g, 191, static_cast<bool>(set));
        Game().DrawBuildPanel(g, panel.X, panel.Y, panel.Width, panel.Height, selected);
    }
    if (set) DrawSet(g, form, panel, *set, selected);
}

void Draw(SubForm& form, Graphics& g) {
    const Window window = DrawStandardWindow(g, form,
                                             {.title = IsChoosing(form) ? u"ｽﾀｼﾞｵのｾｯﾄを選択" : u"セットの一覧",
                                              .side = 5,
                                              .top = 5,
                                              .flag = 0,
                                              .page = form.page_,
                                              .pages = form.qlist1_.Size()});
    // Place 3 is column 1 and row 1, so its panel starts at left + 107 and top + 73, with a gap of
    // one between panels.
    const auto panelAt = [&](int place) {
        return Rect{window.box.left + place % COLUMNS * (PANEL_WIDTH + 1),
                    window.box.top + place / COLUMNS * (PANEL_HEIGHT + 1), PANEL_WIDTH, PANEL_HEIGHT};
    };
    for (int place = 0; place < PLACES; place++) DrawPlace(g, form, panelAt(place), place);
    const Rect selected = panelAt(form.select_);
    if (form.Active()) DrawGridCursor(g, selected.X, selected.GetCenter().Y);

    const Ptr<SetData> set = Game().setData_.OrNull(GetPagedEntry(form));
    // The pairing needs theme_, which only InitChoice sets, so the plain list must not get here.
    if (set && IsChoosing(form)) {
        DrawPairingQuestion(g, window, form.theme_->name_);
        DrawPairingAnswer(g, window, GetPairingVerdict(*set, *form.theme_));
    } else {
        DrawFooter(g, window, set ? u"選んで詳細を確認" : u"選択されていません", BLACK);
    }
}

}  // namespace

bool TakeCancellation(SubForm& form) {
    // The programme is cancelled without a comment from the secretary. The result tells the caller
    // to stop its update, because the windows are gone. bangumi_ must be set by the time the
    // answer is yes.
    if (!TakeYes(form)) return false;
    CancelProduction(*form.bangumi_, false);
    Game().RemoveAllSubForms();
    return true;
}

void UpdateWaysOut(SubForm& form) {
    if (SoftKeyPressed(SOFT_ARUBAITO)) {
        Open(form, SubForm::TYPE_TRAINING_CHARA).value1_ = 1;
    } else if (SoftKeyPressed(SOFT_STOP)) {
        // This only asks. The programme stays until TakeCancellation finds the yes.
        AskToCancelProduction(form);
    }
}

WindowType SetChoiceWindow() {
    return {.type = SubForm::TYPE_SET_SELECT,
            .init = InitChoice,
            .update = UpdateChoice,
            .draw = Draw,
            .finish = Finish,
            .softKeys = {SOFT_ARUBAITO, SOFT_STOP},
            .touch = TouchChoice};
}

WindowType SetListWindow() {
    return {.type = SubForm::TYPE_SET_LIST,
            .init = InitList,
            .update = UpdateList,
            .draw = Draw,
            .finish = Finish,
            .softKeys = {SOFT_NONE, SOFT_MODORU}};
}

}  // namespace quendrast::windows
