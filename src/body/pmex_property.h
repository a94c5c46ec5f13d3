#pragma once
// PmexProperty: one posture of a fighter's skeleton. The positions of the 28
// joints and, for each of the 25 drawable parts, the angles and offset the
// author set, together with everything the solve derives from them: bone
// lengths, the derived joints, each part's orientation, the draw order, the
// bounding box and the image variants.
//
// Coordinates are pose coordinates: x across the fighter (the left side of
// the body at +x), y depth, z up, LUMBAR at the origin once a pose file has
// been read. A fighter facing left negates x (p, landFixedP).
//
// A pose is a plain value. Its maps are fixed arrays indexed by key ordinal,
// its texts are kept once per run (PoseNames), and the shared tables and body
// size are referred to, not owned. Copying one is a memberwise copy of about
// nine kilobytes; solving and blending touch no heap, so every fighter can
// copy, blend, edit and re-solve its pose on every frame.
//
// Every constructor ends with a solve (partsJointFix). So does every complete
// change of joints or angles made by the editing operations; the plain setters
// (set, cloneBy) leave the solve to their caller. Solving reads and writes the
// maps in place and never folds an angle into a range.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "body/joint_library.h"
#include "body/joint_property.h"
#include "body/long_skirt.h"
#include "body/ordinal_map.h"
#include "body/parts_library.h"
#include "body/parts_property.h"
#include "body/pose_area_type.h"
#include "body/type_and_dir.h"
#include "core/angle.h"
#include "core/angle_ext.h"
#include "core/coord_provider.h"
#include "core/dim3.h"
#include "core/dim3_ext.h"
#include "core/gradatable.h"
#include "platform/task.h"
#include "render/render_to_info.h"

namespace render {
class DrawQueue;
}

namespace body {

class BodySize;
class Name;
class PersonBody;
struct DrawOwner;

// The drawable parts (every part key but NAN), in key order.
#define VOP_PMEX_PARTS_HANDLES(X) VOP_DRAWABLE_PARTS(X)
class PmexProperty {
 public:
  using JK = JointLibrary::Key;
  using PK = PartsLibrary::Key;
  using TypeAndDir = body::TypeAndDir;
  using LongSkirtOneType = body::LongSkirtOneType;
  using LongSkirtC11 = body::LongSkirtC11;
  using LongSkirt12 = body::LongSkirt12;
  using PartsMap = OrdinalMap<PK, PartsProperty>;
  using JointMap = OrdinalMap<JK, JointProperty>;
  using DrawOrder = OrdinalList<PK>;

  // The joints whose extremes bound the pose (areaDecision).
  static constexpr std::array<const JK*, 5> areaBaseJoints = {&JK::PARIETAL, &JK::FINGERTIP_L,
                                                              &JK::FINGERTIP_R, &JK::TOE_L, &JK::TOE_R};
  // The joints the long skirt's spread is measured between (crotch first).
  static constexpr std::array<const JK*, 5> longSkirtBase5joints = {&JK::CROTCH, &JK::KNEE_L, &JK::KNEE_R,
                                                                    &JK::ANKLE_L, &JK::ANKLE_R};
  static constexpr arithmetic::Dim3 vertical{0.0, 0.0, 1.0};
  static constexpr std::string_view DIR = "pmexsave/";

  // The default pose (see the table in pmex_property.cpp), solved. The part
  // table (and its joint table) must be loaded and outlive the pose.
  PmexProperty(const Name& name, const BodySize* bodySize, const PartsLibrary& tables);
  // The same, with the path of the pose file that init() will read.
  PmexProperty(const Name& name, const BodySize* bodySize, const PartsLibrary& tables,
               std::string_view fileFullPathContainsExten);
  // A pose of exactly these entries (a blend), solved.
  PmexProperty(const Name& name, const BodySize* bodySize, const PartsLibrary& tables,
               const DrawOrder& drawPartsOrder, const PartsMap& partsPropertyMap,
               const JointMap& jointPropertyMap);

  // A C++ copy is the same pose value for value, solved results included.
  PmexProperty(const PmexProperty&) = default;
  PmexProperty& operator=(const PmexProperty&) = default;

  // The copy a pose hands out: its entries with their derived fields cleared,
  // no file path, frame 0, centre joint LUMBAR; then solved.
  PmexProperty clone() const;

