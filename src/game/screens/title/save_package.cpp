/*
 * Turns stored saves into a package of bytes and puts a received one back. Make writes a short
 * header and then the blocks of the wanted kind, each with its length in front. Apply reads the
 * kind from the header and hands the blocks to the matching function, or takes the input for a
 * bare game save. Blocks are read, and games parsed, before the first write, so malformed input
 * throws while the storage is still untouched.
 */
#include "game/screens/title/save_package.h"

#include "core/config.h"
#include "core/io/input_stream.h"
#include "core/io/output_stream.h"
#include "game/state/app_data.h"
#include "storage/record_store.h"
#include "storage/scratch_pad.h"
#include "storage/stream_util.h"

namespace quendrast {
namespace {

const Bytes MAGIC = {'s', 'a', 'v', 'e'};
constexpr int FORMAT_DIGIT = '0';
// Four bytes of MAGIC, then one each for the format digit, the platform and the kind.
constexpr int HEADER_SIZE = 7;
// The one negative length that is allowed, for a block that is null and not merely empty.
constexpr int NULL_BLOCK = -1;

// The oldest phones keep their saves in the first scratch pad.
bool UsesScratchPad() { return Config::APPLI_TYPE == Config::APPLITYPE_DOCOMO; }

void WriteScratchPads(OutputStream& out, int count) {
    for (int pad = 0; pad < count; pad++) {
        StreamUtil::WriteOptionalBlock(out, ScratchPad::ReadByteArray(pad, 0, ScratchPad::GetSPSize(pad)));
    }
}

Array<Bytes> ReadBlocks(InputStream& in, int count) {
    Array<Bytes> blocks;
    while (blocks.Size() < count) {
        const int length = StreamUtil::ReadInt(in);
        // Checked before the read, so a damaged length cannot ask for more than is left. With 10
        // bytes left, -1, 0 and 10 pass, while -2 and 11 throw.
        if (length < NULL_BLOCK || length > in.Available()) throw IllegalFileException(u"a block's length is wrong");
        blocks.Add(StreamUtil::Read(in, length));
    }
    return blocks;
}

void ApplyScratchPads(const Array<Bytes>& blocks) {
    for (int pad = 0; pad < blocks.Size(); pad++) ScratchPad::WriteByteArray(pad, 0, blocks[pad]);
}

// Null stands for an empty box.
void StoreGame(SaveBox box, const Bytes& payload, const Ref<Property>& game) {
    RecordStore::WriteRecord(RS_SYSTEM, box.GetRecord(), payload);
    // The summary belongs to the system save, so callers finish with SaveSystem to keep it.
    game ? box.Summarise(*game) : box.ClearSummary();
}

void ApplyGame(const Bytes& payload) {
    // Parse runs before StoreGame is entered, so a payload it rejects never replaces the first
    // slot.
    StoreGame(SaveBox::OfRecord(RSSYS_SAVE1), payload, SaveBox::Parse(payload));
    AppData::GetInstance().SaveSystem();
}

void CheckSystemSave(const Bytes& payload) {
    Property system;
    system.Load(payload);
    // Data can load without an error and still be something else, so two entries that a system
    // save must have are looked for.
    const bool whole = system.ints.HasIndex(SYSSAVEI_AUTO2_DATE) && system.strs.HasIndex(SYSSAVES_AUTO2_MONEY);
    if (!whole) throw IllegalFileException(u"not a system save");
}

void ApplyStore(InputStream& in) {
    // The system save and one record for each box. A block's position is its record number, as in
    // the loop in Make.
    const Array<Bytes> records = ReadBlocks(in, 1 + SAVE_BOXES.Size());
    CheckSystemSave(records[RSSYS_SYSSAVE]);
    Array<Ref<Property>> games(records.Size());
    for (const SaveBox box : SAVE_BOXES) {
        const Bytes& payload = records[box.GetRecord()];
        // An empty box keeps its null entry, which makes StoreGame clear the summary.
        if (!payload.IsEmpty()) games[box.GetRecord()] = SaveBox::Parse(payload);
    }

    RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SYSSAVE, records[RSSYS_SYSSAVE]);
    // Has to come after the write, to bring the received system save into memory, and before
    // StoreGame, whose summaries a later load would replace. The final SaveSystem then stores
    // those summaries.
    AppData::GetInstance().LoadSystem();
    for (const SaveBox box : SAVE_BOXES) StoreGame(box, records[box.GetRecord()], games[box.GetRecord()]);
    AppData::GetInstance().SaveSystem();
}

}  // namespace

Bytes SavePackage::Make(int kind) {
    ByteArrayOutputStream out;
    out.Write(MAGIC);
    // The kind takes a single byte, and Apply reads it back as signed, so -1 and -2 survive the
    // trip.
    for (const int byte : {FORMAT_DIGIT, Config::APPLI_TYPE, kind}) out.Write(byte);

    const RecordStore store = RecordStore::OpenRecordStore(RS_SYSTEM);
    if (kind >= 0) {
        StreamUtil::Write(out, store.ReadRecord(GetBox(kind).GetRecord()), true);
    } else if (kind == KIND_SCRATCH_PADS || UsesScratchPad()) {
        // On a scratch pad phone KIND_STORE means the first pad alone and KIND_SCRATCH_PADS the
        // first two. Apply expects the same numbers of blocks.
        WriteScratchPads(out, kind == KIND_SCRATCH_PADS ? 2 : 1);
    } else {
        for (int record = 0; record < store.GetNumRecords(); record++)
            StreamUtil::Write(out, store.ReadRecord(record), true);
    }
    return out.ToByteArray();
}

void SavePackage::Apply(const Bytes& received) {
    // The size is tested first, so the slice is taken only from input that can hold a whole
    // header.
    if (received.Size() < HEADER_SIZE || received.Slice(0, MAGIC.Size()) != MAGIC) return ApplyGame(received);

    ByteArrayInputStream in(received);
    // Passes over the magic, the digit and the platform, which leaves the kind as the next byte.
    in.Skip(HEADER_SIZE - 1);
    const int kind = StreamUtil::ReadByte(in);
    if (kind >= 0) return ApplyGame(ReadBlocks(in, 1)[0]);
    if (kind == KIND_SCRATCH_PADS) return ApplyScratchPads(ReadBlocks(in, 2));
    if (kind != KIND_STORE) throw IllegalFileException(Concat(u"unknown package kind ", kind));
    UsesScratchPad() ? ApplyScratchPads(ReadBlocks(in, 1)) : ApplyStore(in);
}

}  // namespace quendrast
