#include "net/ranking_manager.h"

#if VOP_ADMIN_BUILD
#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "core/checked_number.h"
#include "core/diag_log.h"
#include "core/kelvanes_text.h"
#include "net/ranking_types.h"
#include "net/web_api.h"

namespace net {

RankingManager::RankingManager(WebClient& web, std::string adminToken, std::size_t maxRequestBytes)
    : web_(web), adminToken_(std::move(adminToken)), maxRequestBytes_(maxRequestBytes) {}

std::vector<std::string> RankingManager::parts(const std::vector<std::string>& lines, std::size_t maxBytes) {
  std::vector<std::string> out(1);
  for (const std::string& line : lines) {
    if (!out.back().empty() && out.back().size() + line.size() + 1 > maxBytes) out.emplace_back();
    out.back() += line + "\n";
  }
  return out;
}

std::vector<std::string> RankingManager::placed(const std::vector<std::string>& lines,
                                                const RankingTypeIFIF& type) {
  const bool ofCharacters = type.recordKind() == "ups";
  const std::size_t fields = ofCharacters ? RankingTypeForUps::kFields : RankingTypeForUser::kFields;
  std::vector<std::vector<std::string>> records;
  std::vector<std::int64_t> figures;
  for (const std::string& line : lines) {
    std::vector<std::string> f = core::split(line, ",");
    if (f.size() != fields) continue;
    figures.push_back(core::checked::parseInt64(f[type.rankedField()]).valueOr(0));
    records.push_back(std::move(f));
  }
  // A record's place is one more than the records with a better figure.
  std::vector<std::int64_t> sorted = figures;
  std::sort(sorted.begin(), sorted.end());
  std::vector<std::string> out;
  out.reserve(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::int64_t x = figures[i];
    const auto better = type.lessIsBetter()
                            ? std::lower_bound(sorted.begin(), sorted.end(), x) - sorted.begin()
                            : sorted.end() - std::upper_bound(sorted.begin(), sorted.end(), x);
    records[i][0] = std::to_string(better + 1);
    std::string line;
    for (std::size_t k = 0; k < records[i].size(); ++k) line += (k ? "," : "") + records[i][k];
    out.push_back(std::move(line));
  }
  return out;
}

plat::Task<> RankingManager::loadAllUserData(std::function<void(bool)> done) {
  bool ok = false;
  if (web_.configured() && !adminToken_.empty()) {
    auto load = web_.post(WebApiEndpoint::LOAD_ALL_RANKING, {{"admin", adminToken_}});
    const std::optional<std::string> reply = co_await load;
    if (reply) {
      // The users' records, an empty line, the characters' records.
      std::vector<std::string> users, upses;
      bool characters = false;
      for (std::string& line : core::split(*reply, "\n")) {
        if (line.empty()) {
          characters = true;
          continue;
        }
        (characters ? upses : users).push_back(std::move(line));
      }
      ok = true;
      std::vector<const RankingTypeIFIF*> kinds;
      for (const RankingTypeForUser* t : RankingTypeForUser::values()) kinds.push_back(t);
      for (const RankingTypeForUps* t : RankingTypeForUps::values()) kinds.push_back(t);
      for (const RankingTypeIFIF* kind : kinds) {
        const bool ofCharacters = kind->recordKind() == "ups";
        // The first part replaces the kind's results, the others add to them.
        bool first = true;
        for (std::string& text : parts(placed(ofCharacters ? upses : users, *kind), maxRequestBytes_)) {
          auto store =
              web_.post(WebApiEndpoint::STORE_RANKING_RESULT, {{"admin", adminToken_},
                                                               {"kind", std::string(kind->recordKind())},
                                                               {"type", std::string(kind->typeName())},
                                                               {"append", first ? "0" : "1"},
                                                               {"lines", std::move(text)}});
          first = false;
          const std::optional<std::string> stored = co_await store;
          if (!stored || core::trim(*stored) != "KX0000") {
            core::log::write("ranking batch: the results of " + std::string(kind->typeName()) +
                             " were not stored");
            ok = false;
            break;
          }
        }
        if (!ok) break;
      }
    }
  } else {
    core::log::write("ranking batch: no server or no administrator credential");
  }
  if (done) done(ok);
}

}  // namespace net
#endif
