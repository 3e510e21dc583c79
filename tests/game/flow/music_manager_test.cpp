/*
 * Plays short sounds through a MusicManager while the active scene changes, and checks which
 * tracks started and how loud they were.
 */
#include "game/flow/audio/music_manager.h"

#include <gtest/gtest.h>

#include "tests/support/scene_test.h"
#include "tests/support/sounds.h"

using namespace engine;

TEST(MusicManager, RunsOnBetweenScenesOfOnePlaylistAndSwitchesForAnother) {
    const test::LogCapture log;
    for (const char* name : {"a", "b", "shop"}) test::AddSound(name, 1.f);
    test::Ear ear;
    test::Spawn(R"(
MusicManager:
  _defaultTracksA: [a, missing, b]
  _sceneSpecificPlaylists:
    - {Scenes: [Supermarket], TracksA: [shop]}
    - {Scenes: [Supermarket, Map], TracksB: [b]}
)");
    // This second manager must not play: its shop track would otherwise show up early in the list
    // of started sounds.
    test::Spawn("MusicManager: {_defaultTracksA: [shop]}");
    EXPECT_EQ(log.Count("Scene 'Supermarket' is assigned to multiple playlists"), 1);

    ear.After(0.5f);
    SceneManager::SetActiveScene(SceneManager::CreateScene("Map"));
    EXPECT_NEAR(ear.After(2.f), 0.25f * 0.3f * 0.4f, 0.001f);
    SceneManager::SetActiveScene(SceneManager::CreateScene("Supermarket"));
    EXPECT_NEAR(ear.After(0.5f), 0.25f * 0.3f * 0.4f, 0.001f);
    // Map leaves the default list running, with the missing track skipped; Supermarket takes shop
    // from the first entry that names it.
    EXPECT_EQ(ear.started, (std::vector<std::string>{"a", "b", "a", "shop"}));
    EXPECT_EQ(log.Faults(), 1) << "only the missing track";
}
