/*
 * Gives Pose its value semantics over a shared pointer: construction and copying clone the held
 * pose, while set() shares one. Template lookup feeds the same cloning helper. Drawing and bounds
 * tolerate an empty Pose, whereas blending throws.
 */
#include "body/pose.h"

#include "body/body_type.h"
#include "core/exceptions.h"
#include "core/kelvanes_text.h"

namespace body {

namespace {

std::shared_ptr<PmexProperty> copyOf(const PmexProperty* p) {
  // A failed template lookup arrives here as null and becomes the exception, so callers that
  // accept an empty Pose must test before calling.
  if (!p) throw core::IllegalStateException(Pose::NO_POSE);
  return std::make_shared<PmexProperty>(p->clone());
}

const PmexProperty* templateOf(const BodyType& bodyType, const BodySize* bodySize, std::string_view name) {
  const BodyType::PoseMap* poses = bodyType.poseMap.find(bodySize);
  if (!poses) return nullptr;
  const std::size_t hash = name.find('#');
  // Cutting precedes trimming so blanks before the "#" go too: "guard #2" is cut at index 6 to
  // "guard ", then trimmed to "guard".
  const Owned<PmexProperty>* found =
      poses->find(core::trim(hash == std::string_view::npos ? name : name.substr(0, hash)));
  return found ? found->get() : nullptr;
}

}  // namespace

Pose::Pose(const PmexProperty& p) : pmexProperty_(copyOf(&p)) {}

Pose::Pose(const BodyType& bodyType, const BodySize* bodySize, std::string_view nameAbsentExten)
    : pmexProperty_(copyOf(templateOf(bodyType, bodySize, nameAbsentExten))) {}

// A copy of the no-pose value is the no-pose value.
Pose::Pose(const Pose& o) : pmexProperty_(o.pmexProperty_ ? copyOf(o.pmexProperty_.get()) : nullptr) {}

Pose& Pose::operator=(const Pose& o) {
  // Replaces the pointer instead of writing into the held pose, so others sharing it through set()
  // keep theirs unchanged.
  if (this != &o) pmexProperty_ = o.pmexProperty_ ? copyOf(o.pmexProperty_.get()) : nullptr;
  return *this;
}

Pose& Pose::set(std::shared_ptr<PmexProperty> p) {
  pmexProperty_ = std::move(p);
  return *this;
}

// Const protects only the pointer: the held pose's draw is non-const and passes its frame by
// mutable reference.
void Pose::draw(PersonBody& body, const std::pair<render::RenderToInfo, std::string_view>& renderToInfo,
                const DrawOwner* owner, render::DrawQueue& queue) const {
  if (pmexProperty_) pmexProperty_->draw(body, renderToInfo, owner, queue);
}

void Pose::draw(PersonBody& body, const std::pair<render::RenderToInfo, std::string_view>& renderToInfo,
                const DrawOwner* owner) const {
  if (pmexProperty_) pmexProperty_->draw(body, renderToInfo, owner);
}

PoseArea Pose::area(bool xrev) const {
  return pmexProperty_ ? pmexProperty_->area(xrev) : PoseArea::DUMMY;
}

Pose Pose::midOf(const Pose& oo, double n, double m) const {
  if (!pmexProperty_ || !oo.pmexProperty_) throw core::IllegalStateException(NO_POSE);
  return Pose(pmexProperty_->midOf(*oo.pmexProperty_, n, m));
}

}  // namespace body
