/*
 * Loads the notice list, turns each line into a period and an address, and keeps the addresses
 * whose period holds the present time. One clock reading serves the whole list.
 */
#include "ui/framework/news_manager.h"

#include "core/exceptions.h"
#include "core/kelvanes_text.h"
#include "platform/log.h"
#include "player/catalog/local_clock.h"

namespace ui {

const TermAndUrl NewsManagers::EMPTY{};

TermAndUrl NewsManagers::toTermAndUrl(const std::string& line) {
  const std::vector<std::string> fields = core::trim(core::split(line, ","));
  if (fields.size() < 3) return EMPTY;
  // An empty last day means a single day: a first day of 20240105 alone runs from 00:00:00 to
  // 23:59:59 on 5 January.
  const std::string& last = fields[1].empty() ? fields[0] : fields[1];
  TermAndUrl entry;
  entry.start = core::toDateTimeFromYyyyMMdd(fields[0]);
  const core::DateTime endDay = core::toDateTimeFromYyyyMMdd(last);
  entry.end = core::DateTime(endDay.year(), endDay.month(), endDay.day(), 23, 59, 59);
  entry.value = fields[2];
  return entry;
}

bool NewsManager::onAir(const TermAndUrl& entry, const core::DateTime& now) {
  return core::isBetween(now, entry.start, entry.end);
}

plat::Task<> NewsManager::loadNewsCsvAndCreateUrlListIfNotLoaded() {
  if (loaded) co_return;
  co_await newsLoadTask();
}

plat::Task<> NewsManager::newsLoadTask() {
  std::optional<std::vector<std::string>> lines;
  co_await source_.getNewsCsv(&lines);
  if (!lines) {
    nowOnAirNewsUrls.clear();
    co_return;
  }
  newsTermAndUrls.clear();
  for (std::size_t i = 0; i < lines->size(); ++i) {
    const std::string& line = (*lines)[i];
    try {
      TermAndUrl entry = NewsManagers::toTermAndUrl(line);
      // Short lines are dropped here, so each stored entry has a value for the dereference below.
      if (entry.value) newsTermAndUrls.push_back(std::move(entry));
    } catch (const core::FormatException&) {
      core::log::write("news: line " + std::to_string(i + 1) +
                       " skipped, its dates are not yyyyMMdd: " + line);
    }
  }
  const core::DateTime now = clock_.nowLocal();
  nowOnAirNewsUrls.clear();
  for (const TermAndUrl& entry : newsTermAndUrls)
    if (onAir(entry, now)) nowOnAirNewsUrls.push_back(*entry.value);
  // Set last, after both lists are filled, so an exception that leaves the load early lets a later
  // call try again.
  loaded = true;
}

}  // namespace ui
