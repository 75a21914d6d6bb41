/*
 * Checks the two lookups behind the death windows: a count picks a sequence, and a sequence yields
 * its first window not yet shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/error.h"
#include "narrative/deaths/death_scenes.h"

namespace narrative {
namespace {

TEST(DeathSequencesTest, EachDeathCountOpensItsOwnSequenceAndNoOtherCountOpensAny) {
  for (int count = 1; count <= 4; ++count) {
    // Counts start at one and indexes at zero, so count 1 gives 0 and count 4 gives 3.
    EXPECT_EQ(DeathSequenceIndex("Death", count), static_cast<std::size_t>(count - 1));
  }
  for (int count : {0, 5, -1}) {
    try {
      DeathSequenceIndex("Death", count);
      // Reached only when nothing was thrown; without it a missing exception would pass unnoticed.
      ADD_FAILURE() << count << " opened a sequence";
    } catch (const engine::NullReferenceError& error) {
      EXPECT_EQ(std::string(error.what()),
                "[DeathScenesLoader] Неверное значение параметра Death = " + std::to_string(count) + "!");
    }
  }
}

TEST(DeathSequencesTest, TheNextWindowIsTheFirstNotYetShownUntilAllHaveBeen) {
  std::vector<DeathEventInfo> sequence{{"A", true}, {"B", false}, {"C", false}};
  EXPECT_EQ(NextUntriggered(sequence), 1U);
  sequence[1].WasTriggered = true;
  EXPECT_EQ(NextUntriggered(sequence), 2U);
  sequence[2].WasTriggered = true;
  EXPECT_EQ(NextUntriggered(sequence), std::nullopt);
  // An empty sequence gives the same answer as one shown to its end.
  EXPECT_EQ(NextUntriggered({}), std::nullopt);
}

}  // namespace
}  // namespace narrative
