/*
 * Turns key chords into edits of the pose, and the held S and L keys into save and load tasks.
 * After its first call, run() asks the checker about each binding in turn; the checks are
 * independent, so several may fire in one frame. Edits go through one helper that finds the pose,
 * and their target is looked up at the moment of firing: joint() asks the editor, and parts()
 * derives the part from that joint.
 */
#include "tools/pmex_input_manager.h"

#include <numbers>

#include "body/joint.h"
#include "body/joint_library.h"
#include "body/pmex_property.h"
#include "platform/component.h"
#include "tools/pmex.h"
#include "tools/pmex_editor.h"
#include "tools/pmex_io_manager.h"
#include "tools/pmex_services.h"

namespace Pages {

namespace {

using T = KeyCheckType;

}  // namespace

PmexInputManager::PmexInputManager(Pmex& pmex) : pmex(pmex), cc(pmex.ZORQ.keyboard()), children_{&cc} {}

body::PmexProperty* PmexInputManager::prop() const {
  return pmex.pmexProperty ? &*pmex.pmexProperty : nullptr;
}
PmexIoManager& PmexInputManager::io() const {
  return *pmex.ioManager;
}
PmexEditor& PmexInputManager::editor() const {
  return *pmex.editor;
}
const body::JointLibrary::Key* PmexInputManager::joint() const {
  return editor().selectedJointWhenNullThenLUMBAR();
}
// Null when there is no joint library, when it has no row for the joint, or when that row names no
// nearest part.
const body::PartsLibrary::Key* PmexInputManager::parts() const {
  const body::JointLibrary* joints = pmex.ZORQ.jointLibrary();
  const body::Joint* row = joints ? joints->get(joint()) : nullptr;
  return row ? row->param.nearestParts : nullptr;
}

void PmexInputManager::run() {
  if (first) {
    first = false;
    return;
  }
  // With no pose there is nothing to turn or move; a save or a load still runs (a load may find
  // one).
  const auto edit = [this](auto&& operation) {
    // The pose is looked up at each firing instead of being kept, since a load may have put
    // another in its place between frames.
    if (body::PmexProperty* p = prop()) operation(*p);
  };
  // shared_from_this() gives the task its own share of the world, so the world stays alive until
  // the task ends, whatever the page drops meanwhile.
  if (cc.commandCheck("Save", &T::CHARGE50, {&Key::S}))
    pmex.ZORQ.taskHost().startTask(PmexIoManager::save(pmex.shared_from_this()));
  if (cc.commandCheck("Load", &T::CHARGE50, {&Key::L}))
    pmex.ZORQ.taskHost().startTask(PmexIoManager::load(pmex.shared_from_this()));
  // This angle is in radians: pi / 12 is 15 degrees. The addAzi calls below take degrees.
  if (cc.commandCheck("Rot調整↑", &T::PUSH_FIRE, {&Key::R, &Key::Z}))
    edit([&](body::PmexProperty& p) { p.rot(std::numbers::pi / 12, joint()); });
  if (cc.commandCheck("Rot調整↓", &T::PUSH_FIRE, {&Key::R, &Key::X}))
    edit([&](body::PmexProperty& p) { p.rot(-std::numbers::pi / 12, joint()); });
  if (cc.commandCheck("Azi調整(パーツレベル)↑", &T::PUSH_FIRE, {&Key::Z}))
    edit([&](body::PmexProperty& p) { p.addAzi(parts(), -15); });
  if (cc.commandCheck("Azi調整(パーツレベル)↓", &T::PUSH_FIRE, {&Key::X}))
    edit([&](body::PmexProperty& p) { p.addAzi(parts(), 15); });
  // 23 steps of 15 make 345, the same heading as -15, so this undoes the single step of 15 in the
  // next binding.
  if (cc.commandCheck("Azi調整(全体)↑", &T::PUSH_FIRE, {&Key::W, &Key::Z}))
    edit([](body::PmexProperty& p) { p.addAzi(15, 23); });
  if (cc.commandCheck("Azi調整(全体)↓", &T::PUSH_FIRE, {&Key::W, &Key::X}))
    edit([](body::PmexProperty& p) { p.addAzi(15, 1); });
  if (cc.commandCheck("Xrev(完全反転)", &T::PUSH_FIRE, {&Key::M}))
    edit([](body::PmexProperty& p) { p.xrev(); });
  if (cc.commandCheck("Xrev(Azi180度回転)", &T::PUSH_FIRE, {&Key::CTRL, &Key::M}))
    edit([](body::PmexProperty& p) { p.addAzi(180, 1); });
  if (cc.commandCheck("Y調整↑", &T::PUSH_FIRE, {&Key::Q}))
    edit([&](body::PmexProperty& p) { p.addY(joint(), 10); });
  if (cc.commandCheck("Y調整↓", &T::PUSH_FIRE, {&Key::A}))
    edit([&](body::PmexProperty& p) { p.addY(joint(), -10); });
  if (cc.commandCheck("Z調整", &T::PUSH_FIRE, {&Key::UP}))
    edit([&](body::PmexProperty& p) { p.addPartsZ(parts(), 10); });
  if (cc.commandCheck("Z調整", &T::PUSH_FIRE, {&Key::DOWN}))
    edit([&](body::PmexProperty& p) { p.addPartsZ(parts(), -10); });
  if (cc.commandCheck("X調整", &T::PUSH_FIRE, {&Key::LEFT}))
    edit([&](body::PmexProperty& p) { p.addPartsX(parts(), -15); });
  if (cc.commandCheck("X調整", &T::PUSH_FIRE, {&Key::RIGHT}))
    edit([&](body::PmexProperty& p) { p.addPartsX(parts(), 15); });
}

}  // namespace Pages
