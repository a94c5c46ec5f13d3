// vopfight: the game's executable.
//
//   vopfight [--headless] [--frames N] [--assets DIR] [--bundle DIR] [--launch-url TEXT]
//            [--screenshot FILE [--screenshot-at SECONDS | --screenshot-during-fade]] [--motion NAME]
//            [--launch DIRECT_FIGHT [--fight-mode MODE] [--fight-control played|scripted]]
//
// The command line is read first (app/command_line.h: a bad one exits with 2), then the assets
// are opened: a missing or unreadable asset folder or bundle is a start-up error naming it
// (exit 1, and a message box when the window would have opened). Then the game boots over the
// asset folder: in a desktop window, or with --headless (or without a display) on the
// deterministic headless engine, printing the diagnostic log one line at a time, non-printable
// bytes escaped. A headless run ends once the game has loaded, or after --frames N frames; a
// boot that has not loaded after kBootFrameLimit frames, and has no server call out, has failed
// (exit 1). A second game on a save folder another holds says so and ends (exit 1) before it
// writes anything. A direct fight
// whose step throws (a fault no broken asset should reach: those are logged and stood in for at
// load) ends the run at once, in a window too, with one line saying what was thrown (exit 1).
//
// The window shows pages (app/launch_pages.h): the logo page while the boot loads, then, behind
// the fade, the launch mode's page: the action preview of the sample person, or the direct
// fight. Its scene runs every frame: its draw manager publishes the previous frame's draws into
// the pooled sprite renderers (drawn in the window, recorded headless), then queues this
// frame's; the pages' widgets are drawn over them, the fade overlay last. Every page change is a
// line of the diagnostic log, headless too. --screenshot FILE writes the first frame (with the
// fade clear) that shows the
// scene's draws as a PNG of the window and exits (--screenshot-at SECONDS: the frame that many
// seconds of frames later); when the sample person cannot be loaded, or no frame has shown her
// within kScreenshotFrameLimit frames, it writes nothing and exits with 1.
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/launch_pages.h"
#include "body/body_load_context.h"
#include "body/body_size.h"
#include "body/body_type.h"
#include "body/body_type_library.h"
#include "body/person_body.h"
#include "body/pose.h"
#include "boot/zorq_system.h"
#include "core/diag_log.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/fight.h"
#include "fight/loop/fight_mode.h"
#include "fight/loop/win_or_lose.h"
#include "fight/owner/fighter.h"
#include "fight/owner/owner.h"
#include "harness/direct_fight.h"
#include "media/audio_manager.h"
#include "media/graphic.h"
#include "media/in_out_manager_fp.h"
#include "motion/effect_firer.h"
#include "motion/motion_snap.h"
#include "motion/motion_state.h"
#include "net/net_settings.h"
#include "net/save_folder.h"
#include "platform/app_paths.h"
#include "platform/asset_bundle.h"
#include "platform/component.h"
#include "platform/curl_http.h"
#include "platform/engine.h"
#include "platform/fade_overlay.h"
#include "platform/folder_asset_store.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/recording_renderers.h"
#include "platform/pref_store.h"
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
#include "ui/fight/fight_page.h"

#ifdef VOP_HAVE_SDL
#include "platform/pointer_router.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_outside.h"
#include "platform/sdl/sdl_pref_path.h"
#include "platform/sdl/sdl_sprite_renderers.h"
#include "platform/sdl/sdl_text_input.h"
#include "platform/sdl/sdl_widgets.h"
#include "platform/text_input_follower.h"
#endif

#ifndef VOP_ASSET_DIR
#define VOP_ASSET_DIR "assets"
#endif
#ifndef VOP_ASSET_BUNDLE_DIR
#define VOP_ASSET_BUNDLE_DIR "asset_bundle"
#endif

