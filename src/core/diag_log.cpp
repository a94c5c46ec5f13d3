#include "core/diag_log.h"

#include <algorithm>
#include <cstdio>

#include "core/kelvanes_text.h"

namespace core {

void Log::write(std::string_view line) {
  if (!enabled_) return;
  struct Depth {
    Log& log;
    explicit Depth(Log& l) : log(l) { ++log.delivering_; }
    ~Depth() {
      if (--log.delivering_ == 0 && log.pruneNeeded_) log.prune();
    }
  } depth(*this);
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
  if (handle == 0) return;
  for (auto& s : subscribers_) {
    if (s->handle == handle) {
      s->handle = 0;
      pruneNeeded_ = true;
    }
  }
  if (delivering_ == 0) prune();
}

bool Log::hasSubscribers() const {
  return std::any_of(subscribers_.begin(), subscribers_.end(),
                     [](const std::unique_ptr<Subscriber>& s) { return s->handle != 0; });
}

void Log::prune() {
  std::erase_if(subscribers_, [](const std::unique_ptr<Subscriber>& s) { return s->handle == 0; });
  pruneNeeded_ = false;
}

Log& Log::unbound() {
  static Log log;
  return log;
}

Log* Log::makeCurrent(Log* log) {
  Log* was = current_;
  current_ = log;
  return was;
}

namespace log {

void write(std::string_view line) {
  if (Log* running = Log::current()) {
    running->write(line);
    return;
  }
  Log& spare = Log::unbound();
  if (spare.hasSubscribers()) {
    spare.write(line);
    return;
  }
  const std::string shown = printable(line);
  std::fwrite(shown.data(), 1, shown.size(), stderr);
  std::fputc('\n', stderr);
}

std::string printable(std::string_view line) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(line.size());
  const auto escape = [&](unsigned char b) {
    out += "\\x";
    out += kHex[b >> 4];
    out += kHex[b & 0xF];
  };
  for (std::size_t i = 0; i < line.size();) {
    const unsigned char b = static_cast<unsigned char>(line[i]);
    if (b >= 0x80) {
      std::size_t next = i;
      bool ok = true;
      const char32_t c = core::detail::decodeUtf8(line, next, ok);
      if (ok && c >= 0xA0) {
        out.append(line.substr(i, next - i));
        i = next;
        continue;
      }
      // A stray byte, or a C1 control code, which terminals act on as they do on ESC.
      if (!ok) next = i + 1;
      for (; i < next; ++i) escape(static_cast<unsigned char>(line[i]));
      continue;
    }
    if ((b < 0x20 && b != '\t') || b == 0x7F) {
      escape(b);
    } else {
      out += static_cast<char>(b);
    }
    ++i;
  }
  return out;
}

}  // namespace log

}  // namespace core
