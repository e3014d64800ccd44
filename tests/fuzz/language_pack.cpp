// A language pack, as a player may download it: it is read against the game's template, or refused, and one that is
// read translates the game's own data files.
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "game/state/constants/records.h"
#include "storage/jar_inflater.h"
#include "support/fuzz_host.h"
#include "text/language/language_pack.h"
#include "text/language/language_state.h"

namespace {

using namespace morvo;

constexpr StringView TEXT_EXTENSION = u".txt";

// The game's data files that a pack may translate, untranslated, by the name that the template gives them.
std::map<String, String>& DataTexts() {
    static std::map<String, String> texts;
    return texts;
}

String TemplateName(const String& file) {
    const std::size_t folder = file.find_last_of(u'/');
    const String stem = file.substr(folder == String::npos ? 0 : folder + 1);
    return stem.substr(0, stem.size() - TEXT_EXTENSION.size());
}

void CollectDataTexts() {
    const LangPackFormats& formats = LanguageState::Get().formats;
    for (const String& name : quendrast::RSFILENAMESS[1]) {
        std::optional<JarInflater> archive = OpenResourceArchive(name + u".dat");
        if (!archive) continue;
        JarInflater& jar = *archive;
        jar.SetUseLanguagePack(false);
        for (const String& file : jar.GetFiles()) {
            if (!file.ends_with(TEXT_EXTENSION) || !formats.contains(TemplateName(file))) continue;
            DataTexts().try_emplace(TemplateName(file), ReadTextFile(*jar.GetData(file)));
        }
    }
    if (DataTexts().empty()) fuzz::Fail("no data file of the pack can be translated");
    std::fprintf(stderr, "%d data files to translate\n", static_cast<int>(DataTexts().size()));
}

void ReadPack(const Bytes& file) {
    const LangPackFormats& formats = LanguageState::Get().formats;
    const LanguagePack pack({file}, {}, formats);
    pack.GetFolders();
    // The files that the pack translates, each once.
    std::set<String> translated;
    for (const auto& record : pack.GetRecords()) {
        if (record && !record->To.IsEmpty()) translated.insert(record->File);
    }
    for (const String& name : translated) {
        const auto text = DataTexts().find(name);
        if (text != DataTexts().end() && pack.Covers(name)) pack.Convert(name, text->second, formats.at(name));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::GetHost().BootGame();
    CollectDataTexts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        ReadPack(fuzz::ToBytes(data, size));
    } catch (const std::exception&) {
        // Refused, as a pack that does not fit the template should be.
    }
    return 0;
}
