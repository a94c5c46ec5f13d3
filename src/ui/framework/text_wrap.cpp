#include "ui/framework/text_wrap.h"

#include <algorithm>
#include <cstddef>

namespace Pages {

namespace {

std::size_t sequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Full width from the general punctuation on (kana, kanji, stars, full-width forms).
float widthOf(std::string_view character, float fontSize) {
  const auto lead = static_cast<unsigned char>(character[0]);
  if (lead < 0x80) return fontSize * 0.5f;
  char32_t cp = lead & (0xFF >> (character.size() + 1));
  for (std::size_t k = 1; k < character.size(); ++k)
    cp = (cp << 6) | (static_cast<unsigned char>(character[k]) & 0x3F);
  return cp < 0x2000 ? fontSize * 0.5f : fontSize;
}

// A tag the rich text reads at `at`: its length, or 0.
std::size_t tagAt(std::string_view text, std::size_t at) {
  if (text[at] != '<') return 0;
  for (std::string_view tag : {std::string_view("<br>"), std::string_view("</color>")})
    if (text.substr(at, tag.size()) == tag) return tag.size();
  if (text.substr(at, 7) == "<color=") {
    const std::size_t end = text.find('>', at);
    if (end != std::string_view::npos) return end - at + 1;
  }
  return 0;
}

}  // namespace

float textWidth(std::string_view text, float fontSize) {
  float w = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = std::min(sequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    w += widthOf(text.substr(i, n), fontSize);
    i += n;
  }
  return w;
}

std::string wrapRichText(std::string_view text, float width, float fontSize) {
  std::string out;
  out.reserve(text.size() + 16);
  float line = 0;
  // Where in `out` the line could break last: after a space, with the width after it.
  std::size_t breakAt = std::string::npos;
  float afterBreak = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t tag = tagAt(text, i)) {
      if (text.substr(i, tag) == "<br>") line = 0, breakAt = std::string::npos;
      out.append(text.substr(i, tag));
      i += tag;
      continue;
    }
    const std::size_t n = std::min(sequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    const std::string_view c = text.substr(i, n);
    const float w = widthOf(c, fontSize);
    if (line + w > width && line > 0) {
      if (c == " ") {
        // The break takes the space's place.
        out.append("<br>");
        line = 0, breakAt = std::string::npos;
        i += n;
        continue;
      }
      if (breakAt != std::string::npos) {
        // The break takes the space's place.
        out.replace(breakAt - 1, 1, "<br>");
        line = line - afterBreak;
      } else {
        out.append("<br>");
        line = 0;
      }
      breakAt = std::string::npos;
    }
    out.append(c);
    line += w;
    if (c == " ") {
      breakAt = out.size();
      afterBreak = line;
    }
    i += n;
  }
  return out;
}

}  // namespace Pages
