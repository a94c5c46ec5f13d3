/*
 * Builds body-part sections from values or from a saved text line, writes them back to that text,
 * and derives their sprite keys, view distances and mirrored copies. The parsing constructor and
 * saveString share one field order, so a change to either needs the same change in the other. The
 * sprite key is cached in the object on first request; a copy starts without one and assignment
 * drops the old one.
 */
#include "media/aziele_section_prop.h"

#include <limits>
#include <utility>

#include "core/exceptions.h"
#include "core/kelvanes_numbers.h"
#include "core/kelvanes_text.h"

namespace body {

namespace {

std::int32_t number(const std::string& piece) {
  return core::detail::strictInt(piece);
}

}  // namespace

AzieleSectionProp::AzieleSectionProp(Aziele aziele, std::string type, std::int32_t indX, std::int32_t indY,
                                     std::int32_t wid, std::int32_t hei, std::int32_t centerX,
                                     std::int32_t centerY)
    : SectionProp(indX, indY, wid, hei, centerX, centerY), aziele(aziele), type(std::move(type)) {}

AzieleSectionProp::AzieleSectionProp(Aziele aziele, std::string type, std::int32_t indX, std::int32_t indY,
                                     std::int32_t wid, std::int32_t hei, std::int32_t centerX,
                                     std::int32_t centerY, std::int32_t topFixX, std::int32_t topFixY)
    : SectionProp(indX, indY, wid, hei, centerX, centerY, topFixX, topFixY),
      aziele(aziele),
      type(std::move(type)) {}

// spriteKey_ is not copied, so the new object starts with an empty one. aziMirror relies on this,
// since it changes the azimuth right after copying.
AzieleSectionProp::AzieleSectionProp(const AzieleSectionProp& o)
    : SectionProp(o), aziele(Aziele::of(o.aziele.azi, o.aziele.ele)), type(o.type) {}

AzieleSectionProp& AzieleSectionProp::operator=(const AzieleSectionProp& o) {
  SectionProp::operator=(o);
  aziele = o.aziele;
  type = o.type;
  // The cached key was built from the old view and type; if kept, it would name the wrong section.
  spriteKey_.clear();
  return *this;
}

AzieleSectionProp::AzieleSectionProp(std::string_view dataLine) {
  const std::vector<std::string> pieces = core::trim(core::split(dataLine, ","));
  // Fields beyond the tenth are ignored.
  if (pieces.size() < 10) {
    throw core::ArgumentOutOfRangeException("a body-part section needs ten fields, this one has " +
                                            std::to_string(pieces.size()) + ": \"" + std::string(dataLine) +
                                            "\"");
  }
  const std::vector<std::string> eleAndType = core::trim(core::split(pieces[1], "#"));
  aziele = Aziele::of(number(pieces[0]), number(eleAndType[0]));
  // "0#T2" gives elevation 0 and type "T2"; a plain "0" has no second part and leaves the type
  // empty.
  type = eleAndType.size() > 1 ? eleAndType[1] : std::string();
  // Same order as in saveString. Pieces 0 and 1 hold the view and type, so field i comes from
  // piece i + 2, and tpfY (i = 7) from piece 9.
  std::int32_t* const fields[8] = {&indX, &indY, &wid, &hei, &ctrX, &ctrY, &tpfX, &tpfY};
  for (int i = 0; i < 8; ++i) *fields[i] = number(pieces[static_cast<std::size_t>(i) + 2]);
}

std::string AzieleSectionProp::saveString() const {
  std::string s = std::to_string(aziele.azi);
  s.append(",").append(std::to_string(aziele.ele)).append("#").append(type);
  for (std::int32_t f : {indX, indY, wid, hei, ctrX, ctrY, tpfX, tpfY})
    s.append(",").append(std::to_string(f));
  return s;
}

const std::string& AzieleSectionProp::toSpriteKey() const {
  // Empty means not made yet: a finished key holds two colons, so it is never empty, even without
  // a type.
  if (spriteKey_.empty()) {
    spriteKey_ = std::to_string(aziele.azi);
    spriteKey_.append(":").append(std::to_string(aziele.ele)).append(":").append(type);
  }
  return spriteKey_;
}

std::int64_t AzieleSectionProp::azieleDist(std::int32_t targetAz, std::int32_t targetEl) const {
  // Widened before subtracting: 2147483647 - (-2147483648) is 4294967295, which does not fit in 32
  // bits.
  return squaredDistance(static_cast<std::int64_t>(targetAz) - aziele.azi,
                         static_cast<std::int64_t>(targetEl) - aziele.ele);
}

AzieleSectionProp& AzieleSectionProp::aziMirrorSet() {
  // Negation wraps at the 32-bit limit rather than overflowing.
  aziele.azi = static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(aziele.azi));
  wid = static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(wid));
  return *this;
}

AzieleSectionProp AzieleSectionProp::aziMirror() const {
  AzieleSectionProp copy(*this);
  copy.aziMirrorSet();
  return copy;
}

std::vector<AzieleSectionProp> AzieleSectionProp::mirrorAddedList() const {
  std::vector<AzieleSectionProp> list{*this};
  // Azimuth 0 negates to 0, so the mirror would have the same sprite key as this section.
  if (aziele.azi != 0) list.push_back(aziMirror());
  return list;
}

}  // namespace body
