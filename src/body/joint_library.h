#pragma once
// JointLibrary: the joint table, one Joint row per joint key. A data library
// (system/master_library.h) filled once at boot by load() and read-only
// afterwards: rows are handed out as const, and nothing replaces them.
//
// Key: the 28 joints in fixed declaration order. Their names are the joint
// names of pose files; _L is the fighter's left, _R its right. The key class
// is declared beside the library (a library's base names its key type before
// the library's own members exist) and reached as JointLibrary::Key.
#include "core/kelvane_enum.h"
#include "core/map.h"
#include "platform/task.h"
#include "system/master_library.h"

namespace body {

class Joint;
class JointLibraryKey;

class JointLibrary : public Library::MasterLibrary<JointLibrary, const JointLibraryKey*, Joint> {
 public:
  using Key = JointLibraryKey;

  JointLibrary();
  ~JointLibrary() override;

  // The row of a key, or nullptr when none is stored (every key before load).
  const Joint* get(const Key* key) const { return Base::get(key); }
  const Joint* get(const Key& key) const { return get(&key); }
  const Joint* operator[](const Key* key) const { return get(key); }
  const Joint* operator[](const Key& key) const { return get(&key); }

 private:
  using Base = Library::MasterLibrary<JointLibrary, const JointLibraryKey*, Joint>;
  using Base::set;     // rows are written only by the load
  friend class Joint;  // the derivation passes complete the rows in place
  Joint* row(const Key* key) { return Base::get(key); }
  // Registers the 28 rows in key order and completes them with the derivation passes
  // (Joint::jointInit).
  void registerRows() override;
};

#define VOP_JOINT_KEY_MEMBERS(X) \
  X(PARIETAL)                    \
  X(NECK)                        \
  X(COLLAR_L)                    \
  X(COLLAR_R)                    \
  X(SHOULDER_POINT_L)            \
  X(SHOULDER_POINT_R)            \
  X(ELBOW_L)                     \
  X(ELBOW_R)                     \
  X(WRIST_L)                     \
  X(WRIST_R)                     \
  X(FINGERTIP_L)                 \
  X(FINGERTIP_R)                 \
  X(LUMBAR)                      \
  X(GROIN_L)                     \
  X(GROIN_R)                     \
  X(KNEE_L)                      \
  X(KNEE_R)                      \
  X(ANKLE_L)                     \
  X(ANKLE_R)                     \
  X(TOE_L)                       \
  X(TOE_R)                       \
  X(CROTCH)                      \
  X(SCAPULA_L)                   \
  X(SCAPULA_R)                   \
  X(WINGTIP_L)                   \
  X(WINGTIP_R)                   \
  X(WEAPONTIP_L)                 \
  X(WEAPONTIP_R)

class JointLibraryKey final : public core::KelvaneEnum<JointLibraryKey> {
  KELVANE_ENUM(JointLibraryKey, VOP_JOINT_KEY_MEMBERS)
 private:
  constexpr explicit JointLibraryKey(core::EnumSeed seed) : KelvaneEnum(seed) {}
};
#define VOP_JOINT_KEY_DEFINE(NAME) KELVANE_ENUM_MEMBER(JointLibraryKey, NAME)
VOP_JOINT_KEY_MEMBERS(VOP_JOINT_KEY_DEFINE)
#undef VOP_JOINT_KEY_DEFINE

}  // namespace body
