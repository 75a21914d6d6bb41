/*
 * Runs the SDK for the game from boot to sign-in. PQuorvBoot starts PQuorvService once per world;
 * the service hooks its handlers to the PQuorv facade and then starts the SDK, a successful start
 * asks for a sign-in, and the answer sets whether the player counts as authorized. Handlers must
 * be added before the facade is started, and OnDestroy takes the same three off again.
 */
#include "platform/pquorv_service.h"

#include "core/managers/game_manager.h"
#include "engine/base/log.h"
#include "platform/pquorv.h"

namespace platform {
namespace {

struct BootState {
  bool IsInitialized = false;
};

}  // namespace

std::string_view NoNetworkMessage(bool russian) {
  return russian ? "Авторизация не удалась, проверьте подключение к интернету."
                 : "Authorization failed, check your internet connection.";
}

void PQuorvService::Describe(engine::TypeBuilder<PQuorvService>& type) {
  type.Method("ShowProfile", &PQuorvService::ShowProfile).Method("Authorize", &PQuorvService::Authorize);
}

void PQuorvService::Initialize() {
  // The guard keeps a repeated call from adding the handlers and starting the facade again.
  if (_isInitialized) return;
  PQuorv& facade = PQuorv::GetInstance();
  facade.InitializeEvent.Add(ResultOfInitialize::Of<&PQuorvService::OnInitializeEvent>(*this));
  facade.AuthorizeResultEvent.Add(ResultOfAuthorize::Of<&PQuorvService::OnAuthorizeEvent>(*this));
  facade.LogoutEvent.Add(LogoutHandler::Of<&PQuorvService::OnLogoutEvent>(*this));
  facade.Initialize();
  _isInitialized = true;
}

void PQuorvService::OnDestroy() {
  PQuorv* facade = PQuorv::Find();
  if (facade == nullptr) return;
  facade->InitializeEvent.Remove(ResultOfInitialize::Of<&PQuorvService::OnInitializeEvent>(*this));
  facade->AuthorizeResultEvent.Remove(ResultOfAuthorize::Of<&PQuorvService::OnAuthorizeEvent>(*this));
  facade->LogoutEvent.Remove(LogoutHandler::Of<&PQuorvService::OnLogoutEvent>(*this));
}

void PQuorvService::ShowProfile() { PQuorv::GetInstance().ShowProfile(); }

void PQuorvService::Authorize() { PQuorv::GetInstance().ShowProfile(); }

void PQuorvService::OnInitializeEvent(const InitResult* initResult) {
  if (initResult == nullptr) {
    engine::LogError("[Quorv][INFO] SDK Initialize Error: The init result argument value is null!");
    return;
  }
  // An error does not end the handler: a result with both an error and is_initialized set is
  // logged twice and still goes on to sign in.
  if (IsFailure(initResult->error_message)) {
    engine::LogError("[Quorv][INFO] SDK Initialize Error: {}", initResult->error_message);
  }
  if (initResult->is_initialized) {
    engine::LogInfo("[INFO] SDK Initialize Success");
    // Every successful start signs the player in, without a press of the player's.
    PQuorv::GetInstance().Authorize();
  }
}

void PQuorvService::OnAuthorizeEvent(const AuthorizeResult* authorizeResult) {
  if (authorizeResult == nullptr) {
    engine::LogError("[ERROR] The authorizeResult argument value was null when the OnAuthorizeEvent was called!");
    return;
  }
  if (!IsFailure(authorizeResult->error_message)) {
    // A guest sign-in succeeds but leaves the flag false; a failure further down leaves it as it
    // was.
    _isUserAuthorized = !authorizeResult->is_guest;
    if (authorizeResult->is_guest) {
      engine::LogInfo("[INFO] The user was authorized as a guest!");
    } else {
      engine::LogInfo("[INFO] The user was fully authorized!");
    }
    return;
  }
  engine::LogError("[ERROR] The OnAuthorizeEvent was called with the following error: {}",
                   authorizeResult->error_message);
  // The player sees a dialog only for a failure whose text contains kNoNetworkError; other
  // failures stay in the log. Without a game manager to give the language, the text is English.
  if (authorizeResult->error_message.find(kNoNetworkError) == std::string::npos) return;
  const core::GameManager* game = core::GameManager::Instance();
  const bool russian = game != nullptr && game->GameSettings.Language == core::Languages::Rus;
  PQuorv::GetInstance().MessageShow(std::string(NoNetworkMessage(russian)));
}

void PQuorvService::OnLogoutEvent() { _isUserAuthorized = false; }

void PQuorvBoot::Describe(engine::TypeBuilder<PQuorvBoot>& /*type*/) {}

// Tells that the service was started in the current world, not that the SDK answered with success.
bool PQuorvBoot::IsInitialized() { return engine::World::Current().Statics<BootState>().IsInitialized; }

void PQuorvBoot::OnCreate() {
  BootState& state = GetWorld().Statics<BootState>();
  if (state.IsInitialized) return;
  PQuorvService::Instance().Initialize();
  state.IsInitialized = true;
}

}  // namespace platform
