#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/content/description.h"
#include "engine/world/component.h"
#include "engine/world/messenger.h"

namespace devtools {

// Timed, coloured lines in the top-left corner of the screen, over everything, for a developer who wants to see what
// a tool did without opening a log: the SDK's demo panel writes its token lines here. The overlay is one object for
// the whole run, made on first use; a line goes when its time is up.
class DebugOverlay final : public engine::Component {
 public:
  struct DebugMessage {
    std::string text;  // NOLINT(readability-identifier-naming): the record's fields keep their own names
    // The game time at which the line goes.
    double expireTime = 0;  // NOLINT(readability-identifier-naming)
    engine::Color color;    // NOLINT(readability-identifier-naming)
  };

  static constexpr engine::Color kDefaultColor{1, 0, 0, 1};

  // The overlay, made with its object "DebugOverlay" on first use; it survives every scene change.
  static DebugOverlay& Instance();

  static void Describe(engine::TypeBuilder<DebugOverlay>& type);

  // Shows the line for `duration` seconds of game time, red unless a colour is given.
  void Log(const std::string& message, double duration, std::optional<engine::Color> color = std::nullopt);

  // Drops the lines whose time is up; each interface pass does it before drawing.
  void Prune(double now);
  const std::vector<DebugMessage>& Messages() const { return _messages; }

  // Where line i is drawn, in window pixels: (10, 10 + 25 i), 1000 x 25.
  static engine::Rect LineRect(std::size_t index);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void Draw();

  std::vector<DebugMessage> _messages;
  engine::Connection _panel;
  bool _shownByOverlay = false;
};

}  // namespace devtools
