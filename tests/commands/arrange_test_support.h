#pragma once
// Support of the arrange and group tests: the tree as a compact text of ids, and a check that
// every node of the tree is reached once and names its real parent.
#include "document.h"

#include <string>

// "svg(a,b,g1(c,d),i)": each element's id (its kind for the root), its element children in
// parentheses, in document order; defs and gradients left out.
std::string treeShape(const wxlunasvg::Document& document);

// Empty when every element below the root is reached once and its parent pointer names the
// element that holds it; otherwise what is wrong.
std::string treeConsistencyProblem(const wxlunasvg::Document& document);
