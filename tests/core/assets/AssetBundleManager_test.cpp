/*
 * Drives the manager frame by frame against small packages, from the choice of a dependency reader
 * in Init to the answers of single requests. Requests go in through Load, or through LoadNow,
 * which returns the record; `answers` tells who was answered in which frame, and `fetches` which
 * files were asked for. The tests compare these with the free slots, the loaded records and the
 * log. A package has to be written before Start, because dep.all is read there.
 */
#include "core/assets/AssetBundleManager.h"

#include <gtest/gtest.h>

#include "core/assets/AssetBundleDataBinaryReader.h"
#include "core/assets/MobileAssetBundleLoader.h"
#include "engine/core/GameObject.h"
#include "engine/io/AsciiCase.h"
#include "engine/io/AssetBundle.h"
#include "tests/core/assets/ManagerFixture.h"

namespace Game::ABSystem {
namespace {

using engine::LogLevel;
using testing::ManagerFixture;
using testing::TestPackage;

constexpr const char* kA = "Assets.Project.GameJson.A.json";
constexpr const char* kB = "Assets.Project.GameJson.B.json";
constexpr const char* kC = "Assets.Project.GameJson.C.json";

class AssetBundleManagerTest : public ManagerFixture {};

// ---- start-up

TEST_F(AssetBundleManagerTest, InitChoosesTheReaderByTheFirstFourCharacters) {
  // One start-up input: the bytes given to Init, the kind of reader expected and, where not null,
  // a piece of the error that must be logged.
  struct Case {
    const char* name;
    std::string bytes;
    enum { None, Text, Packed } reader;
    const char* logged;
  };
  // The byte-order mark is a literal of its own, because a hex escape would otherwise swallow the
  // A, B and D that follow as further hex digits. The packed case states its length of 8, since a
  // string made from the bare literal would end at the first zero byte and hold just the four
  // letters. "ABDX0000" still gets the packed reader, with the bad header logged as an error.
  const Case cases[] = {
      {"four bytes", "ABDT", Case::None, "only 4 bytes"},
      {"text", "ABDT\r\n", Case::Text, nullptr},
      {"text after a byte-order mark",
       "\xEF\xBB\xBF"
       "ABDT\r\n",
       Case::Text, nullptr},
      {"packed", std::string("ABDB\0\0\0\0", 8), Case::Packed, nullptr},
      {"ABD and another letter", "ABDX0000", Case::Packed, "no ABDB header"},
      {"something else", "PK\x03\x04zip", Case::None, "neither ABDT nor ABDB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* m = AssetBundleManager::Instance();
    bool called = false;
    // The callback has run by the time Init returns, even when no reader could be chosen, so a
    // game waiting for it is not left hanging.
    m->Init(std::span(reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size()), [&] { called = true; });
    EXPECT_TRUE(called);
    const AssetBundleDataReader* reader = m->depInfoReader();
    if (c.reader == Case::None) {
      EXPECT_EQ(reader, nullptr);
    } else {
      ASSERT_NE(reader, nullptr);
      // The cast gives non-null for the packed reader and null for the text one, so a single
      // comparison covers both kinds.
      EXPECT_EQ(dynamic_cast<const AssetBundleDataBinaryReader*>(reader) != nullptr, c.reader == Case::Packed);
      EXPECT_TRUE(reader->infoMap.empty());
    }
    if (c.logged) {
      EXPECT_TRUE(e.log.Contains(c.logged, LogLevel::Error));
    }
    // The manager is shared through Instance(), so it is destroyed and a frame run before the next
    // case; a reader kept from this case would otherwise falsify the next one's checks.
    engine::Object::Destroy(m->gameObject());
    e.Frame();
  }
}

TEST_F(AssetBundleManagerTest, MissingDependencyFileStillReachesTheCallbackAndEveryRequestIsMissing) {
  Start();
  std::string address = TestPackage::AddressOf("dep.all");
  EXPECT_TRUE(e.log.Contains(address + " not exist!", LogLevel::Error));
  EXPECT_EQ(LoadNow(kA), nullptr);
}

TEST_F(AssetBundleManagerTest, TruncatedDependencyFileKeepsTheRecordsBeforeTheCut) {
  package.Text(kA).Text(kB).Write();
  std::ifstream in(package.Folder() / "dep.all", std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Three bytes less damage the last record and leave the first one whole: 1 bundle is kept, so kA
  // loads and kB is unknown.
  bytes.resize(bytes.size() - 3);
  package.WriteFile("dep.all", bytes);
  Start();
  EXPECT_TRUE(e.log.Contains("keeping the 1 bundles read before it", LogLevel::Error));
  EXPECT_NE(LoadNow(kA), nullptr);
  EXPECT_EQ(LoadNow(kB), nullptr);
}

// ---- requests

TEST_F(AssetBundleManagerTest, TwoRequestsInOneFrameShareOneFetchAndAnswerInOrderOnALaterFrame) {
  package.Text(kA).Write();
  Start();
  int requestFrame = engine::Time::frameCount;
  manager->Load(kA, Record("first"));
  manager->Load(kA, Record("second"));
  // Load does not answer inside the call, so a caller can finish its own set-up before its handler
  // runs.
  EXPECT_TRUE(answers.empty());
  e.Frames(3);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].label, "first");
  EXPECT_EQ(answers[1].label, "second");
  EXPECT_GT(answers[0].frame, requestFrame);
  ASSERT_NE(answers[0].info, nullptr);
  EXPECT_EQ(answers[0].info, answers[1].info);
  EXPECT_EQ(FetchCount(kA), 1);
  // The fetch has to give its slot back. A slot lost here would lower the number of parallel
  // fetches for the rest of the run.
  EXPECT_EQ(manager->requestRemain(), AssetBundleManager::MAX_REQUEST);
  EXPECT_FALSE(manager->isCurrentLoading());
}

TEST_F(AssetBundleManagerTest, PathsDifferingInLetterCaseNameOneBundle) {
  package.Text(kA).Write();
  Start();
  // Neither spelling is the one the package was written with, so letter case must be evened out
  // before a record or a loader is looked up. Otherwise the second request would fetch the file
  // again.
  auto first = LoadNow("ASSETS.PROJECT.GAMEJSON.A.JSON");
  auto second = LoadNow("assets.project.gamejson.a.json");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(FetchCount(kA), 1);
  EXPECT_EQ(first->bundleName, TestPackage::FileOf(kA));
}

// Requests from a behaviour that updates before the manager in the same frame.
class Requester : public engine::Behaviour {
 public:
  std::function<void()> onUpdate;
  void Update() override {
    if (onUpdate) onUpdate();
  }
};

TEST_F(AssetBundleManagerTest, LoadedBundleAnswersOnTheNextFrameWithoutASlot) {
  package.Text(kA).Write();
  // Added before Start so that it updates ahead of the manager. The test needs this order: the
  // manager still gets its turn in the frame of the request, and must not answer in it.
  auto* requester = engine::GameObject::Create("Requester")->AddComponent<Requester>();
  Start();
  auto record = LoadNow(kA);
  int requestFrame = -1;
  int slotsInHandler = -1;
  requester->onUpdate = [&] {
    // requestFrame stays -1 until the first update sets it, which limits the behaviour to one
    // request.
    if (requestFrame >= 0) return;
    requestFrame = engine::Time::frameCount;
    manager->Load(kA, [&](std::shared_ptr<AssetBundleInfo> info) {
      EXPECT_EQ(info, record);
      // Read inside the handler, where a slot in use would still show. The full MAX_REQUEST means
      // that the loaded bundle took none.
      slotsInHandler = manager->requestRemain();
      answers.push_back({"again", info, engine::Time::frameCount});
    });
  };
  e.Frame();
  EXPECT_EQ(answers.back().label, kA);  // not in the frame of the request
  e.Frame();
  EXPECT_EQ(answers.back().label, "again");
  EXPECT_EQ(answers.back().frame, requestFrame + 1);
  EXPECT_EQ(slotsInHandler, AssetBundleManager::MAX_REQUEST);
  EXPECT_EQ(FetchCount(kA), 1);
}

TEST_F(AssetBundleManagerTest, MissingBundleAnswersNoneOnTheNextFrame) {
  package.Text(kA).Write();
  Start();
  // The package has no record for kB, so the request fails without a fetch and without a slot.
  AssetBundleLoader* first = manager->Load(kB, Record("missing"));
  EXPECT_TRUE(answers.empty());
  e.Frame();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].info, nullptr);
  auto warnings = e.log.Entries();
  EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const engine::LogEntry& entry) {
    return entry.level == LogLevel::Warning && entry.message.ends_with(std::string("Cant load AB : ") + kB);
  }));  // the warning names the asset asked for
  EXPECT_EQ(manager->requestRemain(), AssetBundleManager::MAX_REQUEST);
  EXPECT_TRUE(fetches.empty());
  EXPECT_NE(manager->Load(kB, nullptr), first);  // a missing bundle gets a new loader each time
}

