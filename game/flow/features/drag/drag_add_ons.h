#pragma once

#include <string>

#include "game/flow/features/drag/drag.h"

class ICameraProvider;
class ISoundService;
namespace engine {
class SortingGroup;
}

/// A lamp that slides along the top of the view, however low the finger is.
class DragOnCeiling : public Game::Features::DragFeature::Drag {
public:
    void Describe(engine::Fields& fields) override;
    void Move(engine::Vec3 position) override;

private:
    void Construct(engine::Ref<ICameraProvider> cameraProvider) { _cameraProvider = cameraProvider; }

    engine::Ref<ICameraProvider> _cameraProvider;
};

/// Base of the components that, while enabled, react to something being picked up or let go.
class DragAddOn : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void OnPickedUp() {}
    virtual void OnLetGo() {}

private:
    /// That of the same object, unless content names another.
    engine::Ref<Game::Features::DragFeature::Drag> _drag;
};

/// Draws the object in front of its neighbours while it is held.
class ChangeSortingOrderOnDrag : public DragAddOn {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;

private:
    void OnPickedUp() override;
    void OnLetGo() override;

    engine::Ref<engine::SortingGroup> _sortingGroup;
    int _addOrder = 5;
    int _defaultOrder = 0;
};

/// Takes the object off whatever it stood on.
class UnsetParentOnDrag : public DragAddOn {
private:
    void OnPickedUp() override;
};

class DragSound : public DragAddOn {
public:
    void Describe(engine::Fields& fields) override;

protected:
    explicit DragSound(std::string soundName) : _soundName(std::move(soundName)) {}
    void PlaySound();

private:
    void Construct(engine::Ref<ISoundService> soundService) { _soundService = soundService; }

    std::string _soundName;
    engine::Ref<ISoundService> _soundService;
};

class PlaySoundOnStartDrag : public DragSound {
public:
    PlaySoundOnStartDrag() : DragSound("SFX_universal_take") {}

private:
    void OnPickedUp() override { PlaySound(); }
};

class PlaySoundOnEndDrag : public DragSound {
public:
    PlaySoundOnEndDrag() : DragSound("SFX_universal_put") {}

private:
    void OnLetGo() override { PlaySound(); }
};
