// vopfight: the game's executable.
//
//   vopfight [--headless] [--frames N] [--assets DIR] [--bundle DIR] [--launch-url TEXT]
//            [--screenshot FILE] [--motion NAME]
//
// Boots the game over the asset folder: in a desktop window, or with --headless (or without a
// display) on the deterministic headless engine, printing the diagnostic log. A headless run
// ends once the game has loaded, or after --frames N frames.
//
// Once the boot has loaded, a screen of 900 x 500 logical units runs every frame: its draw
// manager publishes the previous frame's draws into the pooled sprite renderers (drawn in the
// window, recorded headless), then the desktop scene queues this frame's (DesktopScene
// below: what the window shows). --screenshot FILE writes the first frame that
// shows the scene's draws as a PNG of the window and exits.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "body/body_load_context.h"
#include "body/body_size.h"
#include "body/body_type.h"
#include "body/body_type_library.h"
#include "body/person_body.h"
#include "body/pose.h"
#include "boot/zorq_system.h"
#include "media/audio_manager.h"
#include "media/graphic.h"
#include "media/in_out_manager_fp.h"
#include "motion/effect_firer.h"
#include "motion/motion_state.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/folder_asset_store.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/recording_renderers.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/task_handle.h"
#include "render/camera_r.h"
#include "render/common_renderer.h"
#include "render/fight_material_type.h"
#include "render/image_assets.h"
#include "render/renders.h"
#include "render/scr_manager_fp.h"
#include "system/const.h"
#include "system/frame_proceeder.h"

#ifdef VOP_HAVE_SDL
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_sprite_renderers.h"
#endif

#ifndef VOP_ASSET_DIR
#define VOP_ASSET_DIR "assets"
#endif
#ifndef VOP_ASSET_BUNDLE_DIR
#define VOP_ASSET_BUNDLE_DIR "asset_bundle"
#endif

namespace {

struct Options {
  bool headless = false;
  std::optional<long> frames;
  std::string assets = VOP_ASSET_DIR;
  std::string bundle = VOP_ASSET_BUNDLE_DIR;
  std::string launchUrl;
  std::string screenshot;
  std::string motion;  // the sample person's motion to loop; none: her standing pose
};

void usage() {
  std::cout << "usage: vopfight [--headless] [--frames N] [--assets DIR] [--bundle DIR]\n"
               "                [--motion NAME | --launch preview-motion NAME]\n"
               "                [--launch-url TEXT] [--screenshot FILE]\n";
}

// nullopt after printing why, for a command line that cannot be run.
std::optional<Options> parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) {
        std::cerr << "vopfight: " << arg << " needs a value\n";
        return nullptr;
      }
      return argv[++i];
    };
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--frames") {
      const char* v = value();
      if (!v) return std::nullopt;
      long n = 0;
      const auto [end, ec] = std::from_chars(v, v + std::string_view(v).size(), n);
      if (ec != std::errc() || *end != '\0' || n < 0) {
        std::cerr << "vopfight: --frames takes a whole number of frames, not \"" << v << "\"\n";
        return std::nullopt;
      }
      o.frames = n;
    } else if (arg == "--motion") {
      const char* v = value();
      if (!v) return std::nullopt;
      o.motion = v;
    } else if (arg == "--launch") {
      // The motion preview: `--launch preview-motion NAME`, the same as `--motion NAME`.
      const char* mode = value();
      if (!mode) return std::nullopt;
      if (std::string_view(mode) != "preview-motion") {
        std::cerr << "vopfight: unknown launch mode \"" << mode << "\" (known: preview-motion)\n";
        return std::nullopt;
      }
      const char* v = value();
      if (!v) return std::nullopt;
      o.motion = v;
    } else if (arg == "--assets" || arg == "--bundle" || arg == "--launch-url" || arg == "--screenshot") {
      const char* v = value();
      if (!v) return std::nullopt;
      (arg == "--assets"       ? o.assets
       : arg == "--bundle"     ? o.bundle
       : arg == "--launch-url" ? o.launchUrl
                               : o.screenshot) = v;
    } else if (arg == "--help" || arg == "-h") {
      usage();
      std::exit(0);
    } else {
      std::cerr << "vopfight: unknown option " << arg << "\n";
      usage();
      return std::nullopt;
    }
  }
  return o;
}

