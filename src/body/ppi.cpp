#include "body/ppi.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "body/parts.h"
#include "core/checked_number.h"
#include "core/diag_log.h"
#include "core/exceptions.h"
#include "core/kelvanes_numbers.h"
#include "core/kelvanes_text.h"
#include "core/truncate.h"
#include "media/in_out_manager_fp.h"
#include "media/zorq_image_fp.h"
#include "render/draw_queue.h"
#include "system/const.h"

namespace body {

namespace {

constexpr std::string_view kSectionFileSuffix = "_sec.txt";

// Runs of "/" become one, and a trailing "/" goes.
std::string tidyFolder(std::string_view folder) {
  std::string out;
  for (char c : folder) {
    if (c == '/' && !out.empty() && out.back() == '/') continue;
    out += c;
  }
  if (!out.empty() && out.back() == '/') out.pop_back();
  return out;
}

[[noreturn]] void unreadable(std::string_view where, std::string_view line, std::string_view what) {
  throw core::ArgumentOutOfRangeException((where.empty() ? std::string() : std::string(where) + ": ") +
                                          "section line without " + std::string(what) + ": " +
                                          std::string(line));
}

void logLine(std::string_view where, std::string_view what) {
  core::log::write((where.empty() ? std::string("section line") : std::string(where)) + ": " +
                   std::string(what));
}

// "text" in quotes. Appended piece by piece: g++ 12 warns (-Wrestrict, wrongly)
// about a literal added to a temporary text.
std::string quoted(std::string_view text) {
  std::string out(1, '"');
  out.append(text);
  out += '"';
  return out;
}

// Digits with an optional sign and surrounding blanks, however many digits.
bool looksWhole(std::string_view text) {
  const std::string t = core::trim(std::string(text));
  std::size_t i = t.empty() || (t[0] != '+' && t[0] != '-') ? 0 : 1;
  if (i == t.size()) return false;
  for (; i < t.size(); ++i)
    if (t[i] < '0' || t[i] > '9') return false;
  return true;
}

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

}  // namespace

Ppi::Ppi(sys::InOutManagerFP* io, PersonRef person, const Parts* bodyParts)
    : io(io), person(std::move(person)), bodyParts(bodyParts) {}

std::string Ppi::ppiRoot(const PersonRef& person) {
  return "person/" + person.name + "/" + std::string(DIR);
}

std::string Ppi::imageRoot(const PersonRef& person) {
  return ppiRoot(person) + "/";
}

std::string Ppi::commonRoot() {
  return "person/Common/" + std::string(DIR);
}

std::string Ppi::sectionFilePath() const {
  const std::string own = ppiRoot(person) + bodyParts->param.nname + std::string(kSectionFileSuffix);
  if (io->existsInAssets(own)) return own;
  const std::string shared =
      ppiRoot(person) + bodyParts->param.nameExceptLR() + std::string(kSectionFileSuffix);
  if (io->existsInAssets(shared)) return shared;
  return {};
}

plat::Task<> Ppi::load() {
  const std::string& displayName = bodyParts->param.nname;
  const std::string sectionFile = sectionFilePath();
  bool namesNoSheet = false;
  if (sectionFile.empty()) {
    core::log::write(person.name + "|" + displayName + "|aziele cannot loaded");
  } else {
    core::log::write(person.name + "|" + displayName + "|aziele loaded");
    const std::vector<std::string> lines =
        co_await io->readData(sys::InOutManagerFP::LoadType::ASSETS, sectionFile);
    // A file that names no sheet (empty, or a read that timed out) leaves the
    // part without images; it is reported as such, not as a missing file.
    if (lines.empty() || lines.front().empty()) {
      namesNoSheet = true;
      core::log::write(sectionFile +
                       ":1: the section file is empty or could not be read: it names no sheet, " +
                       displayName + " has no images");
    } else {
      // Line 1 is taken as it stands: a carriage return stays part of the name.
      const std::string declared =
          core::replaceAll(core::replaceAll(lines.front(), IMAGE_ROOT_ALIAS, imageRoot(person)),
                           COMMON_ROOT_ALIAS, commonRoot());
      const std::size_t slash = declared.rfind('/');
      const std::string folder = tidyFolder(slash == std::string::npos ? "" : declared.substr(0, slash));
      const std::string fileName = slash == std::string::npos ? declared : declared.substr(slash + 1);
      for (const std::string& sub : io->ggetFolderList(folder)) {
        if (!core::isInteger(std::string_view(sub))) continue;
        const std::string candidate = folder + "/" + sub + "/" + fileName;
        if (!io->existsInAssets(candidate)) continue;
        sheetPath = candidate;
        azieleMinimizePercent = core::toInt(std::string_view(sub));
        azieleMinimizeRate = azieleMinimizePercent / 100.0;
      }
      if (azieleMinimizePercent < 1) {
        // Named after the file and what its first line asked for: a garbage line and a sheet
        // that is missing read alike otherwise.
        throw core::IllegalStateException(
            sectionFile + ":1: " + person.key + " の " + std::string(bodyParts->key->name()) +
            "bodyParts画像フォルダがありません (" + core::checked::quoted(lines.front()) +
            " names no sheet in a scale folder)");
      }
      const bool isLeftParts = bodyParts->param.lr == PartsParam::LR::L;
      for (std::size_t i = 1; i < lines.size(); ++i) {
        if (!lines[i].empty())
          setProperties(lines[i], isLeftParts, sectionFile + ":" + std::to_string(i + 1));
      }
    }
  }
  core::log::write(sheetPath);
  if (!scr && io->existsInAssets(sheetPath)) {
    render::Scr::SectionMap sections;
    for (const AzieleSectionProp& sp : sepaProps) {
      if (sections.ContainsKey(sp.toSpriteKey())) {
        throw core::DuplicateKeyException("two sections of " + displayName + " have the sprite key " +
                                          sp.toSpriteKey());
      }
      sections.set(sp.toSpriteKey(), static_cast<const render::SectionProp&>(sp));
    }
    auto sheet = std::make_unique<render::Scr>(sheetPath, false, 1.0);
    co_await sheet->load(io, std::move(sections));
    scr = std::move(sheet);
    // The sheet is cut once and kept for the run: each section's sprite is
    // found here, not in every draw.
    sprites_.clear();
    for (const AzieleSectionProp& sp : sepaProps) sprites_.push_back(scr->spriteWithOption(sp.toSpriteKey()));
    refuseSectionsOffTheSheet();
  }
  if (!scr && !namesNoSheet) {
    core::log::write((sectionFile.empty() ? ppiRoot(person) + displayName + std::string(kSectionFileSuffix)
                                          : sectionFile) +
                     "|存在しない");
  }
}

void Ppi::setProperties(std::string_view line, bool isLeftParts, std::string_view where) {
  const double r = azieleMinimizeRate;
  const std::vector<std::string> halves = core::split(line, ":");
  if (halves.size() < 2) unreadable(where, line, "\":\"");
  const std::vector<std::string> head = core::split(halves[0], ",");
  if (head.size() < 2) unreadable(where, line, "\",\" in its view");
  const std::vector<std::string> eleAndType = core::split(head[1], "#");
  const std::vector<std::string> body = core::split(halves[1], ",");
  if (body.size() < 6) unreadable(where, line, "six numbers");
  const std::string type = eleAndType.size() > 1 ? core::trim(eleAndType[1]) : "";

  // A piece that is not a whole number reads as 0, as the format has it, but
  // is logged; one beyond 32 bits is no 0 the author meant: the line goes.
  bool refused = false;
  const auto whole = [&](const std::string& piece) -> std::int32_t {
    if (core::isInteger(std::string_view(piece))) return core::toInt(std::string_view(piece));
    if (looksWhole(piece)) {
      if (!refused) {
        logLine(where, quoted(core::trim(piece)) +
                           " is beyond the 32-bit range: line skipped: " + std::string(line));
      }
      refused = true;
    } else {
      logLine(where, quoted(piece) + " is not a whole number, read as 0");
    }
    return 0;
  };
  // Scaled and truncated toward zero; a result beyond 32 bits refuses the line.
  const auto scaled = [&](std::size_t i) -> std::int32_t {
    const double v = whole(body[i]) * r;
    if (v > -2147483649.0 && v < 2147483648.0) return core::truncToInt(v);
    if (!refused) {
      logLine(where, quoted(core::trim(body[i])) + " at " + std::to_string(azieleMinimizePercent) +
                         " percent is beyond the 32-bit range: line skipped: " + std::string(line));
    }
    refused = true;
    return 0;
  };
  std::int32_t azi = whole(head[0]);
  const std::int32_t ele = whole(eleAndType[0]);
  const std::int32_t indX = scaled(0), indY = scaled(1), hei = scaled(3), ctrX = scaled(4), ctrY = scaled(5);
  std::int32_t wid = scaled(2);
  std::int32_t tpfX = ctrX;
  std::int32_t tpfY = ctrY;
  bool lowerTopFix = true;
  if (body.size() == 8) {
    tpfX = scaled(6);
    tpfY = scaled(7);
    // A top-fix point on the centre gives the image no "up": straight up it is.
    lowerTopFix = tpfX == ctrX && tpfY == ctrY;
  }
  if (refused) return;
  const bool twin = bodyParts->key == &PartsLibrary::Key::LONGSKIRT && type.size() >= 3 && type[1] != type[2];
  // Mirroring negates, and the top-fix point may move up by one: the 32-bit
  // minimum has no negation and nothing below it.
  if ((isLeftParts && (azi == kMin || wid == kMin)) || (twin && wid == kMin) ||
      (lowerTopFix && tpfY == kMin)) {
    logLine(where, "a number at the 32-bit minimum cannot be mirrored or moved up: line skipped: " +
                       std::string(line));
    return;
  }
  if (hei < 0) {
    logLine(where, "a negative height shows nothing: line skipped: " + std::string(line));
    return;
  }
  if (lowerTopFix) tpfY -= 1;
  if (isLeftParts) {
    azi = -azi;
    wid = -wid;
  }
  addSection(AzieleSectionProp(Aziele::of(azi, ele), type, indX, indY, wid, hei, ctrX, ctrY, tpfX, tpfY),
             where);

  // A long skirt spread one way is the mirror image of it spread the other.
  if (twin) {
    const std::string mirrored{type[0], type[2], type[1]};
    addSection(
        AzieleSectionProp(Aziele::of(azi, ele), mirrored, indX, indY, -wid, hei, ctrX, ctrY, tpfX, tpfY),
        where);
  }
}

void Ppi::refuseSectionsOffTheSheet() {
  const sys::ZorqImageFP* image = scr ? scr->image : nullptr;
  const plat::Texture* sheet =
      image && image->texture && image->texture->address == image->filename ? image->texture.get() : nullptr;
  if (!sheet) return;
  std::string told;  // a long skirt's twin comes from the same line: told once
  for (std::size_t i = 0; i < sepaProps.size(); ++i) {
    if (sepaProps[i].liesWithin(*sheet)) continue;
    const std::string& where = wheres_[i];
    if (where != told) {
      logLine(where, "the section (" + sepaProps[i].rectangleText() + " at " +
                         std::to_string(azieleMinimizePercent) + " percent) lies outside the sheet " +
                         sheetPath + " of " + std::to_string(sheet->width) + " x " +
                         std::to_string(sheet->height) + " pixels: line skipped");
      told = where;
    }
    // No view finds it again: the nearest other section shows instead.
    const auto at = static_cast<std::int32_t>(i);
    for (TypeIndex& index : views_)
      std::erase_if(index.byAzimuth, [at](const View& v) { return v.at == at; });
  }
}

void Ppi::addSection(AzieleSectionProp section, std::string_view where) {
  const auto at = static_cast<std::int32_t>(sepaProps.size());
  auto index =
      std::find_if(views_.begin(), views_.end(), [&](const TypeIndex& i) { return i.type == section.type; });
  if (index == views_.end()) index = views_.insert(views_.end(), TypeIndex{section.type, {}});
  const View view{section.aziele.azi, section.aziele.ele, at};
  const auto place = std::upper_bound(index->byAzimuth.begin(), index->byAzimuth.end(), view,
                                      [](const View& a, const View& b) { return a.azi < b.azi; });
  index->byAzimuth.insert(place, view);
  sepaProps.push_back(std::move(section));
  wheres_.emplace_back(where);
}

const Ppi::TypeIndex* Ppi::typeIndex(std::string_view type) const {
  for (const TypeIndex& index : views_)
    if (index.type == type) return &index;
  return nullptr;
}

std::int32_t Ppi::nearest(const TypeIndex& index, std::int32_t targetAz, std::int32_t targetEl) {
  // Only a distance below this counts, as it always has.
  std::int64_t best = 999999;
  std::int32_t bestAt = -1;
  const auto consider = [&](const View& v, std::int64_t da) {
    const std::int64_t d =
        AzieleSectionProp::squaredDistance(da, static_cast<std::int64_t>(targetEl) - v.ele);
    // Equal distances go to the first in file order.
    if (d < best || (d == best && bestAt >= 0 && v.at < bestAt)) {
      best = d;
      bestAt = v.at;
    }
  };
  const std::vector<View>& views = index.byAzimuth;
  const auto from = std::lower_bound(views.begin(), views.end(), targetAz,
                                     [](const View& v, std::int32_t az) { return v.azi < az; });
  // Outward on each side; a side ends where the azimuth gap alone is farther.
  for (auto it = from; it != views.end(); ++it) {
    const std::int64_t da = static_cast<std::int64_t>(it->azi) - targetAz;
    if (AzieleSectionProp::square(da) > best) break;
    consider(*it, da);
  }
  for (auto it = from; it != views.begin();) {
    --it;
    const std::int64_t da = static_cast<std::int64_t>(targetAz) - it->azi;
    if (AzieleSectionProp::square(da) > best) break;
    consider(*it, da);
  }
  return bestAt;
}

const AzieleSectionProp* Ppi::ggetProp(std::int32_t targetAz, std::int32_t targetEl,
                                       std::string_view type) const {
  const TypeIndex* index = typeIndex(type);
  const std::int32_t at = index ? nearest(*index, targetAz, targetEl) : -1;
  return at < 0 ? nullptr : &sepaProps[static_cast<std::size_t>(at)];
}

const AzieleSectionProp* Ppi::ggetPropWhenNotExistsThenNoType(std::int32_t targetAz, std::int32_t targetEl,
                                                              std::string_view type) const {
  const AzieleSectionProp* found = ggetProp(targetAz, targetEl, type);
  return found ? found : ggetProp(targetAz, targetEl, "");
}

std::size_t Ppi::viewIndexBytes() const {
  std::size_t bytes = views_.capacity() * sizeof(TypeIndex);
  for (const TypeIndex& index : views_) bytes += index.byAzimuth.capacity() * sizeof(View);
  return bytes;
}

double Ppi::publishZoomRate() const {
  return Const::Const::azieleMinimizeRatee() / azieleMinimizeRate;
}

void Ppi::draw(std::int32_t targetAzi, std::int32_t targetEle, std::string_view type,
               const render::RenderToInfo& toArg, std::string_view srkey, render::RenderKey key,
               render::DrawQueue& queue) const {
  if (!scr) return;
  const AzieleSectionProp* sp = ggetPropWhenNotExistsThenNoType(targetAzi, targetEle, type);
  if (!sp) return;
  const auto at = static_cast<std::size_t>(sp - sepaProps.data());
  const render::SpriteWithOption* sprite = at < sprites_.size() ? sprites_[at] : nullptr;
  queue.push(render::DrawRequest{srkey, scr.get(), sp->toSpriteKey(), toArg, key, sprite});
}

}  // namespace body
