/*
 * Lends each Object a generation cell for its lifetime and recycles it afterwards; a Ref compares
 * the number it remembers with the cell's.
 */
#include "engine/base/Ref.h"

#include <deque>
#include <vector>

#include "engine/base/Faults.h"
#include "engine/base/TypeName.h"

namespace Tolva {
namespace {

struct GenerationCells {
    // A deque, because growing it at the end leaves the cells' addresses valid.
    std::deque<uint32_t> all;
    std::vector<uint32_t*> free;
};

// Never destroyed: static objects and their Refs may outlive any other static.
GenerationCells& Cells() {
    static auto* cells = new GenerationCells;
    return *cells;
}

}  // namespace

Object::Object() {
    GenerationCells& cells = Cells();
    if (cells.free.empty()) cells.free.push_back(&cells.all.emplace_back());
    generation_ = cells.free.back();
    cells.free.pop_back();
}

Object::~Object() {
    // Must come before the cell is freed, or old Refs would match its next owner.
    ExpireRefs();
    Cells().free.push_back(generation_);
}

size_t Object::LiveCount() {
    return Cells().all.size() - Cells().free.size();
}

void ThrowEmptyRef(const std::type_info& type) {
    Fail("used an empty Ref to {}", TypeName(type));
}

}  // namespace Tolva
