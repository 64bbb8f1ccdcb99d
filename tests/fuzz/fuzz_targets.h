// The bodies of the fuzz targets. Each libFuzzer program calls one of them on every input, and
// the replay test of document_tests calls them on every committed seed and finding, so an
// input that once broke a promise fails `make test` if it breaks it again.
//
// A broken promise is reported through fuzzFailure(), which each harness defines: the
// libFuzzer programs stop at once (a finding), the replay test records a failure and goes on.
#pragma once

#include <cstddef>
#include <cstdint>

void fuzzFailure(const char* what);

// The import door on raw bytes and on the same text pasted, then its result through the XML
// reader and the object model (sanitizer_target.cpp).
void fuzzSanitizer(const uint8_t* data, size_t size);
// The object model's loader, then its tree operations, layout and a small render
// (svg_load_target.cpp).
void fuzzSvgLoad(const uint8_t* data, size_t size);
// The shared path-data reader in both dialects, and the editor's rewrite of path data
// (path_data_target.cpp).
void fuzzPathData(const uint8_t* data, size_t size);
// The style-sheet reader alone, then a sheet applied to a small document (style_sheet_target.cpp).
void fuzzStyleSheet(const uint8_t* data, size_t size);
// A swatch file and an XML palette read from memory (palette_target.cpp).
void fuzzPaletteAco(const uint8_t* data, size_t size);
void fuzzPaletteQbpal(const uint8_t* data, size_t size);
// A sample-icon package read into a checking sink and unpacked into a private folder
// (package_target.cpp).
void fuzzPackage(const uint8_t* data, size_t size);
