#pragma once
// Support of the tests of the style, gradient and colour commands: one attribute of one
// element read from a document text, and the selection of elements by id.
#include "command_harness.h"

#include <initializer_list>
#include <string>
#include <vector>

// The value of `name` in the line of the element with this id; empty when the line or the
// attribute is missing (the writer leaves empty attributes out).
std::string attributeOf(const std::string& text, const std::string& id, const std::string& name);

// The elements with these ids, in this order.
std::vector<wxlunasvg::Element> elementsOf(RecordingHost& host, const std::vector<std::string>& ids);

// How many times `part` occurs in `text`.
std::size_t countOf(const std::string& text, const std::string& part);
