#pragma once
// UserHolder: whatever answers the user record it belongs to: the record itself, and every owned
// character (its bound user). The open rules of worlds and courses take one.
namespace player {

class User;

class UserHolder {
 public:
  virtual ~UserHolder() = default;
  virtual User* ggetUser() = 0;
};

}  // namespace player
