// Somebody talks, a page at a time.

#include "core/config.h"
#include "core/log.h"
#include "core/math/numbers.h"
#include "core/text/string_util.h"
#include "game/screens/subwindow/generic/family.h"
#include "game/screens/subwindow/kits.h"

namespace quendrast::windows {
namespace {

// The tab-separated fields of a row of the talk table. A speaker or option of -1 is the current one.
enum TalkField { FIELD_SPEAKER, FIELD_OPTION, FIELD_KIND, FIELD_NEXT, FIELD_FIRST_PAGE };

constexpr int INK = Rgb(7, 7, 7);
constexpr int MODE_LEAVING = 1;  // the builder walks off after his last page
constexpr int LEAVING_FRAMES = 11;
constexpr int CROWD_SPACING = 13;  // close enough that six leave room for the name
constexpr int NAMED_CROWD_MAX = 6;
constexpr int PORTRAIT_X = 186;
constexpr int PORTRAIT_Y = 179;
constexpr int FIGURE_HALF_WIDTH = 8;
// The box's white reaches this far past the text's right edge, where a full stop or a closing bracket may hang.
constexpr int HANGING_ROOM = 3;

String Fill(const String& text, const std::optional<String>& arg) { return arg ? Game().Replace(text, *arg) : text; }

// For -1 what the save's slot holds, and 0 if that is -1 too.
int OrCurrent(int value, int slot) {
    if (value == -1) value = SaveInt(slot);
    return value == -1 ? 0 : value;
}

void ShowPage(SubForm& form, int page) {
    form.textIdx_ = page;
    form.textLay_->SetText(form.textAry_[page]);
}

void StartPages(SubForm& form, Array<String> pages) {
    form.textAry_ = pages.IsEmpty() ? Array<String>{u""} : std::move(pages);
    ShowPage(form, 0);
}

void LoadRecord(SubForm& form, const String& record) {
    const String filled = Fill(record, form.talkArg_);
    Log::Print(u"#### " + filled);
    const Array<String> fields = StringUtil::Split(filled, u"\t");
    form.humanCharaIndex_ = OrCurrent(JInteger::ParseInt(fields[FIELD_SPEAKER]), SAVEI_TALK_CHARA);
    form.talkOpt_ = JInteger::ParseInt(fields[FIELD_OPTION]);
    form.talkType_ = JInteger::ParseInt(fields[FIELD_KIND]);
    form.nextIndex_ = JInteger::ParseInt(fields[FIELD_NEXT]);
    StartPages(form, fields.Slice(FIELD_FIRST_PAGE, fields.Size() - FIELD_FIRST_PAGE));
}

Ref<SubForm> MakeEmptyTalk(int speaker, const std::optional<String>& arg) {
    const Ref<SubForm> form = MakeRef<SubForm>(SubForm::TYPE_TALK);
    form->humanCharaIndex_ = speaker;
    form->talkArg_ = arg;
    form->nextIndex_ = -1;
    form->textLay_ = SubForm::CreateTextLayout(172, 60, 3000, INK, 4);
    form->textLay_->SetHangingRoom(HANGING_ROOM);
    if (Config::DEBUG) form->textLay_->SetTextCheckSize(-1);
    return form;
}

// ---- Input ----

void GoOn(SubForm& form) {
    if (!form.textLay_->IsEnd()) {
        form.textLay_->Flush();
    } else if (form.textIdx_ + 1 < form.textAry_.Size()) {
        ShowPage(form, form.textIdx_ + 1);
    } else if (form.nextIndex_ != -1) {
        LoadRecord(form, AppData::talks_[form.nextIndex_]);
        form.talkOpt_ = OrCurrent(form.talkOpt_, SAVEI_TALK_OPTION);
    } else if (form.talkType_ == SubForm::TALKTYPE_ZOGGO_BACK) {
        form.mode_ = MODE_LEAVING;
    } else {
        form.Pop();
    }
}

void Update(SubForm& form) {
    form.textLay_->Frame();
    AnimateNextArrow();
    Advance(form.frame_);
    if (form.mode_ == MODE_LEAVING) {
        if (++form.frame2_ >= LEAVING_FRAMES) form.Pop();
    } else if (SelectPressed()) {
        GoOn(form);
    }
}

// ---- Drawing. `shift` moves the tail and the name left, to make room for more than one small figure ----

void DrawTail(Graphics& g, int shift) { ComSprite(RESCOM_FUKITAIL)->Draw(g, shift + 162, 158, 0); }

void DrawName(Graphics& g, const String& name, int shift) {
    const int centre = std::max(shift / 2 + 104, 30);
    DrawLabel(g, name, std::max(centre - g.StringWidth(name) / 2, 18), 166, INK);
}

// Centred in the room that the figures leave on the left.
void DrawNameBeside(Graphics& g, const String& name, int figuresLeft) {
    const int centre = (18 + figuresLeft - 4) / 2;
    DrawLabel(g, name, std::max(centre - g.StringWidth(name) / 2, 18), 166, INK);
}

void DrawPerson(Graphics& g, const SubForm& form) {
    DrawTail(g, 0);
    const Ptr<Character> speaker = Game().characters_.OrNull(form.humanCharaIndex_);
    if (!speaker) return;
    DrawName(g, speaker->name_, 0);
    if (form.talkType_ != SubForm::TALKTYPE_HUMAN) return;
    if (speaker->talk_ != -1) return speaker->Draw(g, PORTRAIT_X, PORTRAIT_Y, RESBODY_STAND_D, 0);
    Game().DrawHuman(g, PORTRAIT_X, PORTRAIT_Y, RESBODY_STAND_D, form.loopCounter_ / 11 % 2, speaker->id_);
}

// The whole staff, spinning round with surprise.
void DrawCrowd(Graphics& g, const SubForm& form) {
    const Array<int> staff = IdsOf(Character::GetStaffList());
    const int shift = staff.IsEmpty() ? 0 : CROWD_SPACING * (1 - staff.Size());
    DrawTail(g, shift);
    if (staff.Size() <= NAMED_CROWD_MAX) DrawNameBeside(g, u"スタッフ一同", PORTRAIT_X + shift - FIGURE_HALF_WIDTH);
    for (int i = 0; i < staff.Size(); i++) {
        Game().DrawHuman(g, PORTRAIT_X + shift + CROWD_SPACING * i, 182, RESBODY_STAND_U + form.loopCounter_ / 2 % 4, 0,
                         staff[i], GOBJPFLAG_EYE_SURPRISE | GOBJPFLAG_MOUTH_OPEN);
    }
}

void DrawBuilder(Graphics& g, const SubForm& form) {
    DrawTail(g, 0);
    int x = 204;
    if (form.talkType_ == SubForm::TALKTYPE_ZOGGO_COME) x += Graph::Easing(-220, 0, 12, form.frame_, 80);
    if (form.talkType_ == SubForm::TALKTYPE_ZOGGO_BACK) x += Graph::Easing(0, 220, 12, form.frame2_, -80);
    {
        ClipScope inside(g, 18, 0, 204, SCREEN_SIZE);
        GameSprite(RESGAME_ZOGGO)->Draw(g, x, PORTRAIT_Y, form.loopCounter_ / 3);
    }
    // He walks in along the name's row, so the name goes over him rather than under.
    DrawName(g, u"ｿﾞｯｺﾞ工務店", -60);
}

// The arrow bobs through eight rows, more than the box leaves under a full last line, so the text stands two rows
// higher and the arrow fills the room below it. Right of the speaker's head, which rises over the box's edge there.
constexpr int TEXT_Y = 88;
constexpr int ARROW_X = 205;
constexpr int ARROW_Y = 157;
// The builder's helmet and hammer rise over the corner of the box, so his arrow keeps to the left of them.
constexpr int BUILDER_ARROW_X = 185;

void Draw(SubForm& form, Graphics& g) {
    Game().DrawWindow(g, 204, 132, 0, u"会話ウィンドウ");
    Game().DrawTalkBox(g, 26, 81, 213, 158);
    form.textLay_->Draw(g, 36, TEXT_Y);
    const bool builder = form.talkType_ >= SubForm::TALKTYPE_ZOGGO && form.talkType_ <= SubForm::TALKTYPE_ZOGGO_BACK;
    if (form.textLay_->IsEnd() && form.mode_ != MODE_LEAVING) {
        DrawNextArrow(g, builder ? BUILDER_ARROW_X : ARROW_X, ARROW_Y);
    }
    switch (form.talkType_) {
        case SubForm::TALKTYPE_ALL: DrawCrowd(g, form); break;
        case SubForm::TALKTYPE_ZOGGO:
        case SubForm::TALKTYPE_ZOGGO_COME:
        case SubForm::TALKTYPE_ZOGGO_BACK: DrawBuilder(g, form); break;
        default: DrawPerson(g, form);
    }
    TapAnywhere();
}

}  // namespace

WindowType TalkWindow() {
    return {.type = SubForm::TYPE_TALK,
            .update = Update,
            .draw = Draw,
            .backKey = BackSelects,
            .offsetY = MESSAGE_OFFSET_Y};
}

}  // namespace quendrast::windows

