// Naming the station, over the title screen. That starts the game with text_ once this window closes with STARTED.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/reports/family.h"
#include "game/screens/title/title_form.h"
#include "game/ui/form_manager.h"

namespace quendrast::windows {
namespace {

constexpr int STARTED = 1;
enum { BUTTON_NAME, BUTTON_START, BUTTON_END };

void EditName(SubForm& form) {
    AskStationName(form, form.text_, [](SubForm& window, const String& name) { window.text_ = name; });
}

// Whoever has finished a game first chooses what to carry over from it.
void Start(SubForm& form) {
    if (SystemInt(SYSSAVEI_OPEN_HIGHSPEED) != 0) {
        OpenChild(form, SubForm::TYPE_HIKITSUGI);
    } else {
        form.Pop(STARTED);
    }
}

void Update(SubForm& form) {
    if (const Ref<SubForm> carryOver = TakeChild(form)) {
        const bool confirmed = carryOver->result_ != ANSWER_NONE;
        if (confirmed) AppData::HIKITSUGI = true;
        form.Pop(confirmed ? STARTED : ANSWER_NONE);
        return;
    }
    StepVertically(form.select_, BUTTON_END);
    if (SelectPressed()) return form.select_ == BUTTON_NAME ? EditName(form) : Start(form);
    if (CloseOnBack(form)) return;

    // The title screen keeps moving behind the window.
    if (Game().frmTitle_->IsAlive()) Game().frmTitle_->Update();
    form.formMan_->DrawAllForms();
}

// The secretary waits while the president, and later the first two of the staff, walk in from the right.
void DrawArrivals(Graphics& g, const Edges& box, int time) {
    constexpr int STAFF_ENTER_AT = 160, STAFF_WALK = 60;
    const auto draw = [&](int charaId, int x, int pose, int phase) {
        Game().DrawHuman(g, x, box.top + 64, pose, Game().GetBodyFrame(pose, time + phase), charaId);
    };
    const int edge = box.left + box.width;
    const int stop = box.left + 55;
    const int president = std::max(edge + 35 - time, stop);
    draw(CHARA_HISYO, box.left + 30, RESBODY_STAND_R, 0);
    draw(CHARA_SYATYOU, president, president > stop ? RESBODY_WALK_D : RESBODY_STAND_R, 10);
    if (time <= STAFF_ENTER_AT) return;

    const auto staff =
        Game().characters_.Select([](const Character& c) { return c.Check(Character::FLAG_INIT_MEMBER); });
    const int walked = std::min(time - STAFF_ENTER_AT, STAFF_WALK);
    const int pose = walked < STAFF_WALK ? RESBODY_WALK_D : RESBODY_STAND_D;
    if (staff.HasIndex(2)) draw(staff[2]->id_, edge + 15 - walked, pose, 30);
    if (staff.HasIndex(0)) draw(staff[0]->id_, edge + 35 - walked, pose, 20);
}

void DrawPicture(Graphics& g, const SubForm& form, const Edges& box) {
    const Rect frame(box.left + 4, box.top + 4, box.width - 8, 60);
    GUtil::DrawRect(g, frame, Rgb(68, 19, 21));
    const Rect picture = GUtil::ContractRect(frame, 1);
    ClipTo inside(g, picture);
    EventSprite(RESEVENT_BG0)->DrawAnchor(g, picture.GetCenter().X, picture.GetBottom(), 0, CENTER_BOTTOM);
    DrawArrivals(g, box, form.loopCounter_);
}

void Draw(SubForm& form, Graphics& g) {
    const Window window = DrawStandardWindow(g, form, {.title = u"はじめから", .width = 198, .height = 148, .top = 6});
    const Edges& box = window.box;
    DrawPicture(g, form, box);
    DrawParagraph(g, u"テレビ局の名前", {box.left + 10, box.bottom - 35, box.width - 20, 12}, BLUE, 0);

    // A long name is pressed into the button rather than let run over its ends. The button leaves room inside the
    // frame for the pointer at its right.
    constexpr int NAME_WIDTH = 140, NAME_INSET = 4;
    const int nameX = box.CenterX() - NAME_WIDTH / 2, nameY = box.bottom - 18;
    const bool pressed = g.StringWidth(form.text_) > NAME_WIDTH - 2 * NAME_INSET;
    const bool onName = form.select_ == BUTTON_NAME;
    g.SetColor(BLACK);
    const Rect name =
        form.DrawCommandFixed(g, pressed ? u"" : form.text_, nameX, nameY, NAME_WIDTH, CENTER, onName, onName);
    if (pressed) DrawLabelIn(g, form.text_, nameX + NAME_INSET, nameY, NAME_WIDTH - 2 * NAME_INSET, BLACK, CENTER);
    AddTouch(g, GameView::ID_DLGCMD, name, GameView::VALUE_SELECT | BUTTON_NAME,
             Margins(20, 20, 20, 5, TouchOption::FLAG_TOUCH_F_RECT));

    g.SetColor(onName ? BLACK : DARK_BLUE);
    const Rect start = form.DrawCommand(g, u"これでｽﾀｰﾄ", SCREEN_CENTER, window.footerY, CENTER, !onName, 10, !onName);
    AddTouch(g, GameView::ID_DLGCMD, start, GameView::VALUE_SELECT | BUTTON_START,
             Margins(20, 20, 5, 20, TouchOption::FLAG_TOUCH_F_RECT));
}

}  // namespace

WindowType NewGameWindow() {
    return {.type = SubForm::TYPE_NEWGAME,
            .update = Update,
            .draw = Draw,
            .softKeys = {.right = SOFT_MODORU},
            .offsetY = 0};
}

}  // namespace quendrast::windows
