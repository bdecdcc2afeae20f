/*
 * Checks the addresses built for a bundle file under an overridden package folder, and that the
 * package fetch finds the right file through them.
 */
#include "core/assets/AssetBundlePathResolver.h"

#include <gtest/gtest.h>

#include "engine/io/PackageFolder.h"

namespace Game::ABSystem {
namespace {

TEST(AssetBundlePathResolver, AddressesTheBundleFolderOfThePackage) {
  engine::PackageFolder::SetOverride("/data/app/sandbag.apk");
  AssetBundlePathResolver resolver;
  // True gives a jar address for a fetch, false a plain path.
  EXPECT_EQ(resolver.GetBundleSourceFile("dep.all", true),
            "jar:file:///data/app/sandbag.apk!/assets/AssetBundles/dep.all");
  EXPECT_EQ(resolver.GetBundleSourceFile("dep.all", false), "/data/app/sandbag.apk/AssetBundles/dep.all");
  // The override outlives the test, so it is reset for the tests that follow.
  engine::PackageFolder::SetOverride({});
}

TEST(AssetBundlePathResolver, ItsAddressesAreTheOnesThePackageFetchOpens) {
  engine::PackageFolder::SetOverride("/tmp/package");
  std::string error;
  EXPECT_EQ(engine::PackageFolder::Locate(AssetBundlePathResolver().GetBundleSourceFile("dep.all", true), error),
            "/tmp/package/AssetBundles/dep.all")
      << error;
  engine::PackageFolder::SetOverride({});
}

}  // namespace
}  // namespace Game::ABSystem
