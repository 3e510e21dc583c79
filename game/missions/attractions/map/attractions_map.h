#pragma once

#include <vector>

#include "game/flow/common/events_container.h"
#include "game/missions/attractions/attraction.h"
#include "game/missions/items/action_item_base.h"

class AttractionCharacterSpawner;
class Character;
class TicketsController;

/// A ride's picture on the park's map. Tapped, it bounces, and then asks the map for that ride.
class AttractionOnMap : public ActionItemBase {
public:
    void Describe(engine::Fields& fields) override;
    void Action() override;

    Attraction AttractionType = Attraction::Train;

private:
    engine::Tween _punch;
};

/// The park's map, where a ticket buys a ride. Without one the girl shakes her head and wishes for a ticket.
class AttractionsMap : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    engine::Ref<Character> AttractionCharacter() const { return _character; }
    void SelectAttraction(const EventsContainer::OnClickAttractionOnMap& tapped);
    void LoadAttraction();
    void MoveCameraToCenter();
    void DisableAttractionsOnMap();

private:
    engine::Ref<AttractionCharacterSpawner> m_characterSpawner;
    engine::Ref<engine::SceneObject> m_characterPoint;
    std::vector<engine::Ref<AttractionOnMap>> m_attractionsOnMap;
    engine::Ref<TicketsController> m_ticketsController;
    bool m_AttractionIsSelected = false;
    engine::Ref<Character> _character;
};
