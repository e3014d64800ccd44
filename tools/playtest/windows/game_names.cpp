#include "playtest/windows/game_names.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <map>

#include "game/data/people/character.h"
#include "game/data/people/honorifics.h"
#include "game/data/programmes/area_data.h"
#include "game/data/programmes/genru_data.h"
#include "game/data/programmes/rokehan_data.h"
#include "game/data/programmes/theme_data.h"
#include "game/data/programmes/topic_data.h"
#include "game/screens/subwindow/making/production.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/app_data.h"
#include "game/state/constants/save_slots.h"
#include "text/font.h"
#include "text/language.h"
#include "text/scan.h"
#include "text/text_layout.h"

namespace quendrast::playtest {
namespace {

std::vector<String> ListMadeTitles() {
    const AppData& game = AppData::GetInstance();
    std::vector<String> titles;
    for (const GenruData& genru : game.genruData_) {
        for (const ThemeData& theme : game.themeData_) {
            for (const String& title : windows::ListProgrammeTitles(genru, theme)) titles.push_back(title);
        }
    }
    return titles;
}

// Adds the name as the language shows it, once.
void AddShown(std::vector<String>& names, const String& name) {
    const String shown = Language::LT(name);
    if (!shown.empty() && std::ranges::find(names, shown) == names.end()) names.push_back(shown);
}

// The names of the game's people, as its language shows them: with `workers`, only its talents' and staff's, the
// people whom texts and casts name.
std::vector<String> ListPeople(bool workers) {
    std::vector<String> names;
    for (const Character& person : AppData::GetInstance().characters_) {
        const bool worker = person.type_ == Character::TYPE_TALENT || person.type_ == Character::TYPE_STAFF;
        if (worker || !workers) AddShown(names, person.name_);
    }
    return names;
}

// Those of its station, its broadcast areas and its locations.
std::vector<String> ListPlaces() {
    const AppData& game = AppData::GetInstance();
    std::vector<String> names;
    AddShown(names, game.save_->strs[SAVES_NAME]);
    for (const AreaData& area : game.areaData_) AddShown(names, area.name_);
    for (const RokehanData& location : game.rokehanData_) {
        AddShown(names, location.name_);
        AddShown(names, location.called_);
    }
    return names;
}

// The words of the genres and themes as sentences put them in a colour of their own, and the items of the TV guide,
// as the language shows them.
std::vector<String> ListCalled(StringView before, StringView after) {
    const AppData& game = AppData::GetInstance();
    std::vector<String> words;
    const auto add = [&](const TopicData& topic) { AddShown(words, Concat(before, topic.called_, after)); };
    for (const GenruData& genru : game.genruData_) add(genru);
    for (const ThemeData& theme : game.themeData_) add(theme);
    return words;
}

// A word in a colour of its own as the text shows it, without the tags around it.
String ShownOf(const String& word, GameNames::Kind kind) {
    constexpr std::size_t OPENING = 1;  // ">"
    constexpr std::size_t CLOSING = 5;  // "</co>"
    const bool tagged = kind == GameNames::Kind::CALLED || kind == GameNames::Kind::CALLED_IN_BRACKETS;
    return tagged ? word.substr(OPENING, word.size() - OPENING - CLOSING) : word;
}

// The guide marks its items in Japanese alone; one that the game fills with a name is left out.
std::vector<String> ListGuideItems() {
    std::vector<String> items;
    if (!Language::IsJapaneseStyleTextLayout()) return items;
    const AppData& game = AppData::GetInstance();
    const auto add = [&](const TopicData& topic) {
        for (const Array<String>* lines : {&topic.bangumihyouShort_, &topic.bangumihyouLong_}) {
            for (const String& line : *lines) {
                if (!scan::Contains(line, u'<')) AddShown(items, u"▽" + line);
            }
        }
    };
    for (const GenruData& genru : game.genruData_) add(genru);
    for (const ThemeData& theme : game.themeData_) add(theme);
    return items;
}

// Of the titles that the game makes, the first of each width; in English to the width of a narrow letter, as in its
// proportional type nearly every title has a width of its own.
std::vector<String> ListTitlesOfEachWidth(const std::vector<String>& made) {
    const Font font;
    const bool proportional = !Language::IsJapaneseStyleTextLayout();
    const float step = proportional ? std::max(1.0f, font.MeasureRun(u"n")) : 1;
    std::map<float, String> byWidth;
    for (const String& title : made) {
        const float width = font.MeasureRun(title);
        byWidth.try_emplace(proportional ? std::floor(width / step) : width, title);
    }
    std::vector<String> titles;
    for (const auto& [width, title] : byWidth) titles.push_back(title);
    return titles;
}

// A layout's lines as one text again, with the line feeds and the colour tags of its own. Lines of words end at a
// space, which a line that its box's width ends may have dropped; a colour that runs on across such a break is one
// term, in one tag.
String JoinLines(const std::vector<desktop::DrawnLine>& lines) {
    const bool ofWords = !Language::IsJapaneseStyleTextLayout();
    String plain;
    std::vector<desktop::ColouredRun> runs;  // in `plain`
    for (const desktop::DrawnLine& line : lines) {
        const bool dropped = ofWords && !plain.empty() && plain.back() != u' ' && plain.back() != u'\n';
        const bool joins = !line.afterLineFeed && !runs.empty() && runs.back().end == plain.size();
        plain += line.afterLineFeed ? u"\n" : dropped ? u" " : u"";
        for (const desktop::ColouredRun& run : line.coloured) {
            if (joins && run.start == 0 && run.color == runs.back().color) {
                runs.back().end = plain.size() + run.end;
            } else {
                runs.push_back({plain.size() + run.start, plain.size() + run.end, run.color});
            }
        }
        plain += line.text;
    }
    String text;
    std::size_t at = 0;
    for (const desktop::ColouredRun& run : runs) {
        constexpr int RGB = 0xFFFFFF;
        std::array<char, 16> tag{};
        std::snprintf(tag.data(), tag.size(), "<co=%06x>", static_cast<unsigned>(run.color & RGB));
        text += plain.substr(at, run.start - at) + FromUtf8(tag.data()) + plain.substr(run.start, run.end - run.start) +
                u"</co>";
        at = run.end;
    }
    return text + plain.substr(at);
}

}  // namespace

GameNames::GameNames() : people_(ListPeople(true)), places_(ListPlaces()) {
    const AppData& game = AppData::GetInstance();
    for (const String& name : people_) AddShown(peopleInSentences_, NameInSentence(name));
    everyone_ = peopleInSentences_;
    everyone_.insert(everyone_.end(), places_.begin(), places_.end());
    for (const String& name : ListPeople(false)) {
        names_.Add(name);
        names_.Add(NameInSentence(name));
        rowNames_.Add(name);
        rowNames_.Add(NameInSentence(name));
    }
    for (const String& name : places_) {
        names_.Add(name);
        rowNames_.Add(name);
    }
    for (const AreaData& area : game.areaData_) {
        for (const String& show : area.rivalBangumiName_) names_.Add(Language::LT(show));
    }
    for (const Ref<Bangumi>& programme : game.bangumiList_) names_.Add(programme->name_);
    if (game.bangumi_) names_.Add(game.bangumi_->name_);
    const std::vector<String> made = ListMadeTitles();
    for (const String& title : made) names_.Add(title);
    titles_ = ListTitlesOfEachWidth(made);
}

GameNames GameNames::ForContent(const std::vector<String>& names, const std::vector<String>& titles) {
    GameNames known;
    for (const String& name : names) known.shown_.emplace_back(name, Kind::ANY);
    for (const String& title : titles) {
        known.names_.Add(title);
        known.shown_.emplace_back(title, Kind::TITLE);
    }
    return known;
}

GameNames GameNames::OfTheScene() {
    GameNames known;
    for (const String& name : known.people_) known.shown_.emplace_back(name, Kind::PERSON);
    for (const String& name : known.peopleInSentences_) {
        if (std::ranges::find(known.people_, name) == known.people_.end())
            known.shown_.emplace_back(name, Kind::PERSON_IN_SENTENCE);
    }
    for (const String& name : known.places_) known.shown_.emplace_back(name, Kind::PLACE);
    for (const Ref<Bangumi>& programme : AppData::GetInstance().bangumiList_)
        known.shown_.emplace_back(programme->name_, Kind::TITLE);
    known.called_ = ListCalled(u">", u"</co>");
    known.calledInBrackets_ = ListCalled(u">『", u"』</co>");
    known.guideItems_ = ListGuideItems();
    for (const auto& [words, kind] :
         {std::pair{&known.called_, Kind::CALLED}, std::pair{&known.calledInBrackets_, Kind::CALLED_IN_BRACKETS},
          std::pair{&known.guideItems_, Kind::GUIDE_ITEM}}) {
        for (const String& word : *words) known.shown_.emplace_back(word, kind);
    }
    return known;
}

const std::vector<String>& GameNames::ListOthers(Kind kind) const {
    switch (kind) {
        case Kind::PERSON: return people_;
        case Kind::PERSON_IN_SENTENCE: return peopleInSentences_;
        case Kind::PLACE: return places_;
        case Kind::ANY: return everyone_;
        case Kind::TITLE: return titles_;
        case Kind::CALLED: return called_;
        case Kind::CALLED_IN_BRACKETS: return calledInBrackets_;
        case Kind::GUIDE_ITEM: return guideItems_;
    }
    return everyone_;
}

std::vector<TornWith> GameNames::LayOutWithOthers(const desktop::DrawnLayout& layout) {
    std::vector<TornWith> found;
    if (layout.lineWidth <= 0 || layout.lines.empty() || !layout.lines.front().font) return found;
    const String shown = JoinLines(layout.lines);
    const Font& font = *layout.lines.front().font;
    if (!seen_.emplace(layout.lineWidth, font.GetHeight(), shown).second) return found;
    for (const auto& [name, kind] : shown_) {
        // A name of one letter would be found in other words too.
        if (name.size() < 2 || !scan::Contains(shown, name)) continue;
        for (const String& other : ListOthers(kind)) {
            const String text = scan::ReplaceAll(shown, name, other);
            if (other == name || !laidOut_.emplace(layout.lineWidth, font.GetHeight(), text).second) continue;
            TextLayout box;
            box.SetFont(font);
            box.SetSize(layout.lineWidth, TextLayout::UNBOUNDED);
            box.SetHangingRoom(layout.hangingRoom);
            box.SetText(text);
            for (TornName& torn : FindLaidOutTornNames(box, names_))
                found.push_back({ShownOf(other, kind), std::move(torn)});
            // A box that showed a person's or a place's name alone shows any other on one line too.
            const bool alone = (kind == Kind::PERSON || kind == Kind::PLACE) && scan::Trim(shown) == name;
            if (const std::vector<desktop::DrawnLine> lines = desktop::ListLines(box); alone && lines.size() > 1) {
                found.push_back({ShownOf(other, kind),
                                 {.fault = {.kind = TextFault::Kind::NameParted,
                                            .text = {.text = lines[1].text},
                                            .other = {.text = lines[0].text}}}});
            }
        }
    }
    return found;
}

}  // namespace quendrast::playtest
