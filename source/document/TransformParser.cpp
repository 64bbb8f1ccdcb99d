/*
 * Turns the text of an SVG transform list into one affine matrix, and supplies the matrix product,
 * point mapping and list splitting that go with it. ParseTransform cuts the lower-cased text at
 * the closing brackets, splits what follows each opening bracket with splitNumberList, lets
 * itemMatrix build the item's matrix and folds it into the result with multiplyMatrix. The product
 * is not commutative, so items must be folded in the order they are written. No state is kept
 * between calls.
 */
#include "TransformParser.h"

#include "Utils.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr const char* kListSeparators = ", \t\n\r\f";

// The argument at `index` when present and readable (a number followed by junk still
// counts); otherwise the default.
double argumentOr(const std::vector<std::string>& args, std::size_t index, double fallback)
{
    double value = fallback;
    if (index < args.size())
        readLeadingNumber(args[index], value);
    return value;
}

std::string trimmed(const std::string& text)
{
    const char* blanks = " \t\n\r\f\v";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

bool itemMatrix(const std::string& name, const std::vector<std::string>& args, qbMatrix& n)
{
    // The reset to the identity lets the branches below set just the fields that differ from it.
    // Names are compared exactly, so the caller must pass them in lower case.
    n = qbMatrix();
    if (name == "translate") {
        n.e = argumentOr(args, 0, 0.0);
        n.f = argumentOr(args, 1, 0.0);
    } else if (name == "scale") {
        n.a = argumentOr(args, 0, 1.0);
        // One argument scales both axes: scale(2) gives a = d = 2.
        n.d = args.size() >= 2 ? argumentOr(args, 1, 1.0) : n.a;
    } else if (name == "rotate") {
        const double theta = argumentOr(args, 0, 0.0) * kPi / 180.0;
        const double cosT = std::cos(theta), sinT = std::sin(theta);
        n.a = cosT;
        n.b = sinT;
        n.c = -sinT;
        n.d = cosT;
        // The centre counts only when both coordinates are given. The offsets keep it fixed:
        // rotate(90 10 0) gives e = 10 and f = -10, so (10, 0) maps to (10, 10 - 10), itself.
        if (args.size() == 3) {
            const double cx = argumentOr(args, 1, 0.0), cy = argumentOr(args, 2, 0.0);
            n.e = cx - cx * cosT + cy * sinT;
            n.f = cy - cx * sinT - cy * cosT;
        }
    } else if (name == "matrix") {
        if (args.size() != 6)
            return false;
        n.a = argumentOr(args, 0, 1.0);
        n.b = argumentOr(args, 1, 0.0);
        n.c = argumentOr(args, 2, 0.0);
        n.d = argumentOr(args, 3, 1.0);
        n.e = argumentOr(args, 4, 0.0);
        n.f = argumentOr(args, 5, 0.0);
    } else if (name == "skewx") {
        n.c = std::tan(argumentOr(args, 0, 0.0) * kPi / 180.0);
    } else if (name == "skewy") {
        n.b = std::tan(argumentOr(args, 0, 0.0) * kPi / 180.0);
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> splitNumberList(const std::string& text)
{
    std::vector<std::string> items;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = text.find_first_not_of(kListSeparators, pos);
        if (start == std::string::npos)
            break;
        // The last item has no separator after it; min turns npos into the text's size, which also
        // ends the loop.
        pos = std::min(text.find_first_of(kListSeparators, start), text.size());
        items.emplace_back(text, start, pos - start);
    }
    return items;
}

qbMatrix multiplyMatrix(const qbMatrix& m, const qbMatrix& n)
{
    qbMatrix r;
    r.a = m.a * n.a + m.c * n.b;
    r.b = m.b * n.a + m.d * n.b;
    r.c = m.a * n.c + m.c * n.d;
    r.d = m.b * n.c + m.d * n.d;
    // For translate(10) times scale(2), e is 10 and x = 1 maps to 12; in the other order e would
    // be 20.
    r.e = m.a * n.e + m.c * n.f + m.e;
    r.f = m.b * n.e + m.d * n.f + m.f;
    return r;
}

void mapPoint(const qbMatrix& m, double x, double y, double& outX, double& outY)
{
    // x and y are copies, so a caller may pass the same variables as input and output.
    outX = m.a * x + m.c * y + m.e;
    outY = m.b * x + m.d * y + m.f;
}

bool ParseTransform(const wxString& text, qbMatrix& matrix)
{
    matrix = qbMatrix();
    std::string list = trimmed(text.Lower().ToStdString());
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t close = list.find(')', start);
        // Without a closing bracket the item runs to the end of the text, so "rotate(45" still
        // counts.
        std::string piece = trimmed(list.substr(start, close == std::string::npos ? std::string::npos : close - start));
        start = close == std::string::npos ? list.size() : close + 1;
        std::size_t open = piece.find('(');
        if (open == std::string::npos)
            continue;
        const std::string name = trimmed(piece.substr(0, open));
        const std::vector<std::string> args = splitNumberList(trimmed(piece.substr(open + 1)));
        qbMatrix n;
        if (itemMatrix(name, args, n))
            matrix = multiplyMatrix(matrix, n);
    }
    return true;
}
