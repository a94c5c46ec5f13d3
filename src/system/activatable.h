#pragma once
// A runner that can be switched off as a whole: while it is off, the tree skips
// it and everything below it, and it does not advance its frame.
namespace Facilitators {

class Activatable {
 public:
  virtual bool iisDesable() const = 0;
  virtual void ssetDesable(bool desable) = 0;

  // A runner that implements this interface must also answer
  // TreeRunner::asActivatable() with itself; that answer is what the tree
  // tests, so that no cast is made per child per frame.

 protected:
  Activatable() = default;
  Activatable(const Activatable&) = default;
  Activatable& operator=(const Activatable&) = default;
  ~Activatable() = default;
};

}  // namespace Facilitators
