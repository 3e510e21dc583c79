/*
 * Counts taps on the fountain and, at the set number, locks touch and sends the bird off; an
 * animation event reports when it has left, and touch is given back. Separately, gives the
 * palace's animators random offsets.
 */
#include "game/missions/attractions/park_decorations.h"

#include <ranges>

#include "engine/assets/fields.h"
#include "engine/base/random.h"
#include "game/interaction/animation/animated_scenery.h"
#include "game/interaction/animation/animation_event_handler.h"
#include "game/missions/items/action_item_base.h"

using namespace engine;

ENGINE_COMPONENT(AttractionFountain);
ENGINE_COMPONENT(AttractionPalace);

namespace {
constexpr const char* kBirdGone = "BirdGoFromScreen";
}

void AttractionFountain::Describe(Fields& fields) {
    fields.Required("m_bird", m_bird);
    fields.Required("_birdEvents", _birdEvents);
    fields.Required("_touch", _touch);
    fields.Optional("m_needClick", m_needClick);
    fields.Method("FountainClick", this, &AttractionFountain::FountainClick);
}

void AttractionFountain::OnEnable() {
    _birdEvents->AddEvent(kBirdGone, {this, &AttractionFountain::OnBirdGone});
}

void AttractionFountain::OnDisable() {
    if (_birdEvents) _birdEvents->RemoveEvent(kBirdGone);
}

void AttractionFountain::FountainClick() {
    // With m_needClick at 4, taps one to three stop at the second test and the fourth passes. The
    // count then stays at 4, so the first test ends every later tap.
    if (m_clickCount >= m_needClick || ++m_clickCount < m_needClick) return;
    _touch->SetClick(false);
    m_bird->GetOut();
}

void AttractionFountain::OnBirdGone() {
    _touch->SetClick(true);
    m_bird->Owner()->SetActive(false);
}

void AttractionPalace::Start() {
    const auto animators = GetComponentsInChildren<Animator>();
    for (const auto& animator : animators | std::views::take(Owner()->ChildCount())) {
        animator->SetFloat("Offset", Random::Value());
    }
}
