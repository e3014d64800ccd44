/*
 * Does the file work at both ends of a run: it lists and reads sources below the project's root,
 * and writes the finished files to the pack's folder. Paths from ListFiles are relative to the
 * root, which is the form that ReadText takes. Files that cannot be read or written raise a
 * SourceError with their path.
 */
#include "pack/project.h"

#include <fstream>
#include <sstream>

#include "game/state/record_key.h"
#include "storage/asset_reader.h"
#include "storage/codecs.h"
#include "storage/jar_writer.h"

namespace quendrast::pack {

namespace fs = std::filesystem;

Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

Bytes MakeArchive(const FileSet& entries) {
    JarWriter archive;
    for (const auto& [name, content] : entries) archive.Add(FromUtf8(name), content);
    return archive.ToByteArray();
}

std::string ReadWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SourceError({path.string()}, "cannot be read");
    return (std::ostringstream() << in.rdbuf()).str();
}

void WriteWholeFile(const fs::path& path, const Bytes& content) {
    // A bare name such as map.png has no parent path, so it is made absolute before its folder is
    // created.
    fs::create_directories(fs::absolute(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(content.Data()), content.Size());
    // Flushing first matters: a full disk may show only when the buffer is written out.
    if (!out.flush()) throw SourceError({path.string()}, "cannot be written");
}

std::vector<std::string> Project::ListFiles(const std::string& folder, std::string_view extension) const {
    std::vector<std::string> files;
    if (!fs::is_directory(root_ / folder)) return files;
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(root_ / folder, fs::directory_options::follow_directory_symlink)) {
        if (entry.path().extension() == extension) files.push_back(entry.path().lexically_relative(root_).string());
    }
    // The file system lists in no fixed order; sorting gives each run the same one.
    std::ranges::sort(files);
    return files;
}

std::string Project::ReadText(const std::string& file) const { return ReadWholeFile(root_ / file); }

std::map<std::string, int> Project::ReadConstants(const std::string& header, const std::string& prefix) const {
    std::map<std::string, int> constants;
    const std::string text = ReadText(header);
    // The space in front makes the prefix begin a word: for ID_ the text " ID_A = 3," gives ID_A
    // the value 3, while GRID_A is passed over.
    for (auto at = text.find(' ' + prefix); at != std::string::npos; at = text.find(' ' + prefix, at + 1)) {
        std::istringstream definition(text.substr(at, text.find_first_of(",;", at) - at));
        std::string name, equals;
        // A constant defined by another name is left out, since no number can be read from it.
        if (int value = 0; definition >> name >> equals >> value && equals == "=") constants[name] = value;
    }
    return constants;
}

void Project::AddAsset(const std::string& name, Bytes content) {
    // The name is tested without the root, which is added only on the next line.
    if (AssetReader::IsDataFile(FromUtf8(name))) Encrypter::Encode(content, MakeRecordKey());
    AddFile(ToUtf8(AssetReader::ROOT) + name, std::move(content));
}

void Project::WriteTo(const fs::path& folder) const {
    for (const auto& [name, content] : files_) {
        const fs::path path = folder / name;
        // A file that already holds the same bytes is left alone and keeps its modification time.
        if (!fs::exists(path) || ToBytes(ReadWholeFile(path)) != content) WriteWholeFile(path, content);
    }
}

}  // namespace quendrast::pack