  // Fills the pose from its file through the asset file system and solves it;
  // without a file it stays the default pose. The pose and io must outlive
  // the task.
  template <class Io>
  plat::Task<> init(Io* io, double jointStretch);
  // Reads the lines of a pose file into the maps; no solve (pose_file.cpp).
  // Joint positions are stretched by jointStretch and made relative to LUMBAR;
  // part offsets and angles are never stretched. A part or joint name that
  // names no key throws core::ArgumentException, a line with too few fields
  // core::ArgumentOutOfRangeException, a joint coordinate that is no number
  // core::FormatException; the pose then keeps what was read before the line.
  // Every message names the file and the line. A part number that is not a
  // 32-bit whole number reads as 0, a joint coordinate beyond the 32-bit range
  // skips its line, and a file with no part or joint line keeps the default
  // pose; each of these is logged with the file and line.
  void load(const std::vector<std::string>& lines, double jointStretch);

  // -- pose files (pose_file.cpp)
  // The file text of this pose: a part line for every part of the draw order,
  // then a joint line for every joint, joined by "\n" with none at the end.
  // Angles are written as whole degrees and lengths as whole units, both
  // truncated toward zero (so 22 degrees is written as 21).
  std::string saveText() const;
  // Hands the file text to the asset file system's writer; no path, no write.
  template <class Io>
  void save(const Io& io, const std::string* fileFullPath) const {
    if (fileFullPath) io.notesave(*fileFullPath, saveText());
  }
  // "p,<display name>,<relazi>,<azi>,<ele>,<rot>,<vec.x>,<vec.y>,<vec.z>"
  static std::string toSaveString(const PartsProperty& pp);
  // "j,<key name>,<x>,<y>,<z>"
  static std::string toSaveString(const JointProperty& jp);

  // -- entries
  // The entry, or for a key without one a placeholder whose writes are lost
  // (it is reset on every call, so it never carries anything over).
  // Inline: the solve reads entries hundreds of times per pose.
  JointProperty& prop(const JK* j) {
    if (JointProperty* found = jMap.find(j)) return *found;
    return jointPlaceholder();
  }
  const JointProperty& prop(const JK* j) const {
    if (const JointProperty* found = jMap.find(j)) return *found;
    return jointPlaceholder();
  }
  PartsProperty& prop(const PK* p) {
    if (PartsProperty* found = pMap.find(p)) return *found;
    return partsPlaceholder();
  }
  const PartsProperty& prop(const PK* p) const {
    if (const PartsProperty* found = pMap.find(p)) return *found;
    return partsPlaceholder();
  }
  JointProperty& prop(const JK& j) { return prop(&j); }
  const JointProperty& prop(const JK& j) const { return prop(&j); }
  PartsProperty& prop(const PK& p) { return prop(&p); }
  const PartsProperty& prop(const PK& p) const { return prop(&p); }

  arithmetic::Dim3 coord(const JK* joint) const { return prop(joint).xyz; }
  arithmetic::Dim3 coord(const JK& joint) const { return coord(&joint); }
  arithmetic::Dim3 centerCoord() const { return coord(centerJoint); }
  arithmetic::Dim3 propXZ(const JK* joint) const { return arithmetic::Dim3Ext::ySetNew(coord(joint), 0.0); }
  const JointMap& jointProp() const { return jMap; }
  const JointMap& jointPropertyMap() const { return jMap; }
  const PartsMap& partsPropertyMap() const { return pMap; }

  Angle relazi(const PK* parts) const { return prop(parts).relazi; }
  Angle azi(const PK* parts) const { return prop(parts).azi; }
  Angle ele(const PK* parts) const { return prop(parts).ele; }
  Angle rot(const PK* parts) const { return prop(parts).rot; }
  arithmetic::Dim3 vec(const PK* parts) const { return prop(parts).vec; }

  // Plain setters: a new entry, no solve.
  PmexProperty& set(const JK* joint, const arithmetic::Dim3& coord);
  PmexProperty& set(const JK* joint, double x, double y, double z) {
    return set(joint, arithmetic::Dim3(x, y, z));
  }
  PmexProperty& set(const PK* parts, const Angle& relazi);
  // The entry becomes a copy of o's entry of that key (none when o has none).
  PmexProperty& cloneBy(const JK* joint, const PmexProperty& o);
  PmexProperty& cloneBy(const PK* parts, const PmexProperty& o);

