#pragma once
// StageImage: a stage picture as the stage image catalogue makes it, one per ".jpg" under
// "stage/". The catalogue only creates it; a stage reads the picture and its side file the
// first time it loads (StageImage::load), and every stage naming the picture shares it.
//
// Stage pictures lie in a folder named by their scale in percent: "stage/50/castle.jpg" has the
// percent 50 and the rate 50 / 100 x 0.25 = 0.125 from world units to its pixels, so it is drawn
// at its own pixel size; one in "stage/100/" covers four times its pixel size and is drawn at
// half size.
//
// The optional side file beside it ("stage/50/castle_def.txt") narrows the walkable rectangle
// with "key : value" lines:
//
//   LT : 0, 960        left-top corner (x, y)
//   RB : 4796, 1916    right-bottom corner
//
// Its numbers are in units of 100 / percent world units each, four to a picture pixel: the two
// lines above put the corners of a 1200 x 480 picture in "stage/50/" at its pixel (0, 240) and
// (1199, 479).
// Blank lines are skipped, only the text between the first and a second ":" is the value, other
// keys are ignored and a later line of a key wins. Numbers are read without the locale. A line
// whose value is not two numbers, or a line without ":", is skipped and logged with the file and
// its line; the corner keeps what an earlier line (or the default, the whole picture) gave.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "media/scr.h"
#include "platform/task.h"

namespace sys {
class InOutManagerFP;
}

namespace course {

class StageImage {
 public:
  // A corner in world units (x, then y).
  using Corner = std::array<double, 2>;

  // The scale percent a picture's folder names. nullopt (logged with the path) for a folder name
  // that is not a whole number: the catalogue leaves such a picture out. A percent below 1 would
  // make the picture's world size infinite: it is logged and taken as 1.
  static std::optional<std::int32_t> percentOf(std::string_view fullPath);

  // fullPath is below the asset root; percent as percentOf gave it.
  StageImage(std::string fullPath, std::int32_t percent);

  std::string name;  // the file name without its extension
  render::Scr scr;   // not read until load()
  double azieleMinimizeRate = 1.0;
  std::int32_t azieleMinimizePercent = -1;
  // The walkable rectangle, set by load().
  Corner worldLT{0.0, 0.0};
  Corner worldRB{0.0, 0.0};
  // The side file set a corner.
  bool worldLTRBchanged = false;
  bool loaded = false;

  double worldRate() const { return 1.0 / azieleMinimizeRate; }
  double worldWidth() const { return worldRate() * scr.wid; }
  double worldHeight() const { return worldRate() * scr.hei; }
  // The zoom the picture is drawn at.
  double publishZoomRate() const;
  // The side file's path: the picture's with ".jpg" replaced by "_def.txt".
  std::string sideFilePath() const;

  // Reads the picture, then the side file when the asset index has one; nothing once loaded.
  plat::Task<> load(sys::InOutManagerFP* io);

  // What a side file's lines give, in its own units; source names the file in log lines.
  struct SideFile {
    std::optional<Corner> lt;
    std::optional<Corner> rb;
  };
  static SideFile readSideFile(const std::vector<std::string>& lines, std::string_view source);
  // The side file's corners, converted to world units, over the defaults of a loaded picture.
  void applySideFile(const SideFile& side);
};

}  // namespace course
