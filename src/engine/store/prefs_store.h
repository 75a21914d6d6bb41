#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Clock;

// The player's settings and saved games must outlast the program, a crash and a power cut, so they live in one small
// database file under keys. A key holds either a string or an integer. Every write has reached the disk by the time
// it returns; writes inside a Transaction reach it together when the outermost one commits, or not at all.
//
// A file found damaged when the store opens is moved aside, never deleted, so someone can still rescue it, and a
// fresh store begins: the player loses the saves but keeps the game. A file that can be read but not written (a
// read-only folder or file) is opened for reading only. A write that fails throws an Error that names the key, and
// what is read afterwards is what the file still holds from before.
class PrefsStore {
  class Database;

 public:
  // Opens or makes the store at `file`, and the folder it is in. The clock dates the name of a damaged file that is
  // moved aside. Throws Error when the file can be neither opened nor replaced.
  PrefsStore(const std::filesystem::path& file, const Clock& clock);
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // "vostel/prefs.sqlite" in the user's data folder: $XDG_DATA_HOME, or else $HOME/.local/share.
  static std::filesystem::path DefaultPath();

  const std::filesystem::path& Path() const;
  // True when the file could only be opened for reading: every write will throw.
  bool IsReadOnly() const;

  bool HasKey(std::string_view key) const;
  // A key that holds the other type reads as `fallback`, as an absent one does.
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const;

  // A write replaces the key's value, whatever type it held.
  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, std::int64_t value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Makes the writes of its lifetime one change, which Commit makes durable. Ending without Commit, as when an
  // exception passes, undoes them. Transactions nest: an inner one's Commit hands its writes to the outer one, and an
  // inner one that ends without Commit undoes only its own. Once a write has failed, the change can only be undone:
  // every further write and Commit up to the end of the outermost transaction throws. Transactions live on the stack
  // of the code that uses the store, and end innermost first.
  class Transaction {
   public:
    explicit Transaction(PrefsStore& store);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Throws Error naming the writes when the change cannot be kept; the whole change is then undone.
    void Commit();

   private:
    void End();

    Database& _database;
    int _level;
    std::size_t _keysBefore;
    bool _open = true;
  };

  // Runs `work` in a Transaction and commits it; an exception from `work` undoes its writes and passes on.
  template <class Work>
  void InTransaction(Work&& work) {
    Transaction transaction(*this);
    std::forward<Work>(work)();
    transaction.Commit();
  }

 private:
  std::unique_ptr<Database> _database;
};

}  // namespace engine
