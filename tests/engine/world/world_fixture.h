#pragma once

#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/world/world.h"

namespace engine::testing {

// A World on a clock that moves only when told, with one empty scene loaded.
class WorldTest : public ::testing::Test {
 protected:
  WorldTest() {
    world.RegisterScene("Main", {});
    world.LoadScene("Main");
  }

  // Runs frames of a sixtieth of a second each.
  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      clock.Advance(1.0 / 60);
      world.Frame();
    }
  }

  ManualClock clock;
  World world{clock};
};

// Writes down the hooks it gets, with its name, in one shared journal.
class Recorder : public Component {
 public:
  static inline std::vector<std::string>* Journal = nullptr;
  std::string Label;

  static void Describe(TypeBuilder<Recorder>& type) { type.Field("Label", &Recorder::Label); }

 protected:
  void Note(const char* hook) {
    if (Journal != nullptr) Journal->push_back(Label + "." + hook);
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

}  // namespace engine::testing