// ---------------------------------------------------------------- the desktop scene
// What the screen shows, queued once per frame after the boot has loaded; it is on screen from
// the next frame. Until the fight screens exist this is the sample person standing on her
// shadow in the middle of the screen, or looping one of her motions (--motion NAME).
class DesktopScene {
 public:
  DesktopScene(sys::ZorqSystem& zorq, std::string motionName)
      : zorq_(zorq), motionName_(std::move(motionName)) {}

  // Starts loading the person's body on the system's file system; draws nothing until then.
  void start() {
    person_ = body::PersonBody::body(&body::BodyTypeLibrary::Key::COMMON, &body::BodySize::ARIA_SIZE);
    loading_ = zorq_.io->startTask(person_.init(body::PersonRef{"ARIA", "Aria"}, zorq_.bodyLoadContext()));
  }

  // Shows the next of her motions in name order, and after the last her standing pose again.
  // Returns what is shown now: a motion's name, or "" for the standing pose.
  std::string nextMotion() {
    if (!ready_) return motionName_;
    const auto* motions = person_.bodyType->motionSubAsset.get(person_.bodySize).get();
    std::vector<std::string> names;
    if (motions) {
      for (const auto& name : motions->map.Keys()) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    auto at = std::upper_bound(names.begin(), names.end(), motionName_);
    if (motionName_.empty()) at = names.begin();
    motionName_ = at == names.end() ? std::string() : *at;
    motion_ = motionName_.empty() ? nullptr : motions->get(motionName_);
    if (!motion_) {
      motionName_.clear();
      state_.reset();
    } else if (state_) {
      state_->reflesh(motion_, &proceeder_, &firer_);
    } else {
      state_ = std::make_unique<motion::MotionState>(motion_, &proceeder_, &firer_);
    }
    return motionName_;
  }

  // True once the scene draws its full content (or has given up on the person).
  bool isReady() const { return ready_ || loading_.failed(); }

  void draw(render::ScrManagerFP& sm, render::CameraR& camera) {
    if (!loading_.done()) {
      if (loading_.failed() && !reported_) {
        reported_ = true;
        std::cerr << "vopfight: the sample person could not be loaded: "
                  << plat::describeError(loading_.error()) << "\n";
      }
      return;
    }
    if (!ready_) prepare();
    if (const sys::Graphic* shade = zorq_.graphicAssets ? zorq_.graphicAssets->get("shade") : nullptr) {
      render::CommonRenderer("scene.shade")
          .from(shade->scr, "")
          .to(render::RenderToInfo::of(&sm, kX, kFloorY, 10.0, false, nullptr))
          .draw(false);
    }
    (void)camera;
    const render::RenderToInfo base = render::RenderToInfo::of(&sm, kX, kWaistY, 0.0, false, nullptr);
    if (state_) {
      if (state_->isEnded()) state_->reflesh(motion_, &proceeder_, &firer_);
      state_->runAndRunChildren();
      state_->draw(person_, {base, "aria"}, sm);
      Tree::FrameProceederEx::proceed(proceeder_);
    } else {
      pose_.draw(person_, {base, "aria"}, nullptr);
    }
  }

 private:
  static constexpr double kX = 450;
  static constexpr double kFloorY = 400;  // where her feet stand
  static constexpr double kWaistY = 300;  // a pose is placed by its waist

  struct Proceeder : Tree::FrameProceeder {};

  void prepare() {
    ready_ = true;
    pose_ = body::Pose(*person_.bodyType, person_.bodySize, "stand_1");
    if (motionName_.empty()) return;
    const auto* motions = person_.bodyType->motionSubAsset.get(person_.bodySize).get();
    motion_ = motions ? motions->get(motionName_) : nullptr;
    if (!motion_) {
      std::cerr << "vopfight: no motion named " << motionName_ << "; showing the standing pose\n";
      return;
    }
    state_ = std::make_unique<motion::MotionState>(motion_, &proceeder_, &firer_);
  }

  sys::ZorqSystem& zorq_;
  std::string motionName_;
  body::PersonBody person_;
  plat::TaskHandle loading_;
  bool reported_ = false;
  bool ready_ = false;
  body::Pose pose_;
  const motion::Motion* motion_ = nullptr;
  Proceeder proceeder_;
  motion::CountingEffectFirer firer_;
  std::unique_ptr<motion::MotionState> state_;
};

// Runs the screen once the boot has loaded: publish, camera, then the scene's draws.
class ScreenRunner : public plat::Component {
 public:
  // `published(n)` is told after the n-th publish (from 1).
  ScreenRunner(sys::ZorqSystem& zorq, render::Renders& renders, std::string motionName,
               std::function<void(std::int64_t)> published)
      : zorq_(zorq),
        renders_(renders),
        scene_(zorq, std::move(motionName)),
        published_(std::move(published)) {}

