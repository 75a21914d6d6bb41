#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <string>

#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/store/prefs_store.h"
#include "support/folders.h"
#include "support/log_capture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The disk fills up: no file of this process may grow past its present size and a little more. Unlike a full disk
// this holds for root too, and it fails the very write calls that a full disk fails.
class FullDisk {
 public:
  explicit FullDisk(const fs::path& folder) {
    std::uintmax_t largest = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      largest = std::max(largest, entry.file_size());
    }
    _oldHandler = std::signal(SIGXFSZ, SIG_IGN);  // so that a write past the limit fails instead of ending us
    getrlimit(RLIMIT_FSIZE, &_oldLimit);
    rlimit limit = _oldLimit;
    limit.rlim_cur = static_cast<rlim_t>(largest + 64 * 1024);
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_oldLimit);
    std::signal(SIGXFSZ, _oldHandler);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit _oldLimit{};
  void (*_oldHandler)(int) = nullptr;
};

// Makes a file or folder read-only for as long as it exists. Permissions do not stop root, so for root the file is
// also marked immutable, where the file system allows it.
class ReadOnly {
 public:
  explicit ReadOnly(fs::path path) : _path(std::move(path)), _permissions(fs::status(_path).permissions()) {
    fs::permissions(_path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    if (geteuid() == 0) _immutable = SetImmutable(true);
  }
  ~ReadOnly() {
    if (_immutable) SetImmutable(false);
    fs::permissions(_path, _permissions);
  }
  ReadOnly(const ReadOnly&) = delete;
  ReadOnly& operator=(const ReadOnly&) = delete;

  // Whether writing is really refused, which the file system or the container may not allow us to arrange.
  bool Holds() const {
    const fs::path probe = fs::is_directory(_path) ? _path / "probe" : _path;
    const int file = open(probe.c_str(), O_WRONLY | O_CREAT, 0644);
    if (file < 0) return true;
    close(file);
    if (probe != _path) fs::remove(probe);
    return false;
  }

 private:
  bool SetImmutable(bool on) const {
    const int file = open(_path.c_str(), O_RDONLY | O_NONBLOCK);
    if (file < 0) return false;
    int flags = 0;
    bool done = ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
    close(file);
    return done;
  }

  fs::path _path;
  fs::perms _permissions;
  bool _immutable = false;
};

class PrefsFailedWriteTest : public testing::Test {
 protected:
  PrefsFailedWriteTest() {
    PrefsStore store(File(), _clock);
    store.SetString("record", "before");
    store.SetInt("turn", 1);
  }

  fs::path File() const { return _folder.Path() / "store" / "prefs.sqlite"; }

  // The write throws an error that names the key.
  static void ExpectRefused(const std::function<void()>& write, std::string_view key) {
    try {
      write();
      ADD_FAILURE() << "the write to '" << key << "' went through";
    } catch (const Error& error) {
      EXPECT_NE(std::string(error.what()).find("'" + std::string(key) + "'"), std::string::npos) << error.what();
    }
  }

  // What the store holds from before the failed writes, and nothing of them.
  static void ExpectEarlierData(const PrefsStore& store) {
    EXPECT_EQ(store.GetString("record"), "before");
    EXPECT_EQ(store.GetInt("turn"), 1);
    EXPECT_FALSE(store.HasKey("record_meta"));
  }

  testing_support::TempFolder _folder;
  ManualClock _clock;
  const std::string _huge = std::string(3'000'000, 'x');
};

TEST_F(PrefsFailedWriteTest, AFullDiskRefusesTheWriteAndKeepsWhatWasThere) {
  PrefsStore store(File(), _clock);
  {
    const FullDisk full(File().parent_path());
    ExpectRefused([&] { store.SetString("record", _huge); }, "record");
    ExpectEarlierData(store);
    // Whether the disk runs out at the write or at the commit, the whole transaction is undone.
    ExpectRefused(
        [&] {
          store.InTransaction([&] {
            store.SetString("record_meta", "summary");
            store.SetString("record", _huge);
            store.SetInt("turn", 2);
          });
        },
        "record");
    ExpectEarlierData(store);
    ExpectRefused([&] { store.InTransaction([&] { store.SetString("record", _huge.substr(0, 100'000)); }); }, "record");
    ExpectEarlierData(store);
    // A caller that catches the failure and carries on cannot commit the rest of the change.
    {
      PrefsStore::Transaction transaction(store);
      store.SetString("record_meta", "summary");
      ExpectRefused([&] { store.SetString("record", _huge); }, "record");
      ExpectRefused([&] { store.SetInt("turn", 2); }, "turn");
      ExpectRefused([&] { transaction.Commit(); }, "record_meta");
    }
    ExpectEarlierData(store);
  }
  ExpectEarlierData(PrefsStore(File(), _clock));
  store.InTransaction([&] {
    store.SetString("record", _huge);
    store.SetInt("turn", 2);
  });
  EXPECT_EQ(PrefsStore(File(), _clock).GetInt("turn"), 2) << "with room again the store writes again";
}

TEST_F(PrefsFailedWriteTest, AReadOnlyFileIsReadButNotWritten) {
  const ReadOnly readOnly(File());
  if (!readOnly.Holds()) GTEST_SKIP() << "cannot make a file read-only here";
  testing_support::LogCapture errors;
  PrefsStore store(File(), _clock);
  EXPECT_TRUE(store.IsReadOnly());
  EXPECT_EQ(errors.Lines().size(), 1U) << "the player is told that nothing will be kept";
  ExpectRefused([&] { store.SetString("record", "after"); }, "record");
  ExpectRefused([&] { store.DeleteKey("turn"); }, "turn");
  ExpectRefused([&] { store.InTransaction([&] { store.SetString("record_meta", "summary"); }); }, "record_meta");
  ExpectEarlierData(store);
}

TEST_F(PrefsFailedWriteTest, AStoreInAReadOnlyFolderIsReadButNotWritten) {
  const ReadOnly readOnly(File().parent_path());
  if (!readOnly.Holds()) GTEST_SKIP() << "cannot make a folder read-only here";
  testing_support::LogCapture errors;
  PrefsStore store(File(), _clock);
  EXPECT_TRUE(store.IsReadOnly());
  EXPECT_EQ(errors.Lines().size(), 1U);
  ExpectRefused([&] { store.SetInt("turn", 2); }, "turn");
  ExpectEarlierData(store);
}

TEST_F(PrefsFailedWriteTest, NoStoreAtAllInAReadOnlyFolderIsAnError) {
  const ReadOnly readOnly(_folder.Path());
  if (!readOnly.Holds()) GTEST_SKIP() << "cannot make a folder read-only here";
  EXPECT_THROW(PrefsStore(_folder.Path() / "prefs.sqlite", _clock), Error);
}

}  // namespace
}  // namespace engine
