/*
 * Bakes a small content folder through `BakedPlace` and opens the resulting archives with the
 * engine's own `AssetBundle`. The one place is baked three times, and each bake builds on the
 * files written before it, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include "engine/net/asset_bundle.h"
#include "tests/support/baked_place.h"

using namespace engine;

TEST(BundleBaking, PacksBakedFoldersWithAManifestOfTheirVersions) {
    const test::BakedPlace place;
    place.Write("sounds/a.yaml", "beep: synth 0.1 sine 440\n");
    place.Write("bundles/extras.yaml", "sounds: [Sounds/NonLanguage]\n");
    ASSERT_EQ(place.Bake(), "");

    const auto sounds = AssetBundle::Open("sounds", place.Read("bundles/extras/sounds"));
    ASSERT_TRUE(sounds);
    ASSERT_TRUE(sounds->LoadAsset<AudioClip>("beep"));
    EXPECT_NEAR(sounds->LoadAsset<AudioClip>("beep")->Length(), 0.1f, 0.01f);
    const auto index = AssetBundle::Open("extras", place.Read("bundles/extras/extras"));
    ASSERT_TRUE(index);
    const Hash128 first = index->LoadAsset<AssetBundleManifest>("AssetBundleManifest")->HashOf("sounds");
    EXPECT_NE(first, Hash128{});

    // Only the tone's length changes and the set's yaml stays as it was, so a new hash can come
    // only from the baked bytes.
    place.Write("sounds/a.yaml", "beep: synth 0.2 sine 440\n");
    ASSERT_EQ(place.Bake(), "");
    const auto again = AssetBundle::Open("extras", place.Read("bundles/extras/extras"));
    EXPECT_NE(again->LoadAsset<AssetBundleManifest>("AssetBundleManifest")->HashOf("sounds"), first)
        << "a changed bundle has a new version";

    // The row `more` stands on the second line, which the error has to name.
    place.Write("bundles/extras.yaml", "sounds: [Sounds/NonLanguage]\nmore: [Sounds/Nowhere]\n");
    const std::string errors = place.Bake();
    EXPECT_NE(errors.find("extras.yaml: line 2: nothing is baked into Sounds/Nowhere"), std::string::npos) << errors;
}
