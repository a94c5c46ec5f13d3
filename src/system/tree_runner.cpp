#include "system/tree_runner.h"

#include "core/diag_log.h"
#include "system/activatable.h"
#include "system/tree_runner_with_frame.h"

namespace Tree {

void TreeRunner::runAndRunChildren() {
  TreeRunnerEx::runAndRunChildrenCommon(*this);
}

bool TreeRunnerEx::activated(TreeRunner& treeRunner) {
  const Facilitators::Activatable* a = treeRunner.asActivatable();
  return !(a && a->iisDesable());
}

void TreeRunnerEx::runAndRunChildrenCommon(TreeRunner& me) {
  me.run();
  const Children children = me.ggetChildren();
  for (TreeRunner* child : children) {
    // A switched-off child is skipped with its whole subtree, and so does not
    // reach its own registration below: it is not advanced for this frame.
    if (child == nullptr || !activated(*child)) continue;
    if (child->isFacilitator()) core::log::write("facilitator is tobe run. parent is = $this");
    child->runAndRunChildren();
  }
  if (TreeRunnerWithFrame* node = me.asFrameNode()) TreeRunnerWithFrameEx::registFrameProceed(*node);
}

}  // namespace Tree
