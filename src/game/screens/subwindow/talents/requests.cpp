// The viewers' open requests: their list, and the letter of each, from which its programme is planned.

#include "game/screens/subwindow/talents/requests.h"
#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/talents/family.h"

namespace quendrast::windows {
namespace {

constexpr int ROWS = SubForm::SHOW_LIST_NUM_5;
constexpr const char16_t* TITLE = u"お便りｺｰﾅｰ";
// A row's title from its left, and its status (the tries, or its programme's progress) in a column that ends short of
// its right.
constexpr int TITLE_LEFT = 30;
constexpr int TITLE_WIDTH = 110;
constexpr int STATUS_WIDTH = 55;
constexpr int STATUS_RIGHT = 10;
constexpr int SPAN_GAP = 4;  // between the two where one reaches into the other's column

std::optional<String> DescribeReward(const ScriptLine& line) {
    switch (line[0]) {
        case SCR_ITEM: return Text(u"報酬:<0>", Game().itemData_[line[1]]->name_);
        case SCR_GENRU: return u"報酬:新しいジャンル";
        case SCR_THEME: return u"報酬:新しいテーマ";
        case SCR_FIND_CHIP: return u"報酬:新しい美術";
        case SCR_FIND_SET: return u"報酬:新しいセット";
        case SCR_KENKYUU_POINT: return u"報酬:研究ﾎﾟｲﾝﾄ";
        case SCR_CHARACTER:
            if (Game().characters_[line[1]]->type_ == Character::TYPE_SPONSOR) return u"報酬:新しいスポンサー";
            if (Game().characters_[line[1]]->type_ == Character::TYPE_TALENT) return u"報酬:新しいタレント";
            return std::nullopt;
        default: return std::nullopt;
    }
}

// The first thing that the request's script hands out.
void DrawReward(Graphics& g, const Edges& box, const YoubouData& request) {
    for (const ScriptLine& line : *request.execScript_) {
        if (const std::optional<String> reward = DescribeReward(line)) {
            DrawLabelIn(g, *reward, box.left, box.bottom - 12, box.width, DARK_BLUE, CENTER_MIDDLE);
            return;
        }
    }
}

bool IsBeingAnswered(const YoubouData& request) { return request.IsSeisakutyuu() || request.IsHousoutyuu(); }

// ---- The list ----

void InitList(SubForm& form) {
    form.newFlag_ = Array<bool>(Game().youbouData_.Size());
    RunOnce(EventData::ID_OTAYORI_GAMEN_HIRAITA, StationName());
}

void UpdateList(SubForm& form) {
    const int count = YoubouData::GetYoubouList().Size();
    form.ScrollControl(count, ROWS);
    if (!SelectPressed()) {
        CloseOnBack(form);
    } else if (count == 0) {
        form.Pop();
    } else {
        Open(form, SubForm::TYPE_YOUBOU_INFO).page_ = form.select_;
    }
}

void FinishList(SubForm& form) { ClearNewMarks(Game().youbouData_, form.newFlag_); }

void DrawEmptyMailbag(Graphics& g, SubForm& form, const Window& window) {
    const Edges& box = window.box;
    const bool moreToCome = Game().youbouData_.Count([](const YoubouData& request) {
        return request.state_ == YoubouData::STATE_UNFINDED;
    }) > 0;
    DrawParagraph(g,
                  moreToCome ? u"新しいお便りはありません。\nロケハンを実行すると新しいお便りが届くかもしれません。"
                             : u"すべてのお便りをクリアしました",
                  {box.left + 4, box.top + 4, box.width - 8, box.height - 32}, BLACK, 4);
    DrawBlackButton(g, form, window, u"閉じる");
}

struct RowSpans {
    int title;
    int status;
};

// The title and the status keep to their columns, but where one's words are longer than its column and the other's
// leave room, it takes that room, so that a long title or a long status shows at its own size. Where the two together
// are too long for the row, a status shorter than its column keeps its own width and the title shrinks in the rest,
// so that neither runs over the other.
RowSpans SplitRow(const Graphics& g, const String& title, const String& status, int left, int right) {
    const int titleWidth = g.StringWidth(MyFormBase::LT(title));
    const int statusWidth = g.StringWidth(MyFormBase::LT(status));
    const int room = right - left - SPAN_GAP;
    if (titleWidth <= TITLE_WIDTH && statusWidth <= STATUS_WIDTH) return {TITLE_WIDTH, STATUS_WIDTH};
    if (titleWidth + statusWidth > room) {
        const int statusSpan = std::min(statusWidth, STATUS_WIDTH);
        return {room - statusSpan, statusSpan};
    }
    return {room - statusWidth, room - titleWidth};
}

void DrawRow(Graphics& g, SubForm& form, const Edges& box, const ListRow& row, const YoubouData& request) {
    const Rect& rect = row.rect;
    DrawSelectionBar(g, row, 29, 38);
    AddRowTouch(g, row, 0, 10, TouchOption::FLAG_MARKER);
    {
        const ClipScope waist(g, 0, 0, SCREEN_SIZE, rect.GetBottom());
        request.GetChara()->Draw(g, rect.X + 17, rect.GetBottom() + 8, RESBODY_STAND_R, 0);
    }
    const String status = IsBeingAnswered(request) ? String(request.IsSeisakutyuu() ? u"制作中" : u"放送中")
                                                   : Text(u"<0>回", request.count_);
    const RowSpans spans = SplitRow(g, request.GetName(), status, rect.X + TITLE_LEFT, rect.GetRight() - STATUS_RIGHT);
    DrawLabelIn(g, request.GetName(), rect.X + TITLE_LEFT, row.middle, spans.title, BLACK, LEFT_MIDDLE);
    const int statusLeft = rect.GetRight() - STATUS_RIGHT - spans.status;
    if (IsBeingAnswered(request)) {
        return void(DrawLabelIn(g, status, statusLeft, row.middle, spans.status, BLUE, RIGHT_MIDDLE));
    }
    DrawLabelIn(g, status, statusLeft, row.middle, spans.status, BLACK, RIGHT_MIDDLE);
    if (Blinks(form.draw_, 10)) DrawNewMark(g, form, request, rect.X, rect.Y - 3);
    DrawRowCursor(g, row);
    if (row.selected) DrawReward(g, box, request);
}

void DrawList(SubForm& form, Graphics& g) {
    const Window window = DrawStandardWindow(g, form, {.title = TITLE});
    const auto requests = YoubouData::GetYoubouList();
    DrawBoxRule(g, window, 24);
    DrawScrollBar(g, form, window, requests.Size(), ROWS);
    DrawColumnHeadings(g, window, u"視聴者", u"挑戦", 30);
    if (requests.IsEmpty()) return DrawEmptyMailbag(g, form, window);
    for (const ListRow& row : GetListRows(form, window, requests.Size(), ROWS))
        DrawRow(g, form, window.box, row, *requests[row.index]);
    DrawFooter(g, window, u"要望に応えましょう", BLACK);
}

// ---- A letter ----

void PlanAnswer(SubForm& form, YoubouData& request) {
    Ref<Bangumi>& current = Game().bangumi_;
    if (Game().GetStaffNum() == 0) {
        Game().ExecEvent(EventData::ID_NGMAKE_EMPTY);
        return;
    }
    if (current && current->state_ != Bangumi::STATE_BACKNUMBER) {
        form.Push(u"他の番組を制作しています");
        return;
    }
    current = nullptr;  // at most a plan that was never started
    if (IsBeingAnswered(request)) return;
    SubForm& plan = Open(form, SubForm::TYPE_BANGUMI_SEISAKU);
    plan.youbou_ = &request;
    plan.genru_ = request.GetTermGenru();
    plan.theme_ = request.GetTermTheme();
}

void UpdateLetter(SubForm& form) {
    const auto requests = YoubouData::GetYoubouList();
    StepHorizontally(form.page_, requests.Size());
    if (SelectPressed()) return PlanAnswer(form, *requests[form.page_]);
    CloseOnBack(form);
}

void DrawSubject(Graphics& g, const Window& window, const YoubouData& request) {
    const Edges& box = window.box;
    const int y = window.headerY + 6;
    const float width = DrawLabelIn(g, request.GetName(), box.left + 20, y, box.width - 40, BLACK, CENTER_MIDDLE);
    const float reach = std::min<float>(width, box.width - 40) / 2 + 4;
    EventSprite(RESEVENT_OTAYORI_ICON)->DrawAnchor(g, box.CenterX() - reach, y, 0, RIGHT_MIDDLE);
    EventSprite(RESEVENT_OTAYORI_ICON)->DrawAnchor(g, box.CenterX() + reach, y, 0, LEFT_MIDDLE);
}

const char16_t* GetDemandName(int demand) {
    if (demand == YoubouData::POINT_SHITYOURITSU_MAX) return u"最高視聴率";
    return demand == YoubouData::POINT_SHITYOURITSU_HEIKIN ? u"平均視聴率" : Bangumi::PARAMNAMES[demand];
}

// Beside the sender. The player learns what counts, but not how much of it is wanted. The rows rise from the line
// under the sender; the letter's paper leaves room for two, so more than two stand as their icons in one row, as the
// plan of the programme shows them.
void DrawDemands(Graphics& g, const Rect& sender, const YoubouData& request) {
    constexpr int PITCH = 18;
    constexpr int WIDTH = 133;
    constexpr int NAMED_ROWS_MAX = 2;
    const int x = sender.GetRight() + 7;
    Array<int> demands;
    for (int demand = 0; demand < request.termPoint_.Size(); demand++) {
        if (request.termPoint_[demand] > 0) demands.Add(demand);
    }
    g.FillRect(x, sender.GetBottom() - 1, WIDTH, 1, GUtil::COLOR_LINE);
    if (demands.IsEmpty()) return;

    const bool named = demands.Size() <= NAMED_ROWS_MAX;
    int y = sender.GetBottom() - 5 - PITCH * (named ? demands.Size() : 1) + PITCH / 2;
    DrawLabel(g, u"注目:", x + 39, y, BLUE, RIGHT_MIDDLE);
    int iconX = x + 42;
    for (const int demand : demands) {
        const int iconWidth = DrawDemandIcon(g, demand, iconX, y);
        if (!named) {
            iconX += iconWidth + 2;
            continue;
        }
        DrawLabelIn(g, GetDemandName(demand), x + 60, y, WIDTH - 60, BLACK, LEFT_MIDDLE);
        y += PITCH;
    }
}

void DrawAnswerButton(Graphics& g, SubForm& form, const Window& window) {
    g.SetColor(BLACK);
    const Rect button =
        form.DrawCommand(g, u"要望の番組を制作する", SCREEN_CENTER, window.footerY, CENTER, true, 10, true);
    AddTouch(g, GameView::ID_DLGSEL, button, GameView::VALUE_SELECT,
             Margins(50, 50, 5, 20, TouchOption::FLAG_TOUCH_F_RECT));
}

void DrawLetter(SubForm& form, Graphics& g) {
    const auto requests = YoubouData::GetYoubouList();
    const YoubouData& request = *requests[form.page_];
    const Window window = DrawStandardWindow(g, form, {.title = TITLE, .page = form.page_, .pages = requests.Size()});
    const Edges& box = window.box;
    DrawSubject(g, window, request);
    EventSprite(RESEVENT_OTAYORI_FUKIDASHI)->Draw(g, box.left + 9, box.top + 3, 0);
    DrawParagraph(g, request.GetExplain(), {box.left + 13, box.top + 7, 183, 41}, BLACK, 2, LEFT_MIDDLE);

    const Ref<Seb>& room = EventSprite(RESEVENT_OTAYORI_BG_CHARA);
    const Rect sender(box.left + 9, box.top + 61, WidthOf(room), HeightOf(room));
    room->Draw(g, sender.X, sender.Y, 0);
    request.GetChara()->Draw(g, sender.GetCenter().X, sender.GetBottom() - 5, RESBODY_STAND_R, 0);
    DrawDemands(g, sender, request);
    DrawReward(g, box, request);

    if (!IsBeingAnswered(request)) return DrawAnswerButton(g, form, window);
    DrawFooter(g, window, request.IsSeisakutyuu() ? u"現在制作中です" : u"現在放送中です");
}

}  // namespace

bool IsRatingDemand(int demand) { return demand >= YoubouData::POINT_SHITYOURITSU_MAX; }

int DrawDemandIcon(Graphics& g, int demand, int x, int middle) {
    const int icon = IsRatingDemand(demand) ? RESCOM_ICON_SHITYOURITSU : RESCOM_ICON_PARA;
    const int frame = IsRatingDemand(demand) ? 0 : demand;
    DrawIcon(g, icon, x, middle, frame);
    return WidthOf(ComSprite(icon), frame);
}

WindowType RequestListWindow() {
    return {.type = SubForm::TYPE_YOUBOU_LIST,
            .init = InitList,
            .update = UpdateList,
            .draw = DrawList,
            .finish = FinishList,
            .softKeys = {.right = SOFT_MODORU}};
}

WindowType RequestLetterWindow() {
    return {.type = SubForm::TYPE_YOUBOU_INFO,
            .update = UpdateLetter,
            .draw = DrawLetter,
            .softKeys = {.right = SOFT_MODORU}};
}

}  // namespace quendrast::windows
