#pragma once
// Pfpi: a person's face-part images. Each of the eight face parts has one image and a list of
// units, every view (azimuth, elevation) and variant of the part, cut from it. Files of a
// person, below "person/<name>/faceParts/":
//
//   25/Head.png   the part's image, in a folder named by its scale in percent; the largest
//                 such folder not above Const::azieleMaxPercent is used
//   Head.txt      one unit a line: "azi, ele, type, indX, indY, wid, hei, ctrX, ctrY" at full
//                 size (scaled to the folder's size when read); text from the first "*" on
//                 is a comment; a field that is not a whole number reads 0
//
// For a view and a face setting, propDecision picks the head unit nearest the view and then,
// for every part, the unit of that same view with the variant the setting names.
//
// Faces are loaded with the persons' bodies but the bodies draw no face yet; draw() is there for
// whoever passes a face setting.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/aziele.h"
#include "core/map.h"
#include "media/scr.h"
#include "media/section_prop.h"
#include "platform/task.h"
#include "render/face.h"
#include "render/face_parts.h"
#include "render/render_to_info.h"

namespace sys {
class InOutManagerFP;
}

namespace render {

// One view and variant of a face part.
class PfpiUnit {
 public:
  // The unit's section: its view, its type text (always empty for faces) and its rectangle
  // (the top-fix point straight above the centre).
  struct SepaProp {
    body::Aziele aziele;
    std::string type;
    SectionProp section;
  };

  PfpiUnit() = default;
  // The six rectangle values are given at full size and kept times azieleRate, truncated
  // toward zero: the scale of the chosen image folder.
  PfpiUnit(double azieleRate, std::int32_t azi, std::int32_t ele, std::int32_t type, std::int32_t indX,
           std::int32_t indY, std::int32_t wid, std::int32_t hei, std::int32_t ctrX, std::int32_t ctrY);

  SepaProp sepaProp;
  std::int32_t type = 0;  // the variant a Face selects
};

class Pfpi {
 public:
  static constexpr std::string_view DIR = "faceParts/";

  // Queues one part's image (its main section) on the destination under the render key: the
  // screen's draw queue.
  using FaceDrawQueue =
      std::function<void(const Scr& image, const RenderToInfo& to, const std::string& srkey)>;

  // A face with nothing loaded. personName names the person's folder "person/<name>/"; io
  // outlives the face.
  Pfpi(sys::InOutManagerFP* io, std::string personName);

  sys::InOutManagerFP* io;
  std::string personName;
  // The loaded image of each part that has one.
  core::Map<const FaceParts*, std::unique_ptr<Scr>> faceScrMap;
  // Every view and variant of each part, in file order; after load() every part has a list.
  core::Map<const FaceParts*, std::vector<PfpiUnit>> allUnitMap;
  // The units the latest propDecision chose.
  core::Map<const FaceParts*, PfpiUnit> currentUnitMap;
  double azieleMinimizeRate = 1.0;
  // The chosen folder's name; -1 until chosen, 0 when there is none.
  std::int32_t azieleMinimizePercent = -1;

  // "person/<name>/faceParts/".
  static std::string pfpiRoot(std::string_view personName);
  // pfpiRoot + the chosen percent + "/".
  std::string imageRoot() const;
  // Chooses the image folder: the largest whole-number subfolder of the root not above
  // Const::azieleMaxPercent, or 0 without one; the rate is the percent / 100.
  void minimizeRateDecision();

  // The units of a part section file's lines, each scaled by rate. A line with
  // fewer than nine numbers is skipped, and a number that is not a 32-bit whole
  // number reads as 0; both are logged with the file (sectionPath) and line.
  static std::vector<PfpiUnit> parseUnits(const std::vector<std::string>& lines, double rate,
                                          std::string_view sectionPath);
  // The folder, then every part in order: its image (a missing one is logged and the part has
  // none) and its units (none without a unit file). Parts load one after another.
  plat::Task<> load();
  // The zoom that brings an image of the chosen folder to the world's drawing scale. With no
  // folder (0 %) there is nothing to draw; the divisor is then taken as 1 %.
  double publishZoomRate() const;

  // Fills currentUnitMap for the view and the setting; gives the face itself.
  Pfpi& propDecision(double targetAzi, double targetEle, const Face& targetFace);
  // Without a setting, draws nothing and gives false. Otherwise chooses the units; none chosen
  // gives false. Else queues, in part order, the image of every part with a chosen unit (and
  // an image) on toArg under srkey, and gives true.
  bool draw(double targetAzi, double targetEle, const Face* targetFace, const RenderToInfo& toArg,
            const std::string& srkey, const FaceDrawQueue& queue);

 private:
  plat::Task<> loadPart(const FaceParts* part);
};

}  // namespace render
