/*
 * Records the mouse frame by frame, plays such frames back, and exchanges the player's save files
 * for those that a replay carries. Create reads the wanted mode from the preferences, Init brings
 * back saves left over from an earlier run and loads the replay, and the first Start makes the
 * mode active. From then on Push appends frames to the recording and Pop takes them from the
 * replay. Finish writes the recording and then puts the player's saves back. The queues and flags
 * live in one State, beside the static members of the class.
 */
#include "shell/action_replay.h"

#include <deque>

#include "core/io/input_stream.h"
#include "core/io/output_stream.h"
#include "host/files.h"
#include "host/preferences.h"
#include "shell/application/data_folder.h"
#include "shell/dialog.h"
#include "shell/iapplication.h"
#include "shell/input/host_input.h"
#include "storage/stream_util.h"

namespace morvo {
namespace {

using Record = ActionReplay::Record;
using Modes = ActionReplay::Modes;
using SaveFiles = Array<std::pair<String, Bytes>>;

// Must stay below OLD_FORMAT_FROM, because Load tells the two formats apart by the first number
// alone.
constexpr int VERSION = 1;
// The old format has no version: it starts with its number of frames, which is at least this.
constexpr int OLD_FORMAT_FROM = 11;
constexpr const char16_t* REPLAY_FOLDER = u"Assets/Resources/Replay";

// The requested mode is kept apart from mode_, which takes it over at the first Start. Frames are
// added at the end of records and taken from the front of replay.
struct State {
    Modes requested = Modes::None;
    Array<Record> records;
    std::deque<Record> replay;
    bool heldBack = false;
    bool started = false;
};

State& Replay() {
    static State state;
    return state;
}

host::Files& Files() { return host::Get().GetFiles(); }
host::Preferences& Preferences() { return host::Get().GetPreferences(); }

bool IsOn(StringView preference) { return Preferences().GetString(preference) == u"on"; }
String ReplayFile(const String& name) { return Concat(REPLAY_FOLDER, u"/", name, u".bin"); }
String NameToPlay() { return Preferences().GetString(ActionReplay::PREF_PLAY).value_or(u""); }

// ---- The player's saves wait in one file while a replay's are in their place, so that they survive a crash.

String SaveFolder() { return GetProductFolder() + u"/rs"; }
String BackupFile() { return GetProductFolder() + u"/rs_before_replay.bin"; }

// Writes the number of files, then a name and the contents for each. ReadSaveFiles reads the same
// layout, both from a replay and from the backup.
void WriteSaveFolder(OutputStream& out) {
    Files().CreateFolder(SaveFolder());
    const std::vector<String> names = Files().ListFiles(SaveFolder(), false);
    StreamUtil::WriteInt(out, static_cast<int>(names.size()));
    for (const String& name : names) {
        StreamUtil::WriteString(out, name);
        StreamUtil::Write(out, IApplication::LoadBytes(SaveFolder() + u"/" + name), true);
    }
}

// Reads the whole list before anything on disk changes, so a bad name throws while the save folder
// is still as it was.
SaveFiles ReadSaveFiles(InputStream& in) {
    SaveFiles files;
    for (int left = StreamUtil::ReadInt(in); left > 0; left--) {
        const String name = StreamUtil::ReadString(in);
        if (!IsPlainFileName(name)) throw IllegalFileException(u"a replay names a file outside the save folder");
        files.Add({name, StreamUtil::Read(in, true)});
    }
    return files;
}

void ReplaceSaves(const SaveFiles& files) {
    // The old files go first, since one that the new set lacks would otherwise stay among them.
    for (const String& name : Files().ListFiles(SaveFolder(), false)) Files().RemoveFile(SaveFolder() + u"/" + name);
    for (const auto& [name, data] : files) Files().Write(SaveFolder() + u"/" + name, data);
}

void SetSavesAside() {
    // An existing backup holds the player's own saves, while the folder may already hold a
    // replay's. Writing it again would lose the player's.
    if (Files().IsFile(BackupFile())) return;
    ByteArrayOutputStream out;
    WriteSaveFolder(out);
    Files().Write(BackupFile(), out.ToByteArray());
}

// ---- Frames

Record ReadRecord(InputStream& in, std::optional<int> version) {
    // Without a version the frame is in the old format, which has no wheel, no capture flag and
    // just the left button. Version 0 has the wheel and both buttons but no capture flag.
    Record record;
    for (float& value : record.scrollDelta_) value = StreamUtil::ReadFloat(in);
    for (float& value : record.position_) value = StreamUtil::ReadFloat(in);
    if (version) record.wheel_ = StreamUtil::ReadFloat(in);
    // An empty optional compares as less than 0, so the old format skips this too.
    if (version > 0) record.capture_ = StreamUtil::ReadBoolean(in);
    for (int button = 0; button < (version ? record.button_.Size() : 1); button++) {
        for (auto* state : {&record.button_, &record.buttonDown_, &record.buttonUp_}) {
            (*state)[button] = StreamUtil::ReadBoolean(in);
        }
    }
    return record;
}

// The order must match ReadRecord, where nothing marks the single fields. A change of layout needs
// a new VERSION and a branch there.
void WriteRecord(OutputStream& out, const Record& record) {
    for (const float value : record.scrollDelta_) StreamUtil::WriteFloat(out, value);
    for (const float value : record.position_) StreamUtil::WriteFloat(out, value);
    StreamUtil::WriteFloat(out, record.wheel_);
    StreamUtil::WriteBoolean(out, record.capture_);
    for (int button = 0; button < record.button_.Size(); button++) {
        for (const auto& state : {record.button_, record.buttonDown_, record.buttonUp_}) {
            StreamUtil::WriteBoolean(out, state[button]);
        }
    }
}

Record RecordMouse(const Record& previous, bool capture) {
    const host::Mouse mouse = HostInput().GetMouse();
    Record record{.scrollDelta_{0, mouse.wheel},
                  .position_{mouse.x, mouse.y, 0},
                  .button_{mouse.left, mouse.right},
                  .wheel_ = mouse.wheel,
                  .capture_ = capture};
    for (int button = 0; button < record.button_.Size(); button++) {
        // Press and release are derived from the frame before: held now but not then is a press.
        // The first frame is compared with an empty record, so a button already held counts as
        // pressed.
        record.buttonDown_[button] = record.button_[button] && !previous.button_[button];
        record.buttonUp_[button] = !record.button_[button] && previous.button_[button];
    }
    return record;
}

void SaveRecording() {
    // The file is written before the question, so the answer has no effect on it.
    Files().Write(ReplayFile(u"default"), ActionReplay::Save());
    Dialog question(Dialog::DIALOG_YESNO, u"ﾒｯｾｰｼﾞ", u"リプレイが記録されました。\nフォルダを開きますか？");
    // The host opens nothing but web pages, so the developer is told where the folder is.
    if (question.Show() == Dialog::BUTTON_YES) Dialog(Dialog::DIALOG_INFO, u"ﾒｯｾｰｼﾞ", REPLAY_FOLDER).Show();
}

}  // namespace

Modes ActionReplay::GetMode() { return Replay().requested; }

void ActionReplay::Create() {
    // Recording wins if both are asked for, and playing needs an existing file.
    Replay().requested = IsOn(PREF_RECORD) ? Modes::Record : CheckReplayFile() ? Modes::Play : Modes::None;
}

bool ActionReplay::CheckReplayFile() { return !NameToPlay().empty() && Files().IsFile(ReplayFile(NameToPlay())); }

void ActionReplay::Init() {
    // An earlier replay may not have lived to do this.
    Restore();
    // Read even when neither recording nor playing was asked for.
    captureEnable_ = IsOn(PREF_CAPTURE);
    if (GetMode() == Modes::None) return;

    Config::SHOW_DEBUG = Config::SHOW_FPS = Config::SHOW_MEM = Config::DEBUG = false;
    // Also done for a recording. A replay in the current format then leaves its save files in
    // place while its frames are dropped below; the frames of an old one stay for Push to copy.
    if (CheckReplayFile()) Load(IApplication::LoadBytes(ReplayFile(NameToPlay())));
    // Recording over an old replay converts it.
    if (GetMode() == Modes::Record && !oldVersion_) Replay().replay.clear();
    Replay().heldBack = oldVersion_;
}

void ActionReplay::Start(const String& name) {
    if (name.find(u"Boot") == String::npos && name.find(u"Title") == String::npos) Replay().heldBack = false;
    // The exchange answers the former flag, so later forms leave the mode alone.
    if (!std::exchange(Replay().started, true)) mode_ = GetMode();
}

void ActionReplay::Push(bool capture) {
    State& state = Replay();
    // While an old replay is being converted, its next frame is copied instead of the real mouse.
    // The frame stays in the queue, as Pop is what removes it. During the hold, and once the queue
    // is empty, the real mouse is recorded.
    if (oldVersion_ && !state.heldBack && !state.replay.empty()) return state.records.Add(state.replay.front());
    state.records.Add(
        RecordMouse(state.records.IsEmpty() ? Record() : state.records[state.records.Size() - 1], capture));
}

std::optional<Record> ActionReplay::Pop() {
    State& state = Replay();
    if (state.heldBack || state.replay.empty()) return std::nullopt;
    // Runs after the return value has been copied, so the frame is read before it is removed.
    ScopeExit pop([&] { state.replay.pop_front(); });
    return state.replay.front();
}

// Leaves the save folder and the backup alone; putting the saves back is up to Restore.
void ActionReplay::Forget() {
    Replay() = State();
    mode_ = Modes::None;
    captureEnable_ = oldVersion_ = false;
}

bool ActionReplay::IsHeldBack() { return Replay().heldBack; }

void ActionReplay::Load(const Bytes& data) {
    ByteArrayInputStream in(data);
    // A first number of 600 means an old replay of 600 frames, a 1 means version 1 with the count
    // still to come.
    const int head = StreamUtil::ReadInt(in);
    oldVersion_ = head >= OLD_FORMAT_FROM;
    Replay().replay.clear();
    for (int left = oldVersion_ ? head : StreamUtil::ReadInt(in); left > 0; left--) {
        Replay().replay.push_back(ReadRecord(in, oldVersion_ ? std::nullopt : std::optional(head)));
    }
    // An old replay carries no save files, so the player's stay in place.
    if (oldVersion_) return;
    const SaveFiles files = ReadSaveFiles(in);
    // The backup has to be made after the replay's files have been read without an error, and
    // before ReplaceSaves deletes the player's.
    SetSavesAside();
    ReplaceSaves(files);
}

Bytes ActionReplay::Save() {
    ByteArrayOutputStream out;
    StreamUtil::WriteInt(out, VERSION);
    StreamUtil::WriteInt(out, Replay().records.Size());
    for (const Record& record : Replay().records) WriteRecord(out, record);
    WriteSaveFolder(out);
    return out.ToByteArray();
}

void ActionReplay::Restore() {
    if (!Files().IsFile(BackupFile())) return;
    ByteArrayInputStream in(IApplication::LoadBytes(BackupFile()));
    ReplaceSaves(ReadSaveFiles(in));
    // Removed last, so that a crash in the middle leaves the backup for the next Init to use
    // again. Without a backup the call does nothing and may be repeated.
    Files().RemoveFile(BackupFile());
}

void ActionReplay::Finish() {
    // The recording contains the save folder, so it is written before Restore changes what is in
    // there.
    if (Config::ENGINE_EDITOR && mode_ == Modes::Record) SaveRecording();
    Preferences().Remove(PREF_RECORD);
    Restore();
}

}  // namespace morvo
