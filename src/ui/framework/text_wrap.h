#pragma once
// Line breaks for a text that runs wider than its label: the window draws a label's lines as
// they are (platform/widgets.h), so a long description or tip is broken into lines here, before
// it is shown. Widths are the window's font's: it is monospaced, a half-width character taking
// half the font size and any other character the whole size. A line breaks after its last
// space that fits (English), else after the last character that fits (Japanese has no spaces);
// a rich text's tags ("<br>", "<color=...>", "</color>") take no room and are never cut.
#include <string>
#include <string_view>

namespace Pages {

// The width the window gives the text on one line, in logical units.
float textWidth(std::string_view text, float fontSize);
// The rich text with "<br>" put where its lines pass `width`.
std::string wrapRichText(std::string_view text, float width, float fontSize);

}  // namespace Pages
