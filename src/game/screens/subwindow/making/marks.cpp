/*
 * Turns the stored bonus of a pair into a coloured word and draws it in a window's footer, with
 * the question at the left edge and the answer at the right. The verdict is looked up first and
 * handed to the drawing as an optional, so an untried pair gets as far as the screen and is greyed
 * only there. The rest serves casting and the lists: tags, a talent's pose, and a view switch kept
 * in save slots.
 */
#include "game/screens/subwindow/making/marks.h"

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"

namespace quendrast::windows {
namespace {

constexpr int ENGLISH_FOOTER_FONT = 10;

}  // namespace

int GetMarkColor(int mark) { return mark < 0 ? RED : mark > 0 ? DARK_BLUE : BLACK; }

std::optional<Verdict> GetPairingVerdict(const GenruData& genru, const ThemeData& theme) {
    if (!theme.findGenruBonus_[genru.id_]) return std::nullopt;
    return Verdict{theme.GetGenruBonusName(genru.id_), GetMarkColor(theme.genruBonus_[genru.id_])};
}

std::optional<Verdict> GetPairingVerdict(const SetData& set, const ThemeData& theme) {
    if (!set.findThemeBonus_[theme.id_]) return std::nullopt;
    return Verdict{set.GetThemeBonusName(theme.id_), GetMarkColor(set.themeBonus_[theme.id_])};
}

void DrawPairingQuestion(Graphics& g, const Window& window, const String& partner) {
    const FontScopeIf small(g, Speaks(Languages::English), ENGLISH_FOOTER_FONT);
    DrawLabel(g, Text(u"<0>と組合せ =", partner), window.box.left + 5, window.footerY + 6, DARK_BLUE, LEFT_MIDDLE);
}

void DrawPairingAnswer(Graphics& g, const Window& window, const std::optional<Verdict>& verdict) {
    const FontScopeIf small(g, Speaks(Languages::English), ENGLISH_FOOTER_FONT);
    // Grey is kept for the untried pair; a known bonus of 0 has its own word in black.
    const Verdict shown = verdict.value_or(Verdict{u"初挑戦", GRAY});
    DrawLabel(g, shown.word, window.box.right - 5, window.footerY + 6, shown.color, RIGHT_MIDDLE);
}

void DrawTalentTags(Graphics& g, const Rect& line, const JobData& job, const GenruData& genru, const ThemeData& theme) {
    const FixedArray colors{job.GetColorTag1(genru, theme), job.GetColorTag2(genru, theme)};
    const Array<Rect> cells = GUtil::SplitRectH(line, 5, colors.Size());
    // Tags past the second have neither cell nor colour and are dropped; a talent with one tag
    // leaves the second cell blank.
    for (int i = 0; i < std::min(job.talentTag_.Size(), colors.Size()); i++) {
        const Rect& cell = cells[i];
        DrawLabelIn(g, Text(u"#<0>", job.talentTag_[i]), cell.X, cell.GetCenter().Y, cell.Width, colors[i],
                    CENTER_MIDDLE);
    }
}

Reaction GetCastReaction(int tokui, int neutralPose) {
    if (tokui >= JobData::TOKUI_GOOD) {
        return {RESBODY_S_YOROKOBU_R, GetLastPoseFrame(RESBODY_S_YOROKOBU_R), GOBJPFLAG_EYE_SMILE};
    }
    // Anything between bad and good keeps the caller's pose, at frame 0 with no face bits.
    return {tokui == JobData::TOKUI_BAD ? RESBODY_S_KANASHIMI_R : neutralPose};
}

bool ShowsMarks() { return SaveInt(SAVEI_KIRIKAE_MODE) == 1; }

void UpdateViewSwitch(int slot) {
    if (SoftKeyPressed(SOFT_KIRIKAE)) SaveInt(slot) = SaveInt(slot) == 0 ? 1 : 0;
}

}  // namespace quendrast::windows
