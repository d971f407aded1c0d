/*
 * Copies templates and plain texts into the packages under Resources. Templates are parsed first
 * and always shared, while a text is shared only when its name carries no language.
 */
#include "tools/packer/PlainFiles.h"

#include "engine/base/Files.h"
#include "engine/base/Xml.h"
#include "tools/packer/PackContext.h"

namespace Tolva {

void PackTemplates(PackContext& context) {
    context.ForEach("Templates", context.Sources("templates", ".xml"), [&](const std::filesystem::path& file) {
        const std::string text = Files::Read(file);
        Xml::Parse(text, file.filename().string());
        context.WriteShared("Resources/" + context.NameOf(file, "templates") + ".xml", text);
    });
}

void PackPlainTexts(PackContext& context) {
    for (const auto& file : context.Sources("text", ".txt")) {
        // For menu.en.txt the name is "menu.en", the language ".en" and the output
        // "Resources/menu.txt". Whatever follows a remaining dot in the name is taken for a
        // language.
        std::filesystem::path name = context.NameOf(file, "text");
        const std::string language = name.extension().string();
        // replace_extension changes `name` itself, so the language has to be read before this
        // line.
        const std::string output = "Resources/" + name.replace_extension(".txt").string();
        if (language.empty()) {
            context.WriteShared(output, Files::Read(file));
            continue;
        }
        for (const std::string_view edition : PackEditions) {
            const auto version = file.parent_path() / fmt::format("{}.{}.txt", name.stem().string(), edition);
            // Each file of a pair writes its own edition only, and reports its partner when that
            // is absent.
            if (version == file) context.Write(edition, output, Files::Read(file));
            if (!Files::Exists(version)) context.Error(file, "", fmt::format("there is no \"{}\" version", edition));
        }
    }
}

}  // namespace Tolva
