// puzzle-fuzz: libFuzzer over one kind of outside input, named by TOLVA_FUZZ_TARGET. See scripts/fuzz.
#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"
#include "tools/fuzz/FuzzTarget.h"

namespace {

const Tolva::FuzzTarget::Reader* target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("TOLVA_FUZZ_TARGET");
    target = name ? Tolva::FuzzTarget::Find(name) : nullptr;
    if (!target) {
        std::fprintf(stderr, "Set TOLVA_FUZZ_TARGET to one of:");
        for (const std::string& known : Tolva::FuzzTarget::Names()) std::fprintf(stderr, " %s", known.c_str());
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    // The readers log what they refuse; at fuzzing speed that is only noise.
    Tolva::Log::EchoToTerminal(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Tolva::FuzzTarget::Feed(*target, {reinterpret_cast<const char*>(data), size});
    return 0;
}
