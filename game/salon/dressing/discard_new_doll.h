#pragma once

#include "engine/scene/component.h"

class IContentProgressService;

/// Sits on the way out of a scene that makes a doll. Every doll saves herself when a scene is left, so without this a
/// child who only came to look would be given one.
class DiscardNewDoll : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;

private:
    void Construct(engine::Ref<IContentProgressService> contentProgress);

    engine::Ref<IContentProgressService> _contentProgress;
};
