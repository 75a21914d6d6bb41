/*
 * Checks that writes made inside a transaction reach the file together or not at all. One store
 * writes while a second, open on the same file, shows what has been committed so far. Transactions
 * nest: an inner commit only hands its writes to the transaction around it, and the outermost
 * commit puts them in the file.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/store/prefs_store.h"
#include "support/folders.h"

namespace engine {
namespace {

class PrefsTransactionTest : public testing::Test {
 protected:
  PrefsTransactionTest() {
    _store.SetString("record", "before");
    _store.SetString("doomed", "still here");
    _store.SetInt("turn", 1);
  }

  testing_support::TempFolder _folder;
  ManualClock _clock;
  // Both stores come after the folder, whose path they need. Members are destroyed in reverse
  // order, so the file is closed before the folder goes.
  PrefsStore _store{_folder.Path() / "prefs.sqlite", _clock};
  // A second look at the same file shows what is in it, as a new start of the game would.
  PrefsStore _file{_folder.Path() / "prefs.sqlite", _clock};
};

TEST_F(PrefsTransactionTest, WritesReachTheFileTogetherWhenTheOutermostCommits) {
  {
    PrefsStore::Transaction outer(_store);
    _store.SetString("record", "after");
    {
      PrefsStore::Transaction inner(_store);
      _store.SetString("record_meta", "summary");
      _store.DeleteKey("doomed");
      inner.Commit();
    }
    EXPECT_EQ(_store.GetString("record_meta"), "summary") << "the store reads its own open transaction";
    EXPECT_FALSE(_file.HasKey("record_meta"));
    EXPECT_EQ(_file.GetString("record"), "before");
    EXPECT_TRUE(_file.HasKey("doomed"));
    outer.Commit();
  }
  EXPECT_EQ(_file.GetString("record"), "after");
  EXPECT_EQ(_file.GetString("record_meta"), "summary");
  EXPECT_FALSE(_file.HasKey("doomed"));
}

TEST_F(PrefsTransactionTest, AnExceptionUndoesEveryWriteAndPassesOn) {
  const auto play = [&] {
    _store.InTransaction([&] {
      _store.SetString("record", "after");
      _store.SetInt("turn", 2);
      // This inner transaction ends normally when its function returns, yet its write must vanish
      // too, since the throw below undoes the outer one.
      _store.InTransaction([&] { _store.SetString("record_meta", "summary"); });
      _store.DeleteKey("doomed");
      throw std::runtime_error("the chapter name lookup failed");
    });
  };
  EXPECT_THROW(play(), std::runtime_error);
  for (const PrefsStore* store : {&_store, &_file}) {
    EXPECT_EQ(store->GetString("record"), "before");
    EXPECT_EQ(store->GetInt("turn"), 1);
    EXPECT_FALSE(store->HasKey("record_meta"));
    EXPECT_EQ(store->GetString("doomed"), "still here");
  }
  _store.InTransaction([&] { _store.SetInt("turn", 3); });
  EXPECT_EQ(_file.GetInt("turn"), 3) << "the store goes on working";
}

TEST_F(PrefsTransactionTest, AnInnerTransactionThatFailsUndoesOnlyItsOwnWrites) {
  _store.InTransaction([&] {
    _store.SetString("record", "after");
    // The exception is caught inside the outer function, so the outer transaction never sees it
    // and commits; only the change of the turn from 1 to 2 is lost.
    try {
      _store.InTransaction([&] {
        _store.SetInt("turn", 2);
        throw std::runtime_error("no");
      });
    } catch (const std::runtime_error&) {
    }
    _store.SetString("record_meta", "summary");
  });
  EXPECT_EQ(_file.GetString("record"), "after");
  EXPECT_EQ(_file.GetString("record_meta"), "summary");
  EXPECT_EQ(_file.GetInt("turn"), 1);
}

TEST_F(PrefsTransactionTest, TransactionsEndInnermostFirst) {
  PrefsStore::Transaction outer(_store);
  _store.SetString("record", "after");
  {
    PrefsStore::Transaction inner(_store);
    // The refused commit must leave the outer transaction open, because the same object commits
    // once the inner one has gone out of scope. A further commit then throws, as the transaction
    // has already ended.
    EXPECT_THROW(outer.Commit(), Error);
  }
  outer.Commit();
  EXPECT_THROW(outer.Commit(), Error);
  EXPECT_EQ(_file.GetString("record"), "after");
}

}  // namespace
}  // namespace engine