  // Joint positions for a fighter: x negated when it faces left, and offset by
  // its ground position or by its own position.
  arithmetic::Dim3 relativeP(const core::DirectionProvider& dProvider, const JK* joint) const;
  arithmetic::Dim3 landFixedP(const core::CoordAndDirProvider& cdProvider, const JK* joint) const;
  // owner: anything with p() (its position) and isLeft(), the fighter.
  template <class Owner>
  arithmetic::Dim3 p(const Owner& owner, const JK* joint) const {
    const arithmetic::Dim3 rel = prop(joint).xyz;
    return arithmetic::Dim3Ext::add(owner.p(), owner.isLeft() ? arithmetic::Dim3Ext::xrev(rel) : rel);
  }
  // How far the ankles' midpoint hangs below LUMBAR.
  double defaultAdjY() const;

  // -- solving
  void partsJointFix();
  std::int32_t length(const PK* parts) const;
  arithmetic::Dim3 calcCore(PartsProperty& p);
  arithmetic::Dim3 calcDirByAzimuth(PartsProperty& p);
  arithmetic::Dim3 calcDirByAzimuthReverseCore(PartsProperty& p);
  Angle calcAzimuthByDir(PartsProperty& p);
  Angle calcElevationByCore(PartsProperty& p);
  Angle calcRotationByCore(PartsProperty& p);
  // The elevation and the picture-plane rotation of a part of axis k.
  static Angle elevationOfCore(const arithmetic::Dim3& k);
  static Angle rotationOfCore(const arithmetic::Dim3& k);
  // The same from the cosine already taken (xz(k) against k, vertical
  // against xz(k)).
  static Angle elevationOfCore(const arithmetic::Dim3& k, double cosine);
  static Angle rotationOfCore(const arithmetic::Dim3& k, double cosine);
  // p's azimuth = its relative azimuth + its base's azimuth; the base is bbase
  // or, when that is null, the entry of p's table base part.
  void relaziBaseAdd(PartsProperty& p, const PartsProperty* bbase = nullptr);
  void distFixHead();
  void distFixBody();
  void distFixArm();
  void distFixLeg();
  void distFixWing();
  void distFixWeapon();
  void valInit();
  // The named handles are the map slots themselves, so there is nothing to
  // refresh; kept so that the solve reads as its steps.
  void valMapping() {}
  void partsPropFix();
  // The solver's azimuth base of an axis: the zero of a part's own turn.
  static arithmetic::Dim3 azimuthBase(const arithmetic::Dim3& k);

  // -- draw order, bounding box, image variants
  void drawOrderDecision();
  double ggetDrawPriority(const PartsProperty& p) const;
  void areaDecision();
  PoseArea area(bool xrev) const { return xrev ? existsAreaXrev : existsArea; }
  void typeAndDirDecision();
  TypeAndDir calcSkirtTypeAndDir() const;
  TypeAndDir calcLongSkirtTypeAndDir() const;
  // The draw request of one part from the fighter's base request.
  render::RenderToInfo toArgConvert(const PartsProperty& pp, const TypeAndDir& typeAndDir,
                                    const render::RenderToInfo& toInfo, double publishZoomX,
                                    double publishZoomY) const;
  // The same with the sine and cosine of toInfo.rot and the world-to-sheet
  // rate (Const::azieleMinimizeRatee) given: drawing a pose works them out
  // once for all its parts.
  render::RenderToInfo toArgConvert(const PartsProperty& pp, const TypeAndDir& typeAndDir,
                                    const render::RenderToInfo& toInfo, double publishZoomX,
                                    double publishZoomY, double sinRot, double cosRot,
                                    double minimizeRate) const;
  // The same from what the solve left of the part: its key, draw position
  // ((0, 0) without a draw centre) and final rotation (finRotDouble).
  static render::RenderToInfo toArgConvert(const PK* key, const std::array<std::int32_t, 2>& drawPos,
                                           double finRot, const TypeAndDir& typeAndDir,
                                           const render::RenderToInfo& toInfo, double publishZoomX,
                                           double publishZoomY, double sinRot, double cosRot,
                                           double minimizeRate);

