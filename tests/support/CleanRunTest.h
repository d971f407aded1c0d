// The base of fixtures whose tests must end with no fault and nothing missing. A test that provokes one on purpose
// checks Faults::Count() or Faults::Missing() and then calls Faults::Reset().
#pragma once

#include <filesystem>

#include <gmock/gmock.h>

#include "engine/base/Faults.h"

namespace Tolva {

// "build", and the checkout above it.
std::filesystem::path BuildFolder();
std::filesystem::path SourceFolder();

class CleanRunTest : public testing::Test {
protected:
    void TearDown() override;
};

}  // namespace Tolva
