#pragma once
// Parts and PartsParam: one row of the part table. A part is an image laid
// along the bone between two joints. Rows are built by PartsLibrary::load and
// completed in place by the derivation passes of partsInit; after that they are
// only read (the library hands them out as const).
#include <initializer_list>
#include <string>

#include "body/joint_color.h"
#include "body/parts_joint_group.h"
#include "body/parts_library.h"
#include "core/map.h"

namespace body {

class Joint;
class Parts;

class PartsParam {
 public:
  // The side of a part or a joint.
  enum class LR : int { MID = 0, L = 1, R = 2 };

  explicit PartsParam(const Parts* parts) : parts(parts) {}
  PartsParam(const PartsParam&) = delete;
  PartsParam& operator=(const PartsParam&) = delete;

  const Parts* parts;                      // the owning part
  std::string nname;                       // upper-cased, the key's name; also the image base name
  LR lr = LR::MID;                         // side
  const PartsJointGroup* group = nullptr;  // half of the body; none for NAN
  const Parts* baseParts = nullptr;        // relative azimuth is measured against it; none for the shoulders
  const Joint* drawCenter = nullptr;       // where the image is anchored
  const Joint* drawTopFix = nullptr;       // the other end of the image
  const Joint* from = nullptr;             // the bone runs from `from` to `to`
  const Joint* to = nullptr;
  const Parts* backParts = nullptr;  // neighbours on the part ring
  const Parts* nextParts = nullptr;
  int drawPriority = 0;  // default draw priority; larger is drawn later (in front)
  core::ConcurrentHashSet<const JointColor*> jointColors;
  const Parts* xrevParts = nullptr;  // mirror partner

  // The name without its side: "Shoulder_L" -> "Shoulder", "Head" -> "Head".
  std::string nameExceptLR() const;
  // Sets the span; a part rendered on its `to` joint is anchored there and tops at `from`.
  void core(const Joint* from, const Joint* to, bool isRenderedOnToJoint);
  // Links this part to next on the ring; returns next so that calls chain.
  Parts& chain(Parts& next);
  const Parts* bbase(const Parts* bbase);
  void jcSet(std::initializer_list<const JointColor*> jcs);
};

class Parts {
 public:
  Parts(const PartsLibrary::Key* key, std::string nname, PartsParam::LR lr, const PartsJointGroup* group);
  // A part without a side.
  Parts(const PartsLibrary::Key* key, std::string nname, const PartsJointGroup* group);
  Parts(const Parts&) = delete;
  Parts& operator=(const Parts&) = delete;

  const PartsLibrary::Key* key;
  PartsParam param;

  // The six derivation passes, in this order, on a library whose rows are all
  // registered; they read the joint table the library was built over.
  static void partsInit(PartsLibrary& lib);
  static void initBase(PartsLibrary& lib);
  static void initCore(PartsLibrary& lib);
  static void initChain(PartsLibrary& lib);
  static void initDrawPriority(PartsLibrary& lib);
  static void initJointColors(PartsLibrary& lib);
  static void initXrevParts(PartsLibrary& lib);
};

}  // namespace body
