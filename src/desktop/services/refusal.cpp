#include "desktop/services/refusal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "core/base.h"
#include "core/text/printable_text.h"
#include "desktop/services/file_descriptor.h"
#include "desktop/services/key_value_file.h"
#include "text/language.h"

namespace morvo::desktop {
namespace {

namespace fs = std::filesystem;

// The language is near the start of the preferences; a file this long is none that the game wrote.
constexpr std::size_t MOST_PREFERENCE_BYTES = 1 << 20;

// The preferences store a text as this letter and then the text.
constexpr char STRING_TAG = 's';

// A line broken for the box is one line on standard error: Japanese runs on, but beside a path or another word of
// Latin letters, which a space keeps apart; English takes a space.
std::string JoinLines(std::string text, bool japanese) {
    const auto isLatin = [](char byte) { return static_cast<unsigned char>(byte) < 0x80; };
    for (std::size_t at; (at = text.find('\n')) != std::string::npos;) {
        const bool spaced =
            !japanese || (at > 0 && isLatin(text[at - 1])) || (at + 1 < text.size() && isLatin(text[at + 1]));
        text.replace(at, 1, spaced ? " " : "");
    }
    return text;
}

// Only a plain file is opened, and without waiting, so that a pipe or a device in its place neither holds the start
// up nor is read; none where there is nothing fit to read.
std::optional<std::string> ReadPreferences(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    const FileDescriptor opened(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!opened || fstat(opened.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    std::string text(std::min<std::size_t>(status.st_size, MOST_PREFERENCE_BYTES), '\0');
    std::size_t read = 0;
    while (read < text.size()) {
        const ssize_t count = ::read(opened.Get(), text.data() + read, text.size() - read);
        if (count <= 0) break;
        read += count;
    }
    text.resize(read);
    return text;
}

// The language that the player chose or the game chose for them, as the preferences keep it.
std::optional<bool> ReadKeptLanguage(const fs::path& dataFolder) {
    const std::optional<std::string> file = ReadPreferences(dataFolder / "preferences");
    if (!file) return std::nullopt;
    const std::optional<std::string> pack = KeyValueFile::Find(*file, Language::PREF_LANG_PACK);
    if (!pack || !pack->starts_with(STRING_TAG)) return std::nullopt;
    return FromUtf8(pack->substr(1)) == Language::MORVO_JAPANESE;
}

// From the form "ja_JP.UTF-8", in the order in which the C library reads the variables for its messages.
bool LocaleIsJapanese() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view name(value);
        return name.substr(0, name.find_first_of("_.@")) == "ja";
    }
    return false;
}

}  // namespace

Refusal::Refusal(Wording wording, std::string systemWords, bool shown)
    : std::runtime_error(JoinLines(wording.english, false)),
      wording_(std::move(wording)),
      systemWords_(std::move(systemWords)),
      shown_(shown) {}

std::string Refusal::SayInOneLine(bool japanese) const {
    std::string line = JoinLines(Say(japanese), japanese);
    if (!shown_ && !systemWords_.empty()) line += " (" + ToPrintableText(systemWords_) + ")";
    return line;
}

std::string Quote(const fs::path& path) { return ToPrintableText(path.string()); }

Refusal NoDisplayRefusal(const std::string& systemWords) {
    return Refusal(
        {"The game cannot open a display: no screen answers it. Start it from your desktop, or name a "
         "display that runs in DISPLAY or WAYLAND_DISPLAY.",
         "画面を開けないため、ゲームを始められません。\nデスクトップから起動するか、\n動いているディスプレイを\n"
         "DISPLAYかWAYLAND_DISPLAYで指定してください。"},
        systemWords);
}

Refusal UnreadableFileRefusal(const fs::path& file, const std::string& systemWords, bool forbidden) {
    const std::string path = Quote(file);
    if (forbidden) {
        return Refusal({"The game cannot read its file " + path +
                            ": your account may not read it. Let your account read it, or move it out of the data "
                            "folder, then start the game again.",
                        "ファイルを読み込めないため、ゲームを始められません。\n" + path +
                            "\nこのアカウントには読み込む権限がありません。\n読めるようにするか、データフォルダの外に"
                            "移してから、\nもう一度起動してください。"},
                       systemWords);
    }
    return Refusal(
        {"The game cannot use its file " + path +
             ": the system would not let it. Move the file out of the data folder, or mend what the system names, "
             "then start the game again.",
         "ファイルを使えないため、ゲームを始められません。\n" + path +
             "\nシステムに拒まれました。\nデータフォルダの外に移すか、原因を直してから、\nもう一度起動してください。"},
        systemWords);
}

bool SpeaksJapanese(const std::optional<fs::path>& dataFolder) {
    if (dataFolder) {
        if (const std::optional<bool> kept = ReadKeptLanguage(*dataFolder)) return *kept;
    }
    return LocaleIsJapanese();
}

}  // namespace morvo::desktop
