// Declarations of only the calls that the generated C++ sample makes, so that the export tests
// can compile the sample with -fsyntax-only without the library it names.
#pragma once

#include <memory>
#include <string>

namespace lunasvg {

class Bitmap {
public:
    bool isNull() const;
    bool writeToPng(const std::string& filename) const;
};

class Document {
public:
    static std::unique_ptr<Document> loadFromData(const std::string& data);
    Bitmap renderToBitmap(int width = -1, int height = -1, unsigned int backgroundColor = 0) const;
};

}  // namespace lunasvg
