/*
 * Holds the rest of an event script until it is due and carries it through a save. Tick counts the
 * wait down. Serialize and Deserialize handle the same fields in the same order, so they must
 * change together; a script without an id travels whole, as lists of ints.
 */
#include "game/state/delay_event.h"

#include "game/data/studio/scommand_data.h"
#include "game/state/app_data.h"
#include "game/state/save/save_io.h"

namespace quendrast {
namespace {

void WriteScript(OutputStream& os, const Script& script) {
    WriteList(os, CountAs::Byte, script, [&](const ScriptLine& line) { WriteInts(os, CountAs::Byte, line); });
}

Script ReadScript(InputStream& stream) {
    return ReadList<Script>(stream, CountAs::Byte, [&] { return ReadInts(stream, CountAs::Byte); });
}

}  // namespace

DelayEvent::DelayEvent(ScriptRef script, int line, int wait, int hour, int chara, String args, Array<int> argi,
                       Ptr<SCommandData> scmd)
    : delayId_(AppData::GetInstance().GetDelayId(script)),
      line_(line),
      wait_(wait),
      hour_(hour),
      chara_(chara),
      script_(std::move(script)),
      args_(std::move(args)),
      argi_(std::move(argi)),
      scmdId_(scmd ? scmd->id_ : -1) {}

bool DelayEvent::Tick(int hour) {
    if (hour_ != -1 && hour_ != hour) return false;
    // Clearing the hour once it is reached lets the wait go on counting after that hour has
    // passed.
    hour_ = -1;
    // The old value is compared, so a wait of 3 is due on the third tick, and 0 or 1 on the first.
    return wait_-- <= 1;
}

void DelayEvent::Serialize(OutputStream& os) const {
    for (const int value : {delayId_, line_, wait_, hour_, chara_}) StreamUtil::WriteInt(os, value);
    StreamUtil::WriteString(os, args_);
    WriteInts(os, CountAs::Int, argi_);
    // A null script is written as an empty one, because the reader expects a body whenever the id
    // is -1.
    if (delayId_ == -1) WriteScript(os, script_ ? *script_ : Script());
    StreamUtil::WriteInt(os, scmdId_);
}

void DelayEvent::Deserialize(InputStream& stream) {
    const AppData& game = AppData::GetInstance();
    for (int* field : {&delayId_, &line_, &wait_, &hour_, &chara_}) *field = StreamUtil::ReadInt(stream);
    args_ = StreamUtil::ReadString(stream);
    argi_ = ReadInts(stream, CountAs::Int);
    script_ = delayId_ == -1 ? ScriptRef(MakeRef<Script>(ReadScript(stream))) : game.GetDelayScript(delayId_);
    scmdId_ = StreamUtil::ReadInt(stream);
    // Better to refuse the save now than to fail in the middle of the game, when the script comes due.
    if (line_ < 0 || scmdId_ < -1 || scmdId_ >= game.scommandData_.Size()) {
        throw IllegalFileException(u"A waiting script has no such line or command");
    }
}

}  // namespace quendrast
