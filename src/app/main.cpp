// vopfight: the game's executable.
//
//   vopfight [--headless] [--frames N] [--assets DIR] [--bundle DIR] [--launch-url TEXT]
//            [--screenshot FILE]
//
// Boots the game over the asset folder: in a desktop window, or with --headless (or without a
// display) on the deterministic headless engine, printing the diagnostic log. A headless run
// ends once the game has loaded, or after --frames N frames.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine.h"
#include "platform/folder_asset_store.h"
#include "platform/headless/headless_engine.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "system/const.h"
#include "system/core_log_route.h"
#include "system/zorq_system.h"

#ifdef VOP_HAVE_SDL
#include "platform/sdl/sdl_backend.h"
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
};

void usage() {
  std::cout << "usage: vopfight [--headless] [--frames N] [--assets DIR] [--bundle DIR]\n"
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
    } else if (arg == "--assets" || arg == "--bundle" || arg == "--launch-url" || arg == "--screenshot") {
      const char* v = value();
      if (!v) return std::nullopt;
      (arg == "--assets" ? o.assets : arg == "--bundle" ? o.bundle : arg == "--launch-url" ? o.launchUrl : o.screenshot) = v;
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

// The scene every run starts with: the system object on its own object, booting.
sys::ZorqSystem& boot(plat::Engine& engine, plat::AssetStore& store) {
  auto& object = engine.scene().create("ZorqSystem");
  auto& zorq = object.addComponent<sys::ZorqSystem>(store);
  zorq.startTask(zorq.load());
  return zorq;
}

int runHeadless(const Options& o) {
  plat::headless::HeadlessEngine engine;
  engine.log().subscribe([](std::string_view line) { std::cout << line << '\n'; });
  plat::FolderAssetStore store(engine, o.assets, o.bundle);
  sys::ZorqSystem& zorq = boot(engine, store);
  long frame = 0;
  while (!zorq.iisLoaded() && (!o.frames || frame < *o.frames)) {
    engine.tick();
    ++frame;
  }
  if (!zorq.iisLoaded()) {
    std::cout << "vopfight: not loaded after " << frame << " frames\n";
    return o.frames ? 0 : 1;
  }
  std::cout << "vopfight: loaded in " << frame << " frames (headless). The game's screens are not built yet.\n";
  if (o.frames) engine.runFrames(static_cast<int>(*o.frames - frame));
  return 0;
}

#ifdef VOP_HAVE_SDL
int runWindow(const Options& o) {
  auto backend = std::make_unique<plat::sdl::SdlBackend>("vopfight", 1280, 720);
  plat::sdl::SdlBackend& sdl = *backend;
  plat::Engine engine(std::move(backend));
  engine.log().subscribe([](std::string_view line) { std::cout << line << '\n'; });
  plat::FolderAssetStore store(engine, o.assets, o.bundle);
  sys::ZorqSystem& zorq = boot(engine, store);
  bool screenshotAsked = false;
  bool screenshotDone = false;
  int exitCode = 0;
  long frame = 0;
  while (!sdl.quitRequested() && !screenshotDone && (!o.frames || frame < *o.frames)) {
    if (!o.screenshot.empty() && zorq.iisLoaded() && !screenshotAsked) {
      screenshotAsked = true;
      sdl.requestScreenshot(o.screenshot, [&](bool ok) {
        screenshotDone = true;
        if (!ok) {
          std::cerr << "vopfight: could not write " << o.screenshot << ": " << SDL_GetError() << "\n";
          exitCode = 1;
        }
      });
    }
    engine.tick();
    ++frame;
  }
  return exitCode;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  const auto options = parse(argc, argv);
  if (!options) return 2;
  sys::routeCoreLogToEngine();
  // The desktop build is a desktop system: the engine runs free and the log stays on.
  Const::Const::setOsType(&Const::OsType::OTHER);
  sys::ZorqSystem::launchUrlSpecificPart = options->launchUrl;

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
