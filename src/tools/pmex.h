#pragma once
// Pmex: the pose editor's world. It holds the pose being edited and runs, every frame, in this
// order:
//
//   run            the world-to-sheet rate back at the editor's 0.3
//   editor         the mouse picks and drags joints, then the pose is queued for drawing
//                  (pmex_editor.h); its mouse state updates after it
//   ioManager      nothing per frame: its saves and loads are tasks (pmex_io_manager.h)
//   inputManager   the keyboard bindings, then its key counts update (pmex_input_manager.h)
//   sm             publishes what the editor queued in this same frame
//
// then registers itself with its own frame proceeder (nothing advances it: no part of the editor
// reads its frame). So each runner reads the input its child left at the end of the last frame.
//
// The page (pmex_page.h) builds a world once the boot has loaded and runs it from the frame its
// load task (load) has found the pose. The world is held by shared pointer: the file manager's
// saves and loads run on the system object and keep the world they work on alive to their end,
// also after a page refresh has dropped it.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "body/pmex_property.h"
#include "platform/task.h"
#include "render/scr_manager_fp.h"
#include "system/frame_proceeder.h"
#include "system/tree_runner_with_frame.h"

namespace plat {
class ScreenCapture;
}
namespace body {
class PersonBody;
}
namespace player {
class Person;
}

namespace Pages {

class MouseInput;
class PmexEditor;
class PmexInputManager;
class PmexIoManager;
class PmexServices;

// Where a save's screenshot goes: the capture, and the asset folder on disk (the screenshot lies
// beside where the pose text belongs, below it). Either may be missing: nothing is captured then.
struct PmexOutputs {
  plat::ScreenCapture* capture = nullptr;
  std::filesystem::path assetFolder;
};

class Pmex final : public Tree::TreeRunnerWithFrame,
                   public Tree::FrameProceeder,
                   public std::enable_shared_from_this<Pmex> {
 public:
  // The world for the person of that key name (none when the library has none); nothing else is
  // made before load.
  Pmex(PmexServices& zorq, const std::string& personKey, MouseInput* mouse, PmexOutputs outputs);
  ~Pmex() override;

  // Makes the editor, the file manager and the input manager, runs the file manager's load on
  // the system object, then marks the world prepared.
  static plat::Task<> load(std::shared_ptr<Pmex> self);

  void run() override;
  Tree::Children ggetChildren() override;
  Tree::FrameProceeder* ggetFrameProceeder() override { return this; }

  PmexServices& ZORQ;
  std::unique_ptr<render::ScrManagerFP> sm;
  player::Person* person = nullptr;
  // The person's body, which draws the pose and whose body type the loads search; null without
  // a person.
  body::PersonBody* personBody = nullptr;
  // None until a load has found a pose; the editor then shows nothing.
  std::optional<body::PmexProperty> pmexProperty;
  std::unique_ptr<PmexEditor> editor;
  std::unique_ptr<PmexIoManager> ioManager;
  std::unique_ptr<PmexInputManager> inputManager;
  bool prepared = false;
  MouseInput* mouse;
  PmexOutputs outputs;

 private:
  Tree::TreeRunner* children_[4] = {};
};

}  // namespace Pages
