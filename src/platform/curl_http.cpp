/*
 * Runs HTTP transfers on libcurl's multi interface, moved forward in the engine's input stage.
 * start() prepares a Transfer, hands its handle to the multi and keeps it in transfers_; collect()
 * gathers the reply while pump() drives libcurl. pump() then takes finished transfers off the
 * list, turns each into an HttpResult and calls the callbacks last. A Transfer owns buffers that
 * libcurl points into, so it has to live until its handle has left the multi.
 */
#include "platform/curl_http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine.h"

namespace plat {

namespace {

// libcurl's own start-up, once for the program: it holds no state of the game.
void globalInit() {
  static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
  (void)done;
}

}  // namespace

struct CurlHttp::Transfer {
  CURL* easy = nullptr;
  std::string body;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  std::string form;  // must outlive the transfer: libcurl reads it as it sends
  char error[CURL_ERROR_SIZE] = {};
  Done done;
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
  }
};

namespace {
// Refuses a chunk whole, not in part: with a limit of 10 and 8 bytes held, 3 more would make 11,
// so nothing is appended. Returning fewer bytes than given makes libcurl fail the transfer with a
// write error; tooLarge lets pump() report the real cause.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* out) {
  auto* t = static_cast<CurlHttp::Transfer*>(out);
  const std::size_t n = size * count;
  if (t->body.size() + n > t->maxBytes) {
    t->tooLarge = true;
    return 0;  // libcurl ends the transfer
  }
  t->body.append(data, n);
  return n;
}
}  // namespace

CurlHttp::CurlHttp(Engine& engine, CurlHttpOptions options) : engine_(engine), options_(std::move(options)) {
  globalInit();
  multi_ = curl_multi_init();
  hook_ = engine_.addFrameHook(FrameStage::Input, [this] { pump(); });
}

CurlHttp::~CurlHttp() {
  engine_.removeFrameHook(hook_);
  auto* multi = static_cast<CURLM*>(multi_);
  // Handles leave the multi before their transfers free them, and the multi itself goes last.
  for (auto& t : transfers_) curl_multi_remove_handle(multi, t->easy);
  transfers_.clear();
  curl_multi_cleanup(multi);
}

void CurlHttp::get(const std::string& url, Done done) {
  start(url, nullptr, std::move(done));
}

void CurlHttp::postForm(const std::string& url, const HttpFields& fields, Done done) {
  start(url, &fields, std::move(done));
}

void CurlHttp::start(const std::string& url, const HttpFields* fields, Done done) {
  auto t = std::make_unique<Transfer>();
  t->done = std::move(done);
  t->easy = curl_easy_init();
  CURL* e = t->easy;
  if (fields) {
    for (const auto& [name, value] : *fields) {
      char* n = curl_easy_escape(e, name.data(), static_cast<int>(name.size()));
      char* v = curl_easy_escape(e, value.data(), static_cast<int>(value.size()));
      // Escaping comes before joining: the value 1&2 under the name a gives a=1%262, not a second
      // field.
      if (!t->form.empty()) t->form += '&';
      t->form += n ? n : "";
      t->form += '=';
      t->form += v ? v : "";
      curl_free(n);
      curl_free(v);
    }
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // Set once the string is complete, since appending could move the buffer libcurl is given.
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->form.c_str());
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(t->form.size()));
  }
  // Rounded up and at least 1 ms, since libcurl takes 0 as no time-out: 0.0004 s becomes 1, and so
  // does 0.
  const long timeoutMs = static_cast<long>(std::max(1.0, std::ceil(options_.timeoutSeconds * 1000.0)));
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options_.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, options_.caFile.c_str());
  t->maxBytes = options_.maxReplyBytes;
  // Stops a reply that announces too large a size up front; collect() counts the bytes of one that
  // does not.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxReplyBytes));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &collect);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
  transfers_.push_back(std::move(t));
}

void CurlHttp::pump() {
  if (transfers_.empty()) return;
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  if (running > 0 && options_.waitMillisecondsPerFrame > 0) {
    curl_multi_poll(multi, nullptr, 0, options_.waitMillisecondsPerFrame, nullptr);
    // Performed again after the wait, so that what arrived during it is handled in this frame.
    curl_multi_perform(multi, &running);
  }
  // Finished transfers leave the list before their callbacks run: a callback may start another.
  std::vector<std::pair<std::unique_ptr<Transfer>, HttpResult>> finished;
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    auto it = std::find_if(transfers_.begin(), transfers_.end(),
                           [&](const std::unique_ptr<Transfer>& t) { return t->easy == msg->easy_handle; });
    if (it == transfers_.end()) continue;
    std::unique_ptr<Transfer> t = std::move(*it);
    transfers_.erase(it);
    HttpResult r;
    // Copied out first, as msg is no longer valid once its handle is removed from the multi.
    const CURLcode code = msg->data.result;
    curl_multi_remove_handle(multi, t->easy);
    if (code == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
      // A 404 lands here too: the transport succeeded, and the status tells the rest.
      r.transportOk = true;
      r.status = static_cast<int>(status);
      r.body = std::move(t->body);
    } else if (t->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      r.error = "the reply is larger than " + std::to_string(t->maxBytes) + " bytes; refused";
    } else {
      r.error = t->error[0] ? std::string(t->error) : std::string(curl_easy_strerror(code));
    }
    finished.emplace_back(std::move(t), std::move(r));
  }
  for (auto& [t, r] : finished) {
    if (t->done) t->done(std::move(r));
  }
}

}  // namespace plat
