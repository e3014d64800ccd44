// The lines that do their work at once. One that opens a window returns it, and its script then waits for that.
#include "core/config.h"
#include "core/log.h"
#include "core/text/jstring.h"
#include "core/text/string_util.h"
#include "game/data/records.h"
#include "game/data/util.h"
#include "game/screens/studio/game_form.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/sim/maps/map.h"
#include "game/sim/people/human.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/script/script_run.h"
#include "shell/dialog.h"
#include "text/language.h"

namespace quendrast {
namespace {

constexpr int POPULATION_MAX = 100;

// With no int arguments at all the text speaks of a null reference; otherwise it gives index and
// count, so index 3 among 2 arguments reads "3/2".
[[noreturn]] void FailOnMissingArgument(int index, int count) {
    const String reason =
        count == 0 ? Language::LT(u"スクリプトの実行に失敗しました。整数引数への参照が null です。")
                   : Language::LT(u"スクリプトの実行に失敗しました。整数引数への参照番号が範囲外です。<0>/<1>",
                                  Concat(index, u"\t", count));
    // The dialog comes before the throw, so in a debug configuration the reason is on screen
    // whatever the caller does with the exception.
    if (Config::DEBUG) Dialog(Dialog::DIALOG_INFO, Language::LT(u"ｴﾗｰ"), reason).Show();
    throw ArgumentException(reason);
}

// Takes the line by value, so the stored script keeps its references and can run again with other
// arguments. Word 0 is the action's code and is left alone.
ScriptLine SubstituteArguments(ScriptLine line, const Array<int>& ints) {
    for (int i = 1; i < line.Size(); i++) {
        // Any word below this bound counts as a reference, so plain numbers, negative amounts
        // included, must lie at or above it. SCRIPT_ARG_FIRST itself stands for ints[0]; a word
        // below that gives a negative index and fails the check.
        if (line[i] >= SCRIPT_ARG_FIRST + SCRIPT_ARG_COUNT) continue;
        const int index = line[i] - SCRIPT_ARG_FIRST;
        if (!ints.HasIndex(index)) FailOnMissingArgument(index, ints.Size());
        line[i] = ints[index];
    }
    return line;
}

// English names the sender as a sentence does, "From an idol"; other languages keep the job's name as it stands.
String NameAsSender(const String& job) {
    if (!MyFormBase::En()) return job;
    const String name = StringEx::ToLowerCase(MyFormBase::LT(job));
    // The article follows the first letter of the translated, lower-case name. The test for an
    // empty name must come first, as front() needs a character.
    const bool vowel = !name.empty() && StringView(u"aeiou").find(name.front()) != StringView::npos;
    return Concat(vowel ? u"an " : u"a ", name);
}

String PickLetterSender() {
    // One roll is held against rising limits, so each group gets the span above the one before:
    // under 25 a talent's job, 25 to 49 school pupils, 50 to 69 students, 70 to 89 working people,
    // from 90 the older generation.
    const int roll = AppData::SRandom(100);
    if (roll < 25) {
        const Vector<Ptr<Character>> talents = Character::GetTalentList(true);
        return MyFormBase::LT(u"<0>からの手紙",
                              NameAsSender(talents[AppData::SRandom(talents.Size())]->GetJob()->name_));
    }
    if (roll < 50) return MyFormBase::LT(u"中高生からの手紙");
    if (roll < 70) return MyFormBase::LT(u"大学生からの手紙");
    return MyFormBase::LT(roll < 90 ? u"社会人からの手紙" : u"熟年層からの手紙");
}

// An empty text is blank too. Tabs, line breaks and other control characters count as space; the
// full-width space U+3000 counts as text.
bool IsBlank(const String& text) {
    return std::ranges::all_of(text, [](char16_t unit) { return unit <= u' '; });
}

// One line with what it was given. It has its own copy of the arguments, which a script that it starts replaces.
struct Action {
    Ref<SubForm> Run() const {
        switch (line[0]) {
            case SCR_EVENT: return game.ExecEvent(line[1], text, ints);
            case SCR_TALK: return Open(SubForm::MakeTalkForm(line[1], ComposeText(2)));
            case SCR_NEWS: return ShowNews(line[1]);
            case SCR_EVTMSG: return Open(SubForm::MakeEvent(game.eventMsgs_[line[1]], ComposeText(2).value_or(u"")));
            case SCR_WAIT: return Pause();
            // The two item lines differ in where the count comes from: here the line's third word,
            // below the run's first int argument. Either falls back to 1.
            case SCR_ITEM: return GiveItem(*game.itemData_[line[1]], ArgOr(line, 2, 1));
            case SCR_AWARD_ITEM: return GiveItem(*game.itemData_[line[1]], ArgOr(ints, 0, 1));
            // Find runs while the arguments are evaluated, so a genre or theme is already found
            // when its window is made. The chips, sets and locations below are only looked up.
            case SCR_GENRU: return Announce(SubForm::TYPE_NEW_GENRU, &SubForm::genru_, Find(game.genruData_));
            case SCR_THEME: return Announce(SubForm::TYPE_NEW_THEME, &SubForm::theme_, Find(game.themeData_));
            // These windows hand over what they show.
            case SCR_FIND_CHIP: return Announce(SubForm::TYPE_NEW_BUILDING, &SubForm::model_, Named(game.chipModels_));
            case SCR_FIND_SET: return Announce(SubForm::TYPE_NEW_SET, &SubForm::setdata_, Named(game.setData_));
            case SCR_FIND_ROKEHAN:
                return Announce(SubForm::TYPE_NEW_ROKEHAN, &SubForm::rokehan_, Named(game.rokehanData_));
            case SCR_KENKYUU_POINT: return Announce(SubForm::TYPE_GET_POINT, &SubForm::value1_, line[1]);
            case SCR_SUBFORM: return OpenOfType(line[1]);
            case SCR_SUBSCRIBER: return Open(game.ChangeSubscribers(line[1]));
            case SCR_FAN_UPDOWN_PERCENT: return Open(game.ChangeSubscribersPercent(line[1]));
            case SCR_FAN_UPDOWN: return ChangeFans();
            case SCR_SPECIAL_TALK: return ShowOwnersTalk();
            case SCR_SPECIAL: return RunSpecial();
            default: RunWithoutWindow(); return nullptr;
        }
    }