TEST_F(AssetBundleManagerTest, FailedFetchFailsForTheRestOfTheRun) {
  package.Text(kA).Write();
  failing.insert(TestPackage::FileOf(kA));
  Start();
  EXPECT_EQ(LoadNow(kA), nullptr);
  std::string file = TestPackage::FileOf(kA);
  // A bundle that has a record is named by its file in this warning, while one without a record is
  // named by the path asked for, as in the test before.
  EXPECT_TRUE(e.log.Contains("Cant load AB : " + file, LogLevel::Warning));
  EXPECT_TRUE(e.log.Contains("_loadAssetBundleWww error:" + TestPackage::AddressOf(file), LogLevel::Error));
  e.log.Clear();
  // From here on a fetch would succeed, yet the loader remembers its failure: the second request
  // gets null and a new warning, and FetchCount stays at 1. The log was cleared so that the first
  // warning cannot pass for the second.
  failing.clear();
  EXPECT_EQ(LoadNow(kA), nullptr);
  EXPECT_EQ(FetchCount(kA), 1);
  EXPECT_TRUE(e.log.Contains("Cant load AB : " + file, LogLevel::Warning));
  EXPECT_EQ(manager->requestRemain(), AssetBundleManager::MAX_REQUEST);
}

TEST_F(AssetBundleManagerTest, BundleThatDoesNotOpenIsALoadErrorNamingTheFile) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  // A well-formed bundle that has not gone through the scrambling step. It must be refused like
  // garbage, not read as it is.
  std::vector<std::uint8_t> unscrambled = engine::BundleFile::Write({{kA, "text", kA, {}}});
  const Case cases[] = {{"garbage", {1, 2, 3, 4, 5, 6, 7, 8}}, {"not scrambled", unscrambled}, {"empty", {}}};
  package.Text(kA).Write();
  // Started once ahead of the loop, so that the first pass too has a manager to destroy.
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    package.WriteFile(TestPackage::FileOf(kA), c.bytes);
    // A fresh manager: the one before keeps its loader failed.
    engine::Object::Destroy(manager->gameObject());
    e.Frame();
    // The cases log the same file name, so a message left from the case before would satisfy this
    // one's checks.
    e.log.Clear();
    Start();
    EXPECT_EQ(LoadNow(kA), nullptr);
    std::string file = TestPackage::FileOf(kA);
    EXPECT_TRUE(e.log.Contains("AssetBundle " + file + ": ", LogLevel::Error));
    EXPECT_TRUE(e.log.Contains("Cant load AB : " + file, LogLevel::Warning));
    EXPECT_TRUE(manager->loadedAssetBundle().empty());
  }
}

