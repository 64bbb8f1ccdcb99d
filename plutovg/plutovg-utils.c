/* Version, the character-level helpers shared by the text readers, and whole-file reading. */
#include "plutovg-private.h"

#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

/* Reports the library version, reads whole regular files into memory, and provides the cursor
   helpers for parsing text. The skip functions share one convention: a cursor passed by address
   moves forward towards an exclusive end pointer, so the text needs no terminator. */
int plutovg_version(void)
{
    return PLUTOVG_VERSION;
}
const char* plutovg_version_string(void)
{
    return PLUTOVG_VERSION_STRING;
}

int plutovg_text_length(const char* data, int length)
{
    if (data == NULL)
        return 0;
    if (length < 0)
        return (int)strlen(data);
    return length;
}

/* The caller frees the returned buffer. NULL can come with a size other than -1: an empty file
   leaves 0, and one above max_size leaves its real length. */
unsigned char* plutovg_read_file(const char* filename, long max_size, long* size)
{
    *size = -1;
    if (filename == NULL)
        return NULL;
    /* Opening without blocking and checking the opened file leaves no gap between check and read. */
    int fd = open(filename, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return NULL;
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return NULL;
    }
    /* On success the stream owns the descriptor, so fclose alone closes both; only a failed fdopen
       needs the explicit close. */
    FILE* fp = fdopen(fd, "rb");
    if (fp == NULL) {
        close(fd);
        return NULL;
    }
    unsigned char* data = NULL;
    if (fseek(fp, 0, SEEK_END) == 0)
        *size = ftell(fp);
    if (*size > 0 && *size <= max_size && fseek(fp, 0, SEEK_SET) == 0) {
        data = malloc((size_t)*size);
        if (data && fread(data, 1, (size_t)*size, fp) != (size_t)*size) {
            free(data);
            data = NULL;
        }
    }
    fclose(fp);
    return data;
}

bool plutovg_skip_ws(const char** it, const char* end)
{
    const char* p = *it;
    while (p < end && plutovg_is_space(*p))
        ++p;
    *it = p;
    return p < end;
}

/* Takes at most one comma, so a second one stays for the caller to see. The result tells whether
   text remains, not whether a comma was found. */
bool plutovg_skip_ws_comma(const char** it, const char* end)
{
    if (plutovg_skip_ws(it, end) && **it == ',') {
        ++*it;
        plutovg_skip_ws(it, end);
    }
    return *it < end;
}

bool plutovg_skip_delim(const char** it, const char* end, char delim)
{
    /* Working on a copy leaves the caller's cursor before the white space when the delimiter is
       missing. */
    const char* p = *it;
    plutovg_skip_ws(&p, end);
    if (p < end && *p == delim) {
        *it = p + 1;
        return true;
    }
    return false;
}

/* Matches a prefix, case-sensitively: "rgb" also matches the start of "rgba", so longer words must
   be tried first. The cursor moves only on a full match. */
bool plutovg_skip_string(const char** it, const char* end, const char* word)
{
    const char* p = *it;
    while (*word && p < end && *p == *word) {
        ++p;
        ++word;
    }
    if (*word)
        return false;
    *it = p;
    return true;
}
