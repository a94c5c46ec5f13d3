/*
 * Recognises a motion piece by its opening text and writes its value into a MotionChainArgPack.
 * toTypeFrom picks the kind, then effection on that kind splits off the level, stores the value
 * through writeValue and settles the level field. MAIN has its own path, because its fields are
 * separated by "*" and carry no level. Failures are thrown to the caller, which must expect a
 * partly written pack.
 */
#include "motion/motion_snap_param_type.h"

#include <string>
#include <vector>

#include "core/diag_log.h"
#include "core/exceptions.h"
#include "core/kelvanes_numbers.h"
#include "core/kelvanes_text.h"
#include "motion/motion_text.h"

namespace motion {

using T = MotionSnapParamType;

// The length test comes first and keeps the index for the colon in range. The colon must follow
// the key directly, so "zoom :1.5" is not accepted.
bool MotionSnapParamType::pred(std::string_view piece) const {
  if (this == &MAIN) return !piece.empty() && (piece.front() == 'L' || piece.front() == 'Q');
  return piece.size() > key.size() && piece[key.size()] == ':' && text::startsWithNoCase(piece, key);
}

const MotionSnapParamType* MotionSnapParamType::toTypeFrom(std::string_view piece) {
  // Order matters: MAIN is tried first and looks only at the first letter, so it wins whatever
  // begins with a capital L or Q.
  for (const MotionSnapParamType* t : values())
    if (t->pred(piece)) return t;
  return nullptr;
}

// Words match by their beginning but digits only as a whole: " Pose" gives 2, while "10" is logged
// and gives 1.
std::int32_t MotionSnapParamType::levelParse(std::string_view text) {
  const std::string l = text::lower(core::trim(text));
  if (l.starts_with("p") || l == "2") return 2;
  if (l.starts_with("frame") || l == "1") return 1;
  if (l.starts_with("n") || l == "0") return 0;
  core::log::write(BAD_LEVEL);
  return 1;
}

void MotionSnapParamType::effection(MotionChainArgPack& pack, std::string_view piece) const {
  if (this == &MAIN) {
    mainEffection(pack, piece);
    return;
  }
  // For "zoom:1.5 > p" the text after the colon splits into "1.5 " and " p", giving zoom 1.5 and
  // level 2. A second ">" throws before anything is written.
  const std::vector<std::string> parts = core::split(piece.substr(key.size() + 1), ">");
  if (parts.size() > 2) {
    throw core::IllegalStateException(std::string(piece) +
                                      " => snapParam が不正です(value > level の形式でないとダメです)");
  }
  // The value goes first, so a value that throws leaves the level untouched.
  writeValue(pack, core::trim(parts[0]));
  if (parts.size() == 2) {
    // Parsed even for a kind without a level field, so a bad level word is still logged there.
    const std::int32_t level = levelParse(parts[1]);
    if (levelField) pack.*levelField = level;
  } else if (levelField && pack.*levelField == 0) {
    // Kinds can share a level: after "adjx:3 > p", a plain "adjy:4" finds level 2 and keeps it.
    pack.*levelField = 1;
  }
}

void MotionSnapParamType::mainEffection(MotionChainArgPack& pack, std::string_view piece) const {
  const std::vector<std::string> f = core::trim(core::split(piece, "*"));
  // The letter and the number after it are taken before the piece is checked,
  // so a piece that fails as MAIN still leaves them behind.
  pack.gradType = std::string(1, piece.front());
  // The piece must have passed pred for MAIN, which ensures a first letter to cut off. "Q2" gives
  // 2, and a bare "Q" gives 0.
  pack.gradFrame = core::toInt(std::string_view(f[0]).substr(1));
  if (f.size() < 3) {
    throw core::FormatException("a main piece is gradation*pose*stay[*hit label]: \"" + std::string(piece) +
                                "\"");
  }
  pack.pose = f[1];
  pack.stayFrame = core::toInt(f[2]);
  if (f.size() > 3) pack.hitLabel = f[3];
}

// Splits the piece again because the pack holds only the converted numbers, where a mistyped count
// looks like a written 0. "Q2*st001*x" yields one note, about the stay; a plain 0 yields none.
std::vector<std::string> MotionSnapParamType::mainCountNotes(std::string_view piece) {
  std::vector<std::string> notes;
  const std::vector<std::string> f = core::trim(core::split(piece, "*"));
  const auto check = [&notes](std::string_view count, std::string_view what, std::string_view fallback,
                              std::string_view negative) {
    if (!core::isInteger(count)) {
      notes.push_back("the " + std::string(what) + " \"" + std::string(count) +
                      "\" is not a whole number: it counts as 0 (" + std::string(fallback) + ")");
    } else if (core::toInt(count) < 0) {
      notes.push_back("the " + std::string(what) + " \"" + std::string(count) +
                      "\" is negative: " + std::string(negative));
    }
  };
  // Without this test, substr(1) on an empty first field would throw.
  if (f.empty() || f[0].empty()) return notes;
  check(std::string_view(f[0]).substr(1), "gradation count", "no gradation", "no gradation");
  if (f.size() >= 3)
    check(f[2], "stay frame count", "shown for one frame", "the unit is shown for one frame");
  return notes;
}

void MotionSnapParamType::writeValue(MotionChainArgPack& pack, std::string_view value) const {
  switch (ordinal()) {
    case ROT_ordinal_:
      pack.rot = core::toInt(value);
      return;
    case XREV_ordinal_:
      pack.xrev = core::toBoolean(value);
      return;
    case ZOOM_ordinal_:
      pack.zoom = core::toDouble(value);
      return;
    case ADJY_ordinal_:
      pack.adjY = core::toInt(value);
      return;
    case ADJX_ordinal_:
      pack.adjX = core::toInt(value);
      return;
    case ALPHA_ordinal_:
      pack.alpha = core::toDouble(value);
      return;
    case FLASHP_ordinal_:
      pack.flashP = core::toDouble(value);
      return;
    case FLASHR_ordinal_:
      pack.flashR = core::toInt(value);
      return;
    case FLASHG_ordinal_:
      pack.flashG = core::toInt(value);
      return;
    case FLASHB_ordinal_:
      pack.flashB = core::toInt(value);
      return;
    case LABEL_ordinal_:
      pack.label = std::string(value);
      return;
    case PARTS_ordinal_: {
      // A later parts piece replaces the whole list, whereas each aura piece below adds one more
      // spawn.
      pack.extendParts.clear();
      for (const std::string& name : core::split(value, ","))
        pack.extendParts.push_back(text::upper(core::trim(name)));
      return;
    }
    case JOINT_ordinal_:
      pack.centerJoint = text::upper(value);
      return;
    case AURA_ordinal_:
      pack.aats.push_back(McapEffectAndTarget::parse(value));
      return;
    case SE_ordinal_:
      pack.soundKey = std::string(value);
      return;
    default:
      // MAIN never gets here, as effection handles it earlier. A new kind without a case of its
      // own throws when a piece of it is read.
      throw core::IllegalStateException("no value parser for " + toString());
  }
}

}  // namespace motion
