// The open list of art: its category tabs, its pieces, the set's room for them and their explanation.
#include "game/screens/studio/paint.h"
#include "game/screens/studio/shoot/buttons.h"
#include "game/screens/studio/shoot/panels.h"
#include "game/screens/studio/shoot/price.h"

namespace quendrast::studio {

namespace {

// Header and padding together put the first row of cells 27 pixels below the top of the frame.
constexpr int HEADER_HEIGHT = 24;
constexpr int PADDING = 3;
constexpr int SCROLL_WIDTH = 6;
constexpr int TAB_FRAME = 2;  // of RESUIF_BUILD_UI
constexpr int SHOWN_TAB_FRAME = 3;
constexpr int COLOR_NIGHT = Rgb(26, 32, 41);
constexpr int COLOR_HEADER = Rgb(113, 69, 239);
constexpr int CHROME_ALPHA = 212;

struct Tool {
    int icon;
    const char16_t* explanation;
};

// From SCommandData::SCMD_BUILD_TEKKYO on.
constexpr FixedArray<Tool, 3> TOOLS{{
    {RESUIF_ICON_TEKKYO, u"美術を撤去します"},
    {RESUIF_ICON_RESET, u"美術を全部撤去します"},
    {RESUIF_ICON_HAICHIGAE, u"美術を配置換えします"},
}};

// The command's distance from SCMD_BUILD_TEKKYO is the index, so TOOLS has to keep the order of
// the ids. A command that is not an art tool has no entry here, which is why both callers ask
// IsArtTool first.
const Tool& ToolOf(const SCommandData& scmd) { return TOOLS[scmd.id_ - SCommandData::SCMD_BUILD_TEKKYO]; }

// usePos_ holds one list of places for each frame of the model. A frame without an entry counts as
// 0, and DrawMerits then leaves the number of people out.
int CountPlaces(const ChipModel& model) {
    return model.usePos_.HasIndex(model.frame_) ? model.usePos_[model.frame_].Size() : 0;
}

// The build cost, not a measure in pixels. A command without a model costs 0, so selecting one
// adds nothing in DrawArtLimit.
int SizeOf(const SCommandData& scmd) { return scmd.GetModel() ? scmd.GetModel()->GetBuildCost() : 0; }

// Lives for a single Draw call and holds references into the form, so the open list must not be
// replaced while it draws. The frame is measured once in the constructor; the header and CellAt
// take their positions from it.
class ArtPanel {
public:
    // Needs an open list with at least one button, since the first button's size sets the pitch of
    // the whole grid. StudioButtons::ShowCategory keeps to this by refusing empty categories.
    ArtPanel(GameForm& form, Graphics& g)
        : form_(form),
          g_(g),
          screen_(form),
          list_(*form.buttons_->subBtnList_),
          grid_(form.GetBijutsuBtnSize()),
          pitch_(list_[0]->width_ + 1, list_[0]->height_ + 1) {
        // With buttons of 71 by 52 the pitch is 72 by 53, so 4 columns and 3 rows give a frame of
        // 299 by 187. The 11 covers the left padding, the scroll gutter and the right edge; the 28
        // covers padding, header and the bottom edge.
        const int width = grid_.Width * pitch_.Width + 11;
        const int height = grid_.Height * pitch_.Height + 28;
        // The bottom edge is fixed just above the notice bar, so a grid with fewer rows lowers the
        // top of the panel and not its foot.
        const int bottom = screen_.infoTop - HeightOf(Uif(RESUIF_NOTICE)) - 2;
        box_ = {(GameForm::VIEW_W - width) / 2, bottom - height, width, height};
    }

