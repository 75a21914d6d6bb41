#pragma once

#include "engine/content/description.h"
#include "engine/world/component.h"
#include "platform/pquorv_singleton.h"
#include "platform/sdk_records.h"

namespace platform {

// The account service: it starts the SDK once a run, signs the player in as soon as the SDK is ready, keeps whether
// the player is fully signed in, and tells the player in a native dialog when signing in failed for want of a
// network. One object for the run, which survives scene changes.
class PQuorvService final : public PQuorvSingleton<PQuorvService> {
 public:
  static void Describe(engine::TypeBuilder<PQuorvService>& type);

  // Subscribes to the facade and starts the SDK, the first time only.
  void Initialize();
  // The SDK's profile screen, which is also where the player signs in.
  void ShowProfile();
  void Authorize();

  void OnInitializeEvent(const InitResult* initResult);
  void OnAuthorizeEvent(const AuthorizeResult* authorizeResult);
  void OnLogoutEvent();

  bool IsInitialized() const { return _isInitialized; }
  // True after a full sign-in; false at first, after a guest sign-in and after a sign-out; a failed sign-in leaves
  // it as it was.
  bool IsUserAuthorized() const { return _isUserAuthorized; }

  // What signing in says when the host cannot be reached: the SDK's words for a network that is not there.
  static constexpr std::string_view kNoNetworkError = "Unable to resolve host";

 protected:
  void OnDestroy() override;

 private:
  bool _isInitialized = false;
  bool _isUserAuthorized = false;
};

// Placed in the start-up scene: the first one of the run starts the account service, and with it the SDK; every
// later one does nothing.
class PQuorvBoot final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PQuorvBoot>& type);
  // Set once the service has been started; it lasts the whole run.
  static bool IsInitialized();

 protected:
  void OnCreate() override;
};

// Which words the network dialog shows, in the game's language.
std::string_view NoNetworkMessage(bool russian);

}  // namespace platform
