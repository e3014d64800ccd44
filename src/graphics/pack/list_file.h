#pragma once

#include "graphics/image.h"

namespace morvo {

class JarInflater;

// A list file names the resources of one kind, one to a line: `[number<TAB>]file[,option]...`
class ListFile {
public:
    // Trimmed lines; none when the archive has no such file. Where a language pack replaces the list, the built-in
    // lines for the numbers that it leaves out are added.
    static Array<String> Read(const JarInflater& jar, const String& name);
    // The entries by resource number. A line without a number takes the smallest that is free.
    static Array<String> Number(const Array<String>& lines);

    // An entry that begins with "../" names a file of another archive.
    static bool IsShared(const String& entry) { return entry.starts_with(u"../") || entry.starts_with(u"..\\"); }
    static String GetFileName(const String& entry);
};

struct ImageEntry {
    explicit ImageEntry(const String& entry);

    String file;
    String paletteFile;
    bool keepsBytes = false;   // decoded at its first use
    bool staysInFile = false;  // read at its first use
    Image::Format format = Image::Format::Default;
    Image::Filter filter = Image::Filter::Default;
    int renderQueue = 0;
    int atlasId = -1;
    int standardWidth = 0;
    int standardHeight = 0;

private:
    bool ApplyOption(const String& written);
};

struct SebEntry {
    explicit SebEntry(const String& entry);

    String file;
    bool mirrorU = false;
    bool mirrorV = false;
    int cacheSize = 0;
};

}  // namespace morvo
