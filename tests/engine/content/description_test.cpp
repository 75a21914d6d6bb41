#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/description.h"
#include "engine/content/json.h"

namespace engine {
namespace {

VOSTEL_ENUM(Virtue, Will, Сontention, Faith = 7, Hope)

struct Relation {
  std::string Who;
  int Value = 0;
  static void Describe(TypeBuilder<Relation>& type) {
    type.Field("Who", &Relation::Who).Field("Value", &Relation::Value);
  }
};

struct Hero {
  std::string _name;
  int _age = 0;
  Virtue Strongest = Virtue::Will;
  std::vector<Relation> Relations;
  std::vector<std::string> Seen;
  float Luck = 0;
  int Rename(std::string name, int age) {
    _name = std::move(name);
    _age = age;
    return static_cast<int>(_name.size());
  }
  static void Describe(TypeBuilder<Hero>& type) {
    type.Field("_name", &Hero::_name)
        .Field("_age", &Hero::_age)
        .Field("Strongest", &Hero::Strongest)
        .Field("Relations", &Hero::Relations)
        .Field("Seen", &Hero::Seen)
        .Field("Luck", &Hero::Luck)
        .Method("Rename", &Hero::Rename);
  }
};

TEST(Description, ARecordIsWrittenWithItsKeysInDeclarationOrderAndReadsBackEqual) {
  Hero hero{"Ивар", 12, Virtue::Сontention, {{"Tommas", 2}, {"Lidia", -1}}, {"Mill"}, 0.5F};
  const std::string text = WriteJson(DescriptionOf<Hero>().Write(&hero), /*indented=*/false);
  EXPECT_EQ(text, R"({"_name":"Ивар","_age":12,"Strongest":1,"Relations":[{"Who":"Tommas","Value":2},)"
                  R"({"Who":"Lidia","Value":-1}],"Seen":["Mill"],"Luck":0.5})");

  Hero read;
  ReadContext context;
  DescriptionOf<Hero>().Read(ParseJson(text), &read, context);
  EXPECT_FALSE(context.HasFaults()) << context.Summary();
  EXPECT_EQ(WriteJson(DescriptionOf<Hero>().Write(&read), false), text);
}

TEST(Description, WrongKindsAreFaultsThatLeaveTheFieldAsItWas) {
  Hero hero;
  hero._age = 3;
  ReadContext context;
  DescriptionOf<Hero>().Read(ParseJson(R"({"_age":"old","Relations":[{"Who":1}],"Strongest":"Despair","Mood":1})"),
                             &hero, context);
  EXPECT_EQ(hero._age, 3);
  std::vector<std::string> faults;
  for (const auto& fault : context.Faults()) faults.push_back(fault.ToString());
  EXPECT_THAT(faults, ::testing::ElementsAre("._age: expected a whole number, found \"old\"",
                                             ".Relations[1].Who: expected a text, found 1",
                                             ".Strongest: \"Despair\" is not a member of Virtue",
                                             ".Mood: Hero has no field Mood"));
}

TEST(Description, AnEnumerationListsItsMembersOnceWithTheirValuesAndNames) {
  const EnumDescription& virtues = EnumOf<Virtue>();
  ASSERT_EQ(virtues.Members().size(), 4U);
  EXPECT_EQ(EnumName(Virtue::Сontention), "Сontention");
  EXPECT_EQ(static_cast<int>(Virtue::Hope), 8);
  EXPECT_EQ(EnumName(static_cast<Virtue>(42)), "42");
  EXPECT_EQ(ParseEnum<Virtue>("faith"), Virtue::Faith);
  EXPECT_EQ(ParseEnum<Virtue>("8"), Virtue::Hope);
  EXPECT_THROW(ParseEnum<Virtue>("Despair"), Error);
}

TEST(Description, MethodsAreCalledByNameWithPlainValues) {
  Hero hero;
  const std::vector<Value> arguments{"Mara", 9};
  EXPECT_EQ(DescriptionOf<Hero>().Call(&hero, "Rename", arguments), Value(4));
  EXPECT_EQ(hero._age, 9);
  const std::vector<Value> wrong{"Mara", "nine"};
  EXPECT_THROW(DescriptionOf<Hero>().Call(&hero, "Rename", wrong), Error);
  EXPECT_THROW(DescriptionOf<Hero>().Call(&hero, "Rename", {}), Error);
  EXPECT_THROW(DescriptionOf<Hero>().Call(&hero, "Fly", {}), Error);
}

}  // namespace
}  // namespace engine
