#pragma once
// MotionChainArgPack: one section of a motion file, parsed. A section is the
// text between two "===" lines; each of its pieces (a line, or a part of a line
// between ";") sets some of the fields below, as MotionSnapParamType says.
//
//   ===
//   Q2*st001*5*hit1@SE_A        gradation Q2 into pose st001, shown 5 frames, hit label
//   zoom:1.5 > p                a default from here on (level 2)
//   label:loop
//
// Levels: 2 makes the value the motion's default of its kind from this section
// on, 1 applies it to this section's unit only, 0 reads it and applies nothing.
// A kind's level starts at 0; a piece without a level sets it to 1 unless an
// earlier piece of the section already set it.
//
// A piece that fails to parse is logged and skipped; whatever it wrote before
// it failed stays. The assembly operations (apply and its steps) are defined
// with the motion (motion_assembly.cpp).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "body/parts_library.h"
#include "motion/mcap_effect_and_target.h"

namespace motion {

class Motion;
class MotionChainArg;

class MotionChainArgPack {
 public:
  // One piece of a section and where it was written, for the log.
  struct Piece {
    std::string_view text;
    std::int32_t line = 0;  // 1-based; 0 when not known
  };

  // A section with every field at its start value.
  MotionChainArgPack() = default;
  // Parses one section's text (its pieces cut at ";"); txtFlag has no effect.
  explicit MotionChainArgPack(std::string_view section, bool txtFlag = true);
  // Parses the pieces of one section of the file at fullPath (named in the log).
  MotionChainArgPack(const std::vector<Piece>& pieces, std::string_view fullPath);

  std::string gradType = "Q";
  std::int32_t gradFrame = 2;
  std::string pose = "st000";
  std::int32_t stayFrame = 1;
  std::string hitLabel;
  std::int32_t rot = 0;  // degrees
  bool xrev = false;
  double zoom = 1.0;
  std::int32_t adjY = 0;
  std::int32_t adjX = 0;
  double alpha = 1.0;
  double flashP = 0.0;
  std::int32_t flashR = 0;
  std::int32_t flashG = 0;
  std::int32_t flashB = 0;
  std::vector<McapEffectAndTarget> aats;
  std::string label;
  std::vector<std::string> extendParts;
  std::string centerJoint;
  std::string soundKey;
  std::int32_t levelOfExtendParts = 0;
  std::int32_t levelOfCenterJoint = 0;
  std::int32_t levelOfRot = 0;
  std::int32_t levelOfXrev = 0;
  std::int32_t levelOfZoom = 0;
  std::int32_t levelOfAdj = 0;
  std::int32_t levelOfAlpha = 0;
  std::int32_t levelOfFlash = 0;
  std::int32_t levelOfAat = 0;

  // Plays the section at percent per cent of its speed: the stay and the
  // gradation stretched by 100 / percent, truncated, the stay at least 1 and the
  // gradation at least 0. 100 changes nothing. A percent below 1 would divide
  // by nothing: it is logged and taken as 1.
  MotionChainArgPack& speedChange(std::int32_t percent);
  std::int32_t stayFrameFix(std::int32_t percent) const;
  std::int32_t gradFrameFix(std::int32_t percent) const;

  // -- assembly (motion_assembly.cpp)
  // Builds this section's arguments and adds its unit, or its jump back, to the
  // motion; argPacks are all the sections of the file.
  Motion& apply(Motion& motion, const std::vector<MotionChainArgPack>& argPacks) const;
  // The part keys of extendParts; a name that is no key is logged and dropped.
  std::vector<const body::PartsLibrary::Key*> extendsParts() const;
  // Level 2: the motion's default of the argument's kind; level 1: one of the
  // section's own arguments; any other level: nothing.
  static void add(const MotionChainArg& arg, std::int32_t level, std::vector<const MotionChainArg*>& args,
                  Motion& motion);
  Motion& addOrMoveToLabel(const std::vector<const MotionChainArg*>& args, Motion& motion,
                           const std::vector<MotionChainArgPack>& argPacks) const;

 private:
  void parse(const std::vector<Piece>& pieces, std::string_view fullPath);
};

}  // namespace motion
