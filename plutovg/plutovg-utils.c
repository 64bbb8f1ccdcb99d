/* Version, the character-level helpers shared by the text readers, and whole-file reading. */
#include "plutovg-private.h"

#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

int plutovg_version(void) { return PLUTOVG_VERSION; }
const char* plutovg_version_string(void) { return PLUTOVG_VERSION_STRING; }

int plutovg_text_length(const char* data, int length)
{
    if(data == NULL)
        return 0;
    if(length < 0)
        return (int)strlen(data);
    return length;
}

unsigned char* plutovg_read_file(const char* filename, long max_size, long* size)
{
    *size = -1;
    if(filename == NULL)
        return NULL;
    /* Opening without blocking and checking the opened file leaves no gap between check and read. */
    int fd = open(filename, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if(fd < 0)
        return NULL;
    struct stat info;
    if(fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return NULL;
    }
    FILE* fp = fdopen(fd, "rb");
    if(fp == NULL) {
        close(fd);
        return NULL;
    }
    unsigned char* data = NULL;
    if(fseek(fp, 0, SEEK_END) == 0)
        *size = ftell(fp);
    if(*size > 0 && *size <= max_size && fseek(fp, 0, SEEK_SET) == 0) {
        data = malloc((size_t)*size);
        if(data && fread(data, 1, (size_t)*size, fp) != (size_t)*size) {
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
    while(p < end && plutovg_is_space(*p))
        ++p;
    *it = p;
    return p < end;
}

bool plutovg_skip_ws_comma(const char** it, const char* end)
{
    if(plutovg_skip_ws(it, end) && **it == ',') {
        ++*it;
        plutovg_skip_ws(it, end);
    }
    return *it < end;
}

bool plutovg_skip_delim(const char** it, const char* end, char delim)
{
    const char* p = *it;
    plutovg_skip_ws(&p, end);
    if(p < end && *p == delim) {
        *it = p + 1;
        return true;
    }
    return false;
}

bool plutovg_skip_string(const char** it, const char* end, const char* word)
{
    const char* p = *it;
    while(*word && p < end && *p == *word) {
        ++p;
        ++word;
    }
    if(*word)
        return false;
    *it = p;
    return true;
}

bool plutovg_parse_number(const char** it, const char* end, float* number)
{
    const char* p = *it;
    double sign = 1.0;
    if(p < end && (*p == '+' || *p == '-')) {
        if(*p == '-')
            sign = -1.0;
        ++p;
    }

    double value = 0.0;
    int digits = 0;
    while(p < end && plutovg_is_digit(*p)) {
        value = value * 10.0 + (*p - '0');
        ++p;
        ++digits;
    }
    if(p < end && *p == '.') {
        ++p;
        double scale = 1.0;
        double fraction = 0.0;
        while(p < end && plutovg_is_digit(*p)) {
            /* Digits past double precision change nothing; stop scaling to avoid underflow work. */
            if(scale > 1e-300) {
                scale *= 0.1;
                fraction += (*p - '0') * scale;
            }
            ++p;
            ++digits;
        }
        value += fraction;
    }
    if(digits == 0)
        return false;

    /* The exponent is taken only when digits follow, so "1em" or "2e" leave the letter unread. */
    if(p < end && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        int exp_sign = 1;
        if(q < end && (*q == '+' || *q == '-')) {
            if(*q == '-')
                exp_sign = -1;
            ++q;
        }
        if(q < end && plutovg_is_digit(*q)) {
            int exponent = 0;
            while(q < end && plutovg_is_digit(*q)) {
                if(exponent < 10000)
                    exponent = exponent * 10 + (*q - '0');
                ++q;
            }
            value *= pow(10.0, exp_sign * exponent);
            p = q;
        }
    }

    float result = (float)(sign * value);
    if(!isfinite(result))
        return false;
    *number = result;
    *it = p;
    return true;
}
