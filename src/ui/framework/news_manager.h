#pragma once
// NewsManager: the server's notices, loaded once per run, and the addresses of those on air.
//
// The list is one notice a line, three fields split at "," and trimmed: the first day on air
// ("yyyyMMdd", from 00:00:00), the last day ("yyyyMMdd", until 23:59:59; empty: the first day)
// and the notice's address; fields after the third are ignored. A line of fewer fields gives
// NewsManagers::EMPTY, which the load leaves out. A line whose dates are not eight-digit
// calendar dates is left out too, with a log line naming it: the rest of the list still loads
// and the load completes, so a bad line never holds up the title screen. (The event-battle
// schedule is written in the same form.)
//
// The load asks a NewsCsvSource (the save manager's news request) for the lines:
//   no list at all       nothing on air, not loaded: the next title refresh asks again
//   a list (even empty)  parsed in order; on air = start <= now <= end, both ends included,
//                        now being the device's local time at load; loaded for the run
// The on-air addresses are fixed at load time.
#include <optional>
#include <string>
#include <vector>

#include "core/dates.h"
#include "platform/task.h"

namespace player {
class LocalClock;
}

namespace ui {

// Where the news list comes from: the web API's news request. It writes the reply's non-empty
// lines into `lines` (an empty list when no reply came), or leaves it empty-handed (nullopt)
// when it handed over no list at all; the task ends when it has answered.
class NewsCsvSource {
 public:
  virtual ~NewsCsvSource() = default;
  virtual plat::Task<> getNewsCsv(std::optional<std::vector<std::string>>* lines) = 0;
};

// One line of the list: the period on air and the value (a notice's address).
struct TermAndUrl {
  core::DateTime start;
  core::DateTime end;
  std::optional<std::string> value;  // none: a line too short to hold one
};

struct NewsManagers {
  // The entry of a line that is too short: no value.
  static const TermAndUrl EMPTY;

  // The entry of one line. Throws core::FormatException when a date field is not an exact
  // "yyyyMMdd" date.
  static TermAndUrl toTermAndUrl(const std::string& line);
};

class NewsManager {
 public:
  // Both outlive the manager; the clock gives the device's local time.
  NewsManager(NewsCsvSource& source, const player::LocalClock& clock) : source_(source), clock_(clock) {}

  bool loaded = false;
  std::vector<TermAndUrl> newsTermAndUrls;
  std::vector<std::string> nowOnAirNewsUrls;

  // Runs newsLoadTask unless the list has been loaded this run.
  plat::Task<> loadNewsCsvAndCreateUrlListIfNotLoaded();
  plat::Task<> newsLoadTask();

  // Whether the entry is on air at `now`.
  static bool onAir(const TermAndUrl& entry, const core::DateTime& now);

 private:
  NewsCsvSource& source_;
  const player::LocalClock& clock_;
};

}  // namespace ui
