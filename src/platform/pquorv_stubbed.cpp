/*
 * Writes each stubbed call and its arguments to the log as one line, and answers a token request
 * with nothing.
 */
#include "platform/pquorv_stubbed.h"

#include "engine/base/log.h"

namespace platform {

std::string TextForm(const TextMap& map) {
  std::string text = "{";
  for (const auto& [key, value] : map) {
    // The opening brace alone makes the size 1, so only the first entry goes without a separator.
    if (text.size() > 1) text += ", ";
    text.append(key).append("=").append(value);
  }
  return text + "}";
}

void PQuorvStubbed::Note(std::string_view operation, std::string_view arguments) {
  engine::LogInfo("Stub: call {}({})", operation, arguments);
}

std::optional<PlatformQuorvToken> PQuorvStubbed::GetToken() {
  Note("GetToken");
  return std::nullopt;
}

void PQuorvStubbed::SendEventToAnalytic(const std::string& eventName, const std::optional<TextMap>& eventProperties) {
  Note("SendEventToAnalytic", eventName + "," + (eventProperties ? TextForm(*eventProperties) : std::string()));
}

}  // namespace platform
