/*
 * Loads the images and cutting rectangles of a person's face parts and chooses among them for a
 * view and a face setting. Loading first settles the image folder, because its percent forms the
 * image paths and its rate scales the rectangles. Drawing then goes through propDecision, which
 * refills currentUnitMap from allUnitMap, and queues the images of the parts found there.
 */
#include "render/pfpi.h"

#include <optional>
#include <utility>

#include "core/checked_number.h"
#include "core/diag_log.h"
#include "core/kelvanes_numbers.h"
#include "core/kelvanes_text.h"
#include "core/truncate.h"
#include "media/in_out_manager_fp.h"
#include "system/const.h"

namespace render {

namespace {
std::int32_t scaled(double rate, std::int32_t v) {
  // The product is cut, not rounded: 130 at a rate of 0.25 is 32.5 and gives 32.
  return core::truncToInt(v * rate);
}

// The squared distance beyond which no head view is ever chosen.
constexpr double kNoView = 9999;
}  // namespace

PfpiUnit::PfpiUnit(double azieleRate, std::int32_t azi, std::int32_t ele, std::int32_t type,
                   std::int32_t indX, std::int32_t indY, std::int32_t wid, std::int32_t hei,
                   std::int32_t ctrX, std::int32_t ctrY)
    : sepaProp{body::Aziele::of(azi, ele), "",
               SectionProp(scaled(azieleRate, indX), scaled(azieleRate, indY), scaled(azieleRate, wid),
                           scaled(azieleRate, hei), scaled(azieleRate, ctrX), scaled(azieleRate, ctrY))},
      type(type) {}

Pfpi::Pfpi(sys::InOutManagerFP* io, std::string personName) : io(io), personName(std::move(personName)) {}

std::string Pfpi::pfpiRoot(std::string_view personName) {
  return "person/" + std::string(personName) + "/" + std::string(DIR);
}

std::string Pfpi::imageRoot() const {
  return pfpiRoot(personName) + std::to_string(azieleMinimizePercent) + "/";
}

void Pfpi::minimizeRateDecision() {
  std::optional<std::int32_t> best;
  for (const std::string& folder : io->ggetFolderList(pfpiRoot(personName))) {
    if (!core::isInteger(folder)) continue;
    const std::int32_t percent = core::toInt(folder);
    if (percent > Const::Const::azieleMaxPercent) continue;
    // Comparing numbers rather than names matters, since as text "5" would sort after "25".
    if (!best || percent > *best) best = percent;
  }
  // With no usable folder the rate becomes 0 too, so the rectangles read afterwards shrink to zero
  // and publishZoomRate() needs its substitute divisor.
  azieleMinimizePercent = best.value_or(0);
  azieleMinimizeRate = azieleMinimizePercent / 100.0;
}

plat::Task<> Pfpi::load() {
  minimizeRateDecision();
  for (const FaceParts* part : FaceParts::values()) co_await loadPart(part);
}

plat::Task<> Pfpi::loadPart(const FaceParts* part) {
  const std::string root = pfpiRoot(personName);
  const std::string sectionPath = root + std::string(part->nname) + ".txt";
  const std::string imagePath = imageRoot() + std::string(part->nname) + ".png";

  if (io->existsInAssets(imagePath)) {
    auto scr = std::make_unique<Scr>(imagePath, false, 1.0);
    // The reference is taken before the pointer moves into the map; the Scr object itself stays
    // where it is, so the reference remains valid for the load.
    Scr& loading = *scr;
    faceScrMap.set(part, std::move(scr));
    co_await loading.load(io, std::nullopt);
  } else {
    core::log::write("face image missing: " + imagePath);
  }

  // The empty list is stored first so that a part without a section file still has an entry, and a
  // repeated load does not keep old units.
  allUnitMap.set(part, {});
  if (!io->existsInAssets(sectionPath)) co_return;

  const std::vector<std::string> lines = co_await io->readData(Kelvane::LoadType::ASSETS, sectionPath);
  std::vector<PfpiUnit> units = parseUnits(lines, azieleMinimizeRate, sectionPath);
  allUnitMap.set(part, std::move(units));
}

std::vector<PfpiUnit> Pfpi::parseUnits(const std::vector<std::string>& lines, double rate,
                                       std::string_view sectionPath) {
  std::vector<PfpiUnit> units;
  int lineNumber = 0;
  for (const std::string& line : lines) {
    ++lineNumber;
    // Without a "*" find gives npos, and substr then takes the whole line. A line holding only a
    // comment becomes empty and is dropped without a message.
    const std::string data = core::trim(std::string_view(line).substr(0, line.find('*')));
    if (data.empty()) continue;
    const std::vector<std::string> f = core::split(data, ",");
    // Fields after the ninth are ignored.
    if (f.size() < 9) {
      core::log::write("face units: skipped line " + std::to_string(lineNumber) + " of " +
                       std::string(sectionPath) + " (nine numbers needed): " + line);
      continue;
    }
    std::int32_t n[9];
    for (std::size_t i = 0; i < 9; ++i) {
      const std::string field = core::trim(f[i]);
      const auto value = core::checked::parseInt32(field);
      // An empty field is read as 0 silently; the message is for text that is present but does not
      // parse.
      if (!value && !field.empty()) {
        core::checked::logAt(
            sectionPath, lineNumber,
            "face units: number " + std::to_string(i + 1) + " " + value.problem + "; read as 0");
      }
      n[i] = value.valueOr(0);
    }
    units.emplace_back(rate, n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8]);
  }
  return units;
}

