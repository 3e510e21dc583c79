#pragma once

#include "engine/base/enum.h"

namespace WEQ {

/// The game's scenes. A value's name is the name of its scene file, and saves hold these names: never rename one.
ENGINE_ENUM(Scenes, None = 0, MainMenu = 1, RateMeScene = 2, NewAdsDemo = 4, Map = 5, Supermarket = 6,
            TibloHouseMap = 7, TibloHouseFirstFloor = 8, TibloHouseSecondFloor = 9, TibloHouseThirdFloor = 10,
            TibloAttractions = 11, Fairy = 12, FunRunner = 13, JumperPuddle = 14, TibloAttractionsMap = 15,
            TibloSandFigures = 16, TibloSorter = 17, TapBalloon = 18, PlayerHouseFirstFloor = 19,
            PlayerHouseSecondFloor = 20, PlayerHouseThirdFloor = 21, Dressing = 22, DressingSpawn = 23,
            PlayerHouseFirstFloorCreator = 24, PlayerHouseSecondFloorCreator = 25, PlayerHouseThirdFloorCreator = 26,
            AvatarBuilder = 27, Paint = 28, NailSalonPrepare = 29, BeautySalon = 30, BeautySalonRework = 31,
            FaceCare = 32, HairSalon = 33, HouseTutorial = 34, MiniGamesHub = 35, CharacterSelect = 36, Bootstrap = 100,
            TestCaharcaterPanel = 101);

}  // namespace WEQ

using WEQ::Scenes;
