// Stands in for the program when a test wants to see how the program starts another instance
// of itself: writes the arguments it was given (without its own name), each followed by a NUL,
// to the file named by TRELLISFORM_RECORD_ARGUMENTS, then exits.
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    const char* record = std::getenv("TRELLISFORM_RECORD_ARGUMENTS");
    if (record == nullptr)
        return 2;
    // Written under another name first, so that a reader never sees half the arguments.
    const std::string partial = std::string(record) + ".partial";
    std::FILE* file = std::fopen(partial.c_str(), "wb");
    if (file == nullptr)
        return 1;
    for (int i = 1; i < argc; ++i) {
        std::fputs(argv[i], file);
        std::fputc('\0', file);
    }
    if (std::fclose(file) != 0)
        return 1;
    return std::rename(partial.c_str(), record) == 0 ? 0 : 1;
}
