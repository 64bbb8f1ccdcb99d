#pragma once
// A snapshot of what the editor changes on one drawable element: its geometry as numbers and
// its presentation attributes as text. Commands keep one per element to restore it on undo;
// drawing tools fill one for a new shape; shape-to-path conversion copies the style with it.
// Only attributes stored on the element itself are read and written.
#include <array>
#include <string>

namespace wxlunasvg {
class SVGElement;
}

class ElementAttributes {
public:
    // How a snapshot is written back.
    enum class WriteMode {
        // Texts the snapshot does not hold leave the element's attribute as it is.
        KeepOthers,
        // The element ends with exactly the snapshot's presentation attributes: one the
        // snapshot does not hold is cleared (an empty text stands for an absent attribute).
        // Undo uses this to take back attributes that a command added.
        Exact,
    };

    // All geometry 0, every text empty except fill "none" and stroke-width "1".
    ElementAttributes();

    // Geometry (numbers read from the leading number of the stored text, so "50%" gives 50;
    // unreadable or absent gives 0), "d", "points", then the presentation attributes.
    void getAttributesFromElement(const wxlunasvg::SVGElement* element);
    // The presentation attributes; an absent one reads as an empty text.
    void getStyleAttributesFromElement(const wxlunasvg::SVGElement* element);

    // The geometry of the element's kind (ellipse: cx cy rx ry; line: x1 y1 x2 y2; rect:
    // x y width height; path: d; polygon/polyline: points), numbers through
    // floatToStringClean at gDecimalPrecision, then the presentation attributes.
    void setAttributesToElement(wxlunasvg::SVGElement* element, WriteMode mode = WriteMode::KeepOthers) const;
    // The non-empty presentation texts (and in Exact mode, clears of the empty ones).
    void setStyleAttributesToElement(wxlunasvg::SVGElement* element, WriteMode mode = WriteMode::KeepOthers) const;

    // Puts the element back as the snapshot saw it, byte for byte: the stored geometry texts
    // of its kind (restoreGeometryToElement), then the presentation attributes in Exact mode.
    // Undo uses this; the numbers above would write "10.125" back as "10.13".
    void restoreToElement(wxlunasvg::SVGElement* element) const;
    // The stored texts of the element's kind: ellipse (circles too) cx cy rx ry r; line
    // x1 y1 x2 y2; rect x y width height rx ry; path d; polygon and polyline points. An
    // attribute that was absent is cleared (an empty text stands for an absent one); one that
    // already holds its text is not touched. Only for a snapshot read with
    // getAttributesFromElement.
    void restoreGeometryToElement(wxlunasvg::SVGElement* element) const;

    // Presentation texts of a new shape from the defaults for new shapes.
    void getGlobalStyleAttributes();

    // The geometry attributes, in the order of the numbers below.
    enum class Geometry {
        X,
        Y,
        Width,
        Height,
        Cx,
        Cy,
        R,
        Rx,
        Ry,
        X1,
        Y1,
        X2,
        Y2,
        Count
    };
    // An attribute as the element stored it when the snapshot was read.
    struct StoredText {
        std::string text;
        bool present = false;
    };
    const StoredText& storedGeometry(Geometry attribute) const
    {
        return geometryTexts[static_cast<std::size_t>(attribute)];
    }

    float x = 0, y = 0, width = 0, height = 0;
    float cx = 0, cy = 0, r = 0, rx = 0, ry = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The stored texts behind the numbers above (getAttributesFromElement fills them).
    std::array<StoredText, static_cast<std::size_t>(Geometry::Count)> geometryTexts;

    std::string d;
    std::string points;
    std::string stroke;
    std::string strokeWidth;
    std::string strokeLinecap;
    std::string strokeDasharray;
    std::string strokeLinejoin;
    std::string fill;
    std::string fillOpacity;
    std::string fillRule;
    std::string opacity;
    std::string strokeOpacity;
    std::string color;
};