TEST_F(AssetBundleManagerTest, ThrowingHandlerDoesNotStallTheBatchOrTheUnloading) {
  package.Text(kA).Write();
  Start();
  // The exception must stay within this one handler: the second handler still gets its answer, and
  // the batch still ends. The end matters beyond this request, because the periodic unloading does
  // not run during a batch.
  manager->Load(kA, [](std::shared_ptr<AssetBundleInfo>) { throw std::runtime_error("boom"); });
  manager->Load(kA, Record("after"));
  e.Frames(3);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(e.log.Contains("threw: boom", LogLevel::Error));
  EXPECT_FALSE(manager->isCurrentLoading());
  // Eleven seconds reach past the unload check at 10 s, which drops a bundle without users. Had
  // the batch stayed open, the bundle would still be listed.
  e.Run(11);
  EXPECT_TRUE(manager->loadedAssetBundle().empty());
}

// ---- dependencies

TEST_F(AssetBundleManagerTest, DependencyIsFetchedFirstAndCountedWhileItsDependantIsLoaded) {
  package.Text(kA, {kB}).Text(kB).Write();
  Start();
  // This hook records each fetch itself, by the part of the address after the last slash, and
  // notes its frame. The 4 frames of latency make it visible whether the dependant waits.
  engine::PackageRequest::SetTestHook({.latencyFrames = 4, .intercept = [this](std::string_view address) {
                                         fetches.emplace_back(address.substr(address.rfind('/') + 1));
                                         fetchFrames[fetches.back()] = engine::Time::frameCount;
                                         return std::string();
                                       }});
  auto a = LoadNow(kA);
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(fetches.size(), 2u);
  EXPECT_EQ(fetches[0], TestPackage::FileOf(kB));
  // A may be fetched once B has arrived, not merely once B was asked for, hence at least the 4
  // frames of latency between the two.
  EXPECT_GE(fetchFrames[TestPackage::FileOf(kA)], fetchFrames[TestPackage::FileOf(kB)] + 4);
  auto b = manager->loadedAssetBundle().at(TestPackage::FileOf(kB));
  // The link is kept on both sides: A holds B in deps, and B lists A's file name in depChildren
  // and counts it in refCount. Nothing depends on A, so its own count is 0 although it was
  // requested directly.
  EXPECT_EQ(b->refCount, 1);
  EXPECT_EQ(*b->depChildren, std::vector<std::string>{a->bundleName});
  EXPECT_TRUE(a->deps->contains(b));
  EXPECT_EQ(a->refCount, 0);
}

