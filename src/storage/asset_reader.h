#pragma once

#include <cstdint>
#include <optional>

#include "core/base.h"

namespace morvo {

class InputStream;

// Reads the packaged files, preferring a variant for the screen density and the language. Any thread may ask; the
// host's assets are touched on the UI thread.
class AssetReader {
public:
    static constexpr int DPI_LDPI = 0;
    static constexpr int DPI_MDPI = 1;
    static constexpr int DPI_HDPI = 2;
    static constexpr int DPI_XHDPI = 3;

    // The first variant that exists, deciphered if it is a data file.
    static std::optional<Bytes> GetData(const String& file);
    // Null when absent.
    static Ref<InputStream> GetInputStream(const String& file);
    // Tests the plain name only.
    static bool Exist(const String& file);
    // The first variant under that folder, as stored.
    static std::optional<Bytes> GetCustomResource(const String& customFolder, const String& file);
    // The variant names, in the order in which they are tried.
    static Array<String> GetAccessFilesList(const String& file);
    // With `encrypt`, data files are deciphered from now on. No read consults the check table.
    static void SetSecurity(const Array<std::int64_t>& crcTable, bool encrypt);
    // Makes the next Exist read the list file again, after a change of Config::ROOT_FOLDER.
    static void ResetFileList();

    // ---- The pack's layout, shared with the content compiler ----
    static constexpr StringView ROOT = u"Data/";
    // One packaged name a line.
    static constexpr StringView LIST_FILE = u"filelist";
    // Data files are the top-level ".dat" and ".bytes" files. They are stored enciphered with the record key.
    static bool IsDataFile(StringView file);
    // The name of the data file behind an entry of the record store's resource list.
    static String GetDataFileName(StringView resource);
};

}  // namespace morvo
