#pragma once
// Tips: one hint of the loading page, a title and a content, each in Japanese and English.
// A tip is stored as one property value of four pieces separated by "#":
//
//   Japanese title # Japanese content # English title # English content
//
// The pieces are kept as written (spaces next to a "#" stay). A value with any other number of
// pieces is not a tip.
#include <optional>
#include <string_view>

#include "system/lstring.h"

namespace render {

struct Tips {
  Tips(sys::Lstring title, sys::Lstring content) : title(std::move(title)), content(std::move(content)) {}
  Tips() = default;

  sys::Lstring title;
  sys::Lstring content;

  bool operator==(const Tips&) const = default;
};

struct TipsUtil {
  // The tip a value spells, or nothing when it does not split into exactly four pieces.
  static std::optional<Tips> toTips(std::string_view self);
};

}  // namespace render
