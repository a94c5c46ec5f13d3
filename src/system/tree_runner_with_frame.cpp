/*
 * Takes a frame node out of the set or sweep that still refers to it when its life ends, and
 * supplies its plain one-frame advance.
 */
#include "system/tree_runner_with_frame.h"

#include "core/exceptions.h"

namespace Tree {

TreeRunnerWithFrame::~TreeRunnerWithFrame() {
  leaveSets();
}

void TreeRunnerWithFrame::leaveSets() {
  if (waitingIn_) {
    waitingIn_->forget(waitingIndex_);
  } else {
    ProceedSet::forgetAdvanced(*this);
  }
}

void TreeRunnerWithFrame::endPooledLife() {
  leaveSets();
  groupWaiting_ = false;
  frame = 0;
}

void TreeRunnerWithFrame::frameIncrement() {
  TreeRunnerWithFrameEx::frameIncrementCommon(*this);
}

namespace detail {
void keepWaiting(std::shared_ptr<TreeRunnerWithFrame> node) {
  // A node marked only for its group's leader has no set, so its reference simply drops here.
  if (node && node->waitingIn_) node->waitingIn_->keepUntilProceeded(std::move(node));
}
}  // namespace detail

}  // namespace Tree
