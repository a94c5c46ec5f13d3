/*
 * Does the widgets' work beyond plain storing: counting the characters that fit a grid, cutting
 * markup into coloured runs, bounding a bar's value and running click listeners. The count and the
 * parse are single passes that keep their state in locals and leave the revision alone. The
 * slider's two setters raise it through changed() and hold value_ between 0 and maxValue_.
 */
#include "platform/widgets.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "core/kelvanes_text.h"
#include "platform/engine.h"

namespace plat {

void TextWidget::setLayoutGrid(int lines, int columns) {
  if (lines < 0 || columns < 1)
    throw std::invalid_argument("a label's grid needs at least 0 lines of 1 column");
  grid_ = Grid{lines, columns};
}

int TextWidget::visibleCharacterCount() const {
  if (!clipsVertically_ || !grid_) return core::utf16Length(text());
  return visibleCharactersInGrid(text(), grid_->lines, grid_->columns);
}

int TextWidget::visibleCharactersInGrid(std::string_view text, int lines, int columns) {
  // Without this, a leading line break would be counted before the first test against `lines`.
  if (lines <= 0) return 0;
  int visible = 0;
  int line = 1;
  int column = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t next = i;
    bool ok = false;
    const char32_t c = core::detail::decodeUtf8(text, next, ok);
    // The same count as core::utf16Length: a character beyond the basic plane takes two units
    // (and two cells), a malformed byte one.
    const int units = ok && c >= 0x10000 ? 2 : 1;
    if (c == U'\n' && ok) {
      ++visible;  // the break shows on the line it ends
      ++line;
      column = 0;
    } else {
      for (int u = 0; u < units; ++u) {
        if (column == columns) {
          ++line;
          column = 0;
        }
        if (line > lines) return visible;
        ++column;
        ++visible;
      }
    }
    if (line > lines) return visible;
    i = next;
  }
  return visible;
}

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RGB", "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> parseColor(std::string_view s) {
  if (s.empty() || s[0] != '#') return std::nullopt;
  s.remove_prefix(1);
  for (char c : s)
    if (hexDigit(c) < 0) return std::nullopt;
  auto pair = [&](std::size_t i) { return (hexDigit(s[i]) * 16 + hexDigit(s[i + 1])) / 255.0f; };
  // A single digit stands for itself doubled, d * 16 + d: "A" gives 170, the same as "AA".
  auto one = [&](std::size_t i) { return hexDigit(s[i]) * 17 / 255.0f; };
  if (s.size() == 3) return Color{one(0), one(1), one(2), 1};
  if (s.size() == 6) return Color{pair(0), pair(2), pair(4), 1};
  if (s.size() == 8) return Color{pair(0), pair(2), pair(4), pair(6)};
  return std::nullopt;
}

}  // namespace

std::vector<RichTextWidget::Run> RichTextWidget::parse(std::string_view text) {
  std::vector<Run> runs;
  std::vector<Color> colours;
  int line = 0;
  std::string piece;
  auto flush = [&] {
    if (piece.empty()) return;
    Run run{line, std::move(piece), std::nullopt};
    if (!colours.empty()) run.color = colours.back();
    runs.push_back(std::move(run));
    piece.clear();
  };
  std::size_t i = 0;
  while (i < text.size()) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("<br>")) {
      flush();
      ++line;
      i += 4;
      continue;
    }
    if (rest[0] == '\n') {
      flush();
      ++line;
      ++i;
      continue;
    }
    if (rest.starts_with("</color>")) {
      flush();
      // A closing tag with no colour open is still swallowed.
      if (!colours.empty()) colours.pop_back();
      i += 8;
      continue;
    }
    if (rest.starts_with("<color=")) {
      const std::size_t close = rest.find('>');
      if (close != std::string_view::npos) {
        if (auto c = parseColor(rest.substr(7, close - 7))) {
          flush();
          colours.push_back(*c);
          i += close + 1;
          continue;
        }
      }
    }
    piece.push_back(rest[0]);
    ++i;
  }
  flush();
  return runs;
}

void SliderWidget::setValue(float v) {
  // std::clamp would pass a NaN through, and as NaN equals nothing, every such call would then
  // raise the revision.
  const float kept = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, maxValue_);
  if (kept == value_) return;
  value_ = kept;
  changed();
}

void SliderWidget::setMaxValue(float max) {
  // Kept at 0 or more because std::clamp in setValue needs its upper bound no lower than its lower
  // one.
  maxValue_ = std::isnan(max) || max < 0 ? 0.0f : max;
  value_ = std::min(value_, maxValue_);
  changed();
}

void ButtonWidget::click() {
  // By index and up to the count at the start: a listener may add another.
  const std::size_t count = listeners_.size();
  for (std::size_t i = 0; i < count; ++i) {
    try {
      listeners_[i]();
    } catch (const std::exception& e) {
      engine().log().write(std::string("Exception in a click listener: ") + e.what());
    }
  }
}

}  // namespace plat