TEST_F(AssetBundleManagerTest, FailingDependencyDoesNotStopItsDependant) {
  package.Text(kA, {kB, kC}).Text(kB).Text(kC).Write();
  failing.insert(TestPackage::FileOf(kC));
  Start();
  auto a = LoadNow(kA);
  ASSERT_NE(a, nullptr);
  // The dependant is fetched last, after both dependencies have ended, one of them by failing.
  EXPECT_EQ(fetches.back(), TestPackage::FileOf(kA));
  // Of the two dependencies just the loaded one is linked; the failed one has no record that could
  // be held or counted.
  EXPECT_EQ(a->deps->size(), 1u);
  EXPECT_TRUE(a->deps->contains(manager->loadedAssetBundle().at(TestPackage::FileOf(kB))));
  std::string c = TestPackage::FileOf(kC);
  // Counted rather than searched for, since a second warning would mean that the same failure was
  // reported twice.
  auto entries = e.log.Entries();
  EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                          [&](const auto& entry) { return entry.message.ends_with("Cant load AB : " + c); }),
            1);
  EXPECT_TRUE(e.log.Contains("_loadAssetBundleWww error:" + TestPackage::AddressOf(c), LogLevel::Error));
}

TEST_F(AssetBundleManagerTest, LoadedDependencyIsNotWaitedFor) {
  package.Text(kA, {kB}).Text(kB).Write();
  Start();
  LoadNow(kB);
  int before = engine::Time::frameCount;
  auto a = LoadNow(kA);
  EXPECT_EQ(answers.back().frame, before + 2);  // start and fetch, answer: no wait for kB
  EXPECT_EQ(FetchCount(kB), 1);
  // The link to B is made even though B was loaded by an earlier request; without the count, B
  // could be unloaded while A still needs it.
  EXPECT_EQ(manager->loadedAssetBundle().at(TestPackage::FileOf(kB))->refCount, 1);
}

