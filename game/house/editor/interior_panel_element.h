#pragma once

#include <memory>

#include "engine/ui/pointer_event.h"
#include "game/house/interior/interior_progress.h"

class EditorBaseItem;
namespace engine {
class Image;
class Sprite;
}  // namespace engine

/// One icon in the editor's list. Pulling it to the left brings the piece into the room, under the finger; moving up or
/// down first leaves the finger to the list.
class InteriorPanelElement : public engine::Component, public engine::IPointerDown {
public:
    engine::Event<engine::Ref<EditorBaseItem>> OnSelectedItem;
    int Index = 0;

    void Describe(engine::Fields& fields) override;
    void Update() override;
    void OnDestroy() override { Release(); }
    void OnPointerDown(engine::PointerEvent& event) override;

    void SetAsset(TypeInteriorItem type, int index, std::shared_ptr<engine::Sprite> sprite);
    void ClickSwitcher(bool canClick) { _canClick = canClick; }
    void SelectItem();
    virtual void Release();

    TypeInteriorItem Type() const { return _type; }
    engine::Ref<engine::Image> Icon() const { return _image; }

private:
    void Spawn(engine::Vec3 at);

    engine::Ref<engine::Image> _image;
    TypeInteriorItem _type = TypeInteriorItem::None;
    bool _canClick = true;
    bool isPressed = false;
    engine::Vec2 pressedPos{0.f};
};
