#include "playtest/windows/host_lines.h"

#include "game/data/programmes/award_data.h"
#include "game/screens/studio/award/award_ceremony.h"
#include "game/state/app_data.h"
#include "playtest/line_break_faults.h"
#include "text/language.h"

namespace quendrast::playtest {
namespace {

// The lead-in of an award's introduction differs for the first award, the last and those between.
constexpr int SECTIONS = 3;

// What the host says of the award: its introduction at each place in the show, and its result when the station wins.
std::vector<String> ListLinesOf(AwardCeremony& show, int award) {
    GameForm& form = show.form_;
    const auto kept = form.awardTable_;
    form.awardTable_ = Array<Array<int>>(SECTIONS, Array<int>{award, GameForm::AWARD_OWN});
    for (int section = 0; section < SECTIONS; section++) {
        show.awardSection_ = section;
        show.awardMode_ = AwardCeremony::AWARDMODE_SELECT;
        show.QueueIntroduction();
    }
    show.awardMode_ = AwardCeremony::AWARDMODE_DECIDE;
    show.QueueResult();
    form.awardTable_ = kept;

    std::vector<String> lines;
    for (const AwardCeremony::Task& task : show.awardTask_) {
        if (task.kind == AwardCeremony::Task::Kind::Message) lines.push_back(task.text);
    }
    show.awardTask_.clear();
    return lines;
}

}  // namespace

void ReadHostLines(std::vector<WindowTextFault>& found, const String& station, const String& title,
                   const std::string& size, const NameList& names) {
    AppData& game = AppData::GetInstance();
    AwardCeremony show(*game.frmGame_);
    show.awardArticlePublisher_ = station;
    show.awardArticleName_ = title;

    std::vector<String> lines;
    show.QueueOpening();
    show.QueueClosing();
    for (const AwardData& award : game.awardData_)
        std::ranges::move(ListLinesOf(show, award.id_), std::back_inserter(lines));
    show.awardTask_.clear();

    const std::string language = ToUtf8(Language::GetLanguageCode());
    for (const String& line : lines) {
        TextLayout box = show.awardMsgLay_;
        box.SetText(line);
        const std::string subject = "the host's line \"" + ToUtf8(TextLayout::RemoveTag(line)) + "\"";
        const auto add = [&](TextFault fault, std::u16string torn, std::size_t parted) {
            // A torn word that is a torn name is told as the name.
            const auto same = [&](const WindowTextFault& seen) {
                const bool sameKind = seen.fault.kind == fault.kind ||
                                      (IsTorn(seen.fault.kind) && fault.kind == TextFault::Kind::WordTorn);
                return seen.screen == "ceremony" && seen.subject == subject && sameKind &&
                       seen.fault.text.text == fault.text.text;
            };
            if (std::ranges::none_of(found, same))
                found.push_back({.screen = "ceremony",
                                 .language = language,
                                 .size = size,
                                 .subject = subject,
                                 .fault = std::move(fault),
                                 .torn = std::move(torn),
                                 .parted = parted});
        };
        // The names first, so that a torn word that is one is told as the name.
        for (TornName& torn : FindLaidOutTornNames(box, names))
            add(std::move(torn.fault), std::move(torn.name), torn.parted);
        if (!Language::IsJapaneseStyleTextLayout()) continue;
        for (TextFault& fault : FindLaidOutLineBreakFaults(box)) add(std::move(fault), {}, 0);
    }
}

}  // namespace quendrast::playtest
