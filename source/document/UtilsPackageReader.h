#pragma once
// The sample-icon package format, read apart from any file system: the magic "QBPK", then
// records of a name length L (one byte, 1..255), L name bytes, a data length N (32-bit
// little-endian, at least 1) and N data bytes, ended by a zero byte. Bytes after it are not
// read. Each file is handed to a sink in blocks, so neither the package nor any file in it is
// held in memory whole, and no length is acted on before the source is known to hold it.
#include <cstddef>
#include <string>
#include <vector>

class ByteSource;

// Where the files of a package go.
class PackageSink {
public:
    virtual ~PackageSink() = default;
    // A new file at the relative path made of `components` (checked by SplitPackageName);
    // false refuses the package.
    virtual bool beginFile(const std::vector<std::string>& components) = 0;
    // The next block of the file's bytes; false stops the package.
    virtual bool writeData(const void* data, size_t size) = 0;
    // Every byte of the file was given; false when the file cannot be kept.
    virtual bool finishFile() = 0;
    // The package stopped inside the file: nothing of that file may stay.
    virtual void abandonFile() = 0;
};

// The components of a record's name, which must stay inside the folder it is unpacked into.
// False (and no components), for the whole package, when the name is empty or holds a NUL or other control byte
// or is not well-formed UTF-8, or when, with every "\" read as "/", it starts with "/" or a
// drive letter ("C:"), or holds an empty, "." or ".." component (a trailing "/" included).
bool SplitPackageName(const std::string& name, std::vector<std::string>& components);

// Reads the package and hands its files to `sink` in record order. True when the end byte
// was reached. False on a wrong magic, a refused name, a data length of 0 or larger than the
// bytes left, a source that ends or fails early, or a sink that refuses; the files finished
// before stay with the sink, the file being written is abandoned.
bool ReadPackage(ByteSource& source, PackageSink& sink);
