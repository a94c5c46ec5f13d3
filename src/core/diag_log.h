#pragma once
// The diagnostic log: the game's one channel for lines of text, from any folder. Lines go to
// whoever subscribed (a console printer on the desktop, the on-screen log viewer CatchLog, a
// capture in tests). Switched off, a log drops every line before any subscriber sees it; phones
// run with it off.
//
//   core::log::write("loadPoses Start");              // anywhere: the running engine's log
//   engine().log().write("loadingImage: " + path);     // the same log, reached from a component
//   int h = engine.log().subscribe([](std::string_view line) { show(line); });
//
// Each engine owns one Log and makes it current for its lifetime (platform/engine.h), so
// core::log::write reaches the subscribers of the engine that runs. Outside any engine, lines go
// to the unbound log: to its subscribers when it has any (a test's capture), else to standard
// error, so that nothing is lost silently.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace core {

class Log {
 public:
  using Listener = std::function<void(std::string_view line)>;

  Log() = default;
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on) { enabled_ = on; }

  // Delivers the line to the subscribers in subscription order. A subscriber may subscribe,
  // unsubscribe (itself included) or write from inside its call: one subscribed during a
  // delivery first hears the next line.
  void write(std::string_view line);

  // Gives a handle (never 0) for unsubscribe(); unsubscribing an unknown or spent handle does
  // nothing.
  int subscribe(Listener listener);
  void unsubscribe(int handle);
  bool hasSubscribers() const;

  // The log of the most recently created engine that still exists, or nullptr.
  static Log* current() { return current_; }
  // The log of lines written while no engine exists.
  static Log& unbound();
  // Makes `log` current and gives back the one that was; engines call it when they are made
  // and destroyed.
  static Log* makeCurrent(Log* log);

 private:
  struct Subscriber {
    int handle;  // 0 once unsubscribed
    Listener listener;
  };

  void prune();

  // Each subscriber has its own allocation, so that a listener being called stays put while
  // the list grows under it.
  std::vector<std::unique_ptr<Subscriber>> subscribers_;
  int nextHandle_ = 1;
  int delivering_ = 0;
  bool pruneNeeded_ = false;
  bool enabled_ = true;

  static inline Log* current_ = nullptr;
};

namespace log {

// Writes to Log::current(); without an engine, to the unbound log or standard error (as
// printable() gives it).
void write(std::string_view line);

// The line as a terminal may be given it: well-formed UTF-8 (Japanese included) and tabs stay as
// they are; every other byte below 0x20, DEL, the bytes of a C1 control code (U+0080 to U+009F)
// and each byte that does not belong to a well-formed UTF-8 sequence become \xNN. A file's
// garbage (a broken tip, a binary read as text) then never reaches a terminal raw; the log's
// subscribers still get the line as it was written.
std::string printable(std::string_view line);

}  // namespace log

}  // namespace core
