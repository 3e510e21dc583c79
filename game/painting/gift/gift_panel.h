#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

/// The present game: each time it opens there is a freshly wrapped parcel, with the next toy inside.
class GiftPanel : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// In the middle of the view.
    void Open();
    void Close();

private:
    void ShowToy();

    /// Has the children "Paper" and "Toy".
    engine::Ref<engine::SceneObject> _parcelTemplate, _parcel;
    std::vector<engine::SpritePtr> _papers, _toys;
    int _timesOpened = 0;
};
