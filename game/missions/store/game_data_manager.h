#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "game/missions/store/family_characters.h"

// The names of the skins and of the reward characters are part of stored keys: never rename one.
ENGINE_ENUM(Skins, None, MotherDress0, MotherBoots0, MotherBoots1, MotherHat0, Lantern0, Lantern1, Candle0, Candle1,
            Frame0, Rocket0, Firework0, Firework1, MotherHat1, MotherHat2, MotherDress1, MotherDress2, Frame1, Cup0,
            Cup1, Cup2, BubbleGame, Pen0, Pen1, MotherOverrals = 25, MotherTShirt, MotherKithenBun,
            MotherKithenCroissant, MotherKithenDonut, MotherKithenPastry, MotherKithenWaffles);
ENGINE_ENUM(CharacterMission, Default, Sleep);
ENGINE_ENUM(RewardType, Coin, Ticket, Skin, Character);

namespace DailyReward::Enums {
ENGINE_ENUM(Characters, None, GrandMa, GrandPa);
}

/// What the mini-games keep between runs: their own coins, the park's tickets, the rewards won, and who is resting
/// after a mission. Every change goes straight into the stored settings.
class GameDataManager {
public:
    using DateTime = std::chrono::local_seconds;
    using RewardCharacter = DailyReward::Enums::Characters;

    static inline engine::Event<int /*old*/, int /*new*/> OnCoinsValueChanged;
    static inline engine::Event<int> OnTicketsValueChanged;
    static inline engine::Event<RewardCharacter> OnCharacterUnlock;

    /// Runs by itself before the first scene.
    static void LoadDataManager();

    static int Coins() { return m_Coins; }
    static bool CanConsume(int price) { return m_Coins >= price; }
    /// Stops at the largest count an int holds, as do the tickets.
    static void AddCoins(int value);
    static int Tickets() { return m_tickets; }
    /// Whoever spends a ticket checks first that there is one.
    static void AddTickets(int value);

    static void UnlockSkin(Skins skin);
    static bool IsUnlocked(Skins skin);
    static std::vector<Skins> GetLockedSkins();
    static Skins LastUnlockedSkin() { return m_LastUnlockedSkin; }
    static void UnlockCharacter(RewardCharacter character);
    static bool IsUnlocked(RewardCharacter character);

    /// In one fixed format, so that a change of language loses nothing.
    static void SaveDateTime(const std::string& key, DateTime dateTime);
    /// The first moment of the year 1 when there is nothing readable under the key.
    static DateTime GetDateTime(const std::string& key);
    static CharacterMission GetCharacterState(Enums::Characters character);
    static std::chrono::seconds GetRestartMissionTime(Enums::Characters character);
    static void ChangeStateAllCharacters(bool sleep);

    /// The setting that holds the coins.
    static constexpr const char* m_CoinsKey = "Coins";

private:
    static inline int m_Coins = 0;
    static inline int m_tickets = 0;
    static std::map<Skins, bool> m_Skins;
    static inline Skins m_LastUnlockedSkin = Skins::None;
    static std::map<RewardCharacter, bool> m_UnLockedCharacters;
    static const std::map<Enums::Characters, std::chrono::seconds> m_RestartMissionTime;
};