TEST_F(AssetBundleManagerTest, DependencyCycleOrSelfDependencyDoesNotWedgeTheBatch) {
  struct Case {
    const char* name;
    std::vector<std::string> aDeps, bDeps;
  };
  // C depends on A in each case, so {kB} and {kC} close the ring A, B, C, A in the last one. A
  // loader waiting for its dependencies would wait for itself here, and its batch would never end.
  const Case cases[] = {{"cycle", {kB}, {kA}}, {"self", {kA}, {}}, {"longer cycle", {kB}, {kC}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case writes its own dep.all into a package that lasts for one pass; Start must come
    // after Write to read it.
    TestPackage local;
    local.Text(kA, c.aDeps).Text(kB, c.bDeps).Text(kC, {kA}).Write();
    Start();
    auto a = LoadNow(kA);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(manager->isCurrentLoading());
    EXPECT_TRUE(e.log.Contains("Bundle dependency cycle in dep.all: ", LogLevel::Warning));
    // The warning names a bundle by its file, followed by the lower-case path in brackets.
    EXPECT_TRUE(e.log.Contains(TestPackage::FileOf(kA) + " (" + engine::ToLowerAscii(kA) + ")"));
    for (const auto& [name, info] : manager->loadedAssetBundle()) {
      // No two records may hold each other, and none itself. Each would keep the other's refCount
      // at 1 or more, and a bundle with a loaded dependant is not unloaded.
      for (const auto& dependency : *info->deps) EXPECT_FALSE(dependency->deps->contains(info)) << name;
      EXPECT_FALSE(info->deps->contains(info));
    }
    engine::Object::Destroy(manager->gameObject());
    e.Frame();
    e.log.Clear();
  }
}

TEST_F(AssetBundleManagerTest, ShortNameFallbackSharesTheLoaderOfTheFullName) {
  // A record whose file name is not the digest of its path: found by its short name only.
  const std::string odd = std::string(40, 'e') + ".strundle";
  // The user bundle lists its dependency by file name, while requests name it by path, so the two
  // lookups reach this record from different sides.
  AssetBundleData odds{odd, engine::ToLowerAscii(kA), "", kA, AssetBundleExportType::Asset, {}};
  AssetBundleData user{TestPackage::FileOf(kB), engine::ToLowerAscii(kB), "", kB, AssetBundleExportType::Root, {odd}};
  package.WriteDependencyFile({odds, user});
  package.WriteBundle(odd, kA);
  package.WriteBundle(TestPackage::FileOf(kB), kB);
  Start();
  // The bundle is asked for by its path, by the lower-case path and as a dependency of kB. All
  // three must end at one loader, or the file would be fetched again and get a second record.
  AssetBundleLoader* first = manager->Load(kA, Record("by path"));
  AssetBundleLoader* second = manager->Load(engine::ToLowerAscii(kA), Record("again"));
  manager->Load(kB, Record("dependant"));
  e.Frames(6);
  EXPECT_EQ(first, second);
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(std::count(fetches.begin(), fetches.end(), odd), 1);
  EXPECT_EQ(manager->loadedAssetBundle().size(), 2u);
  EXPECT_EQ(answers[0].info, answers[1].info);
  // The count of 1 comes from kB alone; the two direct requests add nothing to it.
  EXPECT_EQ(answers[0].info->refCount, 1);
}

TEST_F(AssetBundleManagerTest, NamesThatAreNotBundleFileNamesAreNeverFetched) {
  const std::string good = TestPackage::FileOf(kA);
  // File names from dep.all end up in the addresses of fetches, so one with a folder in it is
  // skipped when dep.all is read. A bad bundle name costs the whole record; a bad dependency name
  // costs that entry, and its dependant still loads.
  AssetBundleData escaping{
      "../../outside.strundle", "assets.project.evil.json", "", "evil", AssetBundleExportType::Asset, {}};
  AssetBundleData dependant{good, engine::ToLowerAscii(kA), "", kA, AssetBundleExportType::Root, {"/etc/passwd"}};
  package.WriteDependencyFile({escaping, dependant}, true);
  package.WriteBundle(good, kA);
  Start();
  EXPECT_TRUE(e.log.Contains("skipped the bundle '../../outside.strundle'", LogLevel::Warning));
  EXPECT_TRUE(e.log.Contains("skipped the dependency '/etc/passwd'", LogLevel::Warning));
  EXPECT_EQ(LoadNow("Assets.Project.Evil.json"), nullptr);
  auto a = LoadNow(kA);
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->deps->empty());
  EXPECT_EQ(fetches, std::vector<std::string>{good});
}

