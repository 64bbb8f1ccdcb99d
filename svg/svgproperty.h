// Typed attribute values held by the element classes: numbers, lengths, lists, angles,
// enumerations, paths, rectangles, transforms and the viewBox fitting rules. Each element
// registers its values and receives the attribute text through parse().
#pragma once

#include "geometry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wxlunasvg {

enum class PropertyID : uint8_t;
class SVGElement;

// Reads a number in the CSS grammar ([+-]digits[.digits][e[+-]digits]) with the shared
// reader (svgnumber.h) and advances past it. Fails on a bare point ("5."), an unfinished
// exponent ("1e+"), a lone sign, and values beyond the float range.
bool parseNumber(std::string_view& input, float& number);

class SVGProperty {
public:
    explicit SVGProperty(PropertyID id) : m_id(id) {}
    virtual ~SVGProperty() = default;

    SVGProperty(const SVGProperty&) = delete;
    SVGProperty& operator=(const SVGProperty&) = delete;

    PropertyID id() const { return m_id; }
    // False on malformed text; a single value then stays as it was.
    virtual bool parse(std::string_view input) = 0;

private:
    PropertyID m_id;
};

class SVGString final : public SVGProperty {
public:
    explicit SVGString(PropertyID id) : SVGProperty(id) {}

    const std::string& value() const { return m_value; }
    bool parse(std::string_view input) override;

private:
    std::string m_value;
};

enum class SpreadMethod : uint8_t {
    Pad = 0,
    Reflect = 1,
    Repeat = 2
};
enum class Units : uint8_t {
    UserSpaceOnUse = 0,
    ObjectBoundingBox = 1
};
enum class MarkerUnits : uint8_t {
    StrokeWidth = 0,
    UserSpaceOnUse = 1
};

template <typename Enum>
class SVGEnumeration final : public SVGProperty {
public:
    SVGEnumeration(PropertyID id, Enum value) : SVGProperty(id), m_value(value) {}

    Enum value() const { return m_value; }
    bool parse(std::string_view input) override;

private:
    Enum m_value;
};

class SVGAngle final : public SVGProperty {
public:
    enum class OrientType {
        Auto = 0,
        AutoStartReverse = 1,
        Angle = 2
    };

    explicit SVGAngle(PropertyID id) : SVGProperty(id) {}

    float value() const { return m_value; }
    OrientType orientType() const { return m_orientType; }
    bool parse(std::string_view input) override;

private:
    float m_value{0};
    OrientType m_orientType{OrientType::Angle};
};

enum class LengthUnits : uint8_t {
    None = 0,
    Percent = 1,
    Px = 2,
    Em = 3,
    Ex = 4
};
enum class LengthDirection : uint8_t {
    Horizontal = 0,
    Vertical = 1,
    Diagonal = 2
};
enum class LengthNegativeMode : uint8_t {
    Allow = 0,
    Forbid = 1
};

class Length {
public:
    Length() = default;
    Length(float value, LengthUnits units) : m_value(value), m_units(units) {}

    float value() const { return m_value; }
    LengthUnits units() const { return m_units; }
    bool isZero() const { return m_value == 0.f; }
    bool isNegative() const { return m_value < 0.f; }

    // Absolute units become pixels. On failure the length is left unchanged.
    bool parse(std::string_view input, LengthNegativeMode mode);

private:
    float m_value{0};
    LengthUnits m_units{LengthUnits::None};
};

using LengthList = std::vector<Length>;

// Resolves lengths against the context element's viewport and font size.
class LengthContext {
public:
    LengthContext(const SVGElement* element, Units units = Units::UserSpaceOnUse) : m_element(element), m_units(units)
    {}

    float valueForLength(const Length& length, LengthDirection direction) const;
    float viewportDimension(LengthDirection direction) const;

private:
    const SVGElement* m_element;
    Units m_units;
};

class SVGLength final : public SVGProperty {
public:
    SVGLength(PropertyID id, LengthDirection direction, LengthNegativeMode negativeMode, float value = 0,
              LengthUnits units = LengthUnits::None)
        : SVGProperty(id), m_direction(direction), m_negativeMode(negativeMode), m_value(value, units),
          m_default(value, units)
    {}

