#pragma once

#include <optional>

#include "engine/scene/scene_object.h"
#include "game/supermarket/goods/good_so.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
namespace UI {
class FitImageNativeSize;
}

/// One picture of the shopping list, ticked while its good is in the trolley. A tap asks where the good is.
class UIOrderIcon : public engine::Component {
public:
    static inline engine::Event<Goods> OnIconClick;

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void SetImage(const GoodsNSpriteContainer& entry);
    void SetNullImage();
    void SetActiveCheckMark(bool isOn);

    bool Shows(Goods good) const { return _entry && _entry->Goods == good; }
    /// Whether it is ticked.
    bool Activate() const { return _checkMark->IsActiveSelf(); }

private:
    void OnClick();

    engine::Ref<engine::Image> _image;
    engine::Ref<UI::FitImageNativeSize> _fitter;
    engine::Ref<engine::SceneObject> _checkMark;
    engine::Ref<engine::Button> _button;
    std::optional<GoodsNSpriteContainer> _entry;
};
