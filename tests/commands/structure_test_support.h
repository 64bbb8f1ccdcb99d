#pragma once
// Support of the tests of the commands that add, duplicate and delete elements.
#include "command_harness.h"

#include <string>
#include <vector>

// tests/fixtures/commands/structure.svg: elements in the root and in a group, a gradient one of
// them uses and one that nothing uses.
std::string structureFixture();

// Harness options for a command that no tool previews.
HarnessOptions noPreview();

// The argument of the first recorded call with this name; "(not called)" when there is none.
std::string argumentOf(const std::vector<HostCall>& calls, const std::string& name);
