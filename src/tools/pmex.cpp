#include "tools/pmex.h"

#include <utility>

#include "core/aziele_scale.h"
#include "platform/component.h"
#include "platform/task_handle.h"
#include "player/catalog/person.h"
#include "player/catalog/person_library.h"
#include "render/camera_r.h"
#include "tools/pmex_editor.h"
#include "tools/pmex_input_manager.h"
#include "tools/pmex_io_manager.h"
#include "tools/pmex_services.h"

namespace Pages {

namespace {

const player::PersonLibrary::Key* personKeyOf(const std::string& name) {
  return player::PersonLibrary::Key::valueOf(name);
}

}  // namespace

Pmex::Pmex(PmexServices& zorq, const std::string& personKey, MouseInput* mouse, PmexOutputs outputs)
    : ZORQ(zorq), mouse(mouse), outputs(std::move(outputs)) {
  player::PersonLibrary* persons = zorq.personLibrary();
  const player::PersonLibrary::Key* key = personKeyOf(personKey);
  person = persons && key ? persons->get(key) : nullptr;
  personBody = person ? &person->body : nullptr;
  sm = std::make_unique<render::ScrManagerFP>(
      render::ScrManagerFP::SmArg{render::CameraR::WIDTH, render::CameraR::HEIGHT, nullptr, zorq.renders()});
}

Pmex::~Pmex() = default;

plat::Task<> Pmex::load(std::shared_ptr<Pmex> self) {
  self->editor = std::make_unique<PmexEditor>(*self);
  self->ioManager = std::make_unique<PmexIoManager>(*self);
  self->inputManager = std::make_unique<PmexInputManager>(*self);
  plat::TaskHandle loading = self->ZORQ.taskHost().startTask(PmexIoManager::load(self));
  co_await loading;
  self->prepared = true;
}

void Pmex::run() {
  // The previews share the rate; the editor draws at its own.
  core::AzieleScale::setRate(0.3);
}

Tree::Children Pmex::ggetChildren() {
  children_[0] = editor.get();
  children_[1] = ioManager.get();
  children_[2] = inputManager.get();
  children_[3] = sm.get();
  return children_;
}

}  // namespace Pages
