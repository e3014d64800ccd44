// Compiles content/ into the game's pack, checks it, and shows its art to those who draw it.

#include <CLI/CLI.hpp>
#include <iostream>

#include "pack/art/art.h"
#include "pack/data/pairs.h"
#include "pack/places/map_picture.h"
#include "pack/sections.h"

// The sound font synthesiser and its GLib run threads of their own that the thread checker was not built into, so a
// sanitised build would report their inner workings as races in our compiler.
extern "C" const char* __tsan_default_suppressions() {
    // ThreadSanitizer calls this hook by itself and expects one suppression on each line. The
    // names carry the libraries' major versions, so they must follow when the program is linked to
    // others.
    return "called_from_lib:libfluidsynth.so.3\ncalled_from_lib:libglib-2.0.so.0\n";
}

namespace quendrast::pack {
namespace {

// Goes to the standard output, apart from the errors, and ends with the total. The names come from
// a set and are therefore sorted and free of repeats.
void ListStandIns(const Problems& problems) {
    for (const std::string& name : problems.GetStandIns()) std::cout << "stand-in: " << name << '\n';
    std::cout << "stand-ins: " << problems.GetStandIns().size() << '\n';
}

void PrintTextPairs(const std::vector<TextPair>& pairs) {
    int number = 0;
    for (const TextPair& pair : pairs) {
        std::cout << ++number << ". " << pair.where << "\n   " << pair.japanese << "\n   " << pair.english << '\n';
    }
}

int Run(int argc, char** argv) {
    // The link leads to the running program wherever it was started from, and two steps up from
    // the file is the build folder: build/bin/quendrast-pack gives build.
    const std::filesystem::path buildFolder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    std::string root = ".";
    // Shared by three subcommands. The default can only matter to build, because sheet and map
    // require a FILE that replaces it.
    std::string output = buildFolder / "share/quendrast/pack";
    std::vector<std::string> only;
    SheetRequest request;
    MapRequest mapRequest;

    CLI::App app("Compiles the sources in content/ into Quendrast's pack. See docs/content.md.", "quendrast-pack");
    // Exactly one subcommand must be given. Subcommands inherit the fallthrough when they are
    // added, so it has to be set before them; it lets --root stand behind the subcommand's name
    // too.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--root", root, "The project's folder")->capture_default_str();

    CLI::App* build = app.add_subcommand("build", "Write the pack");
    build->add_option("--out", output, "The pack's folder")->capture_default_str();
    CLI::App* check = app.add_subcommand("check", "Report every problem, and list the stand-ins");
    // Both commands may share one list, since just one of them runs.
    for (CLI::App* command : {build, check})
        command->add_option("--only", only, "Just these sections")->check(CLI::IsMember(GetSections()));

    CLI::App* sheet = app.add_subcommand("sheet", "Write a labelled contact sheet of a bank's sprites");
    sheet->add_option("BANK", request.bank, "A folder of content/art")->required();
    sheet->add_option("FILE", output, "The PNG to write")->required();
    sheet->add_option("NAME", request.names, "Parts of sprite names, source files or picture names; all by default");
    sheet->add_option("--scale", request.scale, "The enlargement")->check(CLI::Range(1, 16))->capture_default_str();
    sheet->add_flag_callback(
        "--japanese", [&] { request.tongue = Tongue::Japanese; }, "Show the Japanese lettering");

    CLI::App* map = app.add_subcommand("map", "Draw a map with its floor and pieces, or a set in its studio");
    map->add_option("ID", mapRequest.name, "A map's name or id, or a set's name")->required();
    map->add_option("FILE", output, "The PNG to write")->required();
    map->add_option("--scale", mapRequest.scale, "The enlargement")->check(CLI::Range(1, 8))->capture_default_str();
    map->add_flag("--whole", mapRequest.whole, "Show all that the widest and the tallest windows do");
    CLI::App* pairs =
        app.add_subcommand("pairs", "Print texts of the content drawn at random, in Japanese and English");
    int pairCount = 200;
    unsigned pairSeed = 1;
    pairs->add_option("COUNT", pairCount, "How many; all with -1")->capture_default_str();
    pairs->add_option("--seed", pairSeed, "Another seed draws others")->capture_default_str();
    // This macro returns from Run after --help or a bad command line, so the project below is not
    // even opened then.
    CLI11_PARSE(app, argc, argv);

    Project project(std::filesystem::absolute(root).lexically_normal(), buildFolder / "pack-cache");
    // A SourceError thrown inside lands among the problems and is printed below like the others.
    // Each early return leaves only this lambda, so the reporting still follows.
    project.problems.Guard([&] {
        if (!std::filesystem::is_directory(project.GetRoot() / "content"))
            throw SourceError({root}, "holds no content/; use --root");
        if (*sheet) return WriteWholeFile(output, MakeContactSheet(project, request).ToPng());
        if (*map) return WriteWholeFile(output, MakeMapPicture(project, mapRequest).ToPng());
        if (*pairs) return PrintTextPairs(DrawTextPairs(project, pairCount, pairSeed));
        Compile(project, only);
        // Compile gathers its errors instead of stopping at the first, so they must be looked at
        // here. With one or more of them nothing is written, and the output folder keeps what it
        // held.
        if (*build && project.problems.GetErrors().empty()) project.WriteTo(output);
    });

    for (const std::string& error : project.problems.GetErrors()) std::cerr << error << '\n';
    if (*check) ListStandIns(project.problems);
    return project.problems.GetErrors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace quendrast::pack

int main(int argc, char** argv) { return quendrast::pack::Run(argc, argv); }
