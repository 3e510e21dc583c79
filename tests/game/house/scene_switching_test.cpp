/*
 * Checks where the scene-changing buttons lead and that leaving a scene saves the progress. The
 * first test puts each kind of button on the map's Hud after the same walk through the scenes,
 * then taps it and waits for the destination. The second changes the coins at the last moment and
 * looks in the save.
 */
#include <gtest/gtest.h>

#include "engine/storage/prefs.h"
#include "game/flow/container/di_container.h"
#include "game/flow/progress/progress.h"
#include "game/flow/progress/progress_services.h"
#include "game/flow/progress/tutorial_keys.h"
#include "game/house/switching/scene_switcher.h"
#include "tests/support/play_driver.h"
#include "tests/support/scene_test.h"

using namespace engine;

TEST(SceneSwitching, EachButtonLeadsWhereItShould) {
    test::PlayDriver play;
    TutorialKeys::MarkComplete();
    play.Start();
    const struct {
        const char *components, *destination;
    } buttons[] = {
        {"SceneSwitcherOnClick: {_defaultScene: Map}", "TibloHouseThirdFloor"},
        {"SceneSwitcherOnClick: {_defaultScene: MainMenu, _loadDefaltScene: true}", "MainMenu"},
        {"SceneSwitcherOnClick: {_targetScene: MainMenu, _returnToPreviousScene: false}", "MainMenu"},
        {"UISceneSwitcherOnClick: {_nextScene: None}", "Map"},
        {"ButtonSceneSwitcher: {_targetScene: MainMenu}", "MainMenu"},
        {"ButtonReturnToPreviousScene: {_defaultScene: Map}", "TibloHouseThirdFloor"},
        {"ButtonSceneSwitcherWithSave: {_targetScene: MainMenu}", "MainMenu"},
    };
    for (const auto& [components, destination] : buttons) {
        SCOPED_TRACE(components);
        // The walk is repeated for each button because the last tap changed the history. It makes
        // TibloHouseThirdFloor the scene before the map.
        play.Enter("Map");
        play.Enter("TibloHouseThirdFloor");
        play.Enter("TibloHouseMap");
        play.Tap(
            test::Spawn(fmt::format("{{Image: {{sprite: common/ui/button_ok}}, {}}}", components), play.Find("Hud")));
        play.UntilScene(destination);
    }
}

TEST(SceneSwitching, WhatIsChangedAsTheSceneFinishesIsSaved) {
    test::PlayDriver play;
    play.Start("TibloHouseMap");
    SceneSwitcher::OnFinishScene +=
        [] { GetService<IPersistentProgressService>()->Progress().Player.CoinsBank.SetCoins(77); };
    SceneSwitcher::LoadScene(Scenes::MainMenu);
    // No frame runs after LoadScene, so the save must take place within that call and after the
    // OnFinishScene listeners.
    EXPECT_EQ(GetService<ISaveLoadService>()->LoadProgress<PlayerProgress>()->CoinsBank.Coins(), 77);
}
