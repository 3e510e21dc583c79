#pragma once

#include "game/interaction/dolls/character_animator_controller.h"

/// The pose that an item asks of a doll.
class InteractWithCharacterItemDataSo : public engine::DataAsset {
public:
    void Describe(engine::Fields& fields) override;
    AnimatorParameters TargetAnimationParameter() const { return _targetAnimationParameter; }

private:
    AnimatorParameters _targetAnimationParameter = AnimatorParameters::None;
};

/// Marks an item that a doll acts with, such as a cup to drink from.
class InteractWithCharacterItem : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    const std::shared_ptr<InteractWithCharacterItemDataSo>& DataSo() const { return _dataSo; }

private:
    std::shared_ptr<InteractWithCharacterItemDataSo> _dataSo;
};
