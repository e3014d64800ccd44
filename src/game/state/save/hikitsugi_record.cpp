/*
 * Collects what a finished game hands down into a HikitsugiRecord, and turns that record into
 * bytes and back. Capture fills the blocks in three steps from the game's tables and save slots.
 * ToBytes and FromBytes then walk the same two lists of blocks, with the fans between them and the
 * art combinations at the end. The bytes carry nothing that tells one block or row from another,
 * so both directions depend on these lists, and changing an order or a shape would make records
 * already stored be misread.
 */
#include "game/state/save/hikitsugi_record.h"

#include "core/io/input_stream.h"
#include "core/io/output_stream.h"
#include "game/data/records.h"
#include "game/sim/toushi_ctrl.h"
#include "game/state/app_data.h"
#include "game/state/save/save_io.h"

namespace quendrast {
namespace {

using Entry = HikitsugiRecord::Entry;
using Block = HikitsugiRecord::Block;

// What follows the head in the entries of a block.
struct Shape {
    // Counts of rows per entry, not of values; each row is stored with its own length.
    int numbers = 0;
    int marks = 0;
    bool name = false;
};

struct StoredBlock {
    // A pointer to member lets the same list serve ToBytes on a constant record and FromBytes on
    // one being filled.
    Block HikitsugiRecord::*block;
    Shape shape = {};
};

// STAFF_NUMBERS stands last in its enum and so equals the number of rows before it, 6. A new row
// must come before it to be read back.
constexpr StoredBlock BEFORE_FANS[] = {
    {&HikitsugiRecord::genres},
    {&HikitsugiRecord::themes, {.marks = 1}},
    {&HikitsugiRecord::sets, {.marks = 1}},
    {&HikitsugiRecord::staff, {.numbers = HikitsugiRecord::STAFF_NUMBERS, .name = true}},
    {&HikitsugiRecord::talentJobs, {.marks = 2}},
    {&HikitsugiRecord::talents, {.numbers = 1}},
};
constexpr StoredBlock AFTER_FANS[] = {
    {&HikitsugiRecord::items},     {&HikitsugiRecord::locations},   {&HikitsugiRecord::requests},
    {&HikitsugiRecord::artLevels}, {&HikitsugiRecord::investments}, {&HikitsugiRecord::agencies},
};
constexpr Shape ART_COMBINATIONS = {.numbers = 1};

// Each row is preceded by its length, but the number of rows is not written. An entry must
// therefore have exactly the rows its shape promises, or ReadBlock would take the next data for a
// row.
void WriteBlock(OutputStream& os, const Block& block, Shape shape) {
    WriteList(os, CountAs::Int, block, [&](const Entry& entry) {
        WriteInts(os, CountAs::Int, entry.head);
        for (const Array<int>& row : entry.numbers) WriteInts(os, CountAs::Int, row);
        for (const Array<bool>& row : entry.marks) {
            WriteList(os, CountAs::Int, row, [&](bool mark) { StreamUtil::WriteBoolean(os, mark); });
        }
        if (shape.name) StreamUtil::WriteOptionalString(os, entry.name);
    });
}

// Mirrors WriteBlock step by step: head, rows of numbers, rows of marks, then the name. Every
// entry gets the full number of rows, so callers may index them without checking, though a row
// itself can be empty.
Block ReadBlock(InputStream& in, Shape shape) {
    return ReadList<Block>(in, CountAs::Int, [&] {
        Entry entry{ReadInts(in, CountAs::Int)};
        for (int i = 0; i < shape.numbers; i++) entry.numbers.Add(ReadInts(in, CountAs::Int));
        for (int i = 0; i < shape.marks; i++) {
            entry.marks.Add(ReadList<Array<bool>>(in, CountAs::Int, [&] { return StreamUtil::ReadBoolean(in); }));
        }
        if (shape.name) entry.name = StreamUtil::ReadOptionalString(in);
        return entry;
    });
}

void CaptureTopicsAndSets(HikitsugiRecord& record, const AppData& game) {
    for (const GenruData& genre : game.genruData_) {
        if (genre.IsFound()) record.genres.Add({{genre.id_, genre.level_, genre.count_}});
    }
    for (const ThemeData& theme : game.themeData_) {
        if (!theme.IsFound()) continue;
        record.themes.Add({.head = {theme.id_, theme.level_, theme.count_}, .marks = {theme.findGenruBonus_}});
    }
    for (const SetData& set : game.setData_) {
        if (set.IsFound()) record.sets.Add({.head = {set.id_}, .marks = {set.findThemeBonus_}});
    }
    // Created even if no model qualifies, so an empty block is still written and the record can be
    // told from one that ends before it.
    record.artCombinations.emplace();
    for (const ChipModel& model : game.chipModels_) {
        // Both art blocks leave out models that are not found or cannot be removed.
        if (!model.IsFound() || !model.IsDestructOK()) continue;
        record.artLevels.Add({{model.id_, model.level_}});
        record.artCombinations->Add({.head = {model.id_}, .numbers = {model.findSetBonus_.ToArray()}});
    }
}

void CapturePeople(HikitsugiRecord& record, const AppData& game) {
    for (const Character& person : game.characters_) {
        if (person.type_ == Character::TYPE_STAFF) {
            // The rows must follow the order of StaffNumbers, by which RestoreStatus and the
            // others pick them. Everyone of the staff type is recorded, whether employed or not.
            record.staff.Add({.head = {person.id_, person.promising_, person.cost_, person.job_},
                              .numbers = {person.status_, person.trainingStatus_, person.jobLevels_, person.jobBonus_,
                                          person.statusBonus_, person.staffRegularBonus_},
                              .name = person.regularBonusName_});
        } else if (person.type_ == Character::TYPE_TALENT) {
            record.talents.Add({.head = {person.id_}, .numbers = {person.talentStatusBonus_}});
        }
    }
    for (const JobData& job : game.jobData_) {
        if (job.type_ != JobData::TYPE_TALENT) continue;
        record.talentJobs.Add({.head = {job.id_}, .marks = {job.findGenruBonus_, job.findThemeBonus_}});
    }
    for (const ZimusyoData& agency : game.zimusyoData_) {
        if (agency.IsFound()) record.agencies.Add({{agency.id_, agency.level_, agency.exp_}});
    }
}

void CaptureStation(HikitsugiRecord& record, const AppData& game) {
    record.fans = game.fan_;
    for (const ItemData& item : game.itemData_) {
        if (item.stock_ > 0) record.items.Add({{item.id_, item.stock_}});
    }
    for (const RokehanData& location : game.rokehanData_) {
        if (location.IsFound()) record.locations.Add({{location.id_, location.value_}});
    }
    for (const YoubouData& request : game.youbouData_) {
        // Only cleared requests are kept, so being listed is the whole message and the id is
        // enough.
        if (request.state_ == YoubouData::STATE_CLEAR) record.requests.Add({.head = {request.id_}});
    }
    const Array<int>& levels = game.save_->ints;
    // Every entry names its type, so the order here is free; Invest chooses by type.
    record.investments = {{{ToushiCtrl::TYPE_HOUSOU_AREA, levels[SAVEI_LAST_AREA]}},
                          {{ToushiCtrl::TYPE_KYOUIKU, levels[SAVEI_KYOUIKU_LEVEL]}},
                          {{ToushiCtrl::TYPE_CM, levels[SAVEI_CM_NUM]}},
                          {{ToushiCtrl::TYPE_ZIMUSYO, levels[SAVEI_FLOORLEVEL]}},
                          {{ToushiCtrl::TYPE_SENDEN, levels[SAVEI_SENDEN_LEVEL]}}};
}

}  // namespace

HikitsugiRecord HikitsugiRecord::Capture(const AppData& game) {
    HikitsugiRecord record;
    CaptureTopicsAndSets(record, game);
    CapturePeople(record, game);
    CaptureStation(record, game);
    return record;
}

Bytes HikitsugiRecord::ToBytes() const {
    ByteArrayOutputStream os;
    for (const auto& [block, shape] : BEFORE_FANS) WriteBlock(os, this->*block, shape);
    WriteInts(os, CountAs::Int, fans);
    for (const auto& [block, shape] : AFTER_FANS) WriteBlock(os, this->*block, shape);
    if (artCombinations) WriteBlock(os, *artCombinations, ART_COMBINATIONS);
    return os.ToByteArray();
}

HikitsugiRecord HikitsugiRecord::FromBytes(const Bytes& bytes) {
    ByteArrayInputStream in(bytes);
    HikitsugiRecord record;
    for (const auto& [block, shape] : BEFORE_FANS) record.*block = ReadBlock(in, shape);
    record.fans = ReadInts(in, CountAs::Int);
    for (const auto& [block, shape] : AFTER_FANS) record.*block = ReadBlock(in, shape);
    // Bytes left over after the agencies mean that the last block was stored. Otherwise the
    // optional stays empty, and Inherit passes over the art combinations.
    if (in.Available() > 0) record.artCombinations = ReadBlock(in, ART_COMBINATIONS);
    return record;
}

}  // namespace quendrast
