#pragma once

namespace platform {

// The framework's platform manager. The save manager calls its hook after each write of the player's store; on
// consoles the hook would make the store durable, while here every write is durable by the time it returns, so the
// hook does nothing and never fails.
class TirelPlatformManager {
 public:
  static void SavePlayerPrefs() {}
};

}  // namespace platform
