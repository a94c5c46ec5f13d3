#pragma once
// JointLibrary: the joint table, one Joint row per joint key. Filled once by
// load() at boot and read-only afterwards: rows are handed out as const.
//
// Key: the 28 joints in fixed declaration order. Their names are the joint
// names of pose files; _L is the fighter's left, _R its right.
#include <memory>

#include "core/kelvane_enum.h"
#include "core/map.h"

namespace body {

class Joint;

class JointLibrary {
 public:
  class Key;

  JointLibrary();
  ~JointLibrary();
  JointLibrary(const JointLibrary&) = delete;
  JointLibrary& operator=(const JointLibrary&) = delete;

  // Registers the 28 rows in key order, then completes them with the
  // derivation passes (Joint::jointInit). A loaded library loads nothing more,
  // so rows handed out stay valid.
  void load();
  bool iisLoaded() const { return loaded_; }
  void ssetLoaded(bool loaded) { loaded_ = loaded; }

  // The row of a key, or nullptr when none is stored (every key before load).
  const Joint* get(const Key* key) const;
  const Joint* get(const Key& key) const { return get(&key); }
  const Joint* operator[](const Key* key) const { return get(key); }
  const Joint* operator[](const Key& key) const { return get(&key); }
  bool contains(const Key* key) const { return map_.ContainsKey(key); }
  int count() const { return map_.Count(); }

 private:
  friend class Joint;  // the derivation passes complete the rows in place
  Joint* row(const Key* key);
  void set(const Key* key, std::unique_ptr<Joint> joint);

  core::Map<const Key*, std::unique_ptr<Joint>> map_;
  bool loaded_ = false;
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

class JointLibrary::Key final : public core::KelvaneEnum<JointLibrary::Key> {
  KELVANE_ENUM(Key, VOP_JOINT_KEY_MEMBERS)
 private:
  constexpr explicit Key(core::EnumSeed seed) : KelvaneEnum(seed) {}
};
#define VOP_JOINT_KEY_DEFINE(NAME) KELVANE_ENUM_MEMBER(JointLibrary::Key, NAME)
VOP_JOINT_KEY_MEMBERS(VOP_JOINT_KEY_DEFINE)
#undef VOP_JOINT_KEY_DEFINE

}  // namespace body
