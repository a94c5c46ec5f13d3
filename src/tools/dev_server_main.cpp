// vop_dev_server: the development web server the developer tools read their working texts from
// (the pose editor's communication/pmex.txt, the previews' texts). Read-only, plain GET, on the
// loopback address only, serving the files below one folder (tools/dev_file_root.h); never part
// of a release build. scripts/dev-server.sh builds and starts it.
//
//   vop_dev_server [--root DIR] [--port N]     (defaults: dev/ of the source tree, 8888)
//
// Every request is a line on standard output: the path and what was answered. A reply's body is
// the file's text; a name that is refused or missing answers 404 with the reason as its text.
#include <httplib.h>

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "tools/dev_file_root.h"

#ifndef VOP_DEV_SERVER_ROOT
#define VOP_DEV_SERVER_ROOT "dev"
#endif

int main(int argc, char** argv) {
  std::string root = VOP_DEV_SERVER_ROOT;
  int port = 8888;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if ((arg == "--root" || arg == "--port") && i + 1 < argc) {
      const std::string_view value = argv[++i];
      if (arg == "--root") {
        root = std::string(value);
        continue;
      }
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), port);
      if (error != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535) {
        std::cerr << "vop_dev_server: --port takes a number from 0 to 65535, not \"" << value << "\"\n";
        return 2;
      }
      continue;
    }
    std::cerr << "usage: vop_dev_server [--root DIR] [--port N]\n";
    return arg == "--help" ? 0 : 2;
  }
  const Pages::DevFileRoot files(root);
  if (!files.valid()) {
    std::cerr << "vop_dev_server: " << root << " is not a folder\n";
    return 1;
  }
  httplib::Server server;
  server.Get(R"(/(.*))", [&files](const httplib::Request& request, httplib::Response& response) {
    std::string why;
    const std::optional<std::string> text = files.read(request.matches[1].str(), &why);
    if (text) {
      response.set_content(*text, "text/plain; charset=utf-8");
    } else {
      response.status = 404;
      response.set_content(why, "text/plain; charset=utf-8");
    }
    std::cout << "GET /" << request.matches[1].str() << " -> " << (text ? "200" : "404 " + why) << std::endl;
  });
  // The loopback address only: the folder is the developer's, not the network's.
  if (!server.bind_to_port("127.0.0.1", port)) {
    std::cerr << "vop_dev_server: cannot listen on 127.0.0.1:" << port << "\n";
    return 1;
  }
  std::cout << "vop_dev_server: serving " << files.folder().string() << " on http://127.0.0.1:" << port << "/"
            << std::endl;
  return server.listen_after_bind() ? 0 : 1;
}