    // A code without a meaning does nothing.
    void RunWithoutWindow() const {
        switch (line[0]) {
            case SCR_MONEY: ChangeMoney(line[1], ArgOr(line, 2, REPORT_ETC)); break;
            // The sign picks the call, and SubPoint gets the size of the loss: -3 becomes
            // SubPoint(3).
            case SCR_DATA: line[1] < 0 ? game.SubPoint(-line[1]) : game.AddPoint(line[1]); break;
            case SCR_FLAG_ON: game.On(line[1]); break;
            case SCR_FLAG_OFF: game.Off(line[1]); break;
            case SCR_POPULATION: ChangePopulation(line[1]); break;
            case SCR_CHARACTER: Find(game.characters_); break;
            case SCR_PUBLICITY: Find(game.publicityData_); break;
            case SCR_RECRUIT: Find(game.recruitData_); break;
            // The training is found before the event starts, as its name is the event's text.
            case SCR_TRAINING: game.ExecEvent(EventData::ID_NEW_TRAINING, Find(game.trainingData_)->name_); break;
            case SCR_S_TEKKYO: game.mapS_->Destruct(game.mapS_->GetCell(line[1], line[2])); break;
            case SCR_S_TEKKYO_TYPE: RemovePiecesOfType(*game.mapS_, line[1]); break;
            case SCR_S_JOIN: JoinShoot(game, line[1], line[2], scmd); break;
            case SCR_S_RETURN: SendHome(*game.mapS_, line[1], line[2]); break;
            case SCR_S_SPONSOR: game.bangumi_->StartEffSponsor(scmd); break;
            case SCR_S_SKILL:
                game.bangumi_->StartEffStaff(scmd, game.mapS_->humans_[Human::TYPE_S_STAFF][ints[0]]);
                break;
        }
    }

    // Null passes through without a push, so callers can hand on a result that may hold no window,
    // such as that of ChangeSubscribers.
    Ref<SubForm> Open(const Ref<SubForm>& window) const {
        if (window) game.Push(window);
        return window;
    }

