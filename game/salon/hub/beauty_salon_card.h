#pragma once

#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}
class Card;
class DollyBeautySalon;
class SVGImageCustom;

/// Ties a card of the older panel to its doll in the salon.
class BeautySalonCard : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    engine::Ref<::DollyBeautySalon> DollyBeautySalon() const { return _dollyBeautySalon; }

private:
    engine::Ref<Card> _card;
    engine::Ref<::DollyBeautySalon> _dollyBeautySalon;
};

/// Shows on such a card what its doll is holding.
class UIItemInHand : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;

private:
    engine::Ref<BeautySalonCard> _card;
    engine::Ref<SVGImageCustom> _image;
    engine::Ref<engine::RectTransform> _rectTransform;
};
