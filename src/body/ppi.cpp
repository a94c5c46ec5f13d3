#include "body/ppi.h"

#include <utility>

#include "body/parts.h"
#include "core/diag_log.h"
#include "core/exceptions.h"
#include "core/kelvanes_numbers.h"
#include "core/kelvanes_text.h"
#include "core/truncate.h"
#include "media/in_out_manager_fp.h"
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

[[noreturn]] void unreadable(std::string_view line, std::string_view what) {
  throw core::ArgumentOutOfRangeException("section line without " + std::string(what) + ": " +
                                          std::string(line));
}

}  // namespace

std::size_t Ppi::AzieleKey::hashCode() const {
  std::size_t h = static_cast<std::uint32_t>(targetEl) ^ (static_cast<std::uint32_t>(targetAz) * 397u);
  return h * 31u + std::hash<std::string>{}(type);
}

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
  if (sectionFile.empty()) {
    core::log::write(person.name + "|" + displayName + "|aziele cannot loaded");
  } else {
    core::log::write(person.name + "|" + displayName + "|aziele loaded");
    const std::vector<std::string> lines =
        co_await io->readData(sys::InOutManagerFP::LoadType::ASSETS, sectionFile);
    // A file that names no sheet (empty, or a read that timed out) leaves the
    // part without images, as if it had no section file.
    if (!lines.empty() && !lines.front().empty()) {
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
        throw core::IllegalStateException(person.key + " の " + std::string(bodyParts->key->name()) +
                                          "bodyParts画像フォルダがありません");
      }
      const bool isLeftParts = bodyParts->param.lr == PartsParam::LR::L;
      for (std::size_t i = 1; i < lines.size(); ++i) {
        if (!lines[i].empty()) setProperties(lines[i], isLeftParts);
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
  }
  if (!scr) {
    core::log::write((sectionFile.empty() ? ppiRoot(person) + displayName + std::string(kSectionFileSuffix)
                                          : sectionFile) +
                     "|存在しない");
  }
}

void Ppi::setProperties(std::string_view line, bool isLeftParts) {
  const double r = azieleMinimizeRate;
  const std::vector<std::string> halves = core::split(line, ":");
  if (halves.size() < 2) unreadable(line, "\":\"");
  const std::vector<std::string> head = core::split(halves[0], ",");
  if (head.size() < 2) unreadable(line, "\",\" in its view");
  std::int32_t azi = core::toInt(std::string_view(head[0]));
  const std::vector<std::string> eleAndType = core::split(head[1], "#");
  const std::int32_t ele = core::toInt(std::string_view(eleAndType[0]));
  const std::string type = eleAndType.size() > 1 ? core::trim(eleAndType[1]) : "";

  const std::vector<std::string> body = core::split(halves[1], ",");
  if (body.size() < 6) unreadable(line, "six numbers");
  const auto scaled = [&](std::size_t i) {
    return core::truncToInt(core::toInt(std::string_view(body[i])) * r);
  };
  const std::int32_t indX = scaled(0), indY = scaled(1), hei = scaled(3), ctrX = scaled(4), ctrY = scaled(5);
  std::int32_t wid = scaled(2);
  std::int32_t tpfX = ctrX;
  std::int32_t tpfY = ctrY - 1;
  if (body.size() == 8) {
    tpfX = scaled(6);
    tpfY = scaled(7);
    // A top-fix point on the centre gives the image no "up": straight up it is.
    if (tpfX == ctrX && tpfY == ctrY) tpfY -= 1;
  }
  if (isLeftParts) {
    azi = -azi;
    wid = -wid;
  }
  sepaProps.emplace_back(Aziele::of(azi, ele), type, indX, indY, wid, hei, ctrX, ctrY, tpfX, tpfY);

  // A long skirt spread one way is the mirror image of it spread the other.
  if (bodyParts->key == &PartsLibrary::Key::LONGSKIRT && type.size() >= 3 && type[1] != type[2]) {
    const std::string twin{type[0], type[2], type[1]};
    sepaProps.emplace_back(Aziele::of(azi, ele), twin, indX, indY, -wid, hei, ctrX, ctrY, tpfX, tpfY);
  }
}

const AzieleSectionProp* Ppi::ggetProp(std::int32_t targetAz, std::int32_t targetEl,
                                       std::string_view type) const {
  const AzieleSectionProp* best = nullptr;
  std::int64_t bestDistance = 999999;
  for (const AzieleSectionProp& sp : sepaProps) {
    if (sp.type != type) continue;
    const std::int64_t distance = sp.azieleDist(targetAz, targetEl);
    if (distance < bestDistance) {
      best = &sp;
      bestDistance = distance;
    }
  }
  return best;
}

const AzieleSectionProp* Ppi::ggetPropWhenNotExistsThenNoType(std::int32_t targetAz, std::int32_t targetEl,
                                                              std::string_view type) {
  AzieleKey key{targetAz, targetEl, std::string(type)};
  if (const int* cached = propCache.find(key)) {
    return *cached < 0 ? nullptr : &sepaProps[static_cast<std::size_t>(*cached)];
  }
  const AzieleSectionProp* found = ggetProp(targetAz, targetEl, type);
  if (!found) found = ggetProp(targetAz, targetEl, "");
  propCache.set(std::move(key), found ? static_cast<int>(found - sepaProps.data()) : -1);
  return found;
}

double Ppi::publishZoomRate() const {
  return Const::Const::azieleMinimizeRatee() / azieleMinimizeRate;
}

void Ppi::draw(std::int32_t targetAzi, std::int32_t targetEle, std::string_view type,
               const render::RenderToInfo& toArg, std::string_view srkey, render::DrawQueue& queue) {
  if (!scr) return;
  const AzieleSectionProp* sp = ggetPropWhenNotExistsThenNoType(targetAzi, targetEle, type);
  if (!sp) return;
  queue.push(render::DrawRequest{srkey, scr.get(), sp->toSpriteKey(), toArg});
}

}  // namespace body
