#pragma once

#include "game/supermarket/pay/cash.h"

namespace engine {
class ParticleSystem;
class TextRenderer;
}  // namespace engine
class CashZone;
class ICharacterPanelProvider;
class ISoundService;

/// The silhouette of a note or coin that is still to be paid. The right piece snaps onto it as soon as they touch.
class CashTargetItem : public engine::Component {
public:
    static inline engine::Event<engine::Ref<CashTargetItem>> OnEnterCollider;
    static inline engine::Event<> OnGiveCash;

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    int Number() const { return _number; }

private:
    void LookAway(engine::Ref<CashTargetItem> filled);
    void LookBackSoon();

    CashNumber _cashNumber = CashNumber::None;
    int _number = 0;
    std::string _soundOnSet;
    /// Keeps one piece from filling two silhouettes.
    bool _isDisableTrigger = false;
    engine::Ref<ISoundService> _soundService;
};

/// The tray of the pay game. It lays the price out as silhouettes, and says when all are filled.
class CashTarget : public engine::Component {
public:
    static inline engine::Event<> OnCollectCash;

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Asks for a price in as few pieces as possible, as far as there are silhouettes and points for them.
    void AskFor(int price);

private:
    void Construct(engine::Ref<ISoundService> soundService, engine::Ref<ICharacterPanelProvider> panelProvider);
    void Open();
    std::vector<engine::Ref<CashTargetItem>> SilhouettesFor(int price) const;
    engine::Routine LayOut(std::vector<engine::Ref<CashTargetItem>> silhouettes);
    void CheckPaid();

    engine::Ref<CashZone> _cashZone;
    engine::Ref<engine::TextRenderer> _priceText;
    /// Where the tray slides to.
    engine::Ref<engine::SceneObject> _target;
    std::vector<engine::Ref<CashTargetItem>> cashTargetItems;
    std::vector<engine::Ref<engine::SceneObject>> _points;
    /// Bursts over the tray once it is all paid.
    engine::Ref<engine::ParticleSystem> _paidSparkles;

    engine::Ref<ISoundService> _soundService;
    engine::Ref<ICharacterPanelProvider> _characterPanelProvider;
};
