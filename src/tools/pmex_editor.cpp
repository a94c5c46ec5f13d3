#include "tools/pmex_editor.h"

#include <cmath>
#include <limits>

#include "body/joint.h"
#include "body/person_body.h"
#include "core/diag_log.h"
#include "render/render_to_info.h"
#include "tools/pmex.h"

namespace Pages {

using arithmetic::Dim3;
using JK = body::JointLibrary::Key;

PmexEditor::PmexEditor(Pmex& pmex)
    : pmex(pmex), mouseState(pmex.sm.get(), pmex.mouse), children_{&mouseState} {}

const JK* PmexEditor::selectedJointWhenNullThenLUMBAR() const {
  return selectedJoint ? selectedJoint : &JK::LUMBAR;
}

Dim3 PmexEditor::mousePos2PosePos() const {
  return Dim3(mouseState.pos.x(), 0.0, mouseState.pos.y());
}

void PmexEditor::command() {
  if (!pmex.pmexProperty) return;
  body::PmexProperty& pose = *pmex.pmexProperty;
  if (mouseState.charge == 1) {
    const Dim3 p = mousePos2PosePos();
    double best = std::numeric_limits<double>::infinity();
    const JK* nearest = nullptr;
    for (auto [key, entry] : pose.jMap) {
      const double ex = entry.xyz.x() - p.x();
      const double ez = entry.xyz.z() - p.z();
      const double d = std::sqrt(ex * ex + ez * ez);
      if (d < best) {
        best = d;
        nearest = key;
      }
    }
    selectedJoint = nearest;
    return;
  }
  if (mouseState.charge < 2 || !selectedJoint) return;
  body::JointProperty* selected = pose.jMap.find(selectedJoint);
  if (!selected) return;
  const Dim3 p = mousePos2PosePos();
  const Dim3 s = selected->xyz;
  const double dx = p.x() - s.x();
  const double dz = p.z() - s.z();
  selected->xyz = Dim3(s.x() + dx, s.y(), s.z() + dz);
  if (selected->joint) {
    for (const body::Joint* below : selected->joint->param.ggetAllChildren()) {
      body::JointProperty& entry = pose.prop(below->key);
      if (&entry == selected) continue;
      entry.xyz = Dim3(entry.xyz.x() + dx * 0.5, entry.xyz.y(), entry.xyz.z() + dz * 0.5);
    }
  }
  pose.partsJointFix();
}

void PmexEditor::draw() {
  if (!pmex.pmexProperty || !pmex.personBody) {
    if (!reportedNoPose_) {
      reportedNoPose_ = true;
      core::log::write(
          pmex.personBody
              ? "pose editor: no pose to show: see the load above (its settings come from the development "
                "server: scripts/dev-server.sh)"
              : "pose editor: the editor's person is not in the person library");
    }
    return;
  }
  const render::RenderToInfo to = render::RenderToInfo::of(pmex.sm.get(), CTR_X, CTR_Y, 0.0, false, nullptr);
  pmex.pmexProperty->draw(*pmex.personBody, {to, "pmexeditorUK"}, nullptr);
}

}  // namespace Pages
