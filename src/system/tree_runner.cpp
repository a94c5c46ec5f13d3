/*
 * Steps a runner tree depth first, choosing which children to enter by kind bits that each node
 * caches on its first walk.
 */
#include "system/tree_runner.h"

#include <cstddef>

#include "core/diag_log.h"
#include "system/activatable.h"
#include "system/frame_proceeder.h"
#include "system/tree_runner_with_frame.h"

namespace Tree {

void TreeRunner::runAndRunChildren() {
  TreeRunnerEx::runAndRunChildrenCommon(*this);
}

void TreeRunner::learnKind() {
  // Keeps the constructor's frame bit; a switchable non-frame facilitator ends as 2 + 4 + 8 = 14.
  unsigned char kind = static_cast<unsigned char>((kind_ & KIND_FRAME) | KIND_KNOWN);
  if (asActivatable() != nullptr) kind |= KIND_ACTIVATABLE;
  if (isFacilitator()) kind |= KIND_FACILITATOR;
  kind_ = kind;
}

bool TreeRunnerEx::activated(TreeRunner& treeRunner) {
  if (!(treeRunner.treeKind() & TreeRunner::KIND_ACTIVATABLE)) return true;
  const Facilitators::Activatable* a = treeRunner.asActivatable();
  return !(a && a->iisDesable());
}

bool TreeRunnerEx::entersAsked(TreeRunner& child) {
  const unsigned char kind = child.treeKind();
  // Tested before the log line, so a switched-off facilitator is skipped silently.
  if ((kind & TreeRunner::KIND_ACTIVATABLE) && !activated(child)) return false;
  if (kind & TreeRunner::KIND_FACILITATOR) core::log::write("facilitator is tobe run. parent is = $this");
  return true;
}

void TreeRunnerEx::endStep(TreeRunner& me) {
  // The cast is unchecked and relies on KIND_FRAME being set only by TreeRunnerWithFrame.
  if (me.isFrameNode()) TreeRunnerWithFrameEx::registFrameProceed(static_cast<TreeRunnerWithFrame&>(me));
}

void TreeRunnerEx::runAndRunChildrenCommon(TreeRunner& me) {
  me.run();
  runChildren(me.ggetChildren());
  // Comes last, so frame children register, and advance, ahead of a parent sharing their
  // proceeder.
  endStep(me);
}

}  // namespace Tree