  // -- long-skirt joint picking
  LongSkirtC11 judgeNumberOneJoints() const;
  std::pair<LongSkirt12, LongSkirt12> judgeNumberTwoJoints(const LongSkirtC11& numberOneJoints) const;
  LongSkirt12 judgeNumberTwoJoint(const JK* numberOneJoint) const;
  template <class Range>
  static LongSkirtC11 maxAngle2Points(const Range& vecs);
  template <class Range>
  static LongSkirt12 maxAnglePointWithBaseVec(const arithmetic::Dim3& baseVec, const Range& vecs);

  // -- editing (pose_edit.cpp)
  // The complete operations end with a solve; addAziUnit and the six mirror
  // steps leave it to the operation that combines them. A key without an
  // entry works on a placeholder and changes nothing.
  // Every joint turned in the x-z plane about the joint core; the depth of
  // every joint becomes 0 until the solve places the derived joints.
  void rot(int deg, const JK* core);
  void rot(double radian, const JK* core);
  // The part's relative azimuth grows by deg degrees.
  void addAzi(const PK* parts, int deg);
  // The whole pose turned about the vertical through LUMBAR, amount times by deg.
  void addAzi(int deg, int amount);
  void addAziUnit(int deg);
  // The mirror image: left and right exchanged in place and in name.
  void xrev();
  void xrev_fixJoint();
  void xrev_fixParts();
  void xfj_mirror();
  void xfj_swap();
  void xfp_mirror();
  void xfp_swap();
  void addY(const JK* joint, int y);
  void addPartsZ(const PK* parts, int z);
  void addPartsX(const PK* parts, int x);
  // Every joint moved by (x, 0, z).
  void trans(double x, double z);
  // Moves the pose in x and z so that chainCenterJoint lands where baseProp
  // has it (offset by this pose's LUMBAR), and makes it the centre joint.
  void fixCenter(const JK* chainCenterJoint, const PmexProperty& baseProp);

  // -- drawing (pose_draw.cpp)
  // Queues one draw request per visible part, in draw order, with the
  // person's body-part images: weapons and wings only when the rules allow,
  // hidden parts and parts without images never. toInfo is the base request
  // and the key prefix of a draw without a fighter (owner nullptr). Not
  // const: the wing flap of a draw without a fighter counts on the pose.
  void draw(PersonBody& body, const std::pair<render::RenderToInfo, std::string_view>& toInfo,
            const DrawOwner* owner, render::DrawQueue& queue);
  // The same, queued on the base request's screen manager (toInfo.first.sm);
  // a base request without one throws core::IllegalStateException.
  void draw(PersonBody& body, const std::pair<render::RenderToInfo, std::string_view>& toInfo,
            const DrawOwner* owner);

  // -- blending
  // The pose between this one (weight m) and oo (weight n), solved. The weight
  // of oo is cut down to a multiple of 1/8 and m is not used.
  PmexProperty midOf(const PmexProperty& oo, double n, double m) const;
  // The same blend written into out, which may be either operand: what a
  // motion does every frame with a pose it keeps.
  void midOfInto(const PmexProperty& oo, double n, double m, PmexProperty& out) const;
  // The blend weight of the other pose: n cut down to eighths.
  static double cutToEighths(double n);

  // -- the named handles: the entries of each part and joint
#define VOP_PMEX_PARTS_HANDLE(NAME)   \
  PartsProperty& NAME() {             \
    return prop(&PK::NAME);           \
  }                                   \
  const PartsProperty& NAME() const { \
    return prop(&PK::NAME);           \
  }
#define VOP_PMEX_JOINT_HANDLE(NAME)   \
  JointProperty& NAME() {             \
    return prop(&JK::NAME);           \
  }                                   \
  const JointProperty& NAME() const { \
    return prop(&JK::NAME);           \
  }
  VOP_PMEX_PARTS_HANDLES(VOP_PMEX_PARTS_HANDLE)
  VOP_JOINT_KEY_MEMBERS(VOP_PMEX_JOINT_HANDLE)
#undef VOP_PMEX_PARTS_HANDLE
#undef VOP_PMEX_JOINT_HANDLE

  // -- fields
  const Name& name() const {
    return *name_;
  }
  void setName(const Name& name);
  const BodySize* bodySize() const {
    return bodySize_;
  }
  const PartsLibrary& tables() const {
    return *tables_;
  }
  std::string_view fileFullPathContainsExten() const {
    return fileFullPathContainsExten_;
  }
  void setFileFullPathContainsExten(std::string_view path);
  std::optional<std::string_view> category() const {
    return category_;
  }
  void setCategory(std::optional<std::string_view> category);

