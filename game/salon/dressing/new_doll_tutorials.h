#pragma once

// The hand that leads a child through making her first doll.

#include <vector>

#include "engine/scene/component.h"
#include "game/flow/scenes/initializable.h"

namespace engine {
class ScrollView;
}
namespace Zelvaro {
class Finger;
}
class CharacterCard;
class DressingCategoryButton;
class ICharacterPresetPanelProvider;
class ISoundService;
class SceneSwitcherOnClick;

/// Points at the first look, and then at the button that accepts it.
class SelectCharacterPresetTutorial : public engine::Component, public IInitializable {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;

private:
    void Construct(engine::Ref<ICharacterPresetPanelProvider> characterPresetPanelProvider);
    void PointAtFirstCard();
    void PointAtApplyButton();

    engine::Ref<Zelvaro::Finger> _finger;
    engine::Ref<ICharacterPresetPanelProvider> _characterPresetPanelProvider;
    std::vector<engine::Ref<CharacterCard>> _characterCards;
};

/// Points at a few kinds of clothes in turn, leaving time to try some on, and then at the finish button.
class AvatarBuilderTutorial : public engine::Component {
public:
    using CategoryButtons = std::vector<engine::Ref<DressingCategoryButton>>;
    static constexpr float DelayShowFirstCategory = 1.f;
    static constexpr float DelayShowCategory = 3.f;

    void Describe(engine::Fields& fields) override;
    void Initialize(CategoryButtons categoryButtons, CategoryButtons targetCategoryButtons,
                    engine::Ref<engine::ScrollView> categoryScrollRect, engine::Ref<SceneSwitcherOnClick> finishButton);
    void StartTutorial();

private:
    void Construct(engine::Ref<ISoundService> soundService);
    void DisableCategories();
    void ShowNextTarget();
    void OnTargetTapped();
    void ShowFinishButton();

    engine::Ref<Zelvaro::Finger> _finger;
    CategoryButtons _allCategoryButtons;
    CategoryButtons _targetCategoryButtons;
    engine::Ref<engine::ScrollView> _categoryScrollRect;
    engine::Ref<SceneSwitcherOnClick> _finishButton;
    std::size_t _indexCategoryButton = 0;
    engine::Ref<DressingCategoryButton> _targetCategoryButton;
    engine::Ref<ISoundService> _soundService;
};
