#pragma once

#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "core/base.h"
#include "desktop/render/label_painter.h"
#include "playtest/cursors.h"
#include "playtest/line_break_faults.h"

namespace quendrast::playtest {

// A name or title that a line's end parts in a text laid out with `name` in place of what it showed.
struct TornWith {
    morvo::String name;
    TornName torn;
};

// The names of the running game that a reader takes whole, and what else may stand where a text shows one: each
// talent's and staff member's name in place of one of theirs, as a list sets it or as a sentence does, each place's in
// place of a place's, and a title of each width that the game makes in place of a programme's title.
class GameNames {
public:
    // For the content's texts, with what the sweep put into them: any talent's or staff member's name as a sentence
    // sets it or any place's name in place of `names`, and the titles in place of `titles`, which the names know too.
    static GameNames ForContent(const std::vector<morvo::String>& names, const std::vector<morvo::String>& titles);
    // For the windows: in place of the names of the game's talents, staff and places, and of the station's
    // programmes.
    static GameNames OfTheScene();

    // Every name of the game's people, stations, places and programmes, and every title that it makes.
    const NameList& GetNames() const { return names_; }
    // The names of the game's people and places, which a row or a box for one name shows on one line.
    const NameList& GetRowNames() const { return rowNames_; }
    // Of the titles that the game makes, the first of each width (in English, to the width of a narrow letter).
    const std::vector<morvo::String>& GetTitlesOfEachWidth() const { return titles_; }

    // The pictures of the pointing hands, which point at a text without being a mark of it; none until given.
    void KnowHands(PointingHands hands) { hands_ = std::move(hands); }
    const std::optional<PointingHands>& GetHands() const { return hands_; }

    // Lays out the text of `layout` again in its box, in the font of its first line, with each other name where it
    // shows one that this takes, once for each text, box and font; lists where a line's end parts a name there.
    std::vector<TornWith> LayOutWithOthers(const morvo::desktop::DrawnLayout& layout);

    enum class Kind { PERSON, PERSON_IN_SENTENCE, PLACE, ANY, TITLE, CALLED, CALLED_IN_BRACKETS, GUIDE_ITEM };

private:
    GameNames();
    const std::vector<morvo::String>& ListOthers(Kind kind) const;

    NameList names_;
    NameList rowNames_;
    std::vector<morvo::String> people_;
    std::vector<morvo::String> peopleInSentences_;
    std::vector<morvo::String> places_;
    std::vector<morvo::String> everyone_;  // the people in sentences, and the places
    std::vector<morvo::String> titles_;    // one of each width
    // The words of genres and themes as a sentence puts them, each in a colour of its own ("...>home cooking</co>"),
    // without and within the brackets of a title.
    std::vector<morvo::String> called_;
    std::vector<morvo::String> calledInBrackets_;
    std::vector<morvo::String> guideItems_;              // from its ▽, Japanese only
    std::vector<std::pair<morvo::String, Kind>> shown_;  // what a text may show, and what may stand in its place
    // The texts looked at and those laid out with other names, by the box's width and the letters' height.
    std::set<std::tuple<float, int, morvo::String>> seen_;
    std::set<std::tuple<float, int, morvo::String>> laidOut_;
    std::optional<PointingHands> hands_;
};

}  // namespace quendrast::playtest
