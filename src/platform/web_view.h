#pragma once
// WebViewObject: an embedded web page over part of the screen, placed by its margins from the
// screen's edges in pixels. The desktop has no embedded browser: this stand-in keeps what it is
// told (for tests and the screens that read it back) and writes each load to the diagnostic
// log, then reports the page loaded. It loads https addresses only (platform/outside.h); any
// other is logged and left unloaded.
//
// It lives on a scene object of its own, which the screen destroys when it is done with it.
#include <functional>
#include <string>

#include "platform/component.h"

namespace plat {

class WebViewObject final : public Component {
 public:
  // `onLoaded` is told the address of each page loaded.
  void Init(std::function<void(const std::string&)> onLoaded) { onLoaded_ = std::move(onLoaded); }
  void SetMargins(int left, int top, int right, int bottom);
  void SetVisibility(bool visible) { visible_ = visible; }
  // False (and logged) for an address that is not https.
  bool LoadURL(const std::string& address);

  bool visible() const { return visible_; }
  const std::string& url() const { return url_; }
  int left() const { return left_; }
  int top() const { return top_; }
  int right() const { return right_; }
  int bottom() const { return bottom_; }

 private:
  std::function<void(const std::string&)> onLoaded_;
  bool visible_ = false;
  std::string url_;
  int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
};

}  // namespace plat
