#pragma once
// Small text steps shared by the motion-file readers. Keys, levels and key
// names of motion files are ASCII, so case is mapped for ASCII letters only.
#include <string>
#include <string_view>

namespace motion::text {

std::string upper(std::string_view s);
std::string lower(std::string_view s);
// Whether s begins with prefix, ASCII letters compared without case.
bool startsWithNoCase(std::string_view s, std::string_view prefix);
// Every occurrence of what removed, in one pass from the left (what a removal
// leaves behind is not looked at again).
std::string removeAll(std::string_view s, std::string_view what);

}  // namespace motion::text