    // A waiting script comes back from a save, so the type may be anything.
    Ref<SubForm> OpenOfType(int type) const {
        if (!SubForm::IsKnownType(type)) throw ArgumentException(Concat(u"A script asks for window type ", type));
        return Open(MakeRef<SubForm>(type));
    }

    // The member pointer lets one method fill whichever field a window type reads. Subject is
    // deduced from both field and value, so their types must match exactly. The field is set
    // before Open, so the window is complete when pushed.
    template <class Subject>
    Ref<SubForm> Announce(int type, Subject SubForm::*field, Subject subject) const {
        const auto window = MakeRef<SubForm>(type);
        (*window).*field = subject;
        return Open(window);
    }

    // The record that the first argument names. Throws if there is none.
    template <class Record>
    Ptr<Record> Named(const RecordTable<Record>& table) const {
        return &*table[line[1]];
    }

    template <class Record>
    Ptr<Record> Find(const RecordTable<Record>& table) const {
        // A missing record throws in this lookup, before anything is marked as found.
        Named(table)->Find();
        return Named(table);
    }

    // The arguments from `first` on are rows of the string table, which then take the place of the run's own text.
    ScriptText ComposeText(int first) const {
        // Without a word at `first` the run's own text is passed on, which may be no text at all.
        // For a line {code, 7, 4, 5} and first = 2, rows 4 and 5 are each filled from the run's
        // text and joined by a tab.
        if (!line.HasIndex(first)) return text;
        String composed;
        for (int i = first; i < line.Size(); i++) {
            if (i > first) composed += u'\t';
            composed += StringUtil::Replace(EventData::stringTable_[line[i]], text.value_or(u""));
        }
        return composed;
    }

    // The amount is widened to 64 bits before it is negated, so even the lowest int has a positive
    // counterpart. A change of -300 calls SubMoney with 300.
    void ChangeMoney(std::int64_t amount, int report) const {
        amount < 0 ? game.SubMoney(-amount, report) : game.AddMoney(amount, report);
    }

    void ChangePopulation(int change) const {
        // A reference into the save, so the clamped value is stored directly: 95 + 10 ends at 100,
        // and 5 - 10 at 0.
        int& population = game.save_->ints[SAVEI_POPULATION];
        population = Util::Clamp(population + change, 0, POPULATION_MAX);
    }

    Ref<SubForm> Pause() const {
        const Ref<SubForm> window = SubForm::MakeWait(line[1]);
        // Any third word other than 1 leaves waitArg_ as MakeWait set it.
        if (ArgOr(line, 2, 0) == 1) window->waitArg_ = 1;
        return Open(window);
    }

    Ref<SubForm> ShowNews(int id) const {
        const int type = game.newsTypes_[id];
        // The notice is pushed first and its window dropped; the news pushed after it is what the
        // script waits for. Every type but NEWSTYPE0 is announced as a fan letter.
        Open(SubForm::MakeDialog(type == NEWSTYPE0 ? MyFormBase::LT(u"最新ニュース\nが届きました", NEWS_NAME)
                                                   : Language::LT(u"ファンレターが\n届きました")));
        const Ref<SubForm> news = SubForm::MakeNews(id, text.value_or(u""));
        // Only a letter that names no sender gets a random one; a sender that came with the news
        // is kept.
        if (type == NEWSTYPE1 && IsBlank(news->text2_)) news->text2_ = PickLetterSender();
        return Open(news);
    }

    Ref<SubForm> GiveItem(ItemData& item, int count) const {
        Log::Info(Concat(u"#### ", item.id_, u" ", item.name_));
        // The item is found and in stock before its window is pushed, so the window and any
        // purchase script meet the new state.
        item.Find();
        item.AddStock(count);
        const auto gift = MakeRef<SubForm>(SubForm::TYPE_GIFT);
        gift->item_ = &item;
        gift->value1_ = count;
        Open(gift);
        // An item that does not introduce itself is explained as if it had been bought.
        if (item.findsScript_->IsEmpty() && !item.purchaseScript_->IsEmpty()) {
            // Runs with the same text and ints, but without this run's script and scmd. Its result
            // is dropped, as the caller waits for the gift window.
            game.ExecuteScript(item.purchaseScript_, popup, text, ints);
        }
        return gift;
    }

