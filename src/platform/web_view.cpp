/*
 * Keeps the margins as given and settles each load within the call, the callback included.
 */
#include "platform/web_view.h"

#include "core/diag_log.h"
#include "platform/outside.h"

namespace plat {

void WebViewObject::SetMargins(int left, int top, int right, int bottom) {
  left_ = left;
  top_ = top;
  right_ = right;
  bottom_ = bottom;
}

bool WebViewObject::LoadURL(const std::string& address) {
  // A refused address leaves url_ at the page before and never reaches onLoaded_.
  if (!isHttpsAddress(address)) {
    core::log::write("web view: not an https address, not loaded: " + address);
    return false;
  }
  url_ = address;
  core::log::write("web view: " + address);
  if (onLoaded_) onLoaded_(address);
  return true;
}

}  // namespace plat
