#pragma once
// Bridges between SVG path data and the path geometry engine (Livarot): reading path data into
// an engine Path, filling or stroking it into a clean Shape, boolean operations on shapes, the
// text-to-text operations behind Outline Stroke, Offset Path and Simplify Path, and writing
// plutovg paths back as path data.
//
// Engine objects come back owned by the caller (std::unique_ptr). Nothing here keeps state
// between calls.
//
// Where the engine can refuse, the bridge returns a Result (Result.h): an empty result that the
// engine made (a difference that removes everything, an offset that shrinks a shape away) is a
// value, told apart from an operation it refused, which holds no value, only the reason, and
// must not replace anything.
//
// The text operations write the engine's path-data form: every command letter and every number
// followed by one blank ("M 0 0 L 1 0 L 1 1 L 0 1 z "), four significant digits.
#include "Result.h"

#include <memory>
#include <string>
#include <vector>
#include <string_view>

#include <wx/string.h>

#include "LivarotDefs.h"

class Path;
class Shape;
typedef struct plutovg_path plutovg_path_t;

// The reasons the engine refuses: operands or parameters it cannot use (its ShapeInputError),
// and a result that did not close into outlines (its ShapeEulerError).
extern const char* const kLivarotInputRefused;     // "The path geometry engine cannot use this input."
extern const char* const kLivarotResultNotClosed;  // "The result does not close into outlines."

// The two failure texts of turning path data into engine objects for the boolean operations.
extern const char* const kLivarotPathConversionFailure;   // "Failed to convert SVG path data to Livarot Path."
extern const char* const kLivarotShapeConversionFailure;  // "Failed to Livarot Path to Livarot Shape."

// ---- Reading path data ----

// Appends the commands of SVG path data to `path`. Reads M, L, H, V, C, S, Q, T, A and Z in both
// cases (quadratics become exact cubics), numbers in the SVG grammar ("+1", "1e5", ".5.5",
// "10-5") and compact arc flags ("a1 1 0 0110 10"). Data must start with a move. Reading stops
// quietly at the first thing it cannot read (a command missing numbers is dropped, like a
// number that is not finite as a float); what was read before stays. A null text reads nothing.
void parsePathData_Livarot(Path* path, const char* data);
// The same with the current point starting at (startX, startY) instead of the origin, for data
// cut out of a longer path whose first move is relative.
void parsePathDataFrom_Livarot(Path* path, std::string_view data, double startX, double startY);

// A new engine path holding the commands of the data; never null (empty when nothing could be
// read, also when the text has characters the C library cannot convert to 8-bit text).
std::unique_ptr<Path> newPathFromSvgPath_Livarot(const wxString& pathData);

// ---- Shapes ----

// The engine fill rule for an SVG "fill-rule" value: "evenodd" gives FillOddEven, anything else
// (the default "nonzero" included) FillNonZero.
FillRule fillRuleFromAttribute_Livarot(const wxString& fillRule);

// The path flattened at `tolerance` and made a clean planar shape: filled under `fillRule`
// (an SVG "fill-rule" value, see above) when strokeWidth is at most 0.001, otherwise the area of
// its stroke (cap "round"/"square"/else butt, join "round"/"bevel"/else miter, miter limit a
// ratio to the stroke width, SVG's 4 when empty or below 1). Null when the path is null or has
// no commands, when it flattens to no points, when tolerance or width is not usable, or when
// the engine refuses to make the outline planar (coordinates beyond its range); a shape
// without edges is a real empty area (a path that encloses nothing).
std::unique_ptr<Shape> newFilledShapeFromPath_Livarot(Path* path, float tolerance, float strokeWidth,
                                                      const wxString& lineCap, const wxString& lineJoin,
                                                      const wxString& miterLimit,
                                                      const wxString& fillRule = wxString());

// The filled shape of path data, for the boolean operations; never null when ok. Fails with
// kLivarotPathConversionFailure when the data holds no readable command and with
// kLivarotShapeConversionFailure when the path gives no filled shape.
Result<std::unique_ptr<Shape>> newFilledShapeFromPathData_Livarot(const wxString& pathData, float tolerance,
                                                                  const wxString& fillRule = wxString());

