#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/lua_sandbox.h"
#include "engine/content/value.h"
#include "engine/world/component.h"

namespace engine {

class World;

// The operations a flow script may call, which the game exposes by name ("GameManager.LoadScene"). A flow reaches
// nothing else: no object, no file, no other part of the game.
class FlowOperations {
 public:
  static FlowOperations& Of(World& world);

  void Expose(std::string path, LuaSandbox::PlainFunction operation);
  void InstallInto(LuaSandbox& sandbox) const;
  std::size_t Count() const { return _operations.size(); }

 private:
  std::vector<std::pair<std::string, LuaSandbox::PlainFunction>> _operations;
};

// A script on an object that answers custom events, as the story's flow does: it receives "Click" when a scene ends
// and works out which scene comes next from what the game tells it. The script is a content file that fills the
// global table `events` with functions named after the events it answers:
//   function events.Click() if GameManager.Chapter() == 1 then GameManager.LoadScene("MillInWinter") end end
// It runs fenced in, with only the operations the game exposed. A fault in it is a logged error naming the object,
// and the game goes on.
class FlowScript : public Component {
 public:
  // The script's content path.
  std::string Script;

  static void Describe(TypeBuilder<FlowScript>& type);

  // Sends a custom event; false, with an error logged, when it failed or nothing answers it.
  bool Trigger(const std::string& event);
  bool TriggerWith(std::string_view event, std::span<const Value> arguments);
  bool Answers(std::string_view event) const;

 protected:
  void OnCreate() override;

 private:
  bool Load();

  std::unique_ptr<LuaSandbox> _sandbox;
};

// Sends a custom event to the flow script on the object of a tag; an error is logged when there is none.
bool TriggerFlowEvent(World& world, std::string_view tag, const std::string& event);

}  // namespace engine