    void Draw() {
        GUtil::DrawRect3(g_, box_.X, box_.Y, box_.Width, box_.Height, Rgb(29, 38, 109), Rgb(122, 126, 135),
                         Rgb(194, 220, 255));
        DrawGridLines();
        DrawHeader();
        // Places without a piece are drawn too, so the grid keeps its full shape when the list
        // ends early.
        for (int place = 0; place < grid_.Width * grid_.Height; place++) DrawCell(place);
        AddScrollStrip(
            g_, {CellAt(0).X + grid_.Width * pitch_.Width - 1, CellAt(0).Y + 2, 3, grid_.Height * pitch_.Height - 4},
            grid_, list_.Size());

        // select2_ counts through the whole list, while a place counts from the first row in view.
        // With 4 columns, a scroll of 1 row and select2_ at 9, the cursor is at place 5: second
        // row, second column.
        const Ref<SButton> selected = SelectedSubButton(form_);
        const int cursor = form_.select2_ - form_.scrollValue2_ * grid_.Width;
        const bool cursorInView = 0 <= cursor && cursor < grid_.Width * grid_.Height;
        // The cursor may stand on an empty cell, but it stays away while the selected button
        // slides in, flashes or fades. It follows the cells so that they don't cover it.
        if (cursorInView && (!selected || selected->Active())) DrawListCursor(form_, g_, CellAt(cursor));
        DrawArtLimit(g_, box_.X, box_.Y, selected ? SizeOf(*selected->scmd_) : 0);
        const Rect line = DrawNotice(g_, screen_);
        if (selected) Explain(*selected->scmd_, line);
    }

private:
    bool ShowsProps() const { return form_.buttons_->buildCategory_ == GameForm::SBTN_BUILDCATEGOLY0; }

    // Multiplication and division run from left to right here: the remainder picks the column and
    // the whole quotient the row. Place 5 of 4 columns lies one pitch to the right of the first
    // cell and one below it. The cell is a pixel smaller than the pitch, which leaves room for the
    // grid's lines.
    Rect CellAt(int place) const {
        return {box_.X + PADDING + place % grid_.Width * pitch_.Width,
                box_.Y + PADDING + HEADER_HEIGHT + place / grid_.Width * pitch_.Height, pitch_.Width - 1,
                pitch_.Height - 1};
    }

    void DrawGridLines() {
        AlphaScope translucent(g_, CHROME_ALPHA);
        const Rect first = CellAt(0);
        const int width = grid_.Width * pitch_.Width;
        const int height = grid_.Height * pitch_.Height - 1;
        // Lines lie in the one-pixel gaps between rows. The last row gets none beneath it, hence
        // the strict comparison.
        for (int row = 1; row < grid_.Height; row++) {
            g_.FillRect(first.X, first.Y + row * pitch_.Height - 1, width - 1, 1, COLOR_NIGHT);
        }
        // Runs one step further than the rows do: the line after the last column is 7 pixels thick
        // and forms the gutter in which the scroll strip lies.
        for (int column = 1; column <= grid_.Width; column++) {
            const int thickness = column == grid_.Width ? SCROLL_WIDTH + 1 : 1;
            g_.FillRect(first.X + column * pitch_.Width - 1, first.Y, thickness, height, COLOR_NIGHT);
        }
    }

    // ---- The header ----

