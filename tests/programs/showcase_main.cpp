// The engine's screens in a real window, to look at and play with by hand: every control, a long text in pages
// (1 to 6 change its language), a book that turns its page (T) and a video (V).
#include <SDL_keycode.h>

#include "engine/base/clock.h"
#include "engine/host/host.h"
#include "engine/input/input_events.h"
#include "engine/world/world.h"
#include "support/folders.h"
#include "support/showcase.h"

int main() {
  engine::SystemClock clock;
  engine::World world(clock);
  engine::Host host(world, {.Title = "Showcase", .Width = 1600, .Height = 900});
  world.RegisterScene("Showcase", {});
  world.LoadScene("Showcase");
  engine::ContentFiles files;
  files.Mount(testing_support::Fixture(""));
  testing_support::Showcase showcase = testing_support::BuildShowcase(world, files);
  world.AddFrameStep(
      engine::FramePhase::Input,
      [&] {
        const engine::InputState& input = world.Statics<engine::InputState>();
        const auto& languages = testing_support::ShowcaseLanguages();
        for (std::size_t i = 0; i < languages.size(); ++i) {
          if (!input.WasKeyPressed(SDLK_1 + static_cast<int>(i))) continue;
          showcase.Text->Text = testing_support::ShowcaseText(languages[i].first);
          showcase.Text->Font = languages[i].second;
          showcase.Text->Page = 1;
        }
        if (input.WasKeyPressed(SDLK_t)) showcase.Book->TurnRightPage();
        if (input.WasKeyPressed(SDLK_v)) showcase.Video->Play();
      },
      20);
  host.Run();
  return 0;
}
