#pragma once
// EventFactory: how a team makes its opening or ending request when its time comes, named by the
// teams without the event runner (fight_event_manager.h) or the requests (event_request.h).
#include <functional>
#include <memory>

namespace fight {

class EventRequest;
struct EventArg;

using EventFactory = std::function<std::shared_ptr<EventRequest>(const EventArg&)>;

}  // namespace fight
