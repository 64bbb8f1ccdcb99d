#pragma once
// The texts of the source-code window's code pages, made from the open document's minified SVG
// text: an SVG symbol, a Vue single-file component and a React function component in
// TypeScript, and a C++ sample that embeds the SVG in a raw string literal. Each is a pure
// function of its two texts and cannot fail; the component name comes from
// sourceCodeComponentName (SourceCodeName.h).
#include <wx/string.h>

// The first opening svg tag (any case) becomes a symbol tag that keeps the root's attributes
// but xmlns, width, height and xml:space; when the remaining attributes name no id and the
// name is not empty, ` id="name"` (escaped for the attribute) is added at their end. Every
// closing svg tag of the root's level, blanks before ">" allowed, becomes "</symbol>"; a nested
// svg keeps its own. The input comes back unchanged when it holds no complete opening svg tag.
wxString SvgToSymbol(const wxString& svg, const wxString& name);

// <template> with the SVG on one line, then a script (lang "ts") exporting { name: '...' }.
// Blanks in the name become "_"; the name is escaped for its single-quoted string.
wxString SvgToVueTS(wxString svg, wxString name);

// `export function NAME(props: SVGProps<SVGSVGElement>)` returning the SVG, with the type
// imported from 'react'. NAME is the name made an identifier: every character outside
// [A-Za-z0-9_$] becomes "_", a leading digit or a reserved word gets "_" before it, and an
// empty name gives "icon". The SVG keeps its XML attribute names, except the namespaced ones
// of the xml, xmlns and xlink prefixes, which take React's spelling (xml:space is xmlSpace).
wxString SvgToReactTS(wxString svg, wxString name);

// A C++17 sample: `#include <string>`, the SVG in a raw string `kSvg` (double-quoted whole
// url(...) values in single quotes), then a small program rendering it with the lunasvg
// library. The name is not used.
wxString SvgToCpp(wxString svg, wxString name);
