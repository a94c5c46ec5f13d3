#pragma once
// Ppi: the images of one body part of one person, one sheet section per view.
//
// A part looks different from each side, so its sheet holds one section per
// view (an azimuth and an elevation in whole degrees), optionally per image
// variant. Drawing shows the section whose view lies nearest the part's
// current view.
//
// The section file of a part is "person/<name>/bodyParts/<display name>_sec.txt"
// ("Shoulder_L_sec.txt"), or, when there is none, the one of the display name
// without its side ("Shoulder_sec.txt"; the sheet drawn for the right side is
// then mirrored for the left):
//
//   $IMG_ROOT/Shoulder.png            line 1: the sheet below the asset root
//   0,0:0,0,120,200,60,20,60,0        one view a line: azi,ele[#type]:indX,
//   30,-15#T2:120,0,120,200,60,20     indY,wid,hei,ctrX,ctrY[,tpfX,tpfY]
//
// "$IMG_ROOT/" stands for the person's body-part folder, "$COMMON_ROOT/" for
// "person/Common/bodyParts/". The sheet itself lies in a subfolder of the
// named folder whose name is a whole number N ("person/Aria/bodyParts/50/
// Shoulder.png"): the sheet is stored at N percent of the full-scale numbers
// of the section lines, which are scaled to it on reading.
//
// A line that cannot be read as a section (no ":", no "," in its view, fewer
// than six numbers) fails the load, naming the file and the line. A number
// that is not a 32-bit whole number reads as 0, logged with file and line. A
// line whose numbers leave the 32-bit range once scaled or mirrored, or whose
// section has no size (a width of 0, a height of 0 or less), is logged and
// skipped: its view is shown by the nearest other section. So, once the sheet
// has loaded, is a line whose rectangle (scaled) does not lie on the sheet.
//
// Views are found through an index made as the sections are read: per type,
// the sections sorted by azimuth, searched outward from the asked azimuth
// until the azimuth gap alone exceeds the best distance found. No answer is
// remembered, so the memory of a part does not grow with the views drawn.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "body/person_ref.h"
#include "core/map.h"
#include "media/aziele_section_prop.h"
#include "media/scr.h"
#include "platform/task.h"
#include "render/render_key.h"
#include "render/render_to_info.h"

namespace sys {
class InOutManagerFP;
}
namespace render {
class DrawQueue;
}

namespace body {

class Parts;

class Ppi {
 public:
  static constexpr std::string_view DIR = "bodyParts/";
  static constexpr std::string_view IMAGE_ROOT_ALIAS = "$IMG_ROOT/";
  static constexpr std::string_view COMMON_ROOT_ALIAS = "$COMMON_ROOT/";

  // io must outlive the image set and its load.
  Ppi(sys::InOutManagerFP* io, PersonRef person, const Parts* bodyParts);

  // "person/<name>/bodyParts/"
  static std::string ppiRoot(const PersonRef& person);
  // ppiRoot + "/": what "$IMG_ROOT/" stands for (the doubled "/" is dropped
  // when the folder of a sheet path is taken).
  static std::string imageRoot(const PersonRef& person);
  static std::string commonRoot();

  // The part's section file that exists, or "" when neither does.
  std::string sectionFilePath() const;

  // Reads the section file, finds the sheet's scale folder, builds the
  // sections and loads the sheet with exactly these sections. A part without
  // a section file has no sections and no sheet. Throws
  // core::IllegalStateException "<file>:1: <key> の <part>bodyParts画像フォルダがありません (...)"
  // when the sheet lies in no scale folder, core::ArgumentOutOfRangeException
  // for a section line that cannot be read, core::DuplicateKeyException for
  // two sections of one sprite key.
  plat::Task<> load();

  // Appends the sections of one section line, scaled by azieleMinimizeRate;
  // for a left part mirrored (azimuth and width negated). `where` names the
  // line in messages ("person/Aria/bodyParts/Arm1_sec.txt:3"); a line that
  // cannot be read throws core::ArgumentOutOfRangeException, see above for
  // the lines that are logged and skipped.
  void setProperties(std::string_view line, bool isLeftParts, std::string_view where = "");

  // The section of that type nearest the view (squared distance in whole
  // degrees below 999999); ties go to the first in file order. nullptr when
  // the part has no such section.
  const AzieleSectionProp* ggetProp(std::int32_t targetAz, std::int32_t targetEl,
                                    std::string_view type) const;
  // The same, falling back to the untyped sections.
  const AzieleSectionProp* ggetPropWhenNotExistsThenNoType(std::int32_t targetAz, std::int32_t targetEl,
                                                           std::string_view type) const;
  // The bytes the view index holds (for the memory benchmark).
  std::size_t viewIndexBytes() const;
  // The zoom that shows a sheet stored at N percent at the scale of the scene.
  double publishZoomRate() const;

  // Queues the section nearest the view under the renderer key srkey; nothing
  // when the part has no sheet or no section for the view.
  void draw(std::int32_t targetAzi, std::int32_t targetEle, std::string_view type,
            const render::RenderToInfo& toArg, std::string_view srkey, render::DrawQueue& queue) {
    draw(targetAzi, targetEle, type, toArg, srkey, render::RenderKey(), queue);
  }
  // The same under a key interned beforehand (none: srkey is interned by the queue).
  void draw(std::int32_t targetAzi, std::int32_t targetEle, std::string_view type,
            const render::RenderToInfo& toArg, std::string_view srkey, render::RenderKey key,
            render::DrawQueue& queue) const;

  std::unique_ptr<render::Scr> scr;  // null until loaded, and for good without sections or sheet
  double azieleMinimizeRate = 1.0;
  std::int32_t azieleMinimizePercent = -1;
  std::vector<AzieleSectionProp> sepaProps;  // file order, a derived section right after its own
  sys::InOutManagerFP* io;
  PersonRef person;
  const Parts* bodyParts;

  // The sheet path line 1 named, found in its scale folder ("dammy.dammy"
  // until then: a path that names nothing).
  std::string sheetPath = "dammy.dammy";

 private:
  // The sections of one type by azimuth (then file order), as places in
  // sepaProps.
  struct View {
    std::int32_t azi;
    std::int32_t ele;
    std::int32_t at;
  };
  struct TypeIndex {
    std::string type;
    std::vector<View> byAzimuth;
  };

  void addSection(AzieleSectionProp section, std::string_view where);
  // Once the sheet has loaded: a section whose rectangle does not lie on it is logged with its
  // line and taken out of the view index.
  void refuseSectionsOffTheSheet();
  const TypeIndex* typeIndex(std::string_view type) const;
  // The place in sepaProps of the nearest section, -1 for none.
  static std::int32_t nearest(const TypeIndex& index, std::int32_t targetAz, std::int32_t targetEl);

  std::vector<TypeIndex> views_;
  // The file and line of each section of sepaProps, for the messages of a refusal.
  std::vector<std::string> wheres_;
  // The sprite of each section of sepaProps on the loaded sheet, found once
  // when it has loaded.
  std::vector<const render::SpriteWithOption*> sprites_;
};

}  // namespace body
