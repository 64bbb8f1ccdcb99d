/*
 * Gives structure tests their fixture text, preview-free harness options and a call's argument,
 * with "(not called)" telling a missing call from an empty argument.
 */
#include "structure_test_support.h"

std::string structureFixture()
{
    return readFixture("commands/structure.svg");
}

HarnessOptions noPreview()
{
    HarnessOptions options;
    options.previews = 0;
    return options;
}

std::string argumentOf(const std::vector<HostCall>& calls, const std::string& name)
{
    for (const HostCall& call : calls)
        if (call.name == name)
            return call.argument;
    return "(not called)";
}
