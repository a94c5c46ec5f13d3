#pragma once
// The diagnostic log: lines of text handed to whoever subscribed (a console printer on the
// desktop, the on-screen log viewer, a capture in tests). Switched off, it drops every line
// before any subscriber sees it; phones run with it off.
//
// The running engine's log is also reachable without an engine at hand, through logLine(),
// for helpers far from any component.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace plat {

class Engine;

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

  // The log of the most recently created engine that still exists, or nullptr.
  static Log* current() { return current_; }

 private:
  friend class Engine;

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

// Writes to Log::current(), if any.
void logLine(std::string_view line);

}  // namespace plat
