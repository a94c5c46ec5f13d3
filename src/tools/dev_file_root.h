#pragma once
// DevFileRoot: the folder the development web server serves (tools/dev_server_main.cpp), and the
// one rule of what it may hand out: a file below the folder, named by a relative path of plain
// names. The developer tools read their working texts from it ("communication/pmex.txt" ...,
// media/in_out_manager_fp.h); nothing writes through the server.
//
// A request is refused (nothing is read) when its path is empty, starts at the root, holds a
// "\", a ":" or a control character, or has an empty, "." or ".." component; and when the file it
// names, its links followed, lies outside the folder, or is not a regular file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Pages {

class DevFileRoot {
 public:
  // The folder, made absolute and canonical; an empty path when it is not a folder.
  explicit DevFileRoot(const std::filesystem::path& folder);

  bool valid() const { return !folder_.empty(); }
  const std::filesystem::path& folder() const { return folder_; }

  // The file a request path (after the "/" of the address, already percent-decoded) names, or
  // none, with `why` saying why not.
  std::optional<std::filesystem::path> resolve(std::string_view requestPath,
                                               std::string* why = nullptr) const;
  // The file's text, or none (refused, or unreadable).
  std::optional<std::string> read(std::string_view requestPath, std::string* why = nullptr) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace Pages