    void DrawHeader() {
        const int tabWidth = WidthOf(Uif(RESUIF_BUILD_UI), TAB_FRAME);
        const int left = box_.X + PADDING;
        const int top = box_.Y + PADDING;
        // Tabs are laid out from the right edge, and the name of the open category gets whatever
        // width is left of them.
        const int tabsRight = box_.GetRight() - SCROLL_WIDTH;
        const int tabsLeft = tabsRight - GameForm::SBTN_BUILDCATEGOLY_END * tabWidth;
        {
            // The block limits the translucency to the two grounds; the tabs and the name come
            // after it at full strength.
            AlphaScope translucent(g_, CHROME_ALPHA);
            GUtil::DrawGradationH(g_, left, top, tabsLeft - left, HEADER_HEIGHT, COLOR_NIGHT, COLOR_HEADER);
            g_.FillRect(tabsLeft, top, tabsRight - tabsLeft + 4, HEADER_HEIGHT, COLOR_NIGHT);
        }
        for (int category = 0; category < GameForm::SBTN_BUILDCATEGOLY_END; category++) {
            // A tab's height is its width again, so the picture, its centre and its touch area all
            // work on a square.
            DrawTab(category, {tabsLeft + category * tabWidth, top, tabWidth, tabWidth});
        }
        g_.SetColor(GUtil::COLOR_WHITE);
        g_.DrawTextShadow(GameForm::SBTN_BUILDCATEGOLY_NAMES[form_.buttons_->buildCategory_], left, top + 12,
                          tabsLeft - left, GUtil::COLOR_BLACK, CENTER_MIDDLE);

        // Runs through 0, 1, 2 and 3, five counts each; a counter of 33 gives 13 / 5, which is 2.
        // It is subtracted on the left and added on the right, so both arrows swing away from the
        // tabs together.
        const int bob = form_.loopCounter_ % 20 / 5;
        GameView::AddTouch(g_, GameView::ID_ARROW, tabsLeft - 6 - bob, top + 10, Com(RESCOM_BARW), Dir::LEFT,
                           KEYID_LEFT, TouchOption::Create()->Margin(40, -10, 40, -4));
        GameView::AddTouch(g_, GameView::ID_ARROW, tabsRight + bob, top + 10, Com(RESCOM_BARW), Dir::RIGHT, KEYID_RIGHT,
                           TouchOption::Create()->Margin(-10, 40, 40, -4));
    }

    void DrawTab(int category, const Rect& tab) {
        const SButtonList& pieces = form_.buttons_->buildBtnList_[category];
        const Point center = tab.GetCenter();
        Uif(RESUIF_BUILD_UI)
            ->Draw(g_, tab.X, tab.Y, category == form_.buttons_->buildCategory_ ? SHOWN_TAB_FRAME : TAB_FRAME);
        // An empty category shows a key and returns before AddTouch, so its tab can't be tapped.
        // StepCategory passes over such categories in the same way.
        if (pieces.IsEmpty()) return Com(RESCOM_KEY)->DrawAnchor(g_, center.X, center.Y, 0, CENTER_MIDDLE);
        Uif(RESUIF_ICON_BUILD_CATEGORY)->DrawAnchor(g_, center.X, center.Y, category, CENTER_MIDDLE);
        // One new piece is enough to mark the whole tab, which also points to news in categories
        // that aren't open.
        if (AnyOf(pieces, [](const Ref<SButton>& piece) { return piece->scmd_->new_; })) {
            DrawNewMark(form_, g_, center.X, tab.Y + 3, CENTER_BOTTOM);
        }
        GameView::AddTouch(g_, GameView::ID_DLGSEL, tab.X, tab.Y, tab.Width, tab.Height,
                           GameView::VALUE_BUILDCATEGORY + category, TouchOption::Create()->Margin(0, 0, 0, 0));
    }

    // ---- The cells ----

    void DrawCell(int place) {
        const Rect cell = CellAt(place);
        // With 4 columns and a scroll of 2 rows, place 5 shows the button at index 13.
        const int index = form_.scrollValue2_ * grid_.Width + place;
        // Past the end of the list, or with a hidden button, the cell keeps its panel, but fainter
        // and never lit as selected.
        const bool filled = list_.HasIndex(index) && list_[index]->Visible();
        GameView& view = GameView::GetInstance();
        // Asked before and after AddCellArea, because a marker that turns up in between must
        // belong to this cell. If one was waiting already, it is not drawn here and is left to
        // DrawListCursor.
        const bool markedBefore = view.HasMarkersToDraw();
        // Empty cells get a touch area as well, so select2_ can point at a cell without a button;
        // SelectedSubButton then returns null.
        AddCellArea(g_, cell, index);
        const bool marked = !markedBefore && view.HasMarkersToDraw();
        {
            AlphaScope translucent(g_, filled ? 191 : 128);
            Game().DrawBuildPanel(g_, cell.X, cell.Y, cell.Width, cell.Height, filled && index == form_.select2_);
        }
        // The frame of a tapped cell lights its panel under the piece, its figures and its price, and pulses inside
        // the cell, clear of the grid's lines and the cells around it.
        if (marked) {
            const ClipScope inCell(g_, cell.X, cell.Y, cell.Width, cell.Height);
            view.DrawMarkersNow(g_);
        }
        if (filled) DrawPiece(*list_[index], cell);
    }