    // The pages come from the record of the person whose script this is.
    Ref<SubForm> ShowOwnersTalk() const {
        const Ptr<Character> owner = GetScriptOwner(game, script);
        // A script without an owner, or an owner without pages, is logged and gives no window, so
        // the calling script has nothing to wait for.
        if (!owner || owner->execTalkText_.IsEmpty()) {
            Log::Info(Concat(u"特殊会話の実行に失敗:", game.GetDelayId(script), u" が見つからない"));
            return nullptr;
        }
        // -1 means that the owner speaks; any other value is the id of the one who speaks instead.
        const int speaker = owner->execTalkChara_ == -1 ? owner->id_ : owner->execTalkChara_;
        // Composes from word 1, as the speaker comes from the record; SCR_TALK keeps its speaker
        // there and starts at 2.
        return Open(SubForm::MakeTalkForm(speaker, owner->execTalkText_, ComposeText(1)));
    }

    Ref<SubForm> RunSpecial() const {
        switch (line[1]) {
            case SPECIAL_BONUS_FADE:
                game.frmGame_->bonusFade_ = true;
                game.frmGame_->bonusFadeFrame_ = 0;
                return nullptr;
            case SPECIAL_LEVY: return Levy(line[2]);
            case SPECIAL_REMOVAL:
                game.frmGame_->ChangeState(GameForm::STATE_REMOVAL);
                // Set after the change of state, so the line's level is the one that stands.
                game.frmGame_->removalLevel_ = line[2];
                return nullptr;
            default: return nullptr;
        }
    }

    // The amount must be given as a positive sum: it goes to SubMoney as it is, without the choice
    // by sign that ChangeMoney makes.
    Ref<SubForm> Levy(int amount) const {
        const String notice = MyFormBase::LT(u"<co=60,100,200><0></co>が徴収されました", MyFormBase::YEN(amount));
        const Ref<SubForm> window = Open(SubForm::MakeDialog(notice));
        game.SubMoney(amount, REPORT_ETC);
        return window;
    }

    // A run that has int arguments is about a trend, and brings the programme's place in it: without a place, or
    // on a line that does not show the trend, the fans stay as they are.
    Ref<SubForm> ChangeFans() const {
        // For a line {code, 3, 1}, no ints change the fans and show the trend, ints {0} show the
        // trend alone, and ints {2} do both. A line {code, 3} with ints {2} does neither.
        const bool showsTrend = ArgOr(line, 2, 0) != 0 && line[1] >= 1;
        const int place = ArgOr(ints, 0, 0);
        Ref<SubForm> fans;
        if (ints.IsEmpty() || (showsTrend && place != 0)) fans = Open(game.ChangeSubscribersUpDown(line[1]));
        if (showsTrend) {
            const auto trend = MakeRef<SubForm>(SubForm::TYPE_TREND);
            // A trend is shown for the first programme in the list, so there must be one.
            trend->bangumi_ = game.bangumiList_[0];
            trend->value5_ = ArgOr(line, 3, -1);
            if (place != 0) trend->value1_ = place;
            Open(trend);
        }
        // The fans' window is what the script waits for, even when a trend window was pushed after
        // it; null if the fans did not change.
        return fans;
    }

    AppData& game;
    // Already has its references replaced, so the methods read plain values from word 1 on.
    ScriptLine line;
    bool popup;
    ScriptText text;
    Array<int> ints;
    ScriptRef script;
    Ptr<SCommandData> scmd;
};

}  // namespace

Ref<SubForm> AppData::ExecuteScript(const ScriptLine& scr, bool popup, const ScriptText& args, const Array<int>& argi,
                                    const ScriptRef& script, Ptr<SCommandData> scmd) {
    if (scr.IsEmpty()) return nullptr;
    // The references are resolved before Run begins, so a missing argument throws with the game
    // unchanged. The ints are passed as well, since some codes, such as SCR_AWARD_ITEM and
    // SCR_FAN_UPDOWN, read them directly.
    return Action{*this, SubstituteArguments(scr, argi), popup, args, argi, script, scmd}.Run();
}

}  // namespace quendrast
