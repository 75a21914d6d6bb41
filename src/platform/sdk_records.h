#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/description.h"

namespace platform {

// The publisher's SDK answers each request with one JSON object, and these are the records that the game reads
// those texts into. Their fields are named exactly as the SDK's keys, so a record is read and printed by its one
// description. A record is made empty and then filled; a text left empty means "not given". A result reports a
// failure by a non-empty error text (`error_message`, or `error` for the adverts), and may carry a success flag
// beside it, so callers look at both.

// The fields carry the SDK's own key names, which the one description reads and writes.
// NOLINTBEGIN(readability-identifier-naming)

// ---- Account and sign-in

struct InitResult {
  bool is_initialized = false;
  std::string error_message;

  static void Describe(engine::TypeBuilder<InitResult>& type) {
    type.Field("is_initialized", &InitResult::is_initialized).Field("error_message", &InitResult::error_message);
  }
};

// `access_token` is a credential: nothing prints, shows or stores it.
struct AuthorizeResult {
  std::string access_token;
  std::int64_t expires = 0;
  std::string type;
  std::string provider;
  bool is_guest = false;
  std::string error_message;

  static void Describe(engine::TypeBuilder<AuthorizeResult>& type) {
    type.Field("access_token", &AuthorizeResult::access_token)
        .Field("expires", &AuthorizeResult::expires)
        .Field("type", &AuthorizeResult::type)
        .Field("provider", &AuthorizeResult::provider)
        .Field("is_guest", &AuthorizeResult::is_guest)
        .Field("error_message", &AuthorizeResult::error_message);
  }
};

struct AccountResult {
  std::int64_t account_id = 0;
  std::int64_t portal_id = 0;
  std::int64_t user_game_id = 0;
  std::int64_t mobile_id = 0;
  std::string user_name;
  std::string user_photo_url;
  bool is_guest = false;
  std::string error_message;

  static void Describe(engine::TypeBuilder<AccountResult>& type) {
    type.Field("account_id", &AccountResult::account_id)
        .Field("portal_id", &AccountResult::portal_id)
        .Field("user_game_id", &AccountResult::user_game_id)
        .Field("mobile_id", &AccountResult::mobile_id)
        .Field("user_name", &AccountResult::user_name)
        .Field("user_photo_url", &AccountResult::user_photo_url)
        .Field("is_guest", &AccountResult::is_guest)
        .Field("error_message", &AccountResult::error_message);
  }
};

// ---- Social and invitations

struct SocialFriend {
  int level = 0;
  std::int64_t mobile_id = 0;
  std::string name;
  std::string picture_url;
  std::string social_net_id;

  static void Describe(engine::TypeBuilder<SocialFriend>& type) {
    type.Field("level", &SocialFriend::level)
        .Field("mobile_id", &SocialFriend::mobile_id)
        .Field("name", &SocialFriend::name)
        .Field("picture_url", &SocialFriend::picture_url)
        .Field("social_net_id", &SocialFriend::social_net_id);
  }
};

struct FriendsContainer {
  std::vector<SocialFriend> friends_list;
  std::string error_message;

  static void Describe(engine::TypeBuilder<FriendsContainer>& type) {
    type.Field("friends_list", &FriendsContainer::friends_list)
        .Field("error_message", &FriendsContainer::error_message);
  }
};

struct InviteResult {
  bool is_invited = false;
  std::string error_message;

  static void Describe(engine::TypeBuilder<InviteResult>& type) {
    type.Field("is_invited", &InviteResult::is_invited).Field("error_message", &InviteResult::error_message);
  }
};

struct SdkMessage {
  std::string message_id;
  std::string message_body;
  std::int64_t message_sent_time = 0;

  static void Describe(engine::TypeBuilder<SdkMessage>& type) {
    type.Field("message_id", &SdkMessage::message_id)
        .Field("message_body", &SdkMessage::message_body)
        .Field("message_sent_time", &SdkMessage::message_sent_time);
  }
};

struct RewardRefererResult {
  std::string referrer;

  static void Describe(engine::TypeBuilder<RewardRefererResult>& type) {
    type.Field("referrer", &RewardRefererResult::referrer);
  }
};

struct RewardedInviteLinkResult {
  std::string event_name;

