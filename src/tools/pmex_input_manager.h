#pragma once
// PmexInputManager: the pose editor's keyboard, the world's third runner. From its second frame
// on it tests its 16 bindings in the table's order (pmex_input_manager.cpp) and performs each that
// fires, at the joint picked last (LUMBAR while none is) or at that joint's nearest part; then its
// command checker updates the key counts. A key that goes down in frame n is thus seen at count 1
// in frame n + 1: a PUSH_FIRE binding fires then, in frame n + 16 and every fourth frame after; a
// save or a load in frame n + 50 of the hold.
//
// The first frame tests nothing: the checker's table is still empty then, and an empty table
// answers every check with yes (command_checker.h).
#include "body/joint_library.h"
#include "body/parts_library.h"
#include "system/tree_runner.h"
#include "tools/command_checker.h"

namespace body {
class PmexProperty;
}

namespace Pages {

class Pmex;
class PmexEditor;
class PmexIoManager;

class PmexInputManager final : public Tree::TreeRunner {
 public:
  explicit PmexInputManager(Pmex& pmex);

  void run() override;
  Tree::Children ggetChildren() override { return children_; }

  body::PmexProperty* prop() const;
  PmexIoManager& io() const;
  PmexEditor& editor() const;
  const body::JointLibrary::Key* joint() const;
  const body::PartsLibrary::Key* parts() const;

  Pmex& pmex;
  CommandChecker cc;
  bool first = true;

 private:
  Tree::TreeRunner* children_[1];
};

}  // namespace Pages
