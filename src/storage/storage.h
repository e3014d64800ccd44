#pragma once

#include <optional>

#include "core/base.h"

namespace morvo {

// Whole files by name on one medium. A name cannot lead out of the medium's folder; one that ends in "/" means a
// folder. Writes replace a file atomically. Refused access throws NotPermitException.
class Storage {
public:
    static constexpr int MEDIA_MEMORY = 0;       // cannot be opened
    static constexpr int MEDIA_DATAFOLDER = 1;   // the application's own files
    static constexpr int MEDIA_HEAP = 2;         // in memory, lost at exit
    static constexpr int MEDIA_RESOURCE = 3;     // the packaged assets, read-only
    static constexpr int MEDIA_RECORDSTORE = 4;  // the record files

    static constexpr int ACCESS_UIM = 1;
    static constexpr int ACCESS_PLATFORM = 2;
    static constexpr int ACCESS_SERIES = 4;
    static constexpr int SHARE_APPLICATION = 8;
    static constexpr int SHARE_CONTENTS_PROVIDER = 16;
    // The longest name and extension of a phone's "8.3" file names; no medium of ours holds names to them. The C
    // library's FILENAME_MAX macro would replace that spelling of the first, so the family is STORAGE_.
    static constexpr int STORAGE_FILENAME_MAX = 8;
    static constexpr int STORAGE_FILEEXT_MAX = 3;

    // A phone file system's settings, kept as given (the root with its closing "/"). No medium of ours depends on
    // them, nor on the `security` flags below.
    static void Setup(int access, int share, const String& root);
    static int GetAccess() { return access_; }
    static int GetShare() { return share_; }
    static const std::optional<String>& GetRoot() { return root_; }
    // The settings of a process that has made no call to Setup.
    static void ForgetSetup();
    static std::optional<String> GetFolder(int media);
    // Nothing for an unknown medium. A name opens that sub-application's folder in place of the current one.
    static std::optional<Storage> Open(int media, bool security = false, const String& assemblyName = {});

    static std::optional<Bytes> Read(int media, bool security, const String& name);
    static void Write(int media, bool security, const String& name, const Bytes& data);
    static bool Exists(int media, const String& name);
    static bool Exists(int media, bool security, const String& name);
    static bool IsTaken(int media, const String& name);
    static void Delete(int media, const String& name);
    // Gives a file another name without reading it; a name that is taken is not replaced, but throws.
    static void Rename(int media, const String& name, const String& newName);

    std::optional<Bytes> Read(const String& name) const;
    bool Exists(const String& name) const;
    // Whether anything stands at the name, where Exists answers only for a file: a folder, a device, a pipe, a socket,
    // or a link even where it leads nowhere.
    bool IsTaken(const String& name) const;
    void Write(const String& name, const Bytes& data);
    void Delete(const String& name);
    void Rename(const String& name, const String& newName);
    // -1 when absent.
    int GetSize(const String& name) const;
    // Every file, sub-folders included, named relative to the medium's folder.
    Array<String> GetFiles() const;
    void Close() { medium_ = nullptr; }

    class Medium;

private:
    explicit Storage(Ref<Medium> medium) : medium_(std::move(medium)) {}

    Ref<Medium> medium_;

    static inline int access_ = 0;
    static inline int share_ = 0;
    static inline std::optional<String> root_;
};

}  // namespace morvo
