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

namespace {
// A line longer than this is shown cut there (at a character's start), ending with how many bytes
// were cut, so that a server's endless reply never floods a terminal.
constexpr std::size_t kMaxShownBytes = 4096;
// Code points a terminal or an editor acts on although they print nothing: the bidirectional
// marks, embeddings, overrides and isolates (which can show a line's text in another order than
// it has), the line and paragraph separators, and the byte-order mark.
bool isFormatControl(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069) || c == 0x2028 || c == 0x2029 || c == 0xFEFF;
}
}  // namespace

// Beyond what the header says: the bytes of a bidirectional control (U+061C, U+200E, U+200F,
// U+202A to U+202E, U+2066 to U+2069), of a line or paragraph separator (U+2028, U+2029) and of
// the byte-order mark (U+FEFF) are escaped as the C1 controls are, and a long line is cut.
std::string printable(std::string_view line) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  std::size_t cutBytes = 0;
  if (line.size() > kMaxShownBytes) {
    std::size_t keep = kMaxShownBytes;
    // Not in the middle of a character.
    while (keep > 0 && (static_cast<unsigned char>(line[keep]) & 0xC0) == 0x80) --keep;
    cutBytes = line.size() - keep;
    line = line.substr(0, keep);
  }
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
      if (ok && c >= 0xA0 && !isFormatControl(c)) {
        out.append(line.substr(i, next - i));
        i = next;
        continue;
      }
      // A stray byte, a C1 control code, which terminals act on as they do on ESC, or a format
      // control.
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
  if (cutBytes > 0) out += " ... (" + std::to_string(cutBytes) + " more bytes cut)";
  return out;
}

}  // namespace log

}  // namespace core
