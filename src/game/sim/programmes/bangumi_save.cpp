// A programme's save record. Which parts it has depends on the programme's state.

#include "game/sim/save_io.h"

namespace quendrast {

using namespace sim;

namespace {

// Saving and loading run through the same field list, so the two can't drift apart. The order and
// width of the calls are the record's format: changing either misreads every later field of an
// existing save.
void TransferEvent(auto& io, auto& event) { io.Int(event.type_, event.value_, event.charaId_, event.skillId_); }

void TransferIdentity(auto& io, auto& bangumi) {
    io.Text(bangumi.name_);
    io.Int(bangumi.number_);
    io.Long(bangumi.profit_);
    io.Int(bangumi.cost_);
    io.Long(bangumi.sales_);
    io.Int(bangumi.date_);
    // state_ has to be read this early because the chart, production and shoot parts test it to
    // decide which fields follow.
    io.Byte(bangumi.state_, bangumi.bonusRank_);
    for (auto* values : {&bangumi.params_, &bangumi.paramsKikaku_, &bangumi.paramsStudio_, &bangumi.paramsTalent_,
                         &bangumi.tendency_}) {
        // No count is stored for these arrays. They must already have the length they were saved
        // with when a load starts, or all that follows shifts.
        for (auto& value : *values) io.Short(value);
    }
}

template <class Io>
void TransferChart(Io& io, auto& bangumi) {
    if (bangumi.state_ != Bangumi::STATE_BACKNUMBER) io.Int(bangumi.time_, bangumi.timeMax_);
    // When saving, this is the count to write; when loading, io.Byte replaces it with the stored
    // one, and the loaded arrays are sized from that.
    int points = bangumi.chartSale_.Size();
    io.Byte(points);
    if constexpr (Io::READING) {
        bangumi.chartSale_ = Array<std::int64_t>(io.Checked(points));
        // Borrows chartSale_ for its length only; the loop below fills in the values of all three
        // arrays.
        bangumi.chartSaleMax_ = bangumi.publicityChartSaleBonus_ = bangumi.chartSale_;
        bangumi.chartScenario_ = Array<ChartScenario>(points);
    }
    for (int i = 0; i < points; i++) {
        io.Long(bangumi.chartSale_[i], bangumi.chartSaleMax_[i], bangumi.publicityChartSaleBonus_[i]);
        TransferEvent(io, bangumi.chartScenario_[i]);
    }
    io.Int(bangumi.chartTime_, bangumi.chartIndex_, bangumi.chartUpdate_);
    io.Long(bangumi.chartScroll_);
    io.Float(bangumi.chartScale_);
    io.Int(bangumi.chartRanking_);
    if (bangumi.state_ == Bangumi::STATE_PRE_SALE || bangumi.state_ == Bangumi::STATE_SALE) {
        io.Int(bangumi.publicityBonus_, bangumi.publicityDecreaseFrame_);
    }
}

template <class Io>
void TransferPairs(Io& io, auto& pairs) {
    io.List(pairs, [&](auto& pair) {
        // A pair must have its two slots before they are indexed below.
        if constexpr (Io::READING) pair.Resize(2);
        io.Int(pair[0], pair[1]);
    });
}

// The state picks the fields: STATE_DEVELOP has them all, STATE_SALE skips the developing blocks
// but keeps typoFall_, and STATE_BACKNUMBER skips that too.
void TransferProduction(auto& io, auto& bangumi) {
    const bool developing = bangumi.state_ == Bangumi::STATE_DEVELOP;
    if (developing) {
        for (auto& row : bangumi.paramEff_) {
            for (auto& frame : row) io.Byte(frame);
        }
    }
    io.Int(bangumi.area_, bangumi.genru_, bangumi.theme_, bangumi.setId_, bangumi.rokehanId_);
    TransferInts(io, bangumi.chara_);
    if (developing) {
        io.Int(bangumi.maikingProcess_, bangumi.maikingTime_, bangumi.makingTimeMax_, bangumi.makingWait_);
        io.Int(bangumi.phase_, bangumi.phaseResearve_, bangumi.phaseResearveFrame_);
        TransferPairs(io, bangumi.challengeLog_);
        io.Int(bangumi.challengeFrame_);
        io.List(
            bangumi.useItemNum_, [&](auto& uses) { io.Byte(uses); }, CountSize::Byte);
        TransferPairs(io, bangumi.experienceTask_);
    }
    if (bangumi.state_ != Bangumi::STATE_BACKNUMBER) io.Int(bangumi.typoFall_);
    io.Short(bangumi.bestChartRanking_);
}

void TransferShoot(auto& io, auto& bangumi) {
    const auto command = [&](auto& record) { io.Record(record, Game().scommandData_); };
    const auto rows = [&](auto& list) { TransferRows(io, list); };
    command(bangumi.effSponsorCmd_);
    io.Int(bangumi.effSponsorFrame_);
    io.List(bangumi.scmdHistory_, command);
    // Publish clears both of these, so a programme past development has nothing here to store.
    if (bangumi.state_ == Bangumi::STATE_DEVELOP) {
        io.List(bangumi.scmdTriger_, command);
        TransferInts(io, bangumi.modelHistory_);
    }
    io.Int(bangumi.youbouId_);
    io.List(bangumi.buildInfo_, rows);
    io.List(bangumi.charaInfo_, rows);
    io.Int(bangumi.crossTenTotal_);
    io.Bool(bangumi.addBijutsu_);
    io.Int(bangumi.kanranKyakuFrame_, bangumi.kanranKyakuNum_, bangumi.kanranKyakuNumMax_);
    io.Int(bangumi.kanranKyakuNumSendenKoukoku_, bangumi.kanranKyakuNumTalent_);
    io.Int(bangumi.publicityNum_, bangumi.talentMakeNum_);
}

// remadeIndex stands in for regularBangumiSaihen_: a position in the history, or -1 for none.
template <class Io>
void TransferRegular(Io& io, auto& bangumi, int& remadeIndex) {
    io.Int(bangumi.housouNum_, bangumi.regularPower_);
    // The figures themselves are stored, not the sharing, so a remake and its original each write
    // the full list. regularSales_ must point to an array before loading too.
    io.List(*bangumi.regularSales_, [&](auto& viewers) { io.Long(viewers); });
    io.Int(bangumi.regularState_);
    io.Long(bangumi.regularLastUriage_);
    io.Bool(bangumi.regularSaikaiJunnbi_);
    io.Long(bangumi.regularYearUriage_);
    io.Int(remadeIndex, bangumi.regularFrame_, bangumi.regularHousouHoushin_);
    io.Int(bangumi.regularYearFan_, bangumi.regularYearIzihi_, bangumi.kitai_);
    // Saves of data version 0 end here.
    if (!Io::READING || SaveInt(SAVEI_SAVEDATA_VERSION) > 0) io.Int(bangumi.lastSaihenHousouNum_);
}

// TransferIdentity has to stay first, as it loads the state_ that later parts branch on.
void Transfer(auto& io, auto& bangumi, int& remadeIndex) {
    TransferIdentity(io, bangumi);
    TransferChart(io, bangumi);
    TransferProduction(io, bangumi);
    TransferShoot(io, bangumi);
    TransferRegular(io, bangumi, remadeIndex);
}

}  // namespace

void ChartScenario::Serialize(OutputStream& os) const {
    SaveWriter out(os);
    TransferEvent(out, *this);
}

void ChartScenario::Deserialize(InputStream& stream) {
    SaveReader in(stream);
    TransferEvent(in, *this);
}

void Bangumi::Serialize(OutputStream& os) const {
    // Needs a variable of its own, since Transfer takes the index by reference and this method is
    // const.
    int remadeIndex = Game().bangumiList_.IndexOf(regularBangumiSaihen_);
    SaveWriter out(os);
    Transfer(out, *this, remadeIndex);
}

void Bangumi::Deserialize(InputStream& stream) {
    SaveReader in(stream);
    // Only the index is kept for now, because the programme it refers to may not be loaded yet.
    Transfer(in, *this, deserializeSaihen_);

    // The save may have been made with other tables than today's.
    useItemNum_.Resize(Game().itemData_.Size());
    // Also gives the array its size when the state isn't STATE_DEVELOP and nothing was read into
    // it.
    modelHistory_.Resize(Game().chipModels_.Size());
    regularSales_->Resize(REGULAR_SALES_NUM);
    for (auto* commands : {&scmdHistory_, &scmdTriger_}) {
        // A command that no longer resolves to a record would leave a null entry in the history.
        commands->RemoveIf([](Ptr<SCommandData> command) { return !command; });
    }
}

// Call this once bangumiList_ is filled in its saved order: an index of 3 means the fourth
// programme of that list, whatever stands there now.
void Bangumi::DeserializeFinal() {
    if (deserializeSaihen_ != -1) regularBangumiSaihen_ = Game().bangumiList_[deserializeSaihen_];
}

}  // namespace quendrast