  static void Describe(engine::TypeBuilder<RewardedInviteLinkResult>& type) {
    type.Field("event_name", &RewardedInviteLinkResult::event_name);
  }
};

struct RewardedInviteLinkRecipientResult {
  std::string referrer;
  std::string event_name;

  static void Describe(engine::TypeBuilder<RewardedInviteLinkRecipientResult>& type) {
    type.Field("referrer", &RewardedInviteLinkRecipientResult::referrer)
        .Field("event_name", &RewardedInviteLinkRecipientResult::event_name);
  }
};

// ---- The SDK's own adverts, whose key for a failure is `error`

// A shown rewarded advert tells the reward's amount and name. The two kinds are one shape with two names.
template <int Kind>
struct RewardShowedResult {
  int amount = 0;
  std::string name;
  std::string error;

  static void Describe(engine::TypeBuilder<RewardShowedResult>& type) {
    type.Field("amount", &RewardShowedResult::amount)
        .Field("name", &RewardShowedResult::name)
        .Field("error", &RewardShowedResult::error);
  }
};

// The other advert answers say only whether they failed. Each kind is its own type, so that an event's signature
// names what it carries.
template <int Kind>
struct AdResult {
  std::string error;

  static void Describe(engine::TypeBuilder<AdResult>& type) { type.Field("error", &AdResult::error); }
};

using RewardedAdShowedResult = RewardShowedResult<0>;
using RewardedInterstitialAdShowedResult = RewardShowedResult<1>;
using RewardedAdLoadedResult = AdResult<0>;
using RewardedInterstitialAdLoadedResult = AdResult<1>;
using InterstitialAdShowedResult = AdResult<2>;
using InterstitialAdLoadedResult = AdResult<3>;
using BannerAdLoadedResult = AdResult<4>;
using BannerAdShowedResult = AdResult<5>;
using AppOpenAdShowedResult = AdResult<6>;
using AppOpenAdLoadedResult = AdResult<7>;

// ---- The account's token, read from a Java object's fields of these names rather than from JSON

// `accessToken` is a credential: nothing prints, shows or stores it.
struct PlatformQuorvToken {
  std::string accessToken;
  std::int64_t expires = 0;
  std::string type;
  std::string provider;
  bool isGuest = false;
};

// NOLINTEND(readability-identifier-naming)

// Whether a result's error text reports a failure: an absent text and an empty one both mean none.
inline bool IsFailure(std::string_view error) { return !error.empty(); }

// A map of text to text, in the order its entries were made.
using TextMap = std::vector<std::pair<std::string, std::string>>;

namespace serialization {

// The general JSON reader and writer, for what the records alone do not express: a map of text to text, and the
// printing of any record.
class Json {
 public:
  // The JSON text of a described record or of a text map.
  template <engine::DescribedType T>
  static std::string Serialize(const T& value) {
    return Write(engine::DescriptionOf<T>().Write(&value));
  }
  static std::string Serialize(const TextMap& map);

  // A text map from a JSON object, one entry per key; nothing for a text that holds no object. A value that is not
  // a text is kept as its JSON text, so that no key is lost.
  template <class T>
  requires std::same_as<T, TextMap>
  static std::optional<TextMap> Deserialize(std::string_view json) { return DeserializeTextMap(json); }

 private:
  static std::string Write(const engine::Value& value);
  static std::optional<TextMap> DeserializeTextMap(std::string_view json);
};

}  // namespace serialization

namespace detail {
// The record object of a JSON text, or nothing when the text is no JSON or holds something else.
std::optional<engine::Value> ParseRecordText(std::string_view json);
}  // namespace detail

// Reads a record from an SDK text: each key fills the field of its name; keys that name no field, and values of
// the wrong kind (a null text, say), are passed over and leave their field empty. Gives nothing when the text
// holds no JSON object.
template <engine::DescribedType T>
std::optional<T> ReadRecord(std::string_view json) {
  const std::optional<engine::Value> record = detail::ParseRecordText(json);
  if (!record) return std::nullopt;
  T result{};
  engine::ReadContext ignored;
  engine::DescriptionOf<T>().Read(*record, &result, ignored);
  return result;
}

}  // namespace platform
