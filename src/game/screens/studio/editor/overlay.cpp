// What the editing states show over the map.
#include "game/screens/studio/editor/editor.h"
#include "game/screens/studio/paint.h"

namespace quendrast::studio {

namespace {

constexpr int BUTTON_SIZE = 30;
constexpr int BUTTON_GAP = 10;
constexpr int BUTTON_DROP = 30;                   // below the cursor
constexpr FixedArray BUTTON_FRAMES{-1, 1, 0, 2};  // by GameForm::SELBUTTON_*

// A drag that began on the map keeps it wherever the finger goes.
void AddMapArea(const GameForm& form, Graphics& g) {
    if (form.view_->CheckFirstTouch(GameView::ID_CAMERA)) {
        const int flags = TouchOption::FLAG_TOP_PRIORITY | TouchOption::FLAG_CANCEL_SCREEN_LIMIT;
        GameView::AddTouch(g, GameView::ID_CAMERA, -1000, -1000, 2000, 2000, 0, TouchOption::Drag(1, 1, flags));
    } else {
        GameView::AddTouch(g, GameView::ID_CAMERA, GameForm::VIEW_X, GameForm::VIEW_Y, GameForm::VIEW_W,
                           GameForm::VIEW_H, 0, TouchOption::Drag(1, 1));
    }
}

String GetInstruction(const GameForm& form) {
    if (form.state_ == GameForm::STATE_DESTRUCT) return u"撤去する美術を選択してください";
    if (form.state_ == GameForm::STATE_BUILD) return u"設置先を選択してください";
    return form.IsPicking() ? u"移動する美術を選択してください" : u"移動先を選択してください";
}

void DrawPrice(Graphics& g, const ChipModel& model, const Rect& line) {
    const int y = line.GetCenter().Y + 1;
    int right = line.GetRight();
    if (model.GetCostPoint() > 0) right = DrawPointPrice(g, model.GetCostPoint(), right, y) - 4;
    if (const int money = model.GetCost(); money > 0) {
        const int color = Game().CheckMoney(money) ? GUtil::COLOR_BLACK : GUtil::COLOR_RED;
        g.DrawString(MyFormBase::YEN(money), right, y, RIGHT_MIDDLE, color);
    }
    DrawArtLimit(g, line.X - NOTICE_MARGIN, line.Y, model.GetBuildCost());
}

// The row of buttons hangs under the cursor, unless it would reach the instruction or the bars under it, as on a wide
// window whose map ends just above them or under a cell at the map's foot: it then stands as far above the cursor,
// and above the instruction where the cursor lies behind the bars.
int PlaceButtonRow(int rowTop, int centerY, const Rect& instruction) {
    constexpr int GAP = 2;
    if (rowTop + BUTTON_SIZE <= instruction.Y) return rowTop;
    return std::min(centerY - BUTTON_DROP - BUTTON_SIZE, instruction.Y - GAP - BUTTON_SIZE);
}

void DrawButtons(const GameForm& form, Graphics& g, const Screen& screen, const Rect& instruction) {
    const Location cursor = form.GetCurCellLocation(Stage());
    const Ref<MapChip> cell = GetStageCell(cursor.Xi, cursor.Yi);
    if (!cell) return;
    Array<int> buttons;
    if (form.IsPlacing()) buttons.Add(GameForm::SELBUTTON_ROTATE);
    buttons.Add(GameForm::SELBUTTON_BACK);
    const bool onPiece = form.IsPicking() && IsRemovable(cell);
    if (onPiece || (form.IsPlacing() && FitsAt(form, cell))) buttons.Add(GameForm::SELBUTTON_OK);

    const Point center = onPiece ? cell->GetBuilding()->GetCenter() : cell->GetCenter();
    const int width = buttons.Size() * (BUTTON_SIZE + BUTTON_GAP) - BUTTON_GAP;
    int x = Util::Clamp(form.GetViewOffsetX() + center.X - width / 2, 0, screen.width - width);
    const int centerY = form.GetViewOffsetY() + center.Y;
    const int y = PlaceButtonRow(centerY + BUTTON_DROP, centerY, instruction);
    for (const int button : buttons) {
        Uif(RESUIF_BUTTON03)->Draw(g, x, y, BUTTON_FRAMES[button]);
        GameView::AddTouch(g, GameView::ID_BOX, x, y, BUTTON_SIZE, BUTTON_SIZE, GameView::VALUE_SELECT_BUTTON + button,
                           TouchOption::Create(TouchOption::FLAG_MAX_PRIORITY)->Margin(5, 5, 5, 5));
        x += BUTTON_SIZE + BUTTON_GAP;
    }
}

}  // namespace

void DrawEditorOverlay(GameForm& form, Graphics& g) {
    AddMapArea(form, g);
    if (form.state_ == GameForm::STATE_SET_MODE || !form.Active()) return;
    const Screen screen(form);
    const Rect line = DrawNotice(g, screen);
    DrawFitted(g, GetInstruction(form), line.X, line.GetCenter().Y + 1, line.Width, GUtil::COLOR_BLACK, LEFT_MIDDLE);
    Rect notice(line.X - NOTICE_MARGIN, line.Y, line.Width + 2 * NOTICE_MARGIN, line.Height);
    if (form.state_ == GameForm::STATE_BUILD) {
        DrawPrice(g, *Game().chipModels_[form.buildModel_], line);
        notice = Rect(notice.X, notice.Y - LIMIT_BOX.Height, notice.Width, notice.Height + LIMIT_BOX.Height);
    }
    DrawButtons(form, g, screen, notice);
}

}  // namespace quendrast::studio
