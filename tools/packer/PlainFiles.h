// The steps that copy text files into the packages as they are.
#pragma once

namespace Tolva {

class PackContext;

void PackTemplates(PackContext& context);
// content/text/<path>.txt is for both editions; <path>.en.txt and <path>.jp.txt come as a pair.
void PackPlainTexts(PackContext& context);

}  // namespace Tolva
