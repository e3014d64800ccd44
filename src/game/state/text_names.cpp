#include "game/state/text_names.h"

#include <bitset>
#include <unordered_map>
#include <vector>

#include "game/data/people/character.h"
#include "game/data/people/honorifics.h"
#include "game/data/people/zimusyo_data.h"
#include "game/data/programmes/area_data.h"
#include "game/data/programmes/rokehan_data.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/app_data.h"
#include "game/state/constants/save_slots.h"
#include "storage/property.h"
#include "text/kept_names.h"

namespace quendrast {
namespace {

// A name of one letter is no word to keep whole, and would match wherever its letter stands.
constexpr int SHORTEST_NAME = 2;
constexpr std::size_t LETTER_BUCKETS = 256;

// The names of the records, by their first letter: the people, the agencies, the places that are scouted and the
// areas with their rivals' programmes. The records are read as the game starts and keep their names.
class RecordNames {
public:
    void Build(const AppData& game) {
        byFirstLetter_.clear();
        for (const Character& person : game.characters_) {
            // Japanese sentences set a name without the space between its halves.
            Add(person.name_);
            if (const String inSentence = NameAsJapaneseSentencesSetIt(person.name_); inSentence != person.name_) {
                Add(inSentence);
            }
        }
        for (const ZimusyoData& agency : game.zimusyoData_) Add(agency.name_);
        for (const RokehanData& place : game.rokehanData_) {
            Add(place.name_);
            Add(place.called_);
        }
        for (const AreaData& area : game.areaData_) {
            Add(area.name_);
            for (const String& rival : area.rivalBangumiName_) Add(rival);
        }
        builtFor_ = CountRecords(game);
    }

    // The boot reads the tables one by one, so the names are gathered again until all are there.
    bool IsBuiltFor(const AppData& game) const { return builtFor_ == CountRecords(game); }

    template <class Found>
    void Find(StringView text, Found found) const {
        for (std::size_t at = 0; at < text.size(); at++) {
            const auto names = byFirstLetter_.find(text[at]);
            if (names == byFirstLetter_.end()) continue;
            for (const String& name : names->second) {
                if (text.substr(at).starts_with(name)) found(at, name);
            }
        }
    }

private:
    static int CountRecords(const AppData& game) {
        return game.characters_.Size() + game.zimusyoData_.Size() + game.rokehanData_.Size() + game.areaData_.Size();
    }

    void Add(const String& name) {
        if (Length(name) >= SHORTEST_NAME) byFirstLetter_[name[0]].push_back(name);
    }

    std::unordered_map<char16_t, std::vector<String>> byFirstLetter_;
    int builtFor_ = -1;
};

class GameNames final : public morvo::KeptNames {
public:
    Array<Span> FindNames(StringView text) override {
        Array<Span> spans;
        const auto found = [&spans](std::size_t at, const String& name) {
            spans.Add({static_cast<int>(at), Length(name)});
        };
        // Most names are not in a text, and most of them begin with a letter that it does not hold.
        std::bitset<LETTER_BUCKETS> letters;
        for (const char16_t c : text) letters.set(c % LETTER_BUCKETS);
        const auto find = [&](const String& name) {
            if (Length(name) < SHORTEST_NAME || !letters.test(name[0] % LETTER_BUCKETS)) return;
            for (std::size_t at = text.find(name); at != StringView::npos; at = text.find(name, at + 1)) {
                found(at, name);
            }
        };
        const AppData& game = AppData::GetInstance();
        if (!records_.IsBuiltFor(game)) records_.Build(game);
        records_.Find(text, found);
        // The names that the player gives, which change in play: the station's and its programmes', in the making
        // and broadcast.
        if (game.save_) find(game.save_->strs[SAVES_NAME]);
        if (game.bangumi_) find(game.bangumi_->name_);
        for (const Ref<Bangumi>& programme : game.bangumiList_) find(programme->name_);
        return spans;
    }

    void Forget() { records_ = {}; }

private:
    RecordNames records_;
};

GameNames& Names() {
    static GameNames names;
    return names;
}

}  // namespace

void RegisterTextNames() {
    Names().Forget();
    morvo::KeptNames::Register(&Names());
}

void WithdrawTextNames() {
    if (morvo::KeptNames::GetRegistered() == &Names()) morvo::KeptNames::Register(nullptr);
    Names().Forget();
}

}  // namespace quendrast
