/*
 * Turns a failed file operation into a sentence for the player or into a yes or no about its kind.
 * Each public function first has FindFileError dig the host's error out of whatever the game
 * wrapped around it, then decides by its fault alone, or by its fault and path. An error with no
 * host report inside gives no text and false.
 */
#include "game/state/save/write_failure.h"

#include <algorithm>

#include "host/files.h"
#include "text/language.h"

namespace quendrast {
namespace {

using morvo::host::FileFault;

// The host's own report of the failure: the error itself, or one that it wraps.
std::optional<morvo::host::FileError> FindFileError(const std::exception& error) {
    // Returned as a copy, because an inner error may be gone once the handler that caught it ends.
    if (const auto* fileError = dynamic_cast<const morvo::host::FileError*>(&error)) return *fileError;
    const auto* ours = dynamic_cast<const Exception*>(&error);
    if (!ours || !ours->GetInnerException()) return std::nullopt;
    try {
        // An exception pointer gives no direct access to its object, so it is thrown again and
        // caught here. The recursion then unwraps any number of layers, until a host error turns
        // up or one has nothing inside.
        std::rethrow_exception(ours->GetInnerException());
    } catch (const std::exception& inner) {
        return FindFileError(inner);
    }
}

}  // namespace

std::optional<String> ExplainSaveFailure(const std::exception& error) {
    const auto fileError = FindFileError(error);
    if (!fileError) return std::nullopt;
    switch (fileError->GetFault()) {
        case FileFault::Full: return Language::LT(u"ディスクがいっぱいです。");
        case FileFault::ReadOnly: return Language::LT(u"フォルダに書き込めません。");
        case FileFault::FileInTheWay: return Language::LT(u"同じ名前のファイルがあります。");
        case FileFault::FolderInTheWay: return Language::LT(u"同じ名前のフォルダがあります。");
        case FileFault::SizeLimit: return Language::LT(u"サイズの上限に達しました。");
        case FileFault::NoFolder: return Language::LT(u"リンク先のフォルダがありません。");
        case FileFault::NotAFile: return Language::LT(u"同じ名前のデバイスなどがあります。");
        case FileFault::LinkLoop: return Language::LT(u"リンクの先にファイルがありません。");
        case FileFault::PipeInTheWay: return Language::LT(u"同じ名前のパイプがあります。");
        case FileFault::DeviceInTheWay: return Language::LT(u"同じ名前のデバイスがあります。");
        case FileFault::SocketInTheWay: return Language::LT(u"同じ名前のソケットがあります。");
        // A save that could not be written has no text for these two. The switch has no default,
        // so a compiler that checks enum switches can point out a fault added later.
        case FileFault::Unreadable:
        case FileFault::Other: break;
    }
    return std::nullopt;
}

std::optional<String> ExplainStorageFailure(const std::exception& error) {
    const auto fileError = FindFileError(error);
    // The sentences below are built around the place, so an error without a path gets none.
    if (!fileError || fileError->GetPath().empty()) return std::nullopt;
    String place = fileError->GetPath();
    std::ranges::replace(place, u'\t', u' ');  // a tab would part the text's pieces
    switch (fileError->GetFault()) {
        case FileFault::Full: return Language::LT(u"ディスクがいっぱいで、<0>にデータを保存できません。", place);
        case FileFault::ReadOnly: return Language::LT(u"<0>に書き込めないため、データを保存できません。", place);
        case FileFault::FileInTheWay:
            return Language::LT(u"<0>がフォルダではなくファイルのため、データを保存できません。", place);
        case FileFault::FolderInTheWay:
            return Language::LT(u"<0>がファイルではなくフォルダのため、データを保存できません。", place);
        case FileFault::SizeLimit:
            return Language::LT(u"ファイルサイズの上限に達したため、<0>にデータを保存できません。", place);
        // Has a text here, unlike in ExplainSaveFailure: records that cannot be read keep the game
        // from starting.
        case FileFault::Unreadable: return Language::LT(u"<0>を読み込めないため、ゲームを始められません。", place);
        case FileFault::LinkLoop: return Language::LT(u"<0>はリンク切れのため、データを保存できません。", place);
        case FileFault::NoFolder:
            return Language::LT(u"リンク先の<0>のフォルダがないため、データを保存できません。", place);
        case FileFault::NotAFile:
            return Language::LT(u"<0>がファイルではなくデバイスなどのため、データを保存できません。", place);
        case FileFault::PipeInTheWay:
            return Language::LT(u"<0>がフォルダではなくパイプのため、データを保存できません。", place);
        case FileFault::DeviceInTheWay:
            return Language::LT(u"<0>がフォルダではなくデバイスのため、データを保存できません。", place);
        case FileFault::SocketInTheWay:
            return Language::LT(u"<0>がフォルダではなくソケットのため、データを保存できません。", place);
        case FileFault::Other: break;
    }
    return std::nullopt;
}

bool IsFileSystemFault(const std::exception& error) { return FindFileError(error).has_value(); }

// True for the faults that concern the file itself. A file, pipe, device or socket where a folder
// should be gives false, and so do a full disk, a read-only place, the size limit and a missing
// folder.
bool IsUnreadable(const std::exception& error) {
    const auto fileError = FindFileError(error);
    if (!fileError) return false;
    const FileFault fault = fileError->GetFault();
    return fault == FileFault::Unreadable || fault == FileFault::NotAFile || fault == FileFault::FolderInTheWay ||
           fault == FileFault::LinkLoop;
}

}  // namespace quendrast
