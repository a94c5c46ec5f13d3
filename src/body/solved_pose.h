#pragma once
// SolvedPose: a solved pose reduced to what showing it reads, for the units of
// a loaded motion. A motion holds many units and most of them show a pose that
// another unit shows too (a pose held for several sections, the eighths of a
// gradation repeated frame after frame), so the units of a motion share these
// through the motion's store instead of each keeping a PmexProperty of seven
// kilobytes.
//
// What it keeps, each exactly as the solve left it in the pose:
//   - the joints' positions (effects and hit boxes are placed at joints);
//   - the bounding boxes, plain and mirrored (area);
//   - the visible parts in draw order, each with the whole degrees of its
//     final view, its draw position, its final rotation and its image variant.
// Drawing one queues the same requests, in the same order, as drawing the
// pose it was made from (pose_draw.cpp shares the code of one request).
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "body/joint_library.h"
#include "body/parts_library.h"
#include "body/pmex_property.h"
#include "body/type_and_dir.h"
#include "core/coord_provider.h"
#include "core/dim3.h"
#include "render/render_to_info.h"

namespace render {
class DrawQueue;
}

namespace body {

class BodySize;
class Parts;
class Name;
class PersonBody;
struct DrawOwner;

class SolvedPose {
 public:
  using JK = JointLibrary::Key;
  using PK = PartsLibrary::Key;

  // One visible part, in draw order.
  struct Part {
    const Parts* parts;                   // the part's row (its images are found by it)
    double finRot;                        // PartsProperty::finRotDouble()
    std::int32_t azimuth;                 // AngleExt::deg(finAzi)
    std::int32_t elevation;               // AngleExt::deg(finEle)
    std::array<std::int32_t, 2> drawPos;  // (0, 0) for a part without a draw centre
    const PK* key;
    const TypeAndDir* variant;
  };

  // What the pose shows once solved (p must be solved).
  explicit SolvedPose(const PmexProperty& p);

  const Name* name() const { return name_; }
  const BodySize* bodySize() const { return bodySize_; }
  const PartsLibrary& tables() const { return *tables_; }
  // The joint's position relative to the body's origin; no joint stands at the origin (as a
  // pose answers for a joint it does not hold).
  arithmetic::Dim3 coord(const JK* joint) const {
    return joint ? joints_[static_cast<std::size_t>(joint->ordinal())] : arithmetic::Dim3::ZERO;
  }
  arithmetic::Dim3 coord(const JK& joint) const { return coord(&joint); }
  // Where the joint stands in the world for a body at cdProvider's land-fixed point: that point
  // plus the joint's position, x mirrored when the provider faces left (as
  // PmexProperty::landFixedP places the joints of the pose this was solved from).
  arithmetic::Dim3 landFixedP(const core::CoordAndDirProvider& cdProvider, const JK* joint) const;
  PoseArea area(bool xrev) const { return xrev ? areaXrev_ : area_; }
  // The visible parts, in draw order.
  std::size_t partCount() const { return partCount_; }
  Part part(std::size_t i) const;

  // Queues the requests that PmexProperty::draw queues for the pose it was
  // made from. frame is the counter the wing flap of a draw without a fighter
  // counts on (the pose's own frame counter, kept by whoever draws this).
  void draw(PersonBody& body, const std::pair<render::RenderToInfo, std::string_view>& toInfo,
            const DrawOwner* owner, render::DrawQueue& queue, std::int32_t& frame) const;

  // Shows exactly what o shows: every double bit for bit.
  bool sameAs(const SolvedPose& o) const;
  // A digest for finding candidates that may be the same.
  std::uint64_t hash() const;
  // Heap bytes held beyond the object itself.
  std::size_t heapBytes() const;

 private:
  static constexpr std::size_t N = PK::memberCount();
  // The variants every solve gives the same: none, the wing flap, the weapons.
  static const std::array<TypeAndDir, 4> COMMON_VARIANTS;
  static constexpr std::size_t OWN_VARIANTS = 2;

  const TypeAndDir& variant(std::uint8_t code) const;
  std::uint8_t variantCode(const TypeAndDir& t);

  const Name* name_;
  const BodySize* bodySize_;
  const PartsLibrary* tables_;
  std::array<arithmetic::Dim3, JK::memberCount()> joints_;
  PoseArea area_;
  PoseArea areaXrev_;
  // The parts, column by column: one pose is about 1.7 KB in one block.
  std::array<const Parts*, N> parts_{};
  std::array<double, N> finRot_{};
  std::array<std::array<std::int32_t, 4>, N> view_{};  // azimuth, elevation, draw x, draw y
  std::array<std::uint8_t, N> key_{};
  std::array<std::uint8_t, N> variant_{};
  std::uint8_t partCount_ = 0;
  // The pose's own variants (the skirts' spread and direction), the first
  // two here, any further ones (no solve makes them) in more_.
  std::uint8_t ownVariantCount_ = 0;
  std::array<TypeAndDir, OWN_VARIANTS> ownVariants_{};
  std::unique_ptr<std::vector<TypeAndDir>> more_;
};

}  // namespace body