    void DrawPiece(SButton& button, const Rect& cell) {
        SCommandData& scmd = *button.scmd_;
        // The art panel records the corner of the whole cell, whereas the command grid records the
        // top of the button's body.
        button.recordX_ = cell.X;
        button.recordY_ = cell.Y;
        AlphaScope feedIn(g_, button.GetAlpha(), button.GetAlpha() < 255);
        const Ptr<ChipModel> model = ShownModel(scmd);
        if (model) {
            Game().DrawChipModel(g_, *model, GUtil::ContractRect(cell, 1), 6);
        } else {
            DrawTool(scmd, cell);
        }
        DrawCommandPrice(g_, scmd, cell.GetRight() - 2, cell.GetBottom() - 7, RIGHT_MIDDLE);

        const bool enabled = scmd.IsEnableExec();
        // touched_ stays set after the press, so the merits don't come back while the button
        // flashes and fades out.
        if (model && !button.IsTouched()) {
            DrawMerits(scmd, *model, cell);
            if (enabled && ExceedsArtLimit(scmd.GetModel())) DrawOverLimit(cell);
        }
        // The veil goes over picture, price and merits. The note for a placed prop and the new
        // mark follow it, so they stay bright.
        if (!enabled) Veil(g_, cell, GUtil::COLOR_BLACK, 128);
        if (!enabled && ShowsProps() && scmd.executed_) {
            const Point center = cell.GetCenter();
            DrawOutlined(g_, u"設置済み", center.X, center.Y, GUtil::COLOR_RED, GUtil::COLOR_WHITE, CENTER_MIDDLE);
        }
        if (scmd.new_) DrawNewMark(form_, g_, cell.X + 1, cell.Y + 1, LEFT_TOP);
    }

    void DrawTool(const SCommandData& scmd, const Rect& cell) {
        // A command without a model that isn't an art tool gets its name alone.
        if (IsArtTool(scmd))
            Uif(ToolOf(scmd).icon)->DrawAnchor(g_, cell.GetCenter().X, cell.GetBottom() - 2, 0, CENTER_BOTTOM);
        g_.SetColor(GUtil::COLOR_BLACK);
        g_.DrawTextBold(scmd.id_ == SCommandData::SCMD_BUILD_RESET ? u"ﾘｾｯﾄ" : scmd.name_, cell.X + 2, cell.Y + 7,
                        cell.Width - 4, GUtil::COLOR_WHITE, CENTER_MIDDLE);
    }

