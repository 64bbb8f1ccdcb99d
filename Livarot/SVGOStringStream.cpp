// Path-data number formatting in the C locale whatever the process locale is.
#include "SVGOStringStream.h"

#include <charconv>
#include <cmath>
#include <locale>

namespace Inkscape {

namespace {

void setUpStream(std::ios_base& s)
{
    s.imbue(std::locale::classic());
    s.setf(std::ios::showpoint);
    s.precision(4);
}

// Whole numbers that fit an int are written as integers.
bool fitsInt(double d)
{
    return d > -2147483649.0 && d < 2147483648.0;
}

}  // namespace

SVGOStringStream::SVGOStringStream()
{
    setUpStream(ostr);
}

SVGOStringStream& SVGOStringStream::operator<<(double d)
{
    if (!std::isfinite(d)) {
        // A non-finite coordinate would make the whole path data unreadable.
        ostr << '0';
        return *this;
    }
    if (fitsInt(d)) {
        int const n = static_cast<int>(d);
        if (static_cast<double>(n) == d) {
            ostr << n;
            return *this;
        }
    }
    if ((ostr.flags() & std::ios::floatfield) == 0) {
        // The shortest form at the stream's precision, as "%.*g" writes it: no trailing zeros
        // to strip, and no stream made for every number of a long path.
        char text[64];
        const int digits = ostr.precision() > 0 ? static_cast<int>(ostr.precision()) : 1;
        const std::to_chars_result written =
            std::to_chars(text, text + sizeof text, d, std::chars_format::general, digits);
        if (written.ec == std::errc()) {
            ostr.write(text, written.ptr - text);
            return *this;
        }
    }
    std::ostringstream tmp;
    tmp.imbue(std::locale::classic());
    tmp.flags(ostr.flags());
    tmp.precision(ostr.precision());
    tmp << d;
    ostr << strip_trailing_zeros(tmp.str());
    return *this;
}

SVGOStringStream& SVGOStringStream::operator<<(Geom::Point const& p)
{
    *this << p[Geom::X];
    ostr << ',';
    *this << p[Geom::Y];
    return *this;
}

SVGOStringStream& SVGOStringStream::operator<<(char const* s)
{
    ostr << s;
    return *this;
}

SVGOStringStream& SVGOStringStream::operator<<(std::string const& s)
{
    ostr << s;
    return *this;
}

SVGOStringStream& SVGOStringStream::operator<<(char c)
{
    ostr << c;
    return *this;
}

SVGOStringStream& SVGOStringStream::operator<<(int i)
{
    ostr << i;
    return *this;
}

SVGOStringStream& SVGOStringStream::operator<<(unsigned i)
{
    ostr << i;
    return *this;
}

SVGIStringStream::SVGIStringStream()
{
    setUpStream(*this);
}

SVGIStringStream::SVGIStringStream(std::string const& str) : std::istringstream(str)
{
    setUpStream(*this);
}

std::string strip_trailing_zeros(std::string str)
{
    std::string::size_type const point = str.find('.');
    if (point == std::string::npos)
        return str;
    std::string::size_type mantissaEnd = str.find('e', point);
    if (mantissaEnd == std::string::npos)
        mantissaEnd = str.size();
    std::string::size_type const lastNonZero = str.find_last_not_of('0', mantissaEnd - 1);
    if (lastNonZero == std::string::npos || lastNonZero < point)
        return str;
    if (lastNonZero == point)
        str.erase(point, mantissaEnd - point);
    else
        str.erase(lastNonZero + 1, mantissaEnd - lastNonZero - 1);
    return str;
}

}  // namespace Inkscape
