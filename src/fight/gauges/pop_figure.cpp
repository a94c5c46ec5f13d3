#include "fight/gauges/pop_figure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "core/diag_log.h"
#include "core/dim3_ext.h"
#include "core/object_pool.h"
#include "core/truncate.h"
#include "fight/loop/fight.h"
#include "fight/movement/move.h"
#include "fight/owner/owner.h"
#include "fight/seams/fight_context.h"
#include "media/graphic.h"
#include "media/zorq_image_fp.h"
#include "render/camera_r.h"
#include "render/common_renderer.h"
#include "render/render_key.h"
#include "render/scr_manager_fp.h"

namespace fight {

namespace {

constexpr std::array<std::string_view, 10> DIGIT_SECTIONS = {"figure_0", "figure_1", "figure_2", "figure_3",
                                                             "figure_4", "figure_5", "figure_6", "figure_7",
                                                             "figure_8", "figure_9"};

// A section of the sheet's section map; null when the sheet is not loaded or lacks it.
const render::SectionProp* sectionOf(const render::Scr& scr, std::string_view section) {
  if (!scr.image) return nullptr;
  const auto* entry = scr.image->sepaPropMap.findEntryLike(section);
  return entry ? &entry->second : nullptr;
}

// The width of a section in the sheet's section map; 0 when the sheet is not loaded or lacks it.
std::int32_t sectionWidth(const render::Scr& scr, std::string_view section) {
  const render::SectionProp* prop = sectionOf(scr, section);
  return prop ? prop->wid : 0;
}

}  // namespace

// ---------------------------------------------------------------------------- keys
PopFigureKeys::PopFigureKeys() {
  prefixes_.reserve(SIZE);
  for (std::int32_t i = 0; i < SIZE; ++i) {
    prefixes_.push_back("popFigure" + std::to_string(i));
    for (std::int32_t d = 0; d < MAX_DIGITS; ++d)
      digitKeys_[static_cast<std::size_t>(i)][static_cast<std::size_t>(d)] =
          prefixes_.back() + std::to_string(d);
  }
}

namespace {
// The tag of the popups' digit keys in a key table (the same texts in every boot).
constexpr char kDigitKeysTag = 0;
}  // namespace

void PopFigureKeys::internAllIn(render::RenderKeys& table) {
  if (!table.firstTimeFor(&kDigitKeysTag)) return;
  // A table new at the address of one gone is met as new: the keys kept are always its own.
  internedIn_ = &table;
  for (std::size_t i = 0; i < digitKeys_.size(); ++i)
    for (std::size_t d = 0; d < digitKeys_[i].size(); ++d) interned_[i][d] = table.intern(digitKeys_[i][d]);
}

std::int32_t PopFigureKeys::take() {
  std::int32_t index = next_;
  if (inUse_ < SIZE) {
    sharing_ = false;
    for (std::int32_t n = 0; n < SIZE; ++n) {
      const std::int32_t candidate = (next_ + n) % SIZE;
      if (!held(candidate)) {
        index = candidate;
        break;
      }
    }
  } else if (!sharing_) {
    // A crowd's popups can hold every key for long: said once, when the sharing starts. Written
    // without a text on the heap, since that happens in a steady frame.
    sharing_ = true;
    const std::string& prefix = prefixes_[static_cast<std::size_t>(index)];
    char line[128];
    std::snprintf(line, sizeof line, "every damage popup key is in use: %s is shared by two popups",
                  prefix.c_str());
    core::log::write(line);
  }
  if (holders_[static_cast<std::size_t>(index)]++ == 0) ++inUse_;
  next_ = (index + 1) % SIZE;
  count = count == std::numeric_limits<std::int32_t>::max() ? 0 : count + 1;
  return index;
}

void PopFigureKeys::release(std::int32_t index) {
  auto& holders = holders_[static_cast<std::size_t>(index)];
  if (holders > 0 && --holders == 0) --inUse_;
}

// ---------------------------------------------------------------------------- popup
std::shared_ptr<PopFigure> PopFigure::pop(Owner& owner, double value, std::int32_t lifeSpan,
                                          double popSpeed) {
  // From the owner's fight's pool, back there once the owner's popups drop it at the end of its
  // life span; its key goes back as it goes.
  auto popup = core::makeShared(core::poolOf<PopFigure>(owner.am ? &owner.am->pools() : nullptr), owner,
                                value, lifeSpan, popSpeed);
  // It runs in its owner's steps only (in the owner's popups), which advances it with its own.
  Tree::FrameGroup::join(*popup);
  owner.popFigures.list().push_back(popup);
  return popup;
}

PopFigure::PopFigure(Owner& owner, double value, std::int32_t lifeSpan, double popSpeed)
    : owner(&owner),
      graphic(nullptr),
      popSpeed(Move::V * popSpeed),
      lifeSpan(lifeSpan),
      value(0),
      keys_(&keys()),
      keyIndex_(keys_->take()) {
  FightContext* context = owner.am ? owner.am->context : nullptr;
  if (context) graphic = context->graphicOf(value <= 0 ? DAMAGE_GRAPHIC : HEAL_GRAPHIC);
  const std::int32_t whole = core::truncToInt(value);
  // The magnitude of the most negative whole number does not fit: it shows the largest one.
  this->value = whole == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::max()
                                                                  : std::abs(whole);
}

PopFigure::~PopFigure() {
  keys_->release(keyIndex_);
}

Tree::FrameProceeder* PopFigure::ggetFrameProceeder() {
  return owner->am;
}

const render::CameraR* PopFigure::camera() const {
  return owner->am ? owner->am->camera : nullptr;
}

arithmetic::Dim3 PopFigure::calcCoord() const {
  const arithmetic::Dim3 stands = owner->spaceState->landFixP();
  const arithmetic::Dim3 raised =
      arithmetic::Dim3Ext::add(stands, arithmetic::Dim3(0.0, 0.0, calcRelativeZ()));
  const render::CameraR* cam = camera();
  if (cam == nullptr) return raised;
  // A fighter outside the frame is drawn at its edge (the fight screen's drawing): its numbers
  // rise from there, moved as far as its body is.
  const arithmetic::Dim3 lift =
      render::CameraR::stayAirLift(owner->spaceState->landingZ, owner->spaceState->addDrawZforStayAir_P);
  const arithmetic::Dim3 framed = cam->intoFrame(stands, lift);
  return arithmetic::Dim3Ext::add(raised, arithmetic::Dim3Ext::sub(framed, lift));
}

arithmetic::Dim3 PopFigure::inScreen(const arithmetic::Dim3& d) const {
  // The left and top edges win over the right and bottom ones should a number not fit.
  const auto into = [](double v, std::int32_t low, std::int32_t high, std::int32_t size) {
    return std::max(std::min(v, static_cast<double>(size - high)), static_cast<double>(-low));
  };
  return arithmetic::Dim3(into(d.x(), boxLeft_, boxRight_, render::CameraR::WIDTH), d.y(),
                          into(d.z(), boxTop_, boxBottom_, render::CameraR::HEIGHT));
}

namespace {

// The decimal digits of value, least significant first; how many there are.
std::int32_t lowDigitsFirst(std::int32_t value, std::array<std::int32_t, PopFigureKeys::MAX_DIGITS>& digits) {
  std::int32_t count = 0;
  auto rest = static_cast<std::uint32_t>(value);
  do {
    digits[static_cast<std::size_t>(count++)] = static_cast<std::int32_t>(rest % 10u);
    rest /= 10u;
  } while (rest != 0u);
  return count;
}

}  // namespace

void PopFigure::layOut(render::ScrManagerFP& sm) {
  std::array<std::int32_t, PopFigureKeys::MAX_DIGITS> digits{};
  const std::int32_t count = lowDigitsFirst(value, digits);
  std::int32_t b = 0;
  boxLeft_ = boxTop_ = boxRight_ = boxBottom_ = 0;
  for (std::int32_t i = 0; i < count; ++i) {
    const std::string_view section =
        DIGIT_SECTIONS[static_cast<std::size_t>(digits[static_cast<std::size_t>(count - 1 - i)])];
    Digit& digit = digits_[static_cast<std::size_t>(i)];
    const render::CommonRenderer::F from(graphic->scr, section);
    digit.sprite = from.spriteWithOption;
    digit.sectionKeyData = from.sectionKey.data();
    digit.sectionKeySize = static_cast<std::uint32_t>(from.sectionKey.size());
    // The same key the digit's text names: the popup draws on this screen while it lives.
    digit.key = keys_->digitKeyIn(sm.renderKeys(), keyIndex_, i);
    digit.offset = b;
    if (const render::SectionProp* prop = sectionOf(graphic->scr, section)) {
      // A digit is placed by its centre and zoomed about it; rounded outward.
      const double left = b - ZOOM * prop->ctrX, right = b + ZOOM * (std::abs(prop->wid) - prop->ctrX);
      const double top = -ZOOM * prop->ctrY, bottom = ZOOM * (prop->hei - prop->ctrY);
      const auto down = [](double v) { return static_cast<std::int32_t>(std::floor(v)); };
      const auto up = [](double v) { return static_cast<std::int32_t>(std::ceil(v)); };
      boxLeft_ = i == 0 ? down(left) : std::min(boxLeft_, down(left));
      boxRight_ = i == 0 ? up(right) : std::max(boxRight_, up(right));
      boxTop_ = i == 0 ? down(top) : std::min(boxTop_, down(top));
      boxBottom_ = i == 0 ? up(bottom) : std::max(boxBottom_, up(bottom));
    }
    b += core::truncToInt(ZOOM * sectionWidth(graphic->scr, section));
  }
  digitCount_ = count;
  laidOutOn_ = graphic->scr.image;
}

void PopFigure::draw() {
  const render::CameraR* cam = camera();
  if (!graphic || !cam || !cam->sm) return;
  render::ScrManagerFP* sm = cam->sm->scrManager();
  if (render::RenderKeys* table = &sm->renderKeys(); table != drawnIn_) {
    keys_->internAllIn(*table);
    drawnIn_ = table;
  }
  if (graphic->scr.image && laidOutOn_ != graphic->scr.image) layOut(*sm);
  if (laidOutOn_) {
    // The point is the same for every digit of the frame.
    const arithmetic::Dim3 d = inScreen(cam->getDrawPos(calcCoord()));
    const std::int32_t x = core::truncToInt(d.x());
    const std::int32_t z = core::truncToInt(d.z());
    const render::Scr& scr = graphic->scr;
    for (std::int32_t i = 0; i < digitCount_; ++i) {
      const Digit& digit = digits_[static_cast<std::size_t>(i)];
      sm->enqueuePlain(digit.key, render::CommonRenderer::F(scr, digit.sectionKey(), digit.sprite),
                       x + digit.offset, z, DEPTH, ZOOM, ZOOM, render::Alpha::ONE);
    }
    return;
  }
  // Until the sheet has loaded: found anew each frame.
  std::array<std::int32_t, PopFigureKeys::MAX_DIGITS> digits{};
  const std::int32_t count = lowDigitsFirst(value, digits);
  std::int32_t b = 0;
  for (std::int32_t i = 0; i < count; ++i) {
    const std::string_view section =
        DIGIT_SECTIONS[static_cast<std::size_t>(digits[static_cast<std::size_t>(count - 1 - i)])];
    const arithmetic::Dim3 d = inScreen(cam->getDrawPos(calcCoord()));
    render::CommonRenderer(keys_->digitKey(keyIndex_, i))
        .from(graphic->scr, section)
        .to(sm, core::truncToInt(d.x()) + b, core::truncToInt(d.z()), DEPTH, render::Flash::ZERO,
            render::Alpha::ONE, ZOOM, ZOOM)
        .draw(false);
    b += core::truncToInt(ZOOM * sectionWidth(graphic->scr, section));
  }
}

}  // namespace fight