    // What a piece adds to the programme, how many it seats and how it suits the set. The gains are in the bold figures
    // of a programme's values, which read at the size of a list's smallest text on the smallest screen.
    void DrawMerits(const SCommandData& scmd, const ChipModel& model, const Rect& cell) {
        constexpr int LINE = 15;
        constexpr int GAIN_SHEET = RESNUM_NUM13;
        constexpr int PRICE_GAP = 5;  // the outlines of both take room too
        // The gains are built from the bottom up: y is the middle of the next line to write, and
        // each gain drawn moves it up by 15.
        int y = cell.GetBottom() - 8;
        // The lowest gain shares its line with the price; a long pair stacks the gains one line higher.
        const auto gainWidth = [&](int icon, int frame, int value) {
            // One glyph more than the number has figures, for the plus sign: a gain of 25 is three
            // glyphs wide besides its icon.
            return WidthOf(Com(icon), frame) + (Util::GetNumFigures(value) + 1) * GlyphWidth(GAIN_SHEET);
        };
        // Compares the end of the gain with the start of the price, which is set against the
        // cell's right edge. In a cell 71 wide, a gain of 36 needs 1 + 36 + 5 = 42 pixels, but a
        // price of 30 leaves 39, so the gains start one line higher. It has to run before the
        // first drawGain, as it moves the shared y.
        const auto liftAbovePrice = [&](int width) {
            const Price price = Price::Of(scmd);
            const int priceWidth = price.money >= 1 ? ToInt(g_.StringWidth(MyFormBase::YEN(price.money))) : 0;
            if (cell.X + 1 + width + PRICE_GAP > cell.GetRight() - 2 - priceWidth) y -= LINE;
        };
        const auto drawGain = [&](int icon, int frame, int value) {
            Com(icon)->DrawAnchor(g_, cell.X + 1, y, frame, LEFT_MIDDLE);
            DrawNumber(g_, GAIN_SHEET, value, cell.X + 1 + WidthOf(Com(icon), frame), y, LEFT_MIDDLE, GUtil::NUM_PLUS);
            y -= LINE;
        };
        // Searches backwards, so of several raised values the last one is shown: bonuses of 0, 4,
        // 7 and 0 give index 2 and +7. Without the flag the search starts at -1 and no value is
        // shown.
        int param = scmd.Check(SCommandData::FLAG_FROM_CHIPMODEL) ? Bangumi::MAIN_PARAMS.Size() - 1 : -1;
        while (param >= 0 && model.GetBonusParam(param) <= 0) param--;
        // Only the gain that will stand lowest can meet the price: the raised value if there is
        // one, otherwise the number of people. The drawing below must keep this order.
        if (param >= 0) {
            liftAbovePrice(gainWidth(RESCOM_ICON_PARA, param, model.GetBonusParam(param)));
        } else if (ShowsProps() && CountPlaces(model) > 0) {
            liftAbovePrice(gainWidth(RESCOM_ICON_NINNZUU, 0, CountPlaces(model)));
        }
        if (param >= 0) drawGain(RESCOM_ICON_PARA, param, model.GetBonusParam(param));
        if (ShowsProps() && CountPlaces(model) > 0) drawGain(RESCOM_ICON_NINNZUU, 0, CountPlaces(model));
        if (model.category_ != GameForm::SBTN_BUILDCATEGOLY0 && model.type_ != ChipModel::TYPE_S_KANRANSEKI) {
            DrawAffinity(model, cell.GetRight() - 2, cell.Y + 2);
        }
    }

    void DrawAffinity(const ChipModel& model, int right, int top) {
        const SetData& set = *Programme().GetSetdata();
        FontScope font(g_, SMALL_FONT);
        // Until the bonus between this model and the set has been found, the cell shows a question
        // mark and the rating isn't looked up.
        if (!model.CheckFindSetBonus(set)) {
            g_.SetColor(GUtil::COLOR_WHITE);
            g_.DrawStringShadow(u"相性:?", right, top, GUtil::COLOR_BLACK, RIGHT_TOP);
        } else if (set.GetAisyou(&model) == SetData::AISYOU_YOI) {
            DrawOutlined(g_, u"相性:○", right, top, GUtil::COLOR_BLUE, GUtil::COLOR_WHITE, RIGHT_TOP);
        } else {
            DrawOutlined(g_, u"相性:普通", right, top, GUtil::COLOR_WHITE, GUtil::COLOR_BLACK, RIGHT_TOP);
        }
    }

