/*
 * Delivers lines to subscribers while letting listeners subscribe or unsubscribe during a
 * delivery. An unsubscribed entry is only marked with handle 0, and prune() erases it once no
 * write() is running.
 */
#include "platform/log.h"

namespace plat {

void Log::write(std::string_view line) {
  if (!enabled_) return;
  struct Depth {
    Log& log;
    explicit Depth(Log& l) : log(l) { ++log.delivering_; }
    // Only the outermost write() prunes, since an outer loop still indexes the list.
    ~Depth() {
      if (--log.delivering_ == 0 && log.pruneNeeded_) log.prune();
    }
  } depth(*this);
  // The count is fixed here, so a listener added during this line first hears the next one.
  const std::size_t count = subscribers_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Subscriber& s = *subscribers_[i];
    if (s.handle != 0) s.listener(line);
  }
}

int Log::subscribe(Listener listener) {
  const int handle = nextHandle_++;
  subscribers_.push_back(std::make_unique<Subscriber>(Subscriber{handle, std::move(listener)}));
  return handle;
}

void Log::unsubscribe(int handle) {
  // 0 marks entries already dropped.
  if (handle == 0) return;
  for (auto& s : subscribers_) {
    if (s->handle == handle) {
      s->handle = 0;
      pruneNeeded_ = true;
    }
  }
  if (delivering_ == 0) prune();
}

void Log::prune() {
  std::erase_if(subscribers_, [](const std::unique_ptr<Subscriber>& s) { return s->handle == 0; });
  pruneNeeded_ = false;
}

void logLine(std::string_view line) {
  if (Log* log = Log::current()) log->write(line);
}

}  // namespace plat
