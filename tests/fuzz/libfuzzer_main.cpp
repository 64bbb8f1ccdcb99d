// The libFuzzer entry of one target, chosen when the program is built (FUZZ_TARGET names the
// function); a broken promise stops the run so that libFuzzer keeps the input.
#include "fuzz_targets.h"

#include <cstdio>
#include <cstdlib>

void fuzzFailure(const char* what)
{
    std::fprintf(stderr, "fuzz target broke a promise: %s\n", what);
    std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FUZZ_TARGET(data, size);
    return 0;
}