namespace quendrast {

using namespace windows;

Ref<SubForm> SubForm::MakeTalkForm(int msgId, const std::optional<String>& arg) {
    return MakeTalkForm(AppData::talks_[msgId], arg);
}

Ref<SubForm> SubForm::MakeTalkForm(const String& record, const std::optional<String>& arg) {
    const Ref<SubForm> form = MakeEmptyTalk(0, arg);
    LoadRecord(*form, record);
    return form;
}

Ref<SubForm> SubForm::MakeTalkForm(int characterIndex, const String& text, const std::optional<String>& arg) {
    const Ref<SubForm> form = MakeEmptyTalk(characterIndex, arg);
    StartPages(*form, StringUtil::Split(Fill(text, arg), u"\t"));
    return form;
}

Ref<SubForm> SubForm::MakeTalkForm(int charaIndex, const Array<String>& textList, const std::optional<String>& arg) {
    Array<String> pages;
    for (const String& page : textList) {
        if (page.empty()) break;
        pages.Add(Fill(page, arg));
    }
    const Ref<SubForm> form = MakeEmptyTalk(OrCurrent(charaIndex, SAVEI_TALK_CHARA), arg);
    StartPages(*form, pages);
    return form;
}

Ref<TextLayout> SubForm::CreateTextLayout(int width, int height, int speed, int color, int lineSpace,
                                          const std::optional<String>& text) {
    const Ref<TextLayout> layout = MakeRef<TextLayout>();
    layout->SetSize(width, height);
    layout->SetSpeed(speed);
    layout->SetColor(color);
    layout->SetLineSpace(lineSpace);
    if (text) layout->SetText(*text);
    return layout;
}

}  // namespace quendrast
