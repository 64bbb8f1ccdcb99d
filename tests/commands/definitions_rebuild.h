#pragma once
// A check for the commands that take elements out of the tree and put them back: the place of
// an element that stood right after the defs element must survive another command rearranging
// the gradient definitions in between (the fill colour change below takes the defs element
// out, and its undo puts it back).
#include "command_harness.h"

#include <string>

// Two overlapping path squares: "a" with a stroke, then "b".
extern const char* const kTwoSquares;

// An icon whose root holds a defs element with gradient g1, then `elements`, then the one
// rectangle that paints with g1 (id "painted").
std::string iconWithDefinitionsBefore(const std::string& elements);

// Loads the icon, executes the command, replaces the fill of "painted" by a plain colour
// (which removes every gradient and the defs element), undoes that and then the command.
// Success when the text is text0 again and the tree passes treeIntegrityProblems after every
// step; the address sanitizer catches a place kept by the destroyed defs node.
::testing::AssertionResult undoesAcrossRebuiltDefinitions(const std::string& elements, const CommandMaker& make);
