/*
 * Fills windows of the general types (talk, dialog, event, wait, menus, news) with content for the
 * playtest. GenericSamples pairs each type with a function that sets the fields of the window it
 * is given, and GenericStates adds a talk under the name "theme". The talks and the news come from
 * SubForm's own factories, whose laid-out text is then copied into the window.
 */
#include "playtest/windows/samples.h"

#include "game/data/programmes/theme_data.h"
#include "game/data/script_codes.h"
#include "text/font.h"

namespace quendrast::playtest {
namespace {

using namespace windows;

// Copies only the text of the talk; unlike TakeTalk, it leaves the window's humanCharaIndex_,
// talkOpt_ and talkType_ as they were.
void Talk(SubForm& window) {
    const Ref<SubForm> talk =
        SubForm::MakeTalkForm(CHARA_HISYO,
                              u"ワンダーワールド・マックステレビ放送だけでは<br>人数が足りなかったので、<br>"
                              u"よそからも来てもらいました。\tおめでとうございます！！",
                              {});
    window.textLay_ = talk->textLay_;
    window.textAry_ = talk->textAry_;
    window.nextIndex_ = -1;
}

void CutIn(SubForm& window) {
    window.eventIds_ = {SubForm::EVENT_HAPPY, SubForm::EVENT_UNHAPPY, SubForm::EVENT_NORMAL};
    window.eventTexts_ = {
        u"ワンダーワールド・マックステレビ放送の<br>新番組が<br>子どもからお年寄りまで町じゅうが大評判。",
        u"お金が足りません", u"ゲームセーブ完了"};
}

// The talk on choosing a set, which names the theme as a sentence does, in a colour of its own: the widest theme's.
void NameATheme(SubForm& window) {
    const EventData& event =
        *Game().eventData_[EventData::Search(Game().eventData_, EventData::ID_HAZIMETE_SET_SENTAKU)];
    // The size check lets step[1], the text passed on below, be read; the event's script must hold
    // such a step.
    const auto line = std::ranges::find_if(
        *event.execsScript_, [](const quendrast::ScriptLine& step) { return step.Size() > 1 && step[0] == SCR_TALK; });
    const Font font;
    const ThemeData* widest = &*Game().themeData_[0];
    for (const ThemeData& theme : Game().themeData_) {
        // Compares drawn widths, not letter counts; with widths 40, 56 and 56 the second theme
        // stays.
        if (font.MeasureRun(theme.called_) > font.MeasureRun(widest->called_)) widest = &theme;
    }
    TakeTalk(window, *SubForm::MakeTalkForm((*line)[1], widest->called_));
}

// The longest text of the window's kind.
void News(SubForm& window) {
    // One function serves both news types, so type_ must be set before it runs.
    const int kind = window.type_ == SubForm::TYPE_NEWS ? NEWSTYPE0 : NEWSTYPE1;
    // Starts from the first text of this kind, so that a longer one of the other kind can't win.
    int longest = Game().newsTypes_.IndexOf(kind);
    for (int id = 0; id < Game().newsTexts_.Size(); id++) {
        if (Game().newsTypes_[id] == kind && Game().newsTexts_[id].size() > Game().newsTexts_[longest].size())
            longest = id;
    }
    // The page count is copied along with the text, as both belong to this one news item.
    const Ref<SubForm> news = SubForm::MakeNews(longest, StationName());
    window.textLay_ = news->textLay_;
    window.text2_ = news->text2_;
    window.pagesNum_ = news->pagesNum_;
}

}  // namespace

void TakeTalk(SubForm& window, const SubForm& talk) {
    window.textLay_ = talk.textLay_;
    window.textAry_ = talk.textAry_;
    window.humanCharaIndex_ = talk.humanCharaIndex_;
    window.talkOpt_ = talk.talkOpt_;
    window.talkType_ = talk.talkType_;
    window.nextIndex_ = -1;
}

Array<WindowSample> GenericSamples() {
    return {
        {SubForm::TYPE_TALK, Talk},
        {SubForm::TYPE_DIALOG, [](SubForm& w) { w.InitDialog(u"出展を見送りますか？", SubForm::BUTTONSTR_HAI_IIE); }},
        {SubForm::TYPE_EVENT, CutIn},
        {SubForm::TYPE_WAIT, [](SubForm& w) { w.wait_ = 10; }},
        {SubForm::TYPE_SAVE_MENU, [](SubForm& w) { w.x_ = w.y_ = 80; }},
        {SubForm::TYPE_MAIN_MENU, [](SubForm& w) { w.x_ = 3, w.y_ = 23; }},
        {SubForm::TYPE_NEWS, News},
        {SubForm::TYPE_NEWS2, News},
    };
}

Array<WindowState> GenericStates() { return {{SubForm::TYPE_TALK, "theme", NameATheme}}; }

}  // namespace quendrast::playtest
