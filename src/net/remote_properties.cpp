/*
 * Turns the server's text reply into members of a RemoteProperty, driven by a table that pairs a
 * key with a small setter function. applyRemoteProperties cuts the reply into lines, looks up a
 * line's key and calls its setter, whose bool result says whether the text could be taken. Setters
 * parse before they write, so a refused value leaves the member untouched. parallelMaxFor is for
 * use afterwards and picks the load limit out of the result.
 */
#include "net/remote_properties.h"

#include <charconv>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/checked_number.h"
#include "core/diag_log.h"
#include "core/kelvanes_text.h"
#include "player/catalog/remote_property.h"
#include "system/const.h"

namespace net {

namespace {

// Declared ahead because Setter names it before its definition.
struct Reading;
using Setter = bool (*)(player::RemoteProperty&, std::string_view, const Reading&);

// False makes applyRemoteProperties log the line as refused and leave it out of its count.
bool setInt(std::int32_t& field, std::string_view v) {
  const auto n = core::checked::parseInt32(v);
  if (!n) return false;
  field = *n;
  return true;
}

// The line being read, for the clamp's log line.
struct Reading {
  std::string where;
  std::string_view key;
};

// No int32 exceeds this, so a caller passing it as the maximum clamps from below only.
constexpr std::int32_t kNoMax = std::numeric_limits<std::int32_t>::max();

// A clamped value still counts as taken; only text that does not parse gives false. With
// THREAD_SLEEP_MIN==>50 and bounds 0 to 33, 50 is not below 0 but is above 33, so the field
// becomes 33 and the log says "50 is above 33; 33 is used".
bool setBounded(std::int32_t& field, std::string_view v, std::int32_t min, std::int32_t max,
                const Reading& at) {
  const auto n = core::checked::parseInt32(v);
  if (!n) return false;
  field = *n < min ? min : *n > max ? max : *n;
  if (field != *n)
    core::log::write(at.where + ": " + std::string(at.key) + " " + std::to_string(*n) +
                     (*n < min ? " is below " : " is above ") + std::to_string(field) + "; " +
                     std::to_string(field) + " is used");
  return true;
}

// Takes any text, an empty value included, and copies it because the view points into the reply.
bool setText(std::string& field, std::string_view v) {
  field = std::string(v);
  return true;
}

struct Entry {
  std::string_view key;
  Setter set;
};

// The keys the server sends, and the member each sets.
const Entry kEntries[] = {
    {"PARALLEL_MAX_IOS",
     [](player::RemoteProperty& r, std::string_view v, const Reading& at) {
       return setBounded(r.parallelMaxIos, v, kMinParallel, kNoMax, at);
     }},
    {"PARALLEL_MAX_ANDROID",
     [](player::RemoteProperty& r, std::string_view v, const Reading& at) {
       return setBounded(r.parallelMaxAndroid, v, kMinParallel, kNoMax, at);
     }},
    {"LAUNCH_MODE",
     [](player::RemoteProperty& r, std::string_view v, const Reading&) { return setText(r.launchMode, v); }},
    {"SKILL_LEARN_RATE", [](player::RemoteProperty& r, std::string_view v,
                            const Reading&) { return setInt(r.skillLearnRate, v); }},
    {"SKILL_PROPAGATE_RATE", [](player::RemoteProperty& r, std::string_view v,
                                const Reading&) { return setInt(r.skillPropagateRate, v); }},
    {"DROP_RATE_WITH_STAR_RANK",
     [](player::RemoteProperty& r, std::string_view v, const Reading&) {
       const auto d = core::checked::parseFiniteDouble(v);
       if (d) r.dropRateWithStarRank = *d;
       return bool(d);
     }},
    {"AD_SKIP_BUMBO",
     [](player::RemoteProperty& r, std::string_view v, const Reading&) { return setInt(r.adSkipBumbo, v); }},
    {"AD_SKIP_BUNSHI",
     [](player::RemoteProperty& r, std::string_view v, const Reading&) {
       // Collected apart from the member so that one bad piece refuses the whole list: "10,x,30"
       // stops at x and adSkipBunshi keeps its former values.
       std::vector<std::int32_t> values;
       for (const std::string& piece : core::split(v, ",")) {
         const auto n = core::checked::parseInt32(piece);
         if (!n) return false;
         values.push_back(*n);
       }
       r.adSkipBunshi = std::move(values);
       return true;
     }},
    {"OFFICIAL_WEB_URL",
     [](player::RemoteProperty& r, std::string_view v, const Reading&) { return setText(r.officialWeb, v); }},
    {"OFFICIAL_TWITTER_URL", [](player::RemoteProperty& r, std::string_view v,
                                const Reading&) { return setText(r.officialTwitter, v); }},
    {"OFFICIAL_YOUTUBE_URL", [](player::RemoteProperty& r, std::string_view v,
                                const Reading&) { return setText(r.officialYouTube, v); }},
    {"SNS_SHARE_URL_IOS", [](player::RemoteProperty& r, std::string_view v,
                             const Reading&) { return setText(r.snsShareUrlIos, v); }},
    {"SNS_SHARE_URL_ANDROID", [](player::RemoteProperty& r, std::string_view v,
                                 const Reading&) { return setText(r.snsShareUrlAndroid, v); }},
    {"FORCE_FPS",
     [](player::RemoteProperty& r, std::string_view v, const Reading&) { return setInt(r.forceFps, v); }},
    {"THREAD_SLEEP_MIN",
     [](player::RemoteProperty& r, std::string_view v, const Reading& at) {
       return setBounded(r.threadSleepMin, v, 0, kMaxThreadSleepMilliseconds, at);
     }},
    {"TARGET_FRAME_RATE_INF",
     [](player::RemoteProperty& r, std::string_view v, const Reading& at) {
       return setBounded(r.targetFrameRateInf, v, kMinFrameRate, kNoMax, at);
     }},
    {"INCREMENTAL_GC_NANOSEC",
     [](player::RemoteProperty& r, std::string_view v, const Reading&) {
       std::uint64_t n = 0;
       const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
       // from_chars stops at the first character that is no digit and calls that success, so the
       // end must be checked too: "12ab" reads as 12 but is refused. A minus sign or a number past
       // 64 bits sets ec.
       if (v.empty() || ec != std::errc() || end != v.data() + v.size()) return false;
       r.incrementalGcNanosec = n;
       return true;
     }},
};

}  // namespace

int applyRemoteProperties(std::string_view reply, player::RemoteProperty& remote) {
  if (reply.starts_with("KX0404")) return 0;
  int set = 0;
  int lineNumber = 0;
  std::set<std::string_view> seen;
  for (std::string_view line : core::detail::splitViews(reply, "\n")) {
    // Blank lines are counted before they are skipped, so the number in the log matches the line
    // in the reply.
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (core::detail::trimView(line).empty()) continue;
    const std::string where = "remote settings: line " + std::to_string(lineNumber);
    const std::size_t cut = line.find("==>");
    if (cut == std::string_view::npos) {
      core::log::write(where + ": not a KEY==>value line; skipped");
      continue;
    }
    // The cut is at the first "==>", so a value may itself contain one. "FORCE_FPS ==> 30" gives
    // the key FORCE_FPS and the value 30 once trimmed; the key must then match the table exactly,
    // case included.
    const std::string_view key = core::detail::trimView(line.substr(0, cut));
    const std::string_view value = core::detail::trimView(line.substr(cut + 3));
    const Entry* entry = nullptr;
    for (const Entry& e : kEntries) {
      if (e.key == key) entry = &e;
    }
    if (!entry) {
      core::log::write(where + ": unknown setting " + std::string(key) + "; skipped");
      continue;
    }
    if (!seen.insert(entry->key).second)
      core::log::write(where + ": " + std::string(key) + " again; the last one holds");
    if (entry->set(remote, value, Reading{where, entry->key})) {
      ++set;
    } else {
      core::log::write(where + ": " + std::string(key) + " cannot take " + core::checked::quoted(value) +
                       "; it keeps its value");
    }
  }
  return set;
}

// The system is told by address, so any pointer other than IOS, null included, gets the Android
// figure. The floor is applied here too because a member may hold a number that never went through
// setBounded: 0 comes out as 1.
std::int32_t parallelMaxFor(const player::RemoteProperty& remote, const Const::OsType* os) {
  const std::int32_t n = os == &Const::OsType::IOS ? remote.parallelMaxIos : remote.parallelMaxAndroid;
  return n < kMinParallel ? kMinParallel : n;
}

}  // namespace net
