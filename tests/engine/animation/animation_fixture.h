#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/base/geometry.h"
#include "engine/world/object_builder.h"
#include "engine/world/world.h"
#include "engine/world/world_fixture.h"

namespace engine::testing {

// Something to animate: a field of each kind a track can move, one it cannot, and methods for events to call.
class Dial : public Component {
 public:
  float Level = 0;
  Vec2 Offset;
  Color Shade;
  bool Lit = false;
  int Count = 0;
  std::string Label;
  std::vector<std::string> Calls;
  // Outlives the dial, for a dial that destroys itself.
  static inline std::vector<std::string>* Journal = nullptr;

  static void Describe(TypeBuilder<Dial>& type) {
    type.Field("Level", &Dial::Level)
        .Field("Offset", &Dial::Offset)
        .Field("Shade", &Dial::Shade)
        .Field("Lit", &Dial::Lit)
        .Field("Count", &Dial::Count)
        .Field("Label", &Dial::Label)
        .Method("Note", &Dial::Note)
        .Method("Vanish", &Dial::Vanish)
        .Method("Hide", &Dial::Hide);
  }
  void Note(const std::string& text) {
    Calls.push_back(text);
    if (Journal != nullptr) Journal->push_back(text);
  }
  void Vanish() {
    Note("vanish");
    GetWorld().Destroy(GetObject());
  }
  void Hide() {
    Note("hide");
    GetObject().SetActive(false);
  }
};

class AnimationTest : public WorldTest {
 protected:
  AnimationTest() {
    ComponentTypes::Register<Dial>();
    ComponentTypes::Register<Animator>();
  }

  // Runs one frame that lasts exactly so long.
  void Frame(double seconds) {
    clock.Advance(seconds);
    world.Frame();
  }

  static Value At(Value value, int line) {
    value.SetPlace({"screens/dial.lua", line});
    return value;
  }

  static Value Track(std::string path, std::string field, Value::List keys) {
    return Value::Record{
        {"path", std::move(path)}, {"component", "Dial"}, {"field", std::move(field)}, {"keys", std::move(keys)}};
  }

  static Value Event(double time, std::string text) {
    return Value::Record{{"time", time}, {"method", "Dial.Note"}, {"args", Value::List{std::move(text)}}};
  }

  static std::shared_ptr<const AnimationClip> ReadClip(const Value& value) {
    ReadContext context;
    auto clip = AnimationClip::Read(value, context);
    EXPECT_FALSE(context.HasFaults()) << context.Summary();
    return clip;
  }

  static std::shared_ptr<const AnimatorController> ReadController(const Value& value) {
    ReadContext context;
    auto controller = AnimatorController::Read(value, context);
    EXPECT_FALSE(context.HasFaults()) << context.Summary();
    return controller;
  }

  // An object with a dial and an animator playing a controller.
  Animator& Animated(const Value& controller, const std::string& name = "Dial") {
    Object& object = world.CreateObject(name);
    dial = object.AddComponent<Dial>();
    Animator* animator = object.AddComponent<Animator>();
    animator->SetController(ReadController(controller));
    return *animator;
  }

  // A controller of one state that plays a clip.
  static Value Playing(Value clip) {
    return Value::Record{{"states", Value::Record{{"Only", Value::Record{{"clip", std::move(clip)}}}}}};
  }

  Dial* dial = nullptr;
};

}  // namespace engine::testing
