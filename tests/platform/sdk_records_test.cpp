/*
 * Checks how JSON text becomes SDK records and plain text maps, and how both are written back out.
 * The cases hand literal JSON to ReadRecord or Json::Deserialize, whose result can be empty, and
 * then compare single fields. Two kinds of bad input are kept apart: text that holds no object
 * gives no result at all, while a missing or mistyped value costs only its own field. The cases
 * share no state, so they can run in any order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/json.h"
#include "platform/sdk_records.h"

namespace platform {
namespace {

using serialization::Json;
using ::testing::ElementsAre;
using ::testing::Pair;

TEST(SdkRecordsTest, ARecordTakesTheKeysOfItsFieldsAndLeavesTheRestEmpty) {
  const auto init = ReadRecord<InitResult>(R"({"is_initialized": true, "error_message": ""})");
  ASSERT_TRUE(init);
  EXPECT_TRUE(init->is_initialized);
  // An error_message that is present but empty is no failure, just like one that is missing, as in
  // the guest record below.
  EXPECT_FALSE(IsFailure(init->error_message));

  const auto guest = ReadRecord<AuthorizeResult>(R"({"is_guest": true})");
  ASSERT_TRUE(guest);
  EXPECT_TRUE(guest->is_guest);
  EXPECT_EQ(guest->expires, 0);
  EXPECT_TRUE(guest->access_token.empty());
  EXPECT_FALSE(IsFailure(guest->error_message));

  const auto friends = ReadRecord<FriendsContainer>(
      R"({"friends_list": [{"level": 3, "mobile_id": 42, "name": "Lidia", "picture_url": "p", "social_net_id": "s"}]})");
  ASSERT_TRUE(friends);
  ASSERT_EQ(friends->friends_list.size(), 1U);
  EXPECT_EQ(friends->friends_list[0].level, 3);
  EXPECT_EQ(friends->friends_list[0].mobile_id, 42);
  EXPECT_EQ(friends->friends_list[0].name, "Lidia");
  EXPECT_EQ(friends->friends_list[0].social_net_id, "s");
  EXPECT_FALSE(IsFailure(friends->error_message));
}

TEST(SdkRecordsTest, LongFieldsHoldValuesBeyondThirtyTwoBits) {
  // The number is 2^53 + 1, so a detour through double would give 9'007'199'254'740'992 and the
  // comparisons below would be off by one.
  constexpr std::int64_t kBig = 9'007'199'254'740'993;  // past 2^53 too, where a double would round it
  const std::string number = std::to_string(kBig);
  const auto account = ReadRecord<AccountResult>("{\"account_id\": " + number + ", \"portal_id\": " + number +
                                                 ", \"user_game_id\": " + number + ", \"mobile_id\": -" + number + "}");
  ASSERT_TRUE(account);
  EXPECT_EQ(account->account_id, kBig);
  EXPECT_EQ(account->portal_id, kBig);
  EXPECT_EQ(account->user_game_id, kBig);
  EXPECT_EQ(account->mobile_id, -kBig);
  EXPECT_EQ(ReadRecord<AuthorizeResult>("{\"expires\": " + number + "}")->expires, kBig);
  EXPECT_EQ(ReadRecord<SdkMessage>("{\"message_sent_time\": " + number + "}")->message_sent_time, kBig);
}

TEST(SdkRecordsTest, AdvertsFailByErrorAndAccountsByErrorMessage) {
  const auto advert = ReadRecord<InterstitialAdLoadedResult>(R"({"error": "no fill"})");
  ASSERT_TRUE(advert);
  EXPECT_TRUE(IsFailure(advert->error));
  // The unknown key is skipped without complaint, so a failure sent under the wrong name looks
  // like success.
  const auto misnamed = ReadRecord<InterstitialAdLoadedResult>(R"({"error_message": "no fill"})");
  ASSERT_TRUE(misnamed);
  EXPECT_FALSE(IsFailure(misnamed->error));
  EXPECT_TRUE(IsFailure(ReadRecord<AccountResult>(R"({"error_message": "denied"})")->error_message));
  const auto reward = ReadRecord<RewardedAdShowedResult>(R"({"amount": 5, "name": "coins"})");
  EXPECT_EQ(reward->amount, 5);
  EXPECT_EQ(reward->name, "coins");
}

TEST(SdkRecordsTest, ValuesOfTheWrongKindLeaveTheirFieldEmptyAndTheOthersAreRead) {
  // Nothing is converted: 1 does not become true, nor 7 a text. The valid provider stands after
  // three bad values, which proves that reading goes on past them.
  const auto result = ReadRecord<AuthorizeResult>(
      R"({"access_token": null, "expires": "soon", "type": 7, "provider": "device", "is_guest": 1, "extra": {}})");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->access_token, "");
  EXPECT_EQ(result->expires, 0);
  EXPECT_EQ(result->type, "");
  EXPECT_EQ(result->provider, "device");
  EXPECT_FALSE(result->is_guest);
}

TEST(SdkRecordsTest, TextsThatHoldNoObjectYieldNoRecord) {
  for (const char* text : {"", "null", "[]", "[{}]", "\"text\"", "42", "{", "{\"a\": 1} trailing", "\xff"}) {
    EXPECT_FALSE(ReadRecord<InitResult>(text)) << text;
    EXPECT_FALSE(Json::Deserialize<TextMap>(text)) << text;
  }
}

TEST(SdkRecordsTest, TheGeneralReaderGivesOneEntryPerKey) {
  EXPECT_THAT(*Json::Deserialize<TextMap>(R"({"campaign": "winter", "source": "mill"})"),
              ElementsAre(Pair("campaign", "winter"), Pair("source", "mill")));
  EXPECT_THAT(*Json::Deserialize<TextMap>("{}"), ElementsAre());
  // Unlike a record's text field, a TextMap turns numbers and booleans into their text.
  EXPECT_THAT(*Json::Deserialize<TextMap>(R"({"clicks": 3, "flag": true})"),
              ElementsAre(Pair("clicks", "3"), Pair("flag", "true")));
}

TEST(SdkRecordsTest, TheWriterPrintsEveryFieldAndReadsBackTheSame) {
  AccountResult account;
  account.account_id = 5'000'000'000;
  account.user_name = "Гость";
  account.is_guest = true;
  const std::string text = Json::Serialize(account);
  // Only three fields were set, so the count shows that unset ones are written too; a field added
  // to AccountResult changes this number.
  EXPECT_EQ(engine::ParseJson(text).AsRecord().size(), 8U);
  const auto back = ReadRecord<AccountResult>(text);
  EXPECT_EQ(back->account_id, 5'000'000'000);
  EXPECT_EQ(back->user_name, "Гость");
  EXPECT_TRUE(back->is_guest);
  // "b" stays ahead of "a": the map keeps the order of insertion, where a sorted one would swap
  // them.
  EXPECT_EQ(Json::Serialize(TextMap{{"b", "2"}, {"a", "1"}}), R"({"b":"2","a":"1"})");
}

}  // namespace
}  // namespace platform
