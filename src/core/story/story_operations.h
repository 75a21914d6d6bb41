#pragma once

namespace engine {
class FlowOperations;
}

namespace core {

// Exposes to the story's flow the questions it asks of the hero's state: key chapter parameters, objectives,
// parameters, relations and statuses, scene conditions and final fates. Identifiers are passed by name
// ("Tommas", "Will", "Friend") and statuses come back as names ("Dead").
void ExposeStoryOperations(engine::FlowOperations& operations);

}  // namespace core
