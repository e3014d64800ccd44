#include "desktop/services/folders.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/text/printable_text.h"
#include "desktop/services/refusal.h"

namespace morvo::desktop {
namespace {

namespace fs = std::filesystem;

// HOME, or where the user's account has its home while HOME names no folder from the root. Never the current folder,
// where the game would leave its saves wherever it was started.
fs::path GetHomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return home;
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? suggested : 1 << 14);
    passwd account{};
    passwd* found = nullptr;
    while (getpwuid_r(getuid(), &account, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (found && found->pw_dir && *found->pw_dir == '/') return found->pw_dir;
    const std::string given =
        home && *home ? "HOME is " + Quote(home) + ", which is not a folder from the root" : "HOME is not set";
    const std::string japanese =
        home && *home ? "HOME（" + Quote(home) + "）は\nルートからのフォルダではなく、" : "HOMEが設定されておらず、";
    throw Refusal(
        {"The game has nowhere to keep its saves and settings: " + given +
             ", and your account has no home folder. Give their places with --data-dir and --settings.",
         "セーブと設定を置く場所がないため、\nゲームを始められません。\n" + japanese +
             "\nアカウントにもホームフォルダがありません。\n--data-dirと--settingsで場所を指定してください。"});
}

// What stops the folder from being made or opened, in a player's words.
Wording DescribeFolderFault(int error) {
    switch (error) {
        case EACCES:
        case EPERM: return {"your account may not make it or look into it", "作成やアクセスの権限がありません。"};
        case EROFS: return {"its disk can only be read", "ディスクが読み込み専用です。"};
        case ENOSPC:
        case EDQUOT: return {"the disk is full", "ディスクがいっぱいです。"};
        case ENOTDIR:
        case EEXIST:
            return {"a file stands where it, or a folder on its way, should be",
                    "フォルダの場所か途中にファイルがあります。"};
        case ELOOP: return {"a link on its way leads round in a loop", "途中のリンクが堂々巡りしています。"};
        case ENAMETOOLONG: return {"a name on its way is too long", "途中の名前が長すぎます。"};
        default: return {"the system would not make or open it", "システムが作成も読み込みもできませんでした。"};
    }
}

fs::path GetXdgFolder(const char* variable, const char* belowHome) {
    if (const char* folder = std::getenv(variable); folder && *folder == '/') return fs::path(folder) / "quendrast";
    return GetHomeFolder() / belowHome / "quendrast";
}

// What a node that stands where a folder is needed is, in both languages.
Wording NameNode(mode_t mode) {
    if (S_ISFIFO(mode)) return {"a pipe", "パイプ"};
    if (S_ISCHR(mode) || S_ISBLK(mode)) return {"a device", "デバイス"};
    if (S_ISSOCK(mode)) return {"a socket", "ソケット"};
    return {"a file", "ファイル"};
}

// Where the folder, or a folder on its way, is something else: what that is and where, as the system says only that
// something is in the way. None where every part that stands is a folder, links followed.
std::optional<Wording> DescribeNodeInTheWay(const fs::path& given) {
    fs::path folder = given.lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();  // as given with a slash at its end
    fs::path part;
    for (const fs::path& name : folder) {
        part /= name;
        struct stat found = {};
        if (stat(part.c_str(), &found) != 0) return std::nullopt;
        if (S_ISDIR(found.st_mode)) continue;
        const Wording node = NameNode(found.st_mode);
        if (part == folder) {
            return Wording{node.english + " stands where it should be",
                           "フォルダの場所に" + node.japanese + "があります。"};
        }
        return Wording{node.english + " stands on its way, at " + Quote(part),
                       "途中に" + node.japanese + "があります。\n" + Quote(part)};
    }
    return std::nullopt;
}

int OpenFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    const int number = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (number >= 0) return number;
    if (!error) error.assign(errno, std::generic_category());
    const bool inTheWay = error.value() == ENOTDIR || error.value() == EEXIST;
    const std::optional<Wording> node = inTheWay ? DescribeNodeInTheWay(folder) : std::nullopt;
    const Wording fault = node.value_or(DescribeFolderFault(error.value()));
    const std::string path = Quote(folder);
    throw Refusal({"The game cannot make or open its data folder " + path + ": " + fault.english +
                       ". Mend that, or give another folder with --data-dir, then start the game again.",
                   "データフォルダを作成できないか、開けません。\n" + path + "\n" + fault.japanese +
                       "\nこれを直すか、\n--data-dirで別のフォルダを指定してから、\nもう一度起動してください。"},
                  error.message());
}

// TMPDIR where it names a folder, and otherwise the system's, as the C library's own temporary files do.
fs::path GetTemporaryFolderRoot() {
    std::error_code error;
    if (const char* root = std::getenv("TMPDIR"); root && *root && fs::is_directory(root, error)) {
        return fs::absolute(root, error);
    }
    return "/tmp";
}

// The paths that the game gives its files below the data folder, the longest of each kind. Each is written as a
// temporary beside it first, named for it with a dot made a line, then "_tmp" and six letters. A damaged file kept
// beside its own ("0000_damaged_2" and on) stays shorter than the longest while fewer than a hundred billion are kept.
constexpr std::string_view FILES_IN_THE_DATA_FOLDER[] = {
    "preferences",
    "device-preferences",
    "rs/0000_damaged",
    "files/_custom_lang_pack.csv",
    "Vidmora/rs_before_replay.bin",  // the saves, kept while a replay's are in their place
};
constexpr std::size_t TEMPORARY_ADDS = std::string_view("_tmpXXXXXX").size();

constexpr std::size_t LONGEST_FILE_IN_THE_DATA_FOLDER =
    std::ranges::max(FILES_IN_THE_DATA_FOLDER, {}, &std::string_view::size).size() + TEMPORARY_ADDS;

// A file system without locks is no reason to refuse.
bool IsLockedElsewhere(const FileDescriptor& folder) {
    return flock(folder.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

[[noreturn]] void RefuseLockedFolder(const fs::path& folder) {
    const std::string path = Quote(folder);
    throw Refusal({"The game is already running on the data folder " + path +
                       ". Go back to that game, or quit it first; to play another beside it, give another folder "
                       "with --data-dir.",
                   "このデータフォルダでは、すでにゲームが動いています。\n" + path +
                       "\nそちらのゲームに戻るか、終了してから起動してください。\n並べて遊ぶには、\n--data-dirで"
                       "別のフォルダを指定してください。"});
}

// A path that the system takes, its closing zero aside.
constexpr std::size_t LONGEST_PATH = PATH_MAX - 1;

}  // namespace

std::size_t GetLongestDataFolder() { return LONGEST_PATH - 1 - LONGEST_FILE_IN_THE_DATA_FOLDER; }

void RequireRoomForTheGamesFiles(const fs::path& folder) {
    const std::string used = (fs::absolute(folder) / "").lexically_normal().parent_path();
    if (used.size() <= GetLongestDataFolder()) return;
    const std::string path = AbridgeText(Quote(used));
    const std::string bytes = std::to_string(used.size());
    const std::string longest = std::to_string(GetLongestDataFolder());
    throw Refusal({"The data folder " + path + " (" + bytes + " bytes) leaves its files no room below the system's " +
                       "limit of " + std::to_string(LONGEST_PATH) + " bytes a path. Give a folder whose path is at " +
                       "most " + longest + " bytes long with --data-dir.",
                   "データフォルダのパスが長すぎて、\nゲームのファイルを置けません。\n" + path + "（" + bytes +
                       "バイト）\n--data-dirで、パスが" + longest + "バイト以内の\nフォルダを指定してください。"});
}

fs::path GetDefaultDataFolder() { return GetXdgFolder("XDG_DATA_HOME", ".local/share"); }

fs::path GetDefaultSettingsFile() { return GetXdgFolder("XDG_CONFIG_HOME", ".config") / "settings.toml"; }

fs::path GetInstalledPackFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/quendrast/pack";
}

void RequirePack(const fs::path& folder) {
    if (fs::is_directory(folder) && !fs::is_empty(folder)) return;
    const std::string path = Quote(folder);
    throw Refusal({"The game's pack is missing from " + path +
                       ". Build the game again with ./play, or install it "
                       "whole, then start it again.",
                   "ゲームのデータ（パック）が見つかりません。\n" + path +
                       "\n./playでゲームを作り直すか、\nすべてインストールし直してから、\nもう一度起動してください。"});
}

// The lock is let go with the descriptor; a folder that cannot be opened is told of where it is claimed.
void RequireDataFolderFree(const fs::path& folder) {
    const FileDescriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened && IsLockedElsewhere(opened)) RefuseLockedFolder(folder);
}

DataFolderLock::DataFolderLock(const fs::path& folder) : folder_(OpenFolder(folder)) {
    if (IsLockedElsewhere(folder_)) RefuseLockedFolder(folder);
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = GetTemporaryFolderRoot() / "quendrast-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace morvo::desktop
