// Blending two poses: the gradation frames of a motion.
#include "body/name.h"
#include "body/pmex_property.h"
#include "body/pose_names.h"
#include "core/truncate.h"

namespace body {

double PmexProperty::cutToEighths(double n) {
  // Whole thousandths first, then whole eighths: a gradation moves in steps of
  // one eighth of the way, and only n = 1 reaches the other pose.
  const std::int32_t t = core::truncToInt(n * 1000) / 125;
  return t * 125 / 1000.0;
}

void PmexProperty::midOfInto(const PmexProperty& oo, double n, double, PmexProperty& out) const {
  const double b = cutToEighths(n);
  const double c = 1 - b;
  // Entry by entry, each read before its own slot is written, so out may be
  // either operand.
  for (const PK* key : PK::values()) {
    if (const PartsProperty* mine = pMap.find(key)) {
      out.pMap.set(key, mine->midOf(oo.prop(key), b, c));
    } else {
      out.pMap.Remove(key);
    }
  }
  for (const JK* key : JK::values()) {
    if (const JointProperty* mine = jMap.find(key)) {
      out.jMap.set(key, mine->midOf(oo.prop(key), b, c));
    } else {
      out.jMap.Remove(key);
    }
  }
  out.name_ = PoseNames::blend(name_, oo.name_, b, c);
  out.bodySize_ = bodySize_;
  out.tables_ = tables_;
  out.drawPartsOrder = drawPartsOrder;
  // Everything else as a pose made of these entries starts.
  out.drawPartsOrderManual.clear();
  out.isManualDrawOrder = false;
  out.existsArea = PoseArea::DUMMY;
  out.existsAreaXrev = PoseArea::DUMMY;
  out.centerJoint = &JK::LUMBAR;
  out.frame = 0;
  out.category_.reset();
  out.fileFullPathContainsExten_ = {};
  out.partsJointFix();
}

PmexProperty PmexProperty::midOf(const PmexProperty& oo, double n, double m) const {
  PmexProperty out(*this);
  midOfInto(oo, n, m, out);
  return out;
}

}  // namespace body
