#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "game/flow/container/service.h"

class RandomCharacter;

/// The dolls of the current scene, and which of them is carried into the next.
class ICharacterProvider : public IService, public IDispose {
public:
    using Dolls = std::vector<engine::Ref<RandomCharacter>>;
    static constexpr int kNoCharacter = -1;

    engine::Event<> CharacterCountChanged;

    /// Where a new doll appears.
    virtual engine::Ref<engine::SceneObject> CharacterInitialPoint() const = 0;
    /// The live list, shown or not, in the order registered.
    virtual const Dolls& GetCharacters() const = 0;
    virtual int GetTransitionCharacterId() const = 0;
    virtual engine::Ref<RandomCharacter> GetCharacterByIndexInList(int index) const = 0;
    virtual void AddCharacter(engine::Ref<RandomCharacter> character) = 0;
    virtual void RemoveCharacter(int uniqID) = 0;
    virtual int CharacterCount() const = 0;
    virtual engine::Ref<RandomCharacter> GetCharacter(int uniqID) const = 0;
    virtual int CountActiveCharacters(bool active) const = 0;
    virtual void SetTransitionCharacterId(int characterId) = 0;
    virtual Dolls GetActiveCharacters() const = 0;
    /// Takes her off the stage; she stays registered.
    virtual void DisableCharacter(int uniqID) = 0;
    virtual engine::Ref<RandomCharacter> GetActiveCharacter(int index) const = 0;
    virtual void SetInitialPoint(engine::Ref<engine::SceneObject> characterInitialPoint) = 0;
};

class CharacterProvider : public ICharacterProvider {
public:
    engine::Ref<engine::SceneObject> CharacterInitialPoint() const override { return _characterInitialPoint; }
    const Dolls& GetCharacters() const override { return _characters; }
    int GetTransitionCharacterId() const override { return _transitionCharacterId; }
    engine::Ref<RandomCharacter> GetCharacterByIndexInList(int index) const override;
    void AddCharacter(engine::Ref<RandomCharacter> character) override;
    void RemoveCharacter(int uniqID) override;
    int CharacterCount() const override { return static_cast<int>(_characters.size()); }
    engine::Ref<RandomCharacter> GetCharacter(int uniqID) const override;
    int CountActiveCharacters(bool active) const override;
    void SetTransitionCharacterId(int characterId) override { _transitionCharacterId = characterId; }
    Dolls GetActiveCharacters() const override;
    void DisableCharacter(int uniqID) override;
    engine::Ref<RandomCharacter> GetActiveCharacter(int index) const override;
    void SetInitialPoint(engine::Ref<engine::SceneObject> point) override { _characterInitialPoint = point; }
    /// Forgets the scene's dolls, but not which one is on her way to the next.
    void Dispose() override { _characters.clear(); }

private:
    Dolls _characters;
    int _transitionCharacterId = kNoCharacter;
    engine::Ref<engine::SceneObject> _characterInitialPoint;
};
