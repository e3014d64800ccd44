/*
 * Decodes the compressed list into entries and, in the editor, mirrors the list, its stamp and its
 * banners into a folder. Both mirror functions ask FindMirror first and do nothing without a
 * folder. MirrorImages parses the list again to learn the banner names, then requests from the
 * server those that the folder lacks.
 */
#include "online/lineup/lineup_list.h"

#include <filesystem>
#include <fstream>

#include "core/config.h"
#include "core/host_settings.h"
#include "core/log.h"
#include "core/math/numbers.h"
#include "core/text/jstring.h"
#include "core/text/string_util.h"
#include "online/morvo_base.h"
#include "shell/iapplication.h"
#include "storage/codecs.h"

namespace morvo::lineup_list {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> FindMirror() {
    const fs::path folder = GetSetting(EDITOR_LINEUP_FOLDER);
    return Config::ENGINE_EDITOR && fs::is_directory(folder) ? std::optional(folder) : std::nullopt;
}

// A file that cannot be opened reads as empty, which MirrorList has to allow for.
Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const Bytes& data) {
    // The lambda refers to the caller's path and data, so it must have run before this call
    // returns.
    IApplication::RunOnUiThread([&] {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data.Data()), data.Size());
        // The data may still sit in the stream's buffer, so a failed write can show only after the
        // flush.
        if (!out.flush()) throw IOException(u"Cannot write " + path.u16string());
    });
}

void Copy(const fs::path& path, const Bytes& data) {
    WriteFile(path, data);
    Log::Info(u"<color=#00FFFF>[COPY] " + path.u16string() + u"</color>");
}

// A failure is logged and goes no further, so the remaining banners still get their turn. An
// existing file is not compared with the server's.
void MirrorImage(const fs::path& folder, const String& name) try {
    if (!fs::exists(folder / name)) Copy(folder / name, MorvoBase::GetInstance().ConnectLineupImage(name)[0]);
} catch (const std::exception&) {
    Log::Info(u"<color=#FF0000>ラインナップの画像【" + name + u"】が開発サーバーに上がっていません。</color>");
}

}  // namespace

Array<Array<LineupData>> Parse(const Bytes& list) {
    Array<Array<LineupData>> rows;
    for (const String& line : StringUtil::Split(JString::New(Compressor::Expand(list)), u"\n")) {
        const Array<String> columns = StringUtil::Split(line, u"\t");
        const int gameId = JInteger::ParseInt(columns[0]);
        Array<LineupData> row(columns.Size() - 1);
        // Column 0 is the game id, so language n is in column n + 1: "12", "A", "B" gives game 12
        // two entries, A for language 0 and B for language 1.
        for (int language = 0; language < row.Size(); language++) row[language].Load(gameId, columns[language + 1]);
        rows.Add(std::move(row));
    }
    return rows;
}

void MirrorList(const Bytes& list, const Bytes& stamp) {
    const std::optional<fs::path> folder = FindMirror();
    if (!folder) return;
    // An empty list needs its own test, since a missing file also reads as empty and would seem
    // unchanged.
    if (list.IsEmpty() || ReadFile(*folder / LIST_FILE) != list) Copy(*folder / LIST_FILE, list);
    WriteFile(*folder / STAMP_FILE, stamp);
}

void MirrorImages(const Bytes& list) {
    const std::optional<fs::path> folder = FindMirror();
    if (!folder) return;
    Array<String> names;
    for (const Array<LineupData>& row : Parse(list)) {
        for (const LineupData& entry : row) {
            // Several languages may share a banner, which is then handled once.
            if (!names.Contains(entry.GetFileName())) names.Add(entry.GetFileName());
        }
    }
    for (const String& name : names) MirrorImage(*folder, name);
}

}  // namespace morvo::lineup_list
