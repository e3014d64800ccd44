// Every text of the content that the player reads in a message window, shown in that window one page after another.

#include <map>

#include "core/text/string_util.h"
#include "game/screens/subwindow/generic/cut_in.h"
#include "game/sim/programmes/bangumi_constants.h"
#include "game/ui/form_manager.h"
#include "playtest/key_names.h"
#include "playtest/playtest.h"
#include "playtest/scenes.h"
#include "playtest/screen_texts.h"
#include "playtest/windows/checked_window.h"
#include "text/language.h"
#include "text/scan.h"
#include "text/text_layout.h"

namespace quendrast::playtest {
namespace {

using namespace windows;

// A station's name and a programme's title as long as the player may type them, in the language's own letters.
constexpr StringView JAPANESE_STATION = u"ワンダーワールド・マックステレビ放送";
constexpr StringView ENGLISH_STATION = u"Wonderworld Max TV";
constexpr StringView JAPANESE_TITLE = u"ワンダーワールド・マックス放送スペシャル";
constexpr StringView ENGLISH_TITLE = u"Wonderful Weekend TV";
static_assert(JAPANESE_STATION.size() == STATION_NAME_LENGTH && ENGLISH_STATION.size() == STATION_NAME_LENGTH);
static_assert(JAPANESE_TITLE.size() == Bangumi::BANGUMI_NAME_MAX && ENGLISH_TITLE.size() == Bangumi::BANGUMI_NAME_MAX);

// The texts hold at most this many things that the code passes, as <0> to <6>.
constexpr int ARGUMENTS = 7;
// The tab-separated field of a talk's record where its pages begin.
constexpr int TALK_FIRST_PAGE = 4;
// Long enough for a review's scores to settle.
constexpr int REVIEW_FRAMES = 400;

// The widest of the names of the content's records, and of `typed`.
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

// What the code may put into a text at its widest: a programme's title in the brackets that hold titles, a number
// where a unit follows, else a name, which for <0> may be the station's: a script that is given nothing passes that.
struct Widest {
    String station = String(MyFormBase::Jp() ? JAPANESE_STATION : ENGLISH_STATION);
    String first = FindWidestName({station});
    String other = FindWidestName({});
    String title = String(MyFormBase::Jp() ? JAPANESE_TITLE : ENGLISH_TITLE);
};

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

// Whether the code passes the text something beyond <0>, so that <0> too is what it passes and not the station's name.
bool IsPassedMore(StringView text) {
    for (char16_t n = u'1'; n < u'0' + ARGUMENTS; n++) {
        if (text.find(String{u'<', n, u'>'}) != StringView::npos) return true;
    }
    return false;
}

// Puts into each of the text's <0> to <6> what the code may pass there at its widest.
String FillArguments(StringView text, const Widest& widest) {
    const String& first = IsPassedMore(text) ? widest.other : widest.first;
    String filled;
    for (std::size_t at = 0; at < text.size(); at++) {
        const bool argument = text[at] == u'<' && at + 2 < text.size() && text[at + 1] >= u'0' &&
                              text[at + 1] < u'0' + ARGUMENTS && text[at + 2] == u'>';
        if (!argument) {
            filled += text[at];
            continue;
        }
        const bool title = at > 0 && text[at - 1] == TITLE_OPENING;
        const bool zero = text[at + 1] == u'0';
        at += 2;
        if (title) {
            filled += widest.title;
        } else if (IsNumberBefore(text.substr(at + 1))) {
            filled += LONGEST_NUMBER;
        } else {
            filled += zero ? first : widest.other;
        }
    }
    return filled;
}

// Looks at a window's texts as it shows one text of the content, and remembers which of the text's lines showed whole.
class Reader {
public:
    Reader(Playtest& test, std::vector<WindowTextFault>& found) : test_(test), found_(found) {
        const host::Screen& screen = test.GetHost().GetScreen();
        size_ = std::to_string(screen.GetWidth()) + "x" + std::to_string(screen.GetHeight());
    }

    void Look(const CheckedWindow& window, const std::string& subject) {
        const std::vector<desktop::DrawnText> texts = window.GetOwnTexts();
        LookAtTexts(test_, texts, window.GetFirstShape(), found_, {window.type_, "", size_, false, subject});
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

void ReadTalks(Playtest& test, Reader& reader, const Widest& name) {
    for (int id = 0; id < AppData::talks_.Size(); id++) {
        const Ref<SubForm> talk = SubForm::MakeTalkForm(FillArguments(AppData::talks_[id], name), {});
        const Array<String> sources = StringUtil::Split(AppData::talks_[id], u"\t");
        const Ref<CheckedWindow> window = OpenWindow(test, SubForm::TYPE_TALK, [&](SubForm& w) {
            w.textLay_ = talk->textLay_;
            w.textAry_ = talk->textAry_;
            w.humanCharaIndex_ = talk->humanCharaIndex_;
            w.talkOpt_ = talk->talkOpt_;
            w.talkType_ = talk->talkType_;
            w.nextIndex_ = -1;
        });
        for (int page = 0; page < window->textAry_.Size() && window->textIdx_ == page; page++) {
            window->textLay_->Flush();
            test.RunFrames(1);
            reader.Look(*window,
                        Named("talk", id, sources[TALK_FIRST_PAGE + page]) + " page " + std::to_string(page + 1));
            if (page + 1 < window->textAry_.Size()) test.PressKey(KeyCodeOf("return"));
        }
        reader.EndText();
        Close(test, window);
    }
}

void ReadCutIns(Playtest& test, Reader& reader, const Widest& name) {
    for (int id = 0; id < Game().eventMsgs_.Size(); id++) {
        const Ref<SubForm> cutIn = SubForm::MakeEvent(FillArguments(Game().eventMsgs_[id], name), u"");
        const Array<String> sources = StringUtil::Split(Game().eventMsgs_[id], u"\t");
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

void ReadNews(Playtest& test, Reader& reader, const Widest& name) {
    for (int id = 0; id < Game().newsTexts_.Size(); id++) {
        // The window takes its text from the table.
        String& text = Game().newsTexts_[id];
        const String kept = std::exchange(text, FillArguments(text, name));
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

void ReadRequests(Playtest& test, Reader& reader) {
    for (int id = 0; id < Game().youbouData_.Size(); id++) {
        const Ptr<YoubouData> request = Game().youbouData_[id];
        if (!request) continue;
        const Ref<CheckedWindow> window = OpenWindow(test, SubForm::TYPE_YOUBOU_INFO, [&](SubForm& w) {
            w.youbou_ = request;
            w.bangumi_ = Game().bangumiList_[0];
        });
        test.RunFrames(1);
        reader.Look(*window, Named("request", id, request->GetExplain()));
        reader.EndText();
        Close(test, window);
    }
}

// Each critic's verdict of every score, four to a frame as the review shows them.
void ReadReviews(Playtest& test, Reader& reader) {
    std::vector<String> verdicts;
    for (const VList<String>& pool : Bangumi::GetCrossReviewTextList()) {
        for (int i = 0; i < pool.Size(); i++) {
            if (std::ranges::find(verdicts, pool[i]) == verdicts.end()) verdicts.push_back(pool[i]);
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
    const Widest name;
    Game().save_->strs[SAVES_NAME] = name.station;

    std::vector<WindowTextFault> found;
    Reader reader(test, found);
    ReadTalks(test, reader, name);
    ReadCutIns(test, reader, name);
    ReadNews(test, reader, name);
    ReadManual(test, reader);
    ReadRequests(test, reader);
    ReadReviews(test, reader);
    RewindScene(test);
    return found;
}

}  // namespace quendrast::playtest
