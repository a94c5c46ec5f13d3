#pragma once
// Pose: a named pose as motions use it. A Pose made from a template of the
// pose library holds a copy of its own, so nothing done through it reaches the
// template; set() makes it share a pose instead. Poses blend (midOf), draw and
// bound themselves through the pose they hold.
#include <memory>
#include <string_view>
#include <utility>

#include "body/pmex_property.h"
#include "core/gradatable.h"

namespace body {

class BodySize;
class BodyType;
class Name;
class PersonBody;
struct DrawOwner;

class Pose {
 public:
  static constexpr const char* NO_POSE = "pmexProperty == null";

  // The no-pose value: owners without a body answer it.
  static const Pose EMPTY;

  Pose() = default;
  // A copy of p (PmexProperty::clone).
  explicit Pose(const PmexProperty& p);
  // The template of that name in the body type's pose map for the size, copied.
  // Anything from the first "#" on is not part of the name, nor are blanks
  // around it. No such pose (or a size never loaded): IllegalStateException
  // "pmexProperty == null".
  Pose(const BodyType& bodyType, const BodySize* bodySize, std::string_view nameAbsentExten);
  // A Pose of a copy of o's pose (a copy of EMPTY holds none either).
  Pose(const Pose& o);
  Pose& operator=(const Pose& o);
  Pose(Pose&&) noexcept = default;
  Pose& operator=(Pose&&) noexcept = default;

  // Holds p itself, shared with whoever else holds it.
  Pose& set(std::shared_ptr<PmexProperty> p);

  // The held pose; nullptr for EMPTY.
  PmexProperty* pmexProperty() const { return pmexProperty_.get(); }
  const std::shared_ptr<PmexProperty>& sharedPmexProperty() const { return pmexProperty_; }
  // The held pose's name; nullptr for EMPTY.
  const Name* name() const { return pmexProperty_ ? &pmexProperty_->name() : nullptr; }

  // Draws the held pose for the person's body and the fighter (nullptr: none).
  // A Pose without a pose draws nothing.
  void draw(PersonBody& body, const std::pair<render::RenderToInfo, std::string_view>& renderToInfo,
            const DrawOwner* owner, render::DrawQueue& queue) const;
  // The same on the base request's screen manager (renderToInfo.first.sm).
  void draw(PersonBody& body, const std::pair<render::RenderToInfo, std::string_view>& renderToInfo,
            const DrawOwner* owner) const;
  // The held pose's bounding box, mirrored when xrev; DUMMY without a pose.
  PoseArea area(bool xrev) const;
  // A Pose of the blend of the two held poses (this one weighing m, oo n).
  Pose midOf(const Pose& oo, double n, double m) const;
  Pose clone() const { return Pose(*this); }

 private:
  std::shared_ptr<PmexProperty> pmexProperty_;
};

inline const Pose Pose::EMPTY{};

static_assert(Gradatable<Pose>);

}  // namespace body
