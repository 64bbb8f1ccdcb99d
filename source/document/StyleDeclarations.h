#pragma once
// Reading and rewriting declarations of `style` attributes ("fill:red; stroke-width:2") and
// looking up inherited presentation values on the raw XML tree, before the object model
// exists. Shared by the import sanitiser and the code optimiser.
#include <string>
#include <string_view>

class wxXmlNode;

// The value of the last declaration of `property` (the one that wins), trimmed; empty when the
// style does not declare it.
std::string styleDeclaration(std::string_view style, std::string_view property);
// The style with the value of every declaration of `property` replaced by `value`; the other
// declarations are kept as written. Unchanged when it does not declare the property.
std::string setStyleDeclaration(std::string_view style, std::string_view property, std::string_view value);
// The value an element inherits for `property`: the nearest ancestor's own declaration (one in
// its style attribute wins over its attribute). False when no ancestor sets it.
bool inheritedPresentationValue(const wxXmlNode* element, const std::string& property, std::string& value);
