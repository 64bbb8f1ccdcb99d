#pragma once
// Path data that the geometry engine or another writer made, brought into the one form the
// document writes its own paths in: the editable path's ("M%s,%s", "L%s,%s",
// "C%s,%s,%s,%s,%s,%s", "z", nothing between commands), every number through
// floatToStringClean at gDecimalPrecision. What the numbers are written as decides what is
// kept: a point written like the one before it is left out, and so is every segment that
// would be written without length, so that no point repeats and every segment draws.
#include <string>
#include <string_view>

// Each sub-path starts with its own move; a closed one ends with "z" (a last line back onto
// its start is left to the "z"), an open one stays open. A cubic whose handles are written on
// its ends becomes a line, as the editable path writes it, so that a single sub-path reads back
// into the same text. A sub-path left without a segment is dropped, and data that draws nothing
// of any length gives the empty text. Data that cannot be read as a whole comes back as it is.
std::string pathDataInDocumentForm(std::string_view data);