    LengthDirection direction() const { return m_direction; }
    LengthNegativeMode negativeMode() const { return m_negativeMode; }
    const Length& value() const { return m_value; }
    // An empty text clears the attribute: the length goes back to its default, so that a
    // cleared width or height no longer holds a size the attribute text does not show.
    bool parse(std::string_view input) override
    {
        if (input.empty()) {
            m_value = m_default;
            return true;
        }
        return m_value.parse(input, m_negativeMode);
    }
    // Replaces the value outright (a copy taken from another length of the element).
    void setValue(const Length& value) { m_value = value; }

private:
    LengthDirection m_direction;
    LengthNegativeMode m_negativeMode;
    Length m_value;
    Length m_default;
};

class SVGLengthList final : public SVGProperty {
public:
    SVGLengthList(PropertyID id, LengthDirection direction, LengthNegativeMode negativeMode)
        : SVGProperty(id), m_direction(direction), m_negativeMode(negativeMode)
    {}

    LengthDirection direction() const { return m_direction; }
    LengthNegativeMode negativeMode() const { return m_negativeMode; }
    const LengthList& values() const { return m_values; }
    bool parse(std::string_view input) override;

private:
    LengthDirection m_direction;
    LengthNegativeMode m_negativeMode;
    LengthList m_values;
};

class SVGNumber : public SVGProperty {
public:
    SVGNumber(PropertyID id, float value) : SVGProperty(id), m_value(value) {}

    float value() const { return m_value; }
    bool parse(std::string_view input) override;

protected:
    float m_value;
};

// A number or a percentage, kept as a fraction clamped to 0..1.
class SVGNumberPercentage final : public SVGProperty {
public:
    SVGNumberPercentage(PropertyID id, float value) : SVGProperty(id), m_value(value) {}

    float value() const { return m_value; }
    bool parse(std::string_view input) override;

private:
    float m_value;
};

using NumberList = std::vector<float>;

class SVGNumberList final : public SVGProperty {
public:
    explicit SVGNumberList(PropertyID id) : SVGProperty(id) {}

    const NumberList& values() const { return m_values; }
    bool parse(std::string_view input) override;

private:
    NumberList m_values;
};

class SVGPath final : public SVGProperty {
public:
    explicit SVGPath(PropertyID id) : SVGProperty(id) {}

    const Path& value() const { return m_value; }
    bool parse(std::string_view input) override;

private:
    Path m_value;
};

class SVGPoint final : public SVGProperty {
public:
    explicit SVGPoint(PropertyID id) : SVGProperty(id) {}

    const Point& value() const { return m_value; }
    bool parse(std::string_view input) override;

private:
    Point m_value;
};

using PointList = std::vector<Point>;

class SVGPointList final : public SVGProperty {
public:
    explicit SVGPointList(PropertyID id) : SVGProperty(id) {}

    const PointList& values() const { return m_values; }
    bool parse(std::string_view input) override;

private:
    PointList m_values;
};

// viewBox: four numbers, non-negative sizes.
class SVGRect final : public SVGProperty {
public:
    SVGRect(PropertyID id, const Rect& value) : SVGProperty(id), m_value(value) {}

    const Rect& value() const { return m_value; }
    bool parse(std::string_view input) override;

private:
    Rect m_value;
};

class SVGTransform final : public SVGProperty {
public:
    explicit SVGTransform(PropertyID id) : SVGProperty(id) {}

    const Transform& value() const { return m_value; }
    bool parse(std::string_view input) override;

private:
    Transform m_value;
};

class SVGPreserveAspectRatio final : public SVGProperty {
public:
    enum class AlignType {
        None = 0,
        xMinYMin,
        xMidYMin,
        xMaxYMin,
        xMinYMid,
        xMidYMid,
        xMaxYMid,
        xMinYMax,
        xMidYMax,
        xMaxYMax
    };

    enum class MeetOrSlice {
        Meet = 0,
        Slice = 1
    };

    explicit SVGPreserveAspectRatio(PropertyID id) : SVGProperty(id) {}

    AlignType alignType() const { return m_alignType; }
    MeetOrSlice meetOrSlice() const { return m_meetOrSlice; }
    bool parse(std::string_view input) override;

    // Callers pass positive viewBox and viewport sizes.
    Transform getTransform(const Rect& viewBoxRect, const Size& viewportSize) const;
    Rect getClipRect(const Rect& viewBoxRect, const Size& viewportSize) const;
    // Fits an image's own rectangle (src) into its viewport rectangle (dst).
    void transformRect(Rect& dstRect, Rect& srcRect) const;

private:
    AlignType m_alignType{AlignType::xMidYMid};
    MeetOrSlice m_meetOrSlice{MeetOrSlice::Meet};
};

}  // namespace wxlunasvg
