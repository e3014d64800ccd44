// Every text of the content that the player reads in a message window, shown in that window one page after another.

#include <map>

#include "core/text/string_util.h"
#include "forms/widgets/main_panel.h"
#include "game/data/script_codes.h"
#include "game/screens/subwindow/generic/cut_in.h"
#include "game/screens/subwindow/making/production.h"
#include "game/sim/programmes/bangumi_constants.h"
#include "game/ui/form_manager.h"
#include "playtest/key_names.h"
#include "playtest/playtest.h"
#include "playtest/scenes.h"
#include "playtest/screen_texts.h"
#include "playtest/windows/checked_window.h"
#include "playtest/windows/game_names.h"
#include "playtest/windows/host_lines.h"
#include "playtest/windows/samples.h"
#include "playtest/windows/subjects.h"
#include "text/language.h"
#include "text/scan.h"
#include "text/text_layout.h"

namespace quendrast::playtest {
namespace {

using namespace windows;

// A station's name and a programme's title as long as the name entry takes them, in the language's own letters. In
// Japanese the entry counts a full-width letter as two, so that a station's name holds 9 of them and a title 10; in
// English it takes as many letters as fit the width of its count of "w", and these are cut to that width.
constexpr StringView JAPANESE_STATION = u"ワンダー放送テレビ";
constexpr StringView ENGLISH_STATION = u"Wonderworld Maxi Television Network";
constexpr StringView JAPANESE_TITLE = u"ワンダーワールド放送";
constexpr StringView ENGLISH_TITLE = u"Wonderful Weekend Television Special";

// The text box of the name entry shows its default text cut to what the entry takes.
class NameEntry : public panel::MainPanel {
public:
    NameEntry(StringView name, int limit) : MainPanel(u"", String(name), limit, TextBox::KANA) {}
    String GetShown() const { return text_->GetText(); }
};

// The longest name of the kind that the entry takes, as a player would type it.
String LongestTyped(StringView japanese, StringView english, int limit) {
    if (!MyFormBase::Jp()) return NameEntry(english, limit).GetShown();
    String name(japanese.substr(0, static_cast<std::size_t>(limit / 2)));
    if (FepPanel::GetStringLength(name) != limit) throw Failure("the typed name does not fill the name entry");
    return name;
}

// The texts hold at most this many things that the code passes, as <0> to <6>.
constexpr int ARGUMENTS = 7;
// The tab-separated field of a talk's record where its pages begin.
constexpr int TALK_FIRST_PAGE = 4;
// Long enough for the builder to walk into a talk.
constexpr int ENTRANCE_FRAMES = 15;
// Long enough for a review's scores to settle.
constexpr int REVIEW_FRAMES = 400;

// The widest of `names` and the names of the content's records.
String FindWidestName(std::vector<String> names) {
    AppData& game = Game();
    const auto add = [&](const auto& table) {
        for (const auto& record : table) names.push_back(Language::LT(record.name_));
    };
    add(game.characters_), add(game.areaData_), add(game.genruData_), add(game.themeData_), add(game.itemData_);
    add(game.setData_), add(game.youbouData_);
    const Font font;
    return *std::ranges::max_element(names, {},
                                     [&](const String& name) { return TextLayout::StringWidthF(font, name); });
}

// The events to which the code gives the name of one of the content's records, or another short word, as <0>, as its
// calls of `ExecEvent` and `RunOnce` do. An event missing here only makes the sweep put a longer name in.
const FixedArray RECORD_NAMED_EVENTS{
    EventData::ID_MAIKAI_BANGUMI_KANSEI_WARUI,
    EventData::ID_MAIKAI_BANGUMI_KANSEI_KESSAKU,
    EventData::ID_MAIKAI_BANGUMI_KANSEI_SOKUSOUSEI,
    EventData::ID_NEWS_SYOKUGYOU_MASTER,
    EventData::ID_NEWS_NINKI_TALENT,
    EventData::ID_MERCHANT_PURCHASE,
    EventData::ID_EMPLOY_MAX,
    EventData::ID_HAZIMETE_SET_SENTAKU,
    EventData::ID_PUBLICITY_EXEC,
    EventData::ID_PUBLICITY_NOCHANGE,
    EventData::ID_RECRUIT_NG,
    EventData::ID_RECRUIT_OK,
    EventData::ID_MAIKAI_OTAYORI_KEKKA_MAE,
    EventData::ID_CHALLENGE_REQUEST,
    EventData::ID_HAZIMETE_DOKUSOUTEKI_KUMIAWASE,
    EventData::ID_HAZIMETE_GENRU_LEVELUPO,
    EventData::ID_HAZIMETE_ZIMUSYO_SYUTUENSYA_TARINAI,
    EventData::ID_MAIKAI_RIVAL_KATTA,
    EventData::ID_MAIKAI_RIVAL_KATTA_SEIHA,
    EventData::ID_NEWS_HATSUJUSYOU,
    EventData::ID_NEW_TRAINING,
    EventData::ID_NOTCHANGE_BANGUMI_PARAM,
};

// Those to which it gives a programme's title as <0>.
const FixedArray TITLE_NAMED_EVENTS{
    EventData::ID_BANGUMI_KANSEI,
    EventData::ID_HOUSOU_SYUURYOU,
    EventData::ID_FANLETTER_HAZIMETE_HOUSOU,
    EventData::ID_FANLETTER_NG_ARI_HOUSOU,
    EventData::ID_FANLETTER_KUMIAWASE,
    EventData::ID_NEWS_KOUKOKU,
    EventData::ID_NEWS_SETSUBI_TOUSHI,
    EventData::ID_NEWS_SHITYOURITSU_5_TOPPA,
    EventData::ID_MAIKAI_BANGUMI_SAIHEN_OWATTA,
};

// Whether a made title ends in a way that a particle after it may not be told from the title's own letters.
bool EndsAsAWord(const String& title) {
    const char16_t last = title.back();
    return (last >= u'ぁ' && last <= u'ゖ') || StringView(u"!?！？").find(last) != StringView::npos;
}

// The titles to put in where a text shows a programme's: the longest that a player may type, and of those that the
// game makes for every genre and theme, the widest, and the widest that ends in a hiragana or in a question or
// exclamation mark, which a particle may seem to continue.
std::vector<String> ListTitles() {
    std::vector<String> made;
    for (const GenruData& genru : Game().genruData_) {
        for (const ThemeData& theme : Game().themeData_) {
            for (const String& title : ListProgrammeTitles(genru, theme)) made.push_back(title);
        }
    }
    const Font font;
    const auto widest = [&](auto wanted) {
        std::optional<String> found;
        for (const String& title : made) {
            if (!title.empty() && wanted(title) &&
                (!found || TextLayout::StringWidthF(font, title) > TextLayout::StringWidthF(font, *found)))
                found = title;
        }
        return found;
    };
    std::vector<String> titles{LongestTyped(JAPANESE_TITLE, ENGLISH_TITLE, Bangumi::BANGUMI_NAME_MAX)};
    for (const auto& title : {widest([](const String&) { return true; }), widest(EndsAsAWord)}) {
        if (title && std::ranges::find(titles, *title) == titles.end()) titles.push_back(*title);
    }
    return titles;
}

// What may stand in a text's <0> to <6> at its widest: a programme's title in the brackets that hold titles, a number
// where a unit follows, else a name, which for <0> may be the station's, as a script that is given nothing passes
// that.
struct Widest {
    String station = LongestTyped(JAPANESE_STATION, ENGLISH_STATION, STATION_NAME_LENGTH);
    String first = FindWidestName({station});
    String other = FindWidestName({});
    std::vector<String> titles = ListTitles();
};

// How the scripts show one text: the phrases of each showing that passes some, and whether any passes none.
struct Showings {
    std::vector<quendrast::ScriptLine> phrased;
    bool plain = false;
    bool anyStation = false;  // a plain showing whose <0> may be the station's name
    bool anyTitle = false;    // one whose <0> is a programme's title
};

Showings FindShowings(int code, int id) {
    Showings showings;
    for (const EventData& event : Game().eventData_) {
        if (!event.execsScript_) continue;
        for (const quendrast::ScriptLine& line : *event.execsScript_) {
            if (line.Size() < 2 || line[0] != code || line[1] != id) continue;
            if (line.Size() > 2) {
                showings.phrased.push_back(line);
            } else {
                showings.plain = true;
                const bool title = TITLE_NAMED_EVENTS.Contains(event.id_);
                showings.anyTitle = showings.anyTitle || title;
                showings.anyStation = showings.anyStation || (!title && !RECORD_NAMED_EVENTS.Contains(event.id_));
            }
        }
    }
    // A text that no script shows is shown by the code, which may give it anything.
    if (showings.phrased.empty() && !showings.plain) showings.plain = showings.anyStation = true;
    return showings;
}

// A count, a rating's part or a number of points, as wide as any that the game reaches.
constexpr StringView LONGEST_NUMBER = u"99999";
// What follows a number in the texts, after the tag that ends its colour.
constexpr StringView NUMBER_UNITS = u"人個件%位回年万円点本.";
constexpr StringView POINTS = u"ポイント";
// What a programme's title stands in.
constexpr char16_t TITLE_OPENING = u'『';

bool IsNumberBefore(StringView rest) {
    if (rest.starts_with(u"</co>")) rest.remove_prefix(StringView(u"</co>").size());
    return !rest.empty() && (NUMBER_UNITS.find(rest.front()) != StringView::npos || rest.starts_with(POINTS));
}

// Puts into each of the text's <0> to <6> what may stand there: `phrases` where given, else what the code may pass
// at its widest, with `title` for a programme's.
String FillArguments(StringView text, const Widest& widest, const String& first, const String& title,
                     const Array<String>& phrases = {}) {
    String filled;
    for (std::size_t at = 0; at < text.size(); at++) {
        const bool argument = text[at] == u'<' && at + 2 < text.size() && text[at + 1] >= u'0' &&
                              text[at + 1] < u'0' + ARGUMENTS && text[at + 2] == u'>';
        if (!argument) {
            filled += text[at];
            continue;
        }
        const int number = text[at + 1] - u'0';
        const bool titled = at > 0 && text[at - 1] == TITLE_OPENING;
        at += 2;
        if (!phrases.IsEmpty()) {
            filled += phrases.HasIndex(number) ? phrases[number] : String();
        } else if (titled) {
            filled += title;
        } else if (IsNumberBefore(text.substr(at + 1))) {
            filled += LONGEST_NUMBER;
        } else {
            filled += number == 0 ? first : widest.other;
        }
    }
    return filled;
}

// The text as each way of showing it fills it in: for what the code passes, with each title where it shows one, and
// once for each set of phrases.
std::vector<String> FillEachWay(const String& text, const Widest& widest, int code, int id) {
    const Showings showings = FindShowings(code, id);
    std::vector<String> ways;
    const auto add = [&](const String& filled) {
        if (std::ranges::find(ways, filled) == ways.end()) ways.push_back(filled);
    };
    if (showings.plain) {
        for (const String& title : widest.titles) {
            const String& first = showings.anyTitle ? title : showings.anyStation ? widest.first : widest.other;
            add(FillArguments(text, widest, first, title));
        }
    }
    for (const quendrast::ScriptLine& line : showings.phrased) {
        Array<String> phrases;
        for (int i = 2; i < line.Size(); i++) {
            phrases.Add(StringUtil::Replace(EventData::stringTable_[line[i]], widest.first));
        }
        add(FillArguments(text, widest, widest.first, widest.titles.front(), phrases));
    }
    return ways;
}

// Looks at a window's texts as it shows one text of the content, and remembers which of the text's lines showed whole.
class Reader {
public:
    Reader(Playtest& test, std::vector<WindowTextFault>& found, GameNames& names)
        : test_(test), found_(found), names_(names) {
        const host::Screen& screen = test.GetHost().GetScreen();
        size_ = std::to_string(screen.GetWidth()) + "x" + std::to_string(screen.GetHeight());
    }