namespace {

using app::Options;

// A run whose boot has not loaded after this many frames (two minutes at the 30 frames a second
// the window holds) has given up: every wait of the boot gives up well before.
constexpr long kBootFrameLimit = 3600;
// --screenshot gives up when no frame has shown the scene this many frames after the start
// (and the --screenshot-at delay).
[[maybe_unused]] constexpr long kScreenshotFrameLimit = kBootFrameLimit + 600;
// The window's icon, below the asset folder (scripts/generate_sample_graphics.py draws it).
[[maybe_unused]] constexpr std::string_view kWindowIcon = "icon/vopfight.png";
// The game's time: --screenshot-at counts its seconds in frames.
[[maybe_unused]] constexpr long kFramesPerSecond = 30;

// The scene every run starts with: the system object on its own object, booting.
// `audio` may be null: the system object then keeps a silent audio manager of its own.
// What the command line sets for this boot; the engine holds it (core/per_boot.h), so this
// comes after the engine is made.
void applyBootOptions(const Options& o) {
  // The desktop build is a desktop system: the engine runs free and the log stays on.
  Const::Const::setOsType(&Const::OsType::OTHER);
  sys::ZorqSystem::launchUrlSpecificPart() = o.launchUrl;
  // Before the boot loads: the mode decides the world-to-sheet scale and whose body is prepared.
  if (o.pmex) Const::Const::setLaunchType(&Const::LaunchType::PMEX_MODE);
  // The card game's boot leaves out the fighters' bodies: no fight is played on its table.
  if (o.cardGame) Const::Const::setLaunchType(&Const::LaunchType::CARD_MODE);
  if (!o.previewer.empty())
    Const::Const::setLaunchType(o.previewer == "AMEX" ? &Const::LaunchType::AMEX_MODE
                                                      : &Const::LaunchType::EMEX_MODE);
}

// Where the player's data and the game's settings are kept (net/save_folder.h), opened and
// locked before anything else starts, and how the game server is reached: the same for the
// window and headless runs. The HTTP client is made after the engine (it steps with its frames)
// and gone before it: the system object's teardown touches neither.
std::filesystem::path saveFolderPath() {
  std::filesystem::path folder = plat::AppPaths::dataDir() / "save";
#ifdef VOP_HAVE_SDL
  if (const std::optional<std::filesystem::path> sdlFolder = plat::sdl::prefPath()) folder = *sdlFolder;
#endif
  // SDL's ends in a separator; the folder is named without one.
  if (!folder.has_filename()) folder = folder.parent_path();
  return folder;
}

struct SaveSetup {
  net::SaveFolder& folder;
  std::unique_ptr<plat::CurlHttp> http;

  SaveSetup(plat::Engine& engine, net::SaveFolder& opened, bool headless) : folder(opened) {
    plat::CurlHttpOptions options;
    options.timeoutSeconds = folder.settings.httpTimeoutSeconds;
    // Headless frames come as fast as they can: while a call is out, each waits a little for the
    // network instead of spinning.
    if (headless) options.waitMillisecondsPerFrame = 5;
    http = std::make_unique<plat::CurlHttp>(engine, options);
    core::log::write("saves: " + (folder.prefs ? folder.prefs->where() : std::string("none this run")) +
                     (folder.settings.apiRoot.empty()
                          ? "; no game server configured"
                          : "; game server " + net::NetSettings::shownRoot(folder.settings.apiRoot)));
  }

