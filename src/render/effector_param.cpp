/*
 * Copies what a draw used into the record in two independent halves: the destination's look and
 * the source section's geometry.
 */
#include "render/effector_param.h"

#include "media/scr.h"
#include "media/zorq_image_fp.h"
#include "render/render_to_info.h"

namespace render {

void EffectorParam::setByRenderToInfo(const RenderToInfo& renderToInfo) {
  rot = renderToInfo.rot;
  alpha = renderToInfo.alpha;
  zoomX = renderToInfo.zoomX;
  zoomY = renderToInfo.zoomY;
  flash = renderToInfo.flash;
}

void EffectorParam::setByRenderFromInfo(const Scr* partScr, std::string_view sectionKey) {
  scr = partScr;
  // Cleared before the early return and the lookup, so a missing image or section leaves no size
  // from the previous draw.
  wid = hei = ctrX = ctrY = 0;
  if (!partScr || !partScr->image) return;
  if (const auto* entry = partScr->image->sepaPropMap.findEntryLike(sectionKey)) {
    const SectionProp& prop = entry->second;
    wid = prop.wid;
    hei = prop.hei;
    ctrX = prop.ctrX;
    ctrY = prop.ctrY;
  }
}

}  // namespace render