// ---- priorities and slots

TEST_F(AssetBundleManagerTest, HigherPriorityFetchesFirstThenTheOlderLoader) {
  package.Text(kA).Text(kB).Text(kC).Write();
  Start();
  manager->Load(kA, Record(kA));
  manager->Load(kB, Record(kB));
  // Asked for last and fetched first because of its priority of 1. The other two are equal and go
  // in the order their loaders were made. This works because Load queues the request and the
  // fetches start later, in the frame.
  manager->Load(kC, 1, Record(kC));
  e.Frames(3);
  EXPECT_EQ(fetches,
            (std::vector<std::string>{TestPackage::FileOf(kC), TestPackage::FileOf(kA), TestPackage::FileOf(kB)}));
}

TEST_F(AssetBundleManagerTest, PriorityRaisesTheDependenciesAndNeverLowersThem) {
  package.Text(kA, {kB}).Text(kB).Write();
  Start();
  AssetBundleLoader* a = manager->Load(kA, 1, Record(kA));
  e.Frame();
  ASSERT_TRUE(a->depLoaders.has_value());
  AssetBundleLoader* b = a->depLoaders->front().get();
  EXPECT_EQ(b->prority(), 1);
  // A null handler is allowed, and the request still sets the priority. The loader itself falls
  // from 1 to 0, while the dependency keeps the 1 it was raised to.
  manager->Load(kA, 0, nullptr);
  EXPECT_EQ(a->prority(), 0);
  EXPECT_EQ(b->prority(), 1);
}

TEST_F(AssetBundleManagerTest, AtMostAHundredFetchesRunAtOnce) {
  std::vector<std::string> paths;
  // The bound is inclusive, which makes one bundle more than there are slots.
  for (int i = 0; i <= AssetBundleManager::MAX_REQUEST; ++i) {
    paths.push_back("Assets.Project.GameJson.T" + std::to_string(i) + ".json");
    package.Text(paths.back());
  }
  package.Write();
  Start();
  for (const std::string& path : paths) manager->Load(path, Record(path));
  e.Frame();
  // With 101 paths the first frame starts 100 fetches and leaves one in the queue. The second
  // frame answers those 100, and two more frames serve the last, which takes a slot that was given
  // back. It is the last path because its loader is the youngest.
  EXPECT_EQ(manager->requestRemain(), 0);
  e.Frame();
  EXPECT_EQ(answers.size(), paths.size() - 1);
  e.Frames(2);
  EXPECT_EQ(answers.size(), paths.size());
  EXPECT_EQ(answers.back().label, paths.back());
  EXPECT_EQ(manager->requestRemain(), AssetBundleManager::MAX_REQUEST);
}

}  // namespace
}  // namespace Game::ABSystem
