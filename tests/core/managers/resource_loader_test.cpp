/*
 * Checks how assets are preloaded by label and loaded on demand, using small JSON files written to
 * a temporary folder. Preloading puts keys in flight up to a limit and queues the rest; polling
 * the asset store completes loads and lets queued ones start. A load on demand returns the asset
 * at once and may add a handle that keeps it. The last test goes through ResourceLoader, which
 * turns an objective's key into the entry registered with the story.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "core/core_fixture.h"
#include "core/managers/resource_loader.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "engine/content/assets.h"
#include "engine/content/content_files.h"
#include "engine/world/content_access.h"
#include "support/log_capture.h"

namespace core {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// A kind of asset that reads quickly, standing in for music.
struct Tune {
  std::string Title;
  // Ties the JSON key to the member, which is all the asset reader needs to fill a Tune from a
  // file.
  static void Describe(engine::TypeBuilder<Tune>& type) { type.Field("Title", &Tune::Title); }
};

class ResourceLoaderTest : public testing::CoreTest {
 protected:
  ResourceLoaderTest() {
    // The label names a folder, so every file in it belongs to "Music": 25 good tunes and the
    // broken one, 26 keys in all.
    folder.Write("content/assets/labels.json", R"({"Music": ["assets/music"]})");
    for (int i = 1; i <= 25; ++i) {
      // The file number is padded but the title is not, so the key "tune02" carries the title "2".
      // Doubled braces are literal ones in the format string.
      folder.Write(fmt::format("content/assets/music/tune{:02}.json", i), fmt::format(R"({{"Title": "{}"}})", i));
    }
    // The text stops before the value, so the key is found and its load starts, but reading it
    // fails.
    folder.Write("content/assets/music/broken.json", R"({"Title": )");
    folder.Write("content/assets/objectives/Lawyer.json", R"({"Name": "Lawyer", "Chapter": 3})");
    folder.Write("content/assets/objectives/Friend.json", R"({"Name": "Friend"})");
    files.Mount(folder.Path() / "content");
    assets.Index();
    // Lets code that only receives the world, such as ResourceLoader, reach this store.
    engine::ContentAccess::Of(world).AssetStore = &assets;
  }

  // Completes the background loads that have finished, waiting for at least one when any is in flight.
  template <class T>
  void CompleteSome(const ResourceStorage<T>& storage) {
    // The loop ends when the number in flight differs from this one, so a finished load whose
    // place is refilled from the queue does not end it. With nothing in flight it returns at once,
    // and the spin count bounds a single call.
    const std::size_t before = storage.InFlightCount();
    for (int spin = 0; spin < 1'000'000 && storage.InFlightCount() == before && before > 0; ++spin) {
      assets.Poll();
      std::this_thread::yield();
    }
  }

  engine::ContentFiles files;
  // Built from files, so it has to be declared after it: members are constructed in this order and
  // destroyed in reverse.
  engine::Assets assets{files};
};

TEST_F(ResourceLoaderTest, ALabelLoadsTenAtATimeAndEachCompletionStartsOneMore) {
  ResourceStorage<Tune> storage(ResourceLoader::kMusicLoads);
  testing_support::LogCapture errors;
  storage.PreloadResourcesByLabel(assets, "Music");
  EXPECT_EQ(storage.InFlightCount(), 10U);
  EXPECT_EQ(storage.QueuedCount(), 16U);
  // A failed key is kept in none of the storage's counts, so failures are counted from the log to
  // make the totals add up.
  const auto failed = [&] {
    return static_cast<std::size_t>(std::ranges::count_if(
        errors.Lines(), [](const std::string& line) { return line.find("Could not preload") != std::string::npos; }));
  };
  while (storage.InFlightCount() > 0) {
    CompleteSome(storage);
    const std::size_t finished = storage.LoadedCount() + failed();
    // Ten stay in flight while the queue can refill them, then the number shrinks: with 20
    // finished, min(10, 26 - 20) leaves 6.
    EXPECT_EQ(storage.InFlightCount(), std::min<std::size_t>(10, 26 - finished));
    EXPECT_EQ(finished + storage.InFlightCount() + storage.QueuedCount(), 26U);
  }
  EXPECT_EQ(storage.LoadedCount(), 25U);
  EXPECT_THAT(errors.Take(), Contains(HasSubstr("Could not preload addressable broken")));
  EXPECT_FALSE(storage.HasResourceWithKey("broken")) << "a failed key is nowhere, and loads on demand";
}

TEST_F(ResourceLoaderTest, AKeySeenAgainIsNotLoadedTwice) {
  ResourceStorage<Tune> storage(ResourceLoader::kMusicLoads);
  storage.PreloadResourcesByLabel(assets, "Music");
  // Capturing starts after the first preload, so the notes can only come from the second one; they
  // are written at debug level.
  testing_support::LogCapture notes(engine::LogLevel::Debug);
  storage.PreloadResourcesByLabel(assets, "Music");
  // Still 26 and not 52: a key that is loaded, in flight or queued is skipped.
  EXPECT_EQ(storage.LoadedCount() + storage.InFlightCount() + storage.QueuedCount(), 26U);
  EXPECT_THAT(notes.Lines(), Contains(HasSubstr("Already in progress")));
  EXPECT_THAT(notes.Lines(), Contains(HasSubstr("Already in queue")));
}

TEST_F(ResourceLoaderTest, AKeyStillInFlightIsLoadedAtOnceAndHeld) {
  ResourceStorage<Tune> storage(ResourceLoader::kMusicLoads);
  storage.PreloadResourcesByLabel(assets, "Music");
  ResourceStorage<Tune>::Handles handles;
  const engine::Asset<Tune> tune = storage.LoadResource(assets, "tune02", handles);
  ASSERT_TRUE(tune);
  EXPECT_EQ(tune->Title, "2");
  EXPECT_EQ(handles.size(), 1U);
  // An empty key gives an empty asset and adds no handle, as the count checked at the end still
  // shows.
  EXPECT_FALSE(storage.LoadResource(assets, "", handles));
  while (storage.InFlightCount() > 0) CompleteSome(storage);
  EXPECT_TRUE(storage.LoadResource(assets, "tune02", handles));
  EXPECT_EQ(handles.size(), 1U) << "from the cache, without a new hold";
}

TEST_F(ResourceLoaderTest, AnObjectiveIsTheOneTheStoryRegistered) {
  KeyChapterParametersController* story = world.CreateObject("Story").AddComponent<KeyChapterParametersController>();
  std::vector<Objective> registered(1);
  registered[0].SetName(ObjectiveEnum::Lawyer);
  story->SetRegistries(registered, {});
  ResourceLoader& loader = ResourceLoader::Of(world);
  // The result points into the story's own list, and is not a copy read from the file.
  EXPECT_EQ(loader.LoadObjective(world, "Lawyer"), &story->AllGameObjectives()[0]);
  EXPECT_EQ(loader.LoadObjective(world, "Friend"), nullptr);
  EXPECT_EQ(loader.LoadObjective(world, ""), nullptr);
  // "Friend" has a file but no registered entry, so it gives null and yet holds a handle; the
  // empty key holds none.
  EXPECT_EQ(loader.HandleCount(), 2U);
  loader.ClearHandles();
  EXPECT_EQ(loader.HandleCount(), 0U);
}

}  // namespace
}  // namespace core