    void DrawOverLimit(const Rect& cell) {
        const String text = u"ｺｽﾄｵｰﾊﾞｰ";
        // Wide text can't push the ribbon out of the cell: 80 pixels of text ask for 90, and a
        // cell of 71 cuts that to 71. DrawFitted then gets the same width for the text.
        const int width = std::min(g_.StringWidth(text) + 10, cell.Width);
        const Point center = cell.GetCenter();
        {
            AlphaScope translucent(g_, 192);
            GUtil::DrawObi(g_, center.X - width / 2, center.Y - 8, width, 16, Rgb(255, 173, 244), Rgb(224, 15, 138));
        }
        DrawFitted(g_, text, center.X - width / 2, center.Y, width, GUtil::COLOR_WHITE, CENTER_MIDDLE);
    }

    // ---- The explanation ----

    String GetRefusal(const SCommandData& scmd) const {
        // Called once IsEnableExec has said no, and the first reason that holds is given. A placed
        // prop may also have filled the limit for props, so its own reason goes first.
        if (ShowsProps() && scmd.executed_) return u"設置済み";
        if (ShowsProps() && Stage().GetKodouguNum() >= Bangumi::KODOUGU_MAX) return u"小道具は1種類まで設置できます";
        return u"設置できるスペースがありません";
    }

    void Explain(const SCommandData& scmd, const Rect& line) {
        // Takes from and to as offsets from the left end of the notice line, so each branch below
        // can share out the line in columns.
        const auto write = [&](const String& text, int from, int to, int color, int anchor) {
            DrawFitted(g_, text, line.X + from, line.GetCenter().Y, to - from, color, anchor);
        };
        const Ptr<ChipModel> model = scmd.GetModel();
        // The order matters: tools have their own texts, a refusal replaces the details of a
        // piece, and the later branches need a model.
        if (IsArtTool(scmd)) {
            write(ToolOf(scmd).explanation, 0, line.Width - 30, GUtil::COLOR_RED, LEFT_MIDDLE);
            write(u"無料", 0, line.Width, GUtil::COLOR_BLACK, RIGHT_MIDDLE);
        } else if (!scmd.IsEnableExec()) {
            write(GetRefusal(scmd), 0, line.Width, GUtil::COLOR_RED, LEFT_MIDDLE);
        } else if (!model) {
            write(scmd.name_, 0, line.Width, GUtil::COLOR_BLACK, LEFT_MIDDLE);
        } else if (model->type_ == ChipModel::TYPE_S_KANRANSEKI) {
            write(model->name_, 0, 76, GUtil::COLOR_BLACK, LEFT_MIDDLE);
            write(model->explain_, 80, line.Width, GUtil::COLOR_BLUE, RIGHT_MIDDLE);
        } else {
            // This only turns the cost red. The piece has passed IsEnableExec by now, so being
            // over the limit is a warning here and not a refusal.
            const bool full = Stage().GetCost() >= Stage().GetCostmax() || ExceedsArtLimit(model);
            // For a prop, the people it has places for; for other pieces, how many of the same
            // model already stand in the set.
            const String tally =
                ShowsProps() ? MyFormBase::LT(u"<co=60,100,200>ﾀﾚﾝﾄ</co>+<0>人", CountPlaces(*model))
                             : MyFormBase::LT(u"<co=60,100,200>設置</co><0>ｺ", Stage().CountBuildings(model->id_));
            write(model->name_, 0, 116, GUtil::COLOR_BLACK, LEFT_MIDDLE);
            write(tally, 120, 180, GUtil::COLOR_BLACK, RIGHT_MIDDLE);
            write(MyFormBase::LT(u"<co=60,100,200>ｺｽﾄ</co>+<0>", model->GetBuildCost()), 184, line.Width,
                  full ? GUtil::COLOR_RED : GUtil::COLOR_BLACK, RIGHT_MIDDLE);
        }
    }

    GameForm& form_;
    Graphics& g_;
    Screen screen_;
    // Declared before pitch_, which is worked out from its first button; members are initialised
    // in the order of declaration.
    const SButtonList& list_;
    Size grid_;
    Size pitch_;
    Rect box_;
};

}  // namespace

void DrawArtPanel(GameForm& form, Graphics& g) { ArtPanel(form, g).Draw(); }

}  // namespace quendrast::studio
