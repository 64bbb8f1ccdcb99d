#pragma once
// The consistency of the open document's tree and of everything that points into it, checked
// after every step of the random histories:
// - every child names the element that holds it as its parent;
// - no node is reached twice (so there is no cycle);
// - every selected element, selected path model and row of the fake host names an element
//   of the tree;
// - every entry of the root's id map names a live element (reading it is enough for the
//   address sanitizer to catch a freed one) that stands in the tree or is held detached.
#include "recording_host.h"

#include <string>

// Empty when everything holds; otherwise one line per problem.
std::string treeIntegrityProblems(RecordingHost& host);
