#include "engine/content/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/base/error.h"

namespace engine {
namespace {

std::string Nested(int depth, std::string_view inner = "0") {
  return std::string(depth, '[') + std::string(inner) + std::string(depth, ']');
}

TEST(Json, KeepsKindsAndTheOrderOfKeysBothWays) {
  const std::string text =
      R"({"zeta":1,"alpha":-9223372036854775808,"ratio":0.1,"whole":2.0,"big":1e+300,"yes":true,"none":null,)"
      R"("Сontention":"Сергей 日本語","list":[{"b":[]},{}],"empty":""})";
  const Value value = ParseJson(text);

  const Value::Record& record = value.AsRecord();
  std::vector<std::string> keys;
  for (const auto& entry : record) keys.push_back(entry.first);
  EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "ratio", "whole", "big", "yes", "none", "Сontention",
                                            "list", "empty"}));
  EXPECT_EQ(value.Find("alpha")->AsInteger(), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(value.Find("whole")->GetKind(), Value::Kind::Number);
  EXPECT_EQ(value.Find("Сontention")->AsText(), "Сергей 日本語");
  // The key starts with a Cyrillic letter; its Latin look-alike is another key.
  EXPECT_EQ(value.Find("Contention"), nullptr);

  EXPECT_EQ(WriteJson(value, false), text);
  EXPECT_EQ(ParseJson(WriteJson(value, true)), value);
}

TEST(Json, NumbersReadBackEqual) {
  for (const double number : {0.1, 1.0 / 3.0, -2.5e-308, 123456789.125, 1e22, 5e-324, -0.0, 3.0}) {
    const Value back = ParseJson(WriteJson(Value(number), false));
    EXPECT_EQ(back.GetKind(), Value::Kind::Number) << number;
    EXPECT_EQ(back.AsNumber(), number);
  }
  EXPECT_EQ(WriteJson(Value(3.0), false), "3.0");
  EXPECT_EQ(WriteJson(Value(0.1), false), "0.1");
  EXPECT_EQ(ParseJson("9223372036854775807").AsInteger(), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(ParseJson("-0").GetKind(), Value::Kind::Integer);
}

TEST(Json, IndentsByFourSpacesAndWritesEmptyListsAndRecordsShort) {
  Value record = Value::MakeRecord();
  record.Set("_heroName", "Лидия");
  record.Set("_chapterSaves", Value::MakeList());
  record.Set("_slot", Value::MakeRecord());
  record.Set("_turns", Value(Value::List{1, Value(Value::Record{{"a", true}})}));
  EXPECT_EQ(WriteJson(record, true),
            "{\n"
            "    \"_heroName\": \"Лидия\",\n"
            "    \"_chapterSaves\": [],\n"
            "    \"_slot\": {},\n"
            "    \"_turns\": [\n"
            "        1,\n"
            "        {\n"
            "            \"a\": true\n"
            "        }\n"
            "    ]\n"
            "}");
}

TEST(Json, EscapesOnlyWhatJsonRequires) {
  EXPECT_EQ(WriteJson(Value("Ёж \"в\" \\ \n\t\x01 ☃"), false), R"("Ёж \"в\" \\ \n\t\u0001 ☃")");
  EXPECT_EQ(ParseJson(R"("\u0421\u00e9\ud83d\ude00")").AsText(), "Сé😀");
  EXPECT_EQ(ParseJson("\xEF\xBB\xBF[1]"), Value(Value::List{1}));
}

TEST(Json, NestingUpToTheLimitIsFine) {
  const std::string deepest = Nested(kMaxJsonDepth);
  EXPECT_EQ(WriteJson(ParseJson(deepest), false), deepest);
}

std::string Repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

struct BadInput {
  std::string Text;
  std::string Reason;

  friend void PrintTo(const BadInput& input, std::ostream* out) { *out << input.Text.substr(0, 24); }
};

class JsonBadInput : public testing::TestWithParam<BadInput> {};

TEST_P(JsonBadInput, IsRefusedWithAReason) {
  try {
    ParseJson(GetParam().Text);
    FAIL() << "accepted " << GetParam().Text.substr(0, 40);
  } catch (const Error& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find(GetParam().Reason), std::string::npos) << message;
    EXPECT_LT(message.size(), 200u) << message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, JsonBadInput,
    testing::Values(BadInput{"", "unexpected end of input"}, BadInput{"   ", "unexpected end of input"},
                    BadInput{R"({"a": 1)", "line 1, column 8"}, BadInput{R"({"a": )", "unexpected end of input"},
                    BadInput{R"(["open)", "missing closing quote"}, BadInput{"[1, 2,]", "unexpected ']'"},
                    BadInput{R"({"a" 1})", "expected ':'"}, BadInput{"{a: 1}", "invalid literal"},
                    BadInput{"tru", "invalid literal"}, BadInput{"01", "line 1, column 2"},
                    BadInput{"[1]\n[2]", "line 2, column 1"}, BadInput{"[1] // note", "line 1, column 5"},
                    BadInput{"NaN", "invalid literal"}, BadInput{std::string("\"a\0b\"", 5), "control character"},
                    BadInput{"\"\xFF\"", "ill-formed UTF-8"}, BadInput{"\"\xC3\"", "ill-formed UTF-8"},
                    BadInput{"\"\xED\xA0\x80\"", "ill-formed UTF-8"}, BadInput{R"("\ud800")", "surrogate"},
                    BadInput{R"("\x")", "after backslash"},
                    BadInput{R"({"a":1,"b":2,"a":3})", "key \"a\" appears twice"},
                    BadInput{"9223372036854775808", "64-bit range"}, BadInput{"-99999999999999999999", "64-bit range"},
                    BadInput{"[1e400]", "overflow"}, BadInput{Nested(kMaxJsonDepth + 1), "deeper than 256"},
                    BadInput{Nested(100000, ""), "deeper than 256"},
                    BadInput{Repeat(R"({"a":)", 100000), "deeper than 256"}));

TEST(Json, WritingRefusesWhatCannotReadBack) {
  Value tooDeep = Value::MakeList();
  for (int level = 1; level <= kMaxJsonDepth; ++level) tooDeep = Value(Value::List{tooDeep});

  const struct {
    Value Input;
    std::string Reason;
  } cases[] = {
      {Value(Value::List{1, "ok", "\xC3("}), "not valid UTF-8"},
      {Value(std::numeric_limits<double>::infinity()), "not a finite number"},
      {Value(std::nan("")), "not a finite number"},
      {Value(Value::Record{{"a", 1}, {"a", 2}}), "key \"a\" twice"},
      {tooDeep, "deeper than 256"},
  };
  for (const auto& [input, reason] : cases) {
    for (const bool indented : {false, true}) {
      try {
        WriteJson(input, indented);
        ADD_FAILURE() << "wrote " << input.ToString();
      } catch (const Error& error) {
        EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
      }
    }
  }
}

}  // namespace
}  // namespace engine
