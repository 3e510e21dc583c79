#pragma once

#include "game/missions/attractions/rides/attraction_base.h"

/// The slide: the girl walks to the ladder, climbs it and slides down. It is the one ride that ends by itself.
class SlideController : public AttractionBase {
public:
    void Describe(engine::Fields& fields) override;
    void OnDestroy() override;

    void Init() override;
    void SetCharacterLayer(engine::Ref<Character> character) override;
    void Activate() override;

    void StartSlide();
    void SitForSlide();
    /// Only the heroine has this motion.
    void CharacterJoyAnimation();

private:
    engine::Routine Slide();
    engine::Routine WalkTo(engine::Ref<engine::SceneObject> point);

    engine::Ref<engine::SceneObject> m_stairsPoint, m_startPoint, m_sitPoint, m_middlePoint, m_endPoint;
};