  sys::ZorqSaveConfig config() {
    sys::ZorqSaveConfig c;
    c.prefs = folder.prefs.get();
    c.apiRoot = folder.settings.apiRoot;
    c.httpTimeoutSeconds = folder.settings.httpTimeoutSeconds;
    c.savePassword = std::move(folder.settings.savePassword);
    c.saveWithoutItsPassword = folder.saveWithoutItsPassword;
#if VOP_ADMIN_BUILD
    if (const char* token = std::getenv("VOP_ADMIN_TOKEN")) c.adminToken = token;
#endif
    return c;
  }
};

sys::ZorqSystem& boot(plat::Engine& engine, plat::AssetStore& store, SaveSetup& saves,
                      sys::AudioManager* audio = nullptr) {
  auto& object = engine.scene().create("ZorqSystem");
  auto& zorq = object.addComponent<sys::ZorqSystem>(store, saves.http.get(), audio, nullptr, saves.config());
  zorq.startTask(zorq.load());
  return zorq;
}

// The fight mode of a direct fight, or null for the sample person's screen.
const fight::FightMode* directFightMode(const Options& o) {
  return o.directFight ? fight::FightMode::valueOf(o.fightMode) : nullptr;
}

// Who steers the direct fight: as the command line says, else the player in a window and the
// key scripts headless (where no keyboard is read).
sys::FightControl fightControl(const Options& o, bool window) {
  if (o.fightControl)
    return *o.fightControl == "played" ? sys::FightControl::PLAYED : sys::FightControl::SCRIPTED;
  return window ? sys::FightControl::PLAYED : sys::FightControl::SCRIPTED;
}

app::LaunchChoice launchChoice(const Options& o, sys::FightControl* control) {
  // Without a motion to preview or a fight, the game starts as a game: logo, loading, title.
  app::LaunchChoice choice{
      o.motion,
      directFightMode(o),
      control,
      !o.directFight && !o.fightPage && o.motion.empty() && o.selectionScreen.empty() && o.modeScreen.empty(),
      o.selectionScreen,
      o.fightPage || !o.modeScreen.empty(),
      std::string(
          app::desktopLanguage(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"))),
      // The preparation screens lead into the fight page: it is built behind them.
      o.fightPage ? fight::FightMode::valueOf(o.fightMode) : nullptr,
      o.modeScreen,
      o.pmex,
      {},
      false,
      o.characterScreen,
      o.previewer,
      o.page,
  };
  // The pose editor and the previewers are launch modes of their own, not the game's start.
  if (o.pmex || !o.previewer.empty()) choice.game = false;
  choice.cardGame = o.cardGame;
  choice.game = choice.game && !o.cardGame;
  return choice;
}

// Where a run reads its assets from, opened before anything boots.
struct AssetSource {
  std::filesystem::path folder;
  std::optional<std::filesystem::path> bundleFolder;  // none: `made`, built from the folder
  plat::AssetBundle made;

  std::unique_ptr<plat::FolderAssetStore> storeFor(plat::Engine& engine) const {
    if (bundleFolder) return std::make_unique<plat::FolderAssetStore>(engine, folder, *bundleFolder);
    return std::make_unique<plat::FolderAssetStore>(engine, folder, made);
  }
};

// The run's assets, or why the game cannot start over them (naming the folder or the file). With
// neither --assets nor --bundle: the game's own assets and the bundle the build made of them.
// With --assets alone: the index and the texts of that folder as it is now.
std::optional<AssetSource> openAssets(const Options& o, std::string& why) {
  AssetSource source;
  source.folder = o.assets.value_or(VOP_ASSET_DIR);
  if (o.bundle || !o.assets) source.bundleFolder = o.bundle.value_or(VOP_ASSET_BUNDLE_DIR);
  const std::filesystem::path* bundle = source.bundleFolder ? &*source.bundleFolder : nullptr;
  why = plat::FolderAssetStore::folderProblem(source.folder, bundle);
  if (!why.empty()) return std::nullopt;
  if (!bundle) {
    source.made = plat::AssetBundle::make(source.folder);
    why = source.made.error;
    if (!why.empty()) return std::nullopt;
    for (const std::string& warning : source.made.warnings) std::cout << "asset bundle: " << warning << '\n';
  }
  return source;
}

void printLogLine(std::string_view line) {
  std::cout << core::log::printable(line) << '\n';
}

int runHeadless(const Options& o, const AssetSource& assets, net::SaveFolder& saveFolder) {
  if (!o.screenshot.empty()) {
    std::cerr << "vopfight: --screenshot needs a window; none was written\n";
    return 1;
  }
  plat::headless::HeadlessEngine engine;
  applyBootOptions(o);
  engine.log().subscribe(printLogLine);
  const std::unique_ptr<plat::FolderAssetStore> store = assets.storeFor(engine);
  plat::headless::RecordingRenderers sprites;
  render::Renders renders(sprites);
  SaveSetup saves(engine, saveFolder, true);
  sys::ZorqSystem& zorq = boot(engine, *store, saves);
  sys::FightControl control = fightControl(o, false);
  app::LaunchChoice choice = launchChoice(o, &control);
  choice.assetFolder = assets.folder;
  app::PageScene screen(engine, zorq, renders, choice, {});
  if (const std::string missing = screen.missingPage(); !missing.empty()) {
    std::cerr << "vopfight: --page " << o.page << ": " << missing << "\n";
    return 1;
  }
  const struct FightEnder {
    app::PageScene& screen;
    ~FightEnder() { screen.endFight(); }
  } fightEnder{screen};
  long frame = 0;
  // Frames here run as fast as they can, so the network is waited for by time: while a server
  // call is out, the boot goes on until the client's own time-out ends it, however many frames
  // that takes.
  while (!zorq.iisLoaded() && (!o.frames || frame < *o.frames) &&
         (frame < kBootFrameLimit || saves.http->running() > 0)) {
    engine.tick();
    ++frame;
  }
  if (!zorq.iisLoaded()) {
    std::cout << "vopfight: not loaded after " << frame << " frames\n";
    return o.frames && frame == *o.frames ? 0 : 1;
  }
  std::cout << "vopfight: loaded in " << frame << " frames (headless)."
            << "\n";
  // The frame after the boot runs the save its end asked for.
  if (!o.frames) engine.tick();
  if (o.frames) {
    for (; frame < *o.frames; ++frame) {
      engine.tick();
      if (const std::string why = screen.fightFailure(); !why.empty()) {
        std::cerr << "vopfight: " << why << "\n";
        return 1;
      }
    }
    std::cout << "vopfight: " << sprites.activeCount() << " sprites on screen after " << *o.frames
              << " frames\n";
    if (Pages::FightPage* page = screen.fightPage()) {
      const fight::Fight* f = page->fight();
      // A free battle and a challenge fight on their own courses, whatever is selected.
      const fight::FightMode& mode = page->fightMode();
      std::cout << "vopfight: fight page (" << mode.name()
                << (mode.isQuest() ? ", " + page->selectedCourseKey() : std::string()) << ") at fight frame "
                << (f ? f->frame : 0) << ": " << (f ? f->owners().size() : 0)
                << " fighters on stage, page frame " << page->frame;
      if (page->outcome()) std::cout << ", ended with " << page->outcome()->name();
      std::cout << "\n";
    }
    if (sys::DirectFight* fight = screen.fight()) {
      sys::DirectFight& df = *fight;
      std::cout << "vopfight: direct fight (" << o.fightMode << ") at fight frame " << df.fight().frame
                << ": " << df.ownersOnStage().size() << " fighters on stage, frame hash " << df.frameHash();
      if (df.outcome()) std::cout << ", ended with " << df.outcome()->name();
      std::cout << "\n";
    }
    if (screen.failed()) return 1;
  }
  return 0;
}

#ifdef VOP_HAVE_SDL
int runWindow(const Options& o, const AssetSource& assets, net::SaveFolder& saveFolder) {
  auto backend = std::make_unique<plat::sdl::SdlBackend>("vopfight", 1280, 720);
  plat::sdl::SdlBackend& sdl = *backend;
  // The window's own decoration, not a game asset: a folder without it keeps the system's icon.
  if (const std::string why = sdl.setWindowIcon(assets.folder / kWindowIcon); !why.empty())
    std::cerr << "vopfight: the window has no icon of its own: " << why << "\n";
  // Before the engine, so that they outlive the system object, which hands its sounds back.
  plat::sdl::SdlAudio speakers(assets.folder);
  sys::AudioManager audioManager(&speakers);
  plat::Engine engine(std::move(backend));
  applyBootOptions(o);
  engine.log().subscribe(printLogLine);
  const std::unique_ptr<plat::FolderAssetStore> store = assets.storeFor(engine);
  // Destroyed before the engine, whose back end owns the SDL renderer they draw with.
  plat::sdl::SdlSpriteRenderers sprites(sdl.renderer(), assets.folder);
  render::Renders renders(sprites);
  SaveSetup saves(engine, saveFolder, false);
  sys::ZorqSystem& zorq = boot(engine, *store, saves, &audioManager);
  bool screenshotDone = false;
  int exitCode = 0;
  // The second publish is the first that holds the scene's draws; the present of that same
  // frame, or of the one --screenshot-at seconds of frames later, writes the file.
  const long shotDelay = static_cast<long>(o.screenshotAt) * kFramesPerSecond;
  sys::FightControl control = fightControl(o, true);
  app::LaunchChoice choice = launchChoice(o, &control);
  choice.assetFolder = assets.folder;
  app::PageScene screen(engine, zorq, renders, choice, [&](std::int64_t publishes) {
    if (o.screenshot.empty() || o.screenshotDuringFade || publishes != 2 + shotDelay) return;
    sdl.requestScreenshot(o.screenshot, [&](bool ok) {
      screenshotDone = true;
      if (!ok) {
        std::cerr << "vopfight: could not write " << o.screenshot << ": " << SDL_GetError() << "\n";
        exitCode = 1;
      }
    });
  });
  if (const std::string missing = screen.missingPage(); !missing.empty()) {
    std::cerr << "vopfight: --page " << o.page << ": " << missing << "\n";
    return 1;
  }
  const struct FightEnder {
    app::PageScene& screen;
    ~FightEnder() { screen.endFight(); }
  } fightEnder{screen};
  // The pages' widgets over the game's sprites, and the mouse on their buttons.
  plat::sdl::SdlWidgets widgets(sdl.renderer(), assets.folder);
  plat::PointerRouter pointer(engine.scene());
  sdl.addEventListener([&](const SDL_Event& e) { widgets.handleEvent(e, pointer); });
  // Typing goes to the field that has the keyboard (the name entry's), whose place the input
  // method is told each frame; typing is off while no field has it.
  sdl.addEventListener(
      [&](const SDL_Event& e) { plat::sdl::SdlWidgets::handleTextEvent(e, engine.scene()); });
  plat::sdl::SdlTextInput typing(sdl.renderer());
  plat::TextInputFollower typingFollower;
  // Links open in the system's browser; the share captures the window.
  plat::sdl::SdlUrlOpener browser;
  plat::sdl::SdlScreenCapture capture(sdl);
  screen.connectOutside(&browser, &capture, &pointer);
  // M shows her next motion.
  sdl.addEventListener([&](const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN || e.key.keysym.sym != SDLK_m || e.key.repeat || o.directFight || o.fightPage ||
        o.pmex || !o.previewer.empty())
      return;
    const std::string shown = screen.nextMotion();
    SDL_SetWindowTitle(sdl.window(), shown.empty() ? "vopfight" : ("vopfight - " + shown).c_str());
  });
  bool fadeShotAsked = false;
  engine.addFrameHook(plat::FrameStage::Draw, [&] {
    typingFollower.update(engine.scene(), typing);
    // A backdrop until a stage is drawn, so that dark sprites show.
    SDL_SetRenderDrawColor(sdl.renderer(), 38, 46, 62, 255);
    SDL_RenderFillRect(sdl.renderer(), nullptr);
    sprites.draw();
    widgets.draw(engine.scene());
    // --screenshot-during-fade: the first frame of the change to the launch page in which the
    // overlay stands between a third and two thirds covered.
    const float c = screen.fade().coverage();
    if (o.screenshotDuringFade && !fadeShotAsked && zorq.iisLoaded() && c > 0.33f && c < 0.67f) {
      fadeShotAsked = true;
      sdl.requestScreenshot(o.screenshot, [&](bool ok) {
        screenshotDone = true;
        if (!ok) {
          std::cerr << "vopfight: could not write " << o.screenshot << ": " << SDL_GetError() << "\n";
          exitCode = 1;
        }
      });
    }
  });
  const bool screenshot = !o.screenshot.empty();
  long frame = 0;
  bool reportedUnloaded = false;
  while (!sdl.quitRequested() && !screenshotDone && (!o.frames || frame < *o.frames)) {
    if (const std::string why = screen.fightFailure(); !why.empty()) {
      std::cerr << "vopfight: " << why << "\n";
      return 1;
    }
    if (screenshot && (screen.failed() || frame >= kScreenshotFrameLimit + shotDelay)) break;
    if (!reportedUnloaded && frame >= kBootFrameLimit && !zorq.iisLoaded()) {
      reportedUnloaded = true;
      std::cerr << "vopfight: the game has not loaded after " << frame << " frames (see the log above)\n";
    }
    engine.tick();
    ++frame;
  }
  if (screenshot && !screenshotDone) {
    if (screen.failed()) {
      std::cerr << "vopfight: the sample person could not be loaded; no screenshot written\n";
    } else if (sdl.quitRequested() || (o.frames && frame >= *o.frames)) {
      std::cerr << "vopfight: the window closed before a frame was shown; no screenshot written\n";
    } else {
      std::cerr << "vopfight: no frame showed the scene within " << kScreenshotFrameLimit + shotDelay
                << " frames; no screenshot written\n";
    }
    exitCode = 1;
  }
  return exitCode;
}

// Shown before the window would have opened: the player sees why the game did not start even
// when nobody reads the terminal. Not for --screenshot runs, which scripts start and which must
// not wait for a click.
void showStartupError(const Options& o, const std::string& message) {
  if (!o.screenshot.empty() || o.headless) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "vopfight cannot start", message.c_str(), nullptr);
}
#endif

bool hasDisplay() {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (display && *display) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char** argv) {
  // One line at a time, even into a pipe or a file: a run that is killed still shows what it
  // logged up to then.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  // A file that reaches its size limit fails its write (and the save it belongs to keeps the old
  // one) instead of the signal ending the game.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string_view> args(argv + std::min(argc, 1), argv + argc);
  const app::CommandLine commandLine = app::parseCommandLine(args);
  if (!commandLine.options) {
    (commandLine.exitCode == 0 ? std::cout : std::cerr) << commandLine.message << '\n';
    return commandLine.exitCode;
  }
  const Options& options = *commandLine.options;
  const bool window = !options.headless && hasDisplay();

  std::string why;
  const std::optional<AssetSource> assets = openAssets(options, why);
  if (!assets) {
    std::cerr << "vopfight: cannot start: " << why << "\n";
#ifdef VOP_HAVE_SDL
    if (window) showStartupError(options, "vopfight cannot start:\n" + why);
#endif
    return 1;
  }

  // The folder is this game's alone from here to its end; the lines of its opening go where the
  // log's do.
  const int early = core::Log::unbound().subscribe(printLogLine);
  net::SaveFolder saveFolder = net::SaveFolder::open(saveFolderPath());
  core::Log::unbound().unsubscribe(early);
  if (!saveFolder.busy.empty()) {
    std::cerr << saveFolder.busy << "\n";
#ifdef VOP_HAVE_SDL
    if (window) showStartupError(options, saveFolder.busy);
#endif
    return 1;
  }

#ifdef VOP_HAVE_SDL
  if (window) {
    try {
      return runWindow(options, *assets, saveFolder);
    } catch (const std::exception& e) {
      std::cerr << "vopfight: no window (" << e.what() << "); running headless\n";
    }
  }
#else
  if (window) std::cerr << "vopfight: built without SDL2; running headless\n";
#endif
  return runHeadless(options, *assets, saveFolder);
}