 protected:
  void onUpdate() override {
    if (!zorq_.iisLoaded()) return;
    if (!sm_) {
      sm_ = std::make_unique<render::ScrManagerFP>(
          render::ScrManagerFP::SmArg{render::CameraR::WIDTH, render::CameraR::HEIGHT, &zorq_, &renders_});
      camera_ = std::make_unique<render::CameraR>(sm_.get());
      scene_.start();
    }
    sm_->runAndRunChildren();
    // Counted from the scene's first full frame, so the second such publish shows all of it.
    if (scene_.isReady()) ++publishes_;
    if (published_ && publishes_ > 0) published_(publishes_);
    camera_->run();
    scene_.draw(*sm_, *camera_);
  }

 private:
  sys::ZorqSystem& zorq_;
  render::Renders& renders_;
  DesktopScene scene_;
  std::function<void(std::int64_t)> published_;
  std::unique_ptr<render::ScrManagerFP> sm_;
  std::unique_ptr<render::CameraR> camera_;
  std::int64_t publishes_ = 0;

 public:
  DesktopScene& scene() { return scene_; }
};

// The scene every run starts with: the system object on its own object, booting.
// `audio` may be null: the system object then keeps a silent audio manager of its own.
// What the command line sets for this boot; the engine holds it (core/per_boot.h), so this
// comes after the engine is made.
void applyBootOptions(const Options& o) {
  // The desktop build is a desktop system: the engine runs free and the log stays on.
  Const::Const::setOsType(&Const::OsType::OTHER);
  sys::ZorqSystem::launchUrlSpecificPart() = o.launchUrl;
}

sys::ZorqSystem& boot(plat::Engine& engine, plat::AssetStore& store, sys::AudioManager* audio = nullptr) {
  auto& object = engine.scene().create("ZorqSystem");
  auto& zorq = object.addComponent<sys::ZorqSystem>(store, nullptr, audio);
  zorq.startTask(zorq.load());
  return zorq;
}

ScreenRunner& addScreen(plat::Engine& engine, sys::ZorqSystem& zorq, render::Renders& renders,
                        std::string motionName, std::function<void(std::int64_t)> published = {}) {
  return engine.scene().create("Screen").addComponent<ScreenRunner>(zorq, renders, std::move(motionName),
                                                                    std::move(published));
}

int runHeadless(const Options& o) {
  if (!o.screenshot.empty()) {
    std::cerr << "vopfight: --screenshot needs a window; none was written\n";
    return 1;
  }
  plat::headless::HeadlessEngine engine;
  applyBootOptions(o);
  engine.log().subscribe([](std::string_view line) { std::cout << line << '\n'; });
  plat::FolderAssetStore store(engine, o.assets, o.bundle);
  plat::headless::RecordingRenderers sprites;
  render::Renders renders(sprites);
  sys::ZorqSystem& zorq = boot(engine, store);
  addScreen(engine, zorq, renders, o.motion);
  long frame = 0;
  while (!zorq.iisLoaded() && (!o.frames || frame < *o.frames)) {
    engine.tick();
    ++frame;
  }
  if (!zorq.iisLoaded()) {
    std::cout << "vopfight: not loaded after " << frame << " frames\n";
    return o.frames ? 0 : 1;
  }
  std::cout << "vopfight: loaded in " << frame
            << " frames (headless). The game's screens are not built yet.\n";
  if (o.frames) {
    engine.runFrames(static_cast<int>(*o.frames - frame));
    std::cout << "vopfight: " << sprites.activeCount() << " sprites on screen after " << *o.frames
              << " frames\n";
  }
  return 0;
}

#ifdef VOP_HAVE_SDL
int runWindow(const Options& o) {
  auto backend = std::make_unique<plat::sdl::SdlBackend>("vopfight", 1280, 720);
  plat::sdl::SdlBackend& sdl = *backend;
  // Before the engine, so that they outlive the system object, which hands its sounds back.
  plat::sdl::SdlAudio speakers(o.assets);
  sys::AudioManager audioManager(&speakers);
  plat::Engine engine(std::move(backend));
  applyBootOptions(o);
  engine.log().subscribe([](std::string_view line) { std::cout << line << '\n'; });
  plat::FolderAssetStore store(engine, o.assets, o.bundle);
  // Destroyed before the engine, whose back end owns the SDL renderer they draw with.
  plat::sdl::SdlSpriteRenderers sprites(sdl.renderer(), o.assets);
  render::Renders renders(sprites);
  sys::ZorqSystem& zorq = boot(engine, store, &audioManager);
  bool screenshotDone = false;
  int exitCode = 0;
  // The second publish is the first that holds the scene's draws; the present of that same
  // frame writes the file.
  ScreenRunner& screen = addScreen(engine, zorq, renders, o.motion, [&](std::int64_t publishes) {
    if (o.screenshot.empty() || publishes != 2) return;
    sdl.requestScreenshot(o.screenshot, [&](bool ok) {
      screenshotDone = true;
      if (!ok) {
        std::cerr << "vopfight: could not write " << o.screenshot << ": " << SDL_GetError() << "\n";
        exitCode = 1;
      }
    });
  });
  // M shows her next motion.
  sdl.addEventListener([&](const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN || e.key.keysym.sym != SDLK_m || e.key.repeat) return;
    const std::string shown = screen.scene().nextMotion();
    SDL_SetWindowTitle(sdl.window(), shown.empty() ? "vopfight" : ("vopfight - " + shown).c_str());
  });
  engine.addFrameHook(plat::FrameStage::Draw, [&] {
    // A backdrop until a stage is drawn, so that dark sprites show.
    SDL_SetRenderDrawColor(sdl.renderer(), 38, 46, 62, 255);
    SDL_RenderFillRect(sdl.renderer(), nullptr);
    sprites.draw();
  });
  long frame = 0;
  while (!sdl.quitRequested() && !screenshotDone && (!o.frames || frame < *o.frames)) {
    engine.tick();
    ++frame;
  }
  if (!o.screenshot.empty() && !screenshotDone) {
    std::cerr << "vopfight: the window closed before a frame was shown; no screenshot written\n";
    exitCode = 1;
  }
  return exitCode;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  const auto options = parse(argc, argv);
  if (!options) return 2;

  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const bool hasDisplay = (display && *display) || (wayland && *wayland);
#ifdef VOP_HAVE_SDL
  if (!options->headless && hasDisplay) {
    try {
      return runWindow(*options);
    } catch (const std::exception& e) {
      std::cerr << "vopfight: no window (" << e.what() << "); running headless\n";
    }
  }
#else
  if (!options->headless && hasDisplay) std::cerr << "vopfight: built without SDL2; running headless\n";
#endif
  return runHeadless(*options);
}
