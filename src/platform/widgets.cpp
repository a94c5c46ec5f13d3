#include "platform/widgets.h"

#include <stdexcept>

#include "core/kelvanes_text.h"

namespace plat {

void TextWidget::setLayoutGrid(int lines, int columns) {
  if (lines < 0 || columns < 1)
    throw std::invalid_argument("a label's grid needs at least 0 lines of 1 column");
  grid_ = Grid{lines, columns};
}

int TextWidget::visibleCharacterCount() const {
  if (!clipsVertically_ || !grid_) return core::utf16Length(text_);
  return visibleCharactersInGrid(text_, grid_->lines, grid_->columns);
}

int TextWidget::visibleCharactersInGrid(std::string_view text, int lines, int columns) {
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

}  // namespace plat
