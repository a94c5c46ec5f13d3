#pragma once
// WindowScene: how each room of screens (a folder of pages: the start-up screens, the home, the
// fight's, ...) places its pages in the window's one scene. A room offers one function that
// builds its pages' objects from its own layout table, kept beside its pages, and puts the page
// components on them, e.g.
//
//   void buildStartupScreens(Pages::WindowScene& window, Pages::StartupLoads& loads);
//
// and the window's entry only chooses which rooms to make, in drawing order: later objects are
// drawn over earlier ones, so pages come first, then the dialogs, the navigator and the fade.
//
// window.build(table) builds a table in the scene, shows its English labels in an English window,
// and hands the page manager every page object the table names (page_object.h). The buttons are
// bound once every room is built (bind()): to their page's handlers or the page manager's routes
// (page_scene.h), so a handler may live on a page that a later room makes.
//
// TableBuilder writes a table with the blocks the screens repeat (a page's root, a text, a panel,
// a button with its label) as one line each; a table may as well be a constant array of specs.
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene_object.h"
#include "platform/scene_spec.h"

namespace plat {
class Scene;
}

namespace Pages {

class ViewManager;

// The logical screen of every page (the desktop back end's).
inline constexpr plat::Rect kScreenRect{0, 0, 900, 506};

namespace colors {
inline constexpr plat::Color kWhite{1, 1, 1, 1};
inline constexpr plat::Color kPale{0.85f, 0.9f, 1, 1};
inline constexpr plat::Color kGold{1, 0.85f, 0.4f, 1};
inline constexpr plat::Color kPanel{0.1f, 0.13f, 0.2f, 0.92f};
inline constexpr plat::Color kButton{0.25f, 0.35f, 0.55f, 0.9f};
// A full-screen page's own backdrop, hiding what lies under it.
inline constexpr plat::Color kBackdrop{0.08f, 0.1f, 0.17f, 1};
}  // namespace colors

// The English of a table's Japanese-only label: an English window shows it instead.
struct EnglishLabel {
  std::string_view name;
  std::string_view en;
};

// The widget of that kind on the named object; null when there is no such object or widget.
template <class W>
W* widget(const plat::BuiltScene& built, std::string_view name) {
  plat::SceneObject* o = built.find(name);
  return o ? o->getComponent<W>() : nullptr;
}

// In an English window, each named text or rich text shows its English; nothing otherwise.
void labelInEnglish(const plat::BuiltScene& built, std::span<const EnglishLabel> labels);

// Whether an object of that name is a dialog's root ("..._dialog", "...Dialog").
bool isDialogName(std::string_view name);
// Gives every dialog root of the scene a pointer shield (platform/pointer_shield.h): a dialog lies over
// the page that opened it, and a press anywhere on it, its buttons' gaps included, never reaches
// that page. Run once every room is built; returns how many it shielded.
int shieldDialogs(plat::Scene& scene);

class TableBuilder {
 public:
  // A page's root (inactive: the page manager shows it), the whole screen unless told.
  TableBuilder& page(std::string_view name, plat::Rect rect = kScreenRect, std::string_view parent = {});
  // A group under a parent, active unless told.
  TableBuilder& group(std::string_view name, std::string_view parent, plat::Rect rect, bool active = true);
  TableBuilder& text(std::string_view name, std::string_view parent, plat::Rect rect, std::string_view text,
                     float fontSize = 20, plat::Color color = colors::kWhite);
  TableBuilder& richText(std::string_view name, std::string_view parent, plat::Rect rect,
                         std::string_view text, float fontSize = 20, plat::Color color = colors::kWhite);
  // A plain rectangle, or a picture when `picture` names one.
  TableBuilder& panel(std::string_view name, std::string_view parent, plat::Rect rect,
                      plat::Color color = colors::kPanel, std::string_view picture = {});
  // A button calling `onClick`, with its label as the child "<name>Text" filling it.
  TableBuilder& button(std::string_view name, std::string_view parent, plat::Rect rect,
                       std::string_view onClick, std::string_view label, float fontSize = 20,
                       plat::Color color = colors::kButton);
  // Any other object, as written.
  TableBuilder& add(plat::ObjectSpec spec);
  // The last object written starts inactive.
  TableBuilder& inactive();

  std::span<const plat::ObjectSpec> specs() const { return specs_; }

 private:
  std::string_view keep(std::string_view text);

  std::deque<std::string> texts_;  // what the specs' views point into
  std::vector<plat::ObjectSpec> specs_;
};

class WindowScene {
 public:
  WindowScene(plat::Scene& scene, ViewManager& vm);
  ~WindowScene();

  plat::Scene& scene() const { return scene_; }
  ViewManager& viewManager() const { return vm_; }

  // Builds a table (see the file's head); the result lives as long as this object.
  const plat::BuiltScene& build(std::span<const plat::ObjectSpec> table,
                                std::span<const EnglishLabel> english = {});
  const plat::BuiltScene& build(const TableBuilder& table, std::span<const EnglishLabel> english = {}) {
    return build(table.specs(), english);
  }
  // An object a room made outside its tables (a cell, a list's row): its buttons take the press
  // look and the click sound with the tables' ones.
  void add(plat::SceneObject& o) { extra_.push_back(&o); }
  // What the rooms' pages hold beside their components, kept as long as the scene.
  template <class T>
  T& keep(std::shared_ptr<T> held) {
    T& t = *held;
    kept_.push_back(std::move(held));
    return t;
  }

  // The object of that name in any table built so far; null when none has it.
  plat::SceneObject* find(std::string_view name) const;
  template <class W>
  W* widget(std::string_view name) const {
    plat::SceneObject* o = find(name);
    return o ? o->getComponent<W>() : nullptr;
  }
  // Every object of every table, then the ones added, in the order made.
  std::vector<plat::SceneObject*> objects() const;
  // Binds every button of every table built (page_scene.h); once, after the last room.
  void bind();

 private:
  plat::Scene& scene_;
  ViewManager& vm_;
  std::deque<plat::BuiltScene> built_;
  std::vector<plat::SceneObject*> extra_;
  std::vector<std::shared_ptr<void>> kept_;
  bool bound_ = false;
};

}  // namespace Pages
