#pragma once

namespace app {

// Registers every component that content may name. This is the one place that knows them all.
void RegisterComponents();

}  // namespace app
