#pragma once
// A developer check of the asset file system: prints what a few existence questions and
// listings answer over the loaded address index, one result after another, to the diagnostic
// log. Nothing in the game calls it; a developer scene does, after the system has loaded.
namespace sys {
class InOutManagerFP;
}

namespace Main {

class InoutTest {
 public:
  explicit InoutTest(sys::InOutManagerFP* io) : io(io) {}

  sys::InOutManagerFP* io;

  void exec() const;
};

}  // namespace Main