double Pfpi::publishZoomRate() const {
  const double rate = azieleMinimizeRate > 0 ? azieleMinimizeRate : 0.01;
  return Const::Const::azieleMinimizeRatee() / rate;
}

Pfpi& Pfpi::propDecision(double targetAzi, double targetEle, const Face& targetFace) {
  // Clearing first means that a view with no head in range leaves the map empty, which draw()
  // reports as false.
  currentUnitMap.Clear();
  const PfpiUnit* head = nullptr;
  double best = kNoView;
  if (const auto* heads = allUnitMap.find(&FaceParts::HEAD)) {
    for (const PfpiUnit& unit : *heads) {
      const double dEle = unit.sepaProp.aziele.ele - targetEle;
      const double dAzi = unit.sepaProp.aziele.azi - targetAzi;
      const double distance = dEle * dEle + dAzi * dAzi;
      // The strict comparison keeps the earlier unit in the file on a tie. A head 10 degrees off
      // in azimuth and 5 in elevation has distance 125; one 100 off in azimuth alone has 10000 and
      // is out of range.
      if (distance < best) {
        best = distance;
        head = &unit;
      }
    }
  }
  if (!head) return *this;
  const body::Aziele view = head->sepaProp.aziele;
  for (const FaceParts* part : FaceParts::values()) {
    const auto* units = allUnitMap.find(part);
    if (!units) continue;
    const std::int32_t wanted = targetFace.faceMap.get(part);
    for (const PfpiUnit& unit : *units) {
      // The view must equal the head's exactly, so that the parts fit together. The first match in
      // file order wins, and a part without one is left out of the map.
      if (unit.sepaProp.aziele == view && unit.type == wanted) {
        currentUnitMap.set(part, unit);
        break;
      }
    }
  }
  return *this;
}

bool Pfpi::draw(double targetAzi, double targetEle, const Face* targetFace, const RenderToInfo& toArg,
                const std::string& srkey, const FaceDrawQueue& queue) {
  if (!targetFace) return false;
  propDecision(targetAzi, targetEle, *targetFace);
  if (currentUnitMap.empty()) return false;
  for (const FaceParts* part : FaceParts::values()) {
    if (!currentUnitMap.ContainsKey(part)) continue;
    const Scr* image = faceScrMap.get(part).get();
    if (image && queue) queue(*image, toArg, srkey);
  }
  return true;
}

}  // namespace render
