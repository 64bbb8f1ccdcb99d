// Number streams for path data text: always the C locale, four significant digits,
// whole numbers written as integers and trailing zeros of the mantissa removed.
#ifndef LIVAROT_SVGOSTRINGSTREAM_H
#define LIVAROT_SVGOSTRINGSTREAM_H

#include <2geom/point.h>

#include <sstream>
#include <string>

namespace Inkscape {

class SVGOStringStream {
public:
    SVGOStringStream();

    // Writes one number by the path-data rule. Non-finite values are written as 0 so
    // that path text never carries "nan" or "inf".
    SVGOStringStream& operator<<(double d);
    // Writes x, ",", y.
    SVGOStringStream& operator<<(Geom::Point const& p);
    SVGOStringStream& operator<<(char const* s);
    SVGOStringStream& operator<<(std::string const& s);
    SVGOStringStream& operator<<(char c);
    SVGOStringStream& operator<<(int i);
    SVGOStringStream& operator<<(unsigned i);

    std::string str() const { return ostr.str(); }
    void str(std::string const& s) { ostr.str(s); }
    std::ios_base::fmtflags setf(std::ios_base::fmtflags fl) { return ostr.setf(fl); }
    std::streamsize precision() const { return ostr.precision(); }
    std::streamsize precision(std::streamsize p) { return ostr.precision(p); }
    std::ios_base::fmtflags flags() const { return ostr.flags(); }

private:
    std::ostringstream ostr;
};

// The matching input stream, set up the same way (C locale, precision 4).
class SVGIStringStream : public std::istringstream {
public:
    SVGIStringStream();
    explicit SVGIStringStream(std::string const& str);
};

// Removes the trailing zeros of the mantissa ("0.5000" -> "0.5", "3.000e+02" -> "3e+02").
std::string strip_trailing_zeros(std::string str);

}  // namespace Inkscape

#endif