    void Look(const CheckedWindow& window, const std::string& subject) {
        const std::vector<desktop::DrawnText> texts = window.GetOwnTexts();
        LookAtTexts(test_, texts, window.GetFirstShape(), found_, {window.type_, "", size_, false, subject}, &names_);
        for (const ShownLine& line : ListShownLines(JoinLabels(texts), Fonts().GetLayouts())) {
            lines_[line.text] = lines_[line.text] || line.whole;
        }
        type_ = window.type_;
        subject_ = subject;
    }

    // The lines of the text that no page showed whole.
    void EndText() {
        for (const auto& [text, whole] : lines_) {
            if (whole) continue;
            TextFault fault{.kind = TextFault::Kind::Hidden};
            fault.text.text = text;
            found_.push_back({type_, "", ToUtf8(Language::GetLanguageCode()), size_, false, subject_, fault});
        }
        lines_.clear();
    }

private:
    const desktop::LabelPainter& Fonts() const { return test_.GetHost().GetStage().GetFonts(); }

    Playtest& test_;
    std::vector<WindowTextFault>& found_;
    GameNames& names_;
    std::string size_;
    std::map<std::u16string, bool> lines_;
    int type_ = -1;
    std::string subject_;
};

// How a text of the content begins, which finds it among the sources: its first characters without tags.
constexpr std::size_t OPENING_LENGTH = 8;

std::string Named(const std::string& what, int id, const String& text) {
    String opening = scan::ReplaceAll(TextLayout::RemoveTag(text), u"\n", u"/");
    if (opening.size() > OPENING_LENGTH) opening = opening.substr(0, OPENING_LENGTH) + u"…";
    return what + " " + std::to_string(id) + " \"" + ToUtf8(opening) + "\"";
}

void Close(Playtest& test, const Ref<CheckedWindow>& window) {
    if (FormManager::GetInstance().GetFormIndex(window.get()) >= 0) window->Pop();
    test.RunFrames(1);
}

void ReadTalks(Playtest& test, Reader& reader, const Widest& widest) {
    for (int id = 0; id < AppData::talks_.Size(); id++) {
        const Array<String> sources = StringUtil::Split(AppData::talks_[id], u"\t");
        for (const String& filled : FillEachWay(AppData::talks_[id], widest, SCR_TALK, id)) {
            const Ref<SubForm> talk = SubForm::MakeTalkForm(filled, {});
            const Ref<CheckedWindow> window =
                OpenWindow(test, SubForm::TYPE_TALK, [&](SubForm& w) { TakeTalk(w, *talk); });
            test.RunFrames(ENTRANCE_FRAMES);
            for (int page = 0; page < window->textAry_.Size() && window->textIdx_ == page; page++) {
                window->textLay_->Flush();
                test.RunFrames(1);
                const std::string subject = Named("talk", id, sources[TALK_FIRST_PAGE + page]);
                reader.Look(*window, subject + " page " + std::to_string(page + 1));
                if (page + 1 < window->textAry_.Size()) test.PressKey(KeyCodeOf("return"));
            }
            reader.EndText();
            Close(test, window);
        }
    }
}

void ReadCutIns(Playtest& test, Reader& reader, const Widest& widest) {
    for (int id = 0; id < Game().eventMsgs_.Size(); id++) {
        const Array<String> sources = StringUtil::Split(Game().eventMsgs_[id], u"\t");
        for (const String& filled : FillEachWay(Game().eventMsgs_[id], widest, SCR_EVTMSG, id)) {
            const Ref<SubForm> cutIn = SubForm::MakeEvent(filled, u"");
            const Ref<CheckedWindow> window = OpenWindow(test, SubForm::TYPE_EVENT, [&](SubForm& w) {
                w.eventIds_ = cutIn->eventIds_;
                w.eventTexts_ = cutIn->eventTexts_;
            });
            for (int page = 0; page < window->eventTexts_.Size(); page++) {
                window->page_ = page;
                window->frame_ = CUT_IN_READY_FRAME;
                test.RunFrames(1);
                const String& source = sources[page];
                const String text = source.substr(std::min(source.find(u'&'), source.size() - 1) + 1);
                reader.Look(*window, Named("cut-in", id, text) + " page " + std::to_string(page + 1));
                reader.EndText();
            }
            Close(test, window);
        }
    }
}

void ReadNews(Playtest& test, Reader& reader, const Widest& widest) {
    for (int id = 0; id < Game().newsTexts_.Size(); id++) {
        // The window takes its text from the table.
        String& text = Game().newsTexts_[id];
        const String kept = text;
        for (const String& filled : FillEachWay(kept, widest, SCR_NEWS, id)) {
            text = filled;
            const Ref<SubForm> news = SubForm::MakeNews(id, u"");
            text = kept;
            const Ref<CheckedWindow> window = OpenWindow(test, news->type_, [&](SubForm& w) {
                w.text_ = news->text_;
                w.text2_ = news->text2_;
                w.textLay_ = news->textLay_;
                w.pagesNum_ = news->pagesNum_;
                w.value4_ = news->value4_;
                w.value5_ = news->value5_;
            });
            for (int page = 0; page < window->pagesNum_; page++) {
                window->page_ = page;
                test.RunFrames(1);
                reader.Look(*window, Named("news", id, kept) + " page " + std::to_string(page + 1));
            }
            reader.EndText();
            Close(test, window);
        }
    }
}

void ReadManual(Playtest& test, Reader& reader) {
    const Ref<CheckedWindow> window = OpenWindow(test, SubForm::TYPE_MANUAL);
    for (int page = 0; page < Game().manualTexts_.Size() && window->page_ == page; page++) {
        test.RunFrames(1);
        reader.Look(*window, "manual page " + std::to_string(page + 1));
        reader.EndText();
        test.PressKey(KeyCodeOf("right"));
    }
    Close(test, window);
}

// The letter page shows the open request at its page_, so each is opened at its place among them. Those that the
// scene has not found yet are found for the look; the sweep rewinds the scene afterwards.
void ReadRequests(Playtest& test, Reader& reader) {
    for (YoubouData& request : Game().youbouData_) {
        if (request.state_ == YoubouData::STATE_UNFINDED) request.state_ = YoubouData::STATE_FINDED;
    }
    const auto open = YoubouData::GetYoubouList();
    for (int page = 0; page < open.Size(); page++) {
        const Ptr<YoubouData> request = open[page];
        const int id = request->id_;
        const Ref<CheckedWindow> window = OpenWindow(test, SubForm::TYPE_YOUBOU_INFO, [&](SubForm& w) {
            w.page_ = page;
            w.youbou_ = request;
            w.bangumi_ = TakeBroadcast();
        });
        test.RunFrames(1);
        reader.Look(*window, Named("request", id, request->GetExplain()));
        reader.EndText();
        Close(test, window);
    }
}

// Each request's result as its sender sees it at the verdict, with every gauge of its own targets full at the widest
// value that the game reaches. The verdict is not given, so that no reward is paid.
void ReadRequestResults(Playtest& test, Reader& reader) {
    constexpr int WIDEST_RATING = 999;
    for (YoubouData& request : Game().youbouData_) {
        const Ref<CheckedWindow> window = OpenWindow(test, SubForm::TYPE_YOUBOU_KEKKA, [&](SubForm& w) {
            w.youbou_ = &request;
            w.bangumi_ = TakeBroadcast();
        });
        for (YoubouData::Gauge& gauge : YoubouData::tmpgauge_) {
            const bool rating = gauge.param == YoubouData::POINT_SHITYOURITSU_MAX ||
                                gauge.param == YoubouData::POINT_SHITYOURITSU_HEIKIN;
            gauge.shown = gauge.reached = rating ? WIDEST_RATING : Bangumi::PARAM_MAX;
        }
        YoubouData::EFFECT_INDEX = YoubouData::EFFECT.Size() - 1;
        test.RunFrames(ENTRANCE_FRAMES);
        reader.Look(*window, Named("request result", request.id_, request.GetName()));
        reader.EndText();
        Close(test, window);
    }
}

// Each critic's verdict of every score, four to a frame as the review shows them.
void ReadReviews(Playtest& test, Reader& reader) {
    std::vector<String> verdicts;
    for (const Ref<VList<String>>& pool : Bangumi::GetCrossReviewTextList()) {
        for (int i = 0; i < pool->Size(); i++) {
            if (std::ranges::find(verdicts, (*pool)[i]) == verdicts.end()) verdicts.push_back((*pool)[i]);
        }
    }
    const Ref<CheckedWindow> window = OpenWindow(test, SubForm::TYPE_CROSS_REVIEW);
    test.RunFrames(REVIEW_FRAMES);
    Array<String>& shown = window->bangumi_->CrossText;
    for (std::size_t first = 0; first < verdicts.size(); first += shown.Size()) {
        for (int i = 0; i < shown.Size(); i++) {
            shown[i] = Language::LT(verdicts[std::min(first + i, verdicts.size() - 1)]);
        }
        test.RunFrames(1);
        reader.Look(*window, "review " + std::to_string(first / shown.Size() + 1));
        reader.EndText();
    }
    Close(test, window);
}

}  // namespace

std::vector<WindowTextFault> SweepContentTexts(Playtest& test) {
    desktop::LabelPainter& fonts = test.GetHost().GetStage().GetFonts();
    fonts.SetMeasuringInk(true);
    const ScopeExit stopMeasuring([&] { fonts.SetMeasuringInk(false); });
    RewindScene(test);
    const Widest widest;
    Game().save_->strs[SAVES_NAME] = widest.station;
    GameNames names = GameNames::ForContent({widest.first, widest.other, widest.station}, widest.titles);

    std::vector<WindowTextFault> found;
    Reader reader(test, found, names);
    ReadTalks(test, reader, widest);
    ReadCutIns(test, reader, widest);
    ReadNews(test, reader, widest);
    ReadManual(test, reader);
    ReadRequests(test, reader);
    ReadRequestResults(test, reader);
    ReadReviews(test, reader);
    const host::Screen& screen = test.GetHost().GetScreen();
    // The host's lines are laid out but not drawn, with a made title of each width too.
    std::vector<String> titles = widest.titles;
    titles.insert(titles.end(), names.GetTitlesOfEachWidth().begin(), names.GetTitlesOfEachWidth().end());
    for (const String& title : titles) {
        ReadHostLines(found, widest.station, title,
                      std::to_string(screen.GetWidth()) + "x" + std::to_string(screen.GetHeight()), names.GetNames());
    }
    RewindScene(test);
    return found;
}

}  // namespace quendrast::playtest
