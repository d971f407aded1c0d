/*
 * Runs the packing steps one after another: first the files made directly from content, then the
 * tables, with the levels and bundles that need them, and the server's files last. Problems gather
 * in the context instead of ending the run, unless a step throws.
 */
#include "tools/packer/Steps.h"

#include "tools/packer/ModelBundles.h"
#include "tools/packer/PackContext.h"
#include "tools/packer/PlainFiles.h"
#include "tools/packer/ServerFiles.h"
#include "tools/packer/art/ArtStep.h"
#include "tools/packer/levels/LevelStep.h"
#include "tools/packer/movie/MovieStep.h"
#include "tools/packer/sound/SoundStep.h"
#include "tools/packer/tables/BuiltInBundles.h"
#include "tools/packer/tables/References.h"

namespace Tolva {

void RunPackSteps(PackContext& context) {
    // A step may read what the steps before it wrote.
    PackArt(context);
    PackSound(context);
    PackMovies(context);
    PackTemplates(context);
    PackModels(context);
    PackPlainTexts(context);

    SourceTables tables = ReadSourceTables(context);
    const std::vector<BoardFile> boards = CompileLevels(context, tables);
    CheckReferences(context, tables, boards);
    BuiltInBundles bundles;
    bundles.AddTables(tables);
    bundles.AddStories(context);
    for (const BoardFile& board : boards) bundles.levels.Add(board.name + ".json", board.json.ToString());
    bundles.Write(context);
    PackServerFiles(context, tables);

    // A source that failed has not claimed its output, so a clean-up now would delete the good
    // file an earlier run made from it.
    if (context.Errors().empty()) context.RemoveStaleOutputs();
}

}  // namespace Tolva