  DrawOrder drawPartsOrder;
  DrawOrder drawPartsOrderManual;
  PartsMap pMap;
  JointMap jMap;
  bool isManualDrawOrder = false;
  PoseArea existsArea;
  PoseArea existsAreaXrev;
  const JK* centerJoint = &JK::LUMBAR;
  // Advanced by every wing variant asked for without a fighter.
  std::int32_t frame = 0;

 private:
  struct Unsolved {};
  PmexProperty(const Name& name, const BodySize* bodySize, const PartsLibrary& tables, Unsolved);
  void setDefaultPose();
  // One line of a pose file; true when it was a part or joint line that was read.
  bool loadLine(const std::string& line, double jointStretch, std::string_view file, int lineNumber);
  const Joint* jointRow(const JK* key) const;
  const Parts* partsRow(const PK* key) const;

  const Name* name_;
  const BodySize* bodySize_;
  const PartsLibrary* tables_;
  std::optional<std::string_view> category_;
  std::string_view fileFullPathContainsExten_;
  // The elevation and rotation the solve last worked out for each part's
  // axis: they depend on the axis alone, so a solve whose axis for the part
  // comes out bit for bit the same (a copy solved afresh, a pose moved or
  // edited elsewhere, a re-solve) takes them from here. Only the solve writes
  // them, and a copy carries them along.
  struct BoneAngles {
    arithmetic::Dim3 core;
    Angle calcedEle;
    Angle calcedRot;
    bool known = false;
  };
  std::array<BoneAngles, PK::memberCount()> boneAngles_{};
  // The same for the two skirts' variants and the joints they are read from
  // (typeAndDirDecision).
  struct SkirtVariants {
    std::array<arithmetic::Dim3, longSkirtBase5joints.size()> joints;
    TypeAndDir longSkirt;
    TypeAndDir skirt;
    bool known = false;
  };
  SkirtVariants skirtVariants_{};
  // What prop() hands out for a key without an entry, reset on every call.
  JointProperty& jointPlaceholder() const;
  PartsProperty& partsPlaceholder() const;
  mutable PartsProperty partsPlaceholder_;
  mutable JointProperty jointPlaceholder_;
};

static_assert(Gradatable<PmexProperty>);
// Fighters copy their poses every frame: a copy must stay a plain memberwise copy.
static_assert(std::is_trivially_copyable_v<PmexProperty>);

template <class Io>
plat::Task<> PmexProperty::init(Io* io, double jointStretch) {
  if (io->existsInAssets(fileFullPathContainsExten_)) {
    const std::vector<std::string> lines =
        co_await io->readData(Io::LoadType::ASSETS, std::string(fileFullPathContainsExten_));
    load(lines, jointStretch);
  }
  partsJointFix();
}

template <class Range>
PmexProperty::LongSkirtC11 PmexProperty::maxAngle2Points(const Range& vecs) {
  std::int32_t best = -9999;
  const JK* left = nullptr;
  const JK* right = nullptr;
  const auto begin = std::begin(vecs);
  const auto end = std::end(vecs);
  for (auto i = begin; i != end; ++i) {
    for (auto j = std::next(i); j != end; ++j) {
      const std::int32_t a = AngleExt::deg(arithmetic::Dim3Ext::interiorAngleWith(i->vec, j->vec));
      if (a > best) {
        best = a;
        // The one further toward -x is the left of the picture; on a tie the later one.
        const bool iIsLeft = i->vec.x() < j->vec.x();
        left = iIsLeft ? i->joint : j->joint;
        right = iIsLeft ? j->joint : i->joint;
      }
    }
  }
  return LongSkirtC11(best, left, right);
}

template <class Range>
PmexProperty::LongSkirt12 PmexProperty::maxAnglePointWithBaseVec(const arithmetic::Dim3& baseVec,
                                                                 const Range& vecs) {
  std::int32_t best = -9999;
  const JK* joint = nullptr;
  for (const JointVec& v : vecs) {
    const std::int32_t a = AngleExt::deg(arithmetic::Dim3Ext::interiorAngleWith(v.vec, baseVec));
    if (a > best) {
      best = a;
      joint = v.joint;
    }
  }
  return LongSkirt12(best, joint);
}

}  // namespace body
