/*
 * One form post is sent per call, and its outcome is reduced to the reply's body or nothing. The
 * endpoint's name completes the root's address, then the task suspends until the reply arrives or
 * the frame limit passes. An unconfigured client returns before sending and logs nothing.
 */
#include "net/web_api.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "core/diag_log.h"
#include "net/net_settings.h"
#include "platform/callback_wait.h"

namespace net {

namespace {
// Indexed by the enumerator's value, so the order must match WebApiEndpoint exactly; a name out of
// place would send calls to another endpoint.
constexpr std::array<std::string_view, 21> kEndpointNames = {
    "get_remote_property",
    "check_maintenance",
    "get_server_date",
    "get_server_day_of_the_week",
    "get_news_csv",
    "get_event_battle_csv",
    "reserve_code_authenticate",
    "load_user_version",
    "load_user_data",
    "save_user_data",
    "send_present",
    "receive_all_present",
    "receive_present_complete",
    "load_friend_data",
    "load_other_ids",
    "load_ranking",
    "extend_save",
    "extend_load",
    "get_ranking_update_date",
    "load_all_ranking",
    "store_ranking_result",
};
}  // namespace

std::string_view endpointName(WebApiEndpoint endpoint) {
  return kEndpointNames[static_cast<std::size_t>(endpoint)];
}

// A time-out that is not above zero becomes 10 seconds. Trailing slashes are stripped so that
// urlOf adds exactly one; a root of slashes alone ends up empty and counts as unconfigured.
WebClient::WebClient(plat::Http* http, std::string apiRoot, double timeoutSeconds)
    : http_(http), apiRoot_(std::move(apiRoot)), timeoutSeconds_(timeoutSeconds > 0 ? timeoutSeconds : 10.0) {
  while (!apiRoot_.empty() && apiRoot_.back() == '/') apiRoot_.pop_back();
}

std::string WebClient::urlOf(WebApiEndpoint endpoint) const {
  return apiRoot_ + "/" + std::string(endpointName(endpoint));
}

int WebClient::timeoutFrames() const {
  if (http_ && http_->answersInRealTime()) return std::numeric_limits<int>::max() / 2;
  // Ten seconds give 300 + 30 = 330 frames; a fraction of a frame rounds up.
  return static_cast<int>(std::ceil(timeoutSeconds_ * 30.0)) + 30;
}

plat::Task<std::optional<std::string>> WebClient::post(WebApiEndpoint endpoint, plat::HttpFields fields) {
  const std::string name(endpointName(endpoint));
  if (!configured()) co_return std::nullopt;
  const std::string url = urlOf(endpoint);
  // The address as the log may show it: no credential of the root.
  plat::CallbackWait<plat::HttpResult> reply(NetSettings::shownRoot(url), timeoutFrames(),
                                             "web API " + name + ": no reply in time");
  http_->postForm(url, fields, reply.callback());
  if (co_await reply != plat::CallbackOutcome::Delivered) co_return std::nullopt;
  // Read only after delivery, since a timed-out wait has no reply to look at.
  plat::HttpResult& result = reply.value();
  if (!result.transportOk) {
    core::log::write("web API " + name + ": no reply (" + result.error + ")");
    co_return std::nullopt;
  }
  if (result.status < 200 || result.status > 299) {
    core::log::write("web API " + name + ": HTTP status " + std::to_string(result.status));
    co_return std::nullopt;
  }
  co_return std::move(result.body);
}

}  // namespace net
