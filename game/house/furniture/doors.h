#pragma once

#include <string>
#include <vector>

#include "engine/ui/pointer_event.h"
#include "game/interaction/touch/interection.h"

namespace engine {
class SpriteRenderer;
}
class ISoundService;

/// Something that opens and shuts.
class ICloseOpen {
public:
    virtual ~ICloseOpen() = default;

    engine::Event<> OnOpen;
    engine::Event<> OnClose;
};

/// A door or a drawer with a shut and an open picture.
class DoorOpenClose : public Interection, public ICloseOpen, public engine::IPointerClick {
public:
    void Describe(engine::Fields& fields) override;
    void OnPointerClick(engine::PointerEvent& event) override;

    void Open() { SetOpen(true); }
    void Close() { SetOpen(false); }
    bool IsOpen() const { return _isOpen; }

private:
    void Construct(engine::Ref<ISoundService> soundService) { _soundService = soundService; }
    void SetOpen(bool isOpen);

    engine::Ref<engine::SpriteRenderer> _closedDoor, _openDoors;
    std::string _openCloseSound = "SFX_drawer_open_close";
    bool _isOpen = false;
    engine::Ref<ISoundService> _soundService;
};

/// Fades its open pictures in and out.
class OpenCloseDoorOnClick : public Interection, public ICloseOpen, public engine::IPointerClick {
public:
    void Describe(engine::Fields& fields) override;
    void OnPointerClick(engine::PointerEvent& event) override;

private:
    std::vector<engine::Ref<engine::SpriteRenderer>> _doors;
    bool _isOpen = false;
};

/// Shows an object only while the door on its own object is open.
class ShowObjectOnOpen : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();
    void Hide();

    engine::Ref<engine::SceneObject> _targetItem;
    engine::Ref<ICloseOpen> _open;
};
