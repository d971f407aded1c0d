// puzzle-pack: turns the text sources in content/ into one package for each edition.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/base/Files.h"
#include "tools/packer/PackContext.h"
#include "tools/packer/Steps.h"
#include "tools/packer/art/ContactSheet.h"
#include "tools/packer/levels/LevelStep.h"
#include "tools/packer/sound/SoundStep.h"

using namespace Tolva;

// Runs one of four tasks. When several are asked for, --level wins over --sound-table, that over
// --preview, and without any of them everything is packed. Errors gathered in the context are
// printed at the end and make the exit code 1, while warnings leave it at 0. An exception skips
// that report and is printed by the handler below.
int main(int argc, char** argv) try {
    PackOptions options{.content = "content", .out = "build/package", .cache = "build/content-cache"};
    std::vector<std::string> preview;
    std::filesystem::path level;
    std::string edition = "en";

    CLI::App app("Packs Tolva's art, sound, tables and templates.");
    app.add_option("--content", options.content, "The sources");
    app.add_option("--out", options.out, "Where the packages go");
    app.add_option("--cache", options.cache, "Where slow results are kept between runs");
    app.add_option("--bundle-key", options.bundleKey, "The key that bundles are packed with");
    app.add_flag("--lenient", options.lenient, "Only warn of dangling references");
    // With expected(2), preview holds either nothing or both values, which the indexing of
    // preview[0] and preview[1] relies on.
    app.add_option("--preview", preview, "FILE_OR_FOLDER OUT.png: draw a contact sheet of art instead")->expected(2);
    app.add_option("--edition", edition, "The edition to preview")->check(CLI::IsMember({"en", "jp"}));
    app.add_option("--level", level, "Print the level files of one .level source instead, one a line");
    bool soundTable = false;
    app.add_flag("--sound-table", soundTable, "Print the peak and loudness of every packed sound and tune instead");
    // This macro returns from main on --help or a bad argument, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    // Parsing fills the options through references, so the context can only be made after it.
    PackContext context(options);
    if (!level.empty()) {
        const ItemLegend legend = ReadItemLegend(context, ReadSourceTables(context));
        for (const Json& board : CompileLevel(Files::Read(level), legend).boards) fmt::print("{}\n", board.ToString());
    } else if (soundTable) {
        PrintSoundTable(context);
    } else if (preview.empty()) {
        RunPackSteps(context);
    } else {
        DrawContactSheet(context, preview[0], edition, preview[1]);
    }
    // Messages go to stderr, which keeps stdout to the printed level files, one a line.
    for (const std::string& warning : context.Warnings()) fmt::print(stderr, "warning: content: {}\n", warning);
    for (const std::string& error : context.Errors()) fmt::print(stderr, "error: content: {}\n", error);
    return context.Errors().empty() ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "error: {}\n", failure.what());
    return 1;
}