// `first` op `second` as a new shape: 0 union, 1 intersection, 2 difference (first minus
// second), 3 exclusion; any other code unites. A null operand counts as an empty area. Done
// gives a shape, one without edges when the result is empty; the same shape as both operands
// gives that shape (union, intersection) or an empty one (difference, exclusion). The engine
// refuses operands that are not planar shapes, coordinates beyond its range and results that
// do not close into outlines (kLivarotInputRefused, kLivarotResultNotClosed). The operands'
// point order may change.
Result<std::unique_ptr<Shape>> binaryOperationShape_Livarot(Shape* first, Shape* second, int operation);

// The contours of a shape as path data: the polygons cut into even lines and refitted with
// curves whose slight kinks are made smooth, lengths and distances shares of the contours'
// larger side (even lines 1 %, fitted within 0.05 %), so that small and large drawings keep
// the same detail. Empty for a null shape or one without contours.
wxString createSvgPathStringFromShape_Livarot(Shape* shape);

// The flattening tolerance of the path operations for these operands: 0.03 % of the larger
// side of their end points together (0.0003 for operands without extent).
double flatteningToleranceFor_Livarot(const std::vector<const Path*>& paths);

// The filled area of the path (under `fillRule`, an SVG "fill-rule" value) as a clean shape
// whose edges remember the command of `path` they were cut from, under `pathId`: the path is
// flattened at `tolerance` with back data. The path must outlive the shape's use in
// pathDataWithSourceCurves_Livarot. Null when the path is null or empty, the tolerance unusable
// or the engine refuses the outline.
std::unique_ptr<Shape> newFilledShapeKeepingCurves_Livarot(Path* path, int pathId, double tolerance,
                                                           const wxString& fillRule = wxString());

// The contours of a shape made from such shapes (through the boolean operations) as path data
// in the engine's text: every run of edges cut from one line, arc or cubic of `sources[pathId]`
// is written as that command's own piece, so outlines the operation left untouched come back
// as they were and cut ones as exact pieces of their curves. A shape without back data is
// written as createSvgPathStringFromShape_Livarot writes it.
std::string pathDataWithSourceCurves_Livarot(Shape* shape, const std::vector<Path*>& sources);

// ---- Text to text ----
// Data without a readable command and unusable numbers are refused (kLivarotInputRefused), as
// is whatever the engine refuses; a result that is ok may be empty (a stroke of a path without length,
// a shape shrunk away), and callers decide what such a result means for the element.

// The area painted by a stroke of the given width as closed path data of lines and curves
// (cap and join words compared exactly; miter limit as for newFilledShapeFromPath_Livarot).
// With `dashes` (dash and gap lengths in turn, as the renderer reads stroke-dasharray) the
// stroke is dashed first, the pattern starting `dashOffset` into it; an odd list repeats
// once, and a list with a negative or unusable length or nothing to draw leaves the stroke
// solid, as the renderer draws it. Dashed outlines are made of lines.
Result<std::string> generateStrokeOutlinePath(const std::string& pathData, float strokeWidth,
                                              const std::string& lineCap, const std::string& lineJoin,
                                              const std::string& miterLimit, const std::vector<float>& dashes = {},
                                              float dashOffset = 0.0f);

// The filled area (under `fillRule`, an SVG "fill-rule" value) grown (positive distance) or
// shrunk (negative) with mitred corners; a miter is cut at four times the distance from the
// corner. `unused` has no effect. The steps of the outline are shares of the larger of the path's
// side and `iconSide`, the larger side of the icon in the path's own units (0 or unusable: the
// path's side alone), so that a small path in a large icon is made as finely as the icon needs.
Result<std::string> offsetPath(const std::string& pathData, float distance, bool unused = false,
                               const std::string& fillRule = std::string(), double iconSide = 0.0);
// The same on wide text; `joinType` has no effect (the offset always mitres), `miterRatio` is
// the miter cut as a multiple of the distance.
Result<wxString> offsetSVGPath_Livarot(const wxString& pathData, double distance, int joinType, double miterRatio,
                                       const wxString& fillRule = wxString(), double iconSide = 0.0);

// The path refitted with cubic curves within `tolerance` (a positive number). The engine never
// refuses a refit, so the empty text means only that the data or the tolerance was unusable.
std::string simplifyPath(const std::string& pathData, float tolerance);
wxString simplifySVGPath_Livarot(const wxString& pathData, float tolerance);

// ---- plutovg paths ----

// Path data of a plutovg path with numbers at gDecimalPrecision: "M0,0L10,0C10,5,5 10, 0 10 z".
// Empty for a null path.
std::string serializePlutoVGPath(const plutovg_path_t* path);
