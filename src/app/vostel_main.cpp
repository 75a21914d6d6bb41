/*
 * Builds the game from the content beside the program and the build's expansion settings, runs it,
 * and turns a standard exception into a log line and a failure exit code.
 */
#include <cstdlib>
#include <exception>

#include "app/game.h"
#include "engine/base/log.h"

int main(int /*argc*/, char** argv) {
  try {
    // Declared before the game that receives it, so it is destroyed after the game.
    engine::SystemClock clock;
    app::Game game({.Content = app::Game::ContentBeside(argv[0]),
                    .Host = {},
                    .ExpansionUrl = VOSTEL_EXPANSION_URL,
                    .ExpansionSha256 = VOSTEL_EXPANSION_SHA256},
                   clock);
    game.Begin();
    game.Host().Run();
    game.World().Quit();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    engine::LogError("The game cannot go on: {}", error.what());
    return EXIT_FAILURE;
  }
}
