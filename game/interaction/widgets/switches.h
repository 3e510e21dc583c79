#pragma once

// Components that do one small thing to their object or to the device.

#include <string>
#include <vector>

#include "engine/ui/pointer_event.h"

class RandomCharacter;

/// Clicks as the finger comes down.
class ClickSound : public engine::Component, public engine::IPointerDown {
public:
    void Describe(engine::Fields& fields) override;
    void OnPointerDown(engine::PointerEvent& event) override;

private:
    std::string _soundName = "Click";
};

/// Keeps the screen from dimming while a child only watches.
class ApplicattionSettings : public engine::Component {
public:
    void Start() override;
};

/// Switches its object off as it wakes, depending on a stored setting. An empty key never does.
class StoredKeySwitch : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;

    std::string StoredKey;

protected:
    explicit StoredKeySwitch(bool isOffWithKey) : _isOffWithKey(isOffWithKey) {}

private:
    bool _isOffWithKey;
};

class DisableIfHasntStoredKey : public StoredKeySwitch {
public:
    DisableIfHasntStoredKey() : StoredKeySwitch(false) {}
};

class DisableIfHasStoredKey : public StoredKeySwitch {
public:
    DisableIfHasStoredKey() : StoredKeySwitch(true) {}
};

/// Shows a doll that was placed in the scene, and takes her stand-ins away.
class CharacterLoaderBeautySalon : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;

private:
    engine::Ref<RandomCharacter> _randomCharacter;
    std::vector<engine::Ref<engine::SceneObject>> _disableOnLoad;
};

/// Marks the UI that shows a game's numbers.
class UIGameData : public engine::Component {};
