#pragma once

namespace engine {
class World;
}

namespace app {

// Registers every component that content may name. This is the one place that knows them all.
void RegisterComponents();

// Gives the story's flow the game's operations that it may call.
void ExposeFlowOperations(engine::World& world);

}  // namespace app
