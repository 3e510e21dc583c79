/*
 * Turns a price into silhouettes on a tray and checks, piece by piece, whether they have been
 * filled. Opening the pay game shuffles the points, picks the silhouettes and shows them after a
 * delay. A matching piece that touches one hides it, so the silhouettes that are still active are
 * the sum still owed. Two static events tie the items together: OnEnterCollider makes the others
 * ignore pieces for a moment, and OnGiveCash ends that pause and lets the tray look for what is
 * left. OnCollectCash then sends the camera back to the till.
 */
#include "game/supermarket/pay/cash_target.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_renderer.h"
#include "game/flow/audio/sound_service.h"
#include "game/flow/common/enumerable_extensions.h"
#include "game/flow/container/di_container.h"
#include "game/interaction/dolls/panel/character_panel.h"
#include "game/supermarket/checkout/cash_zone.h"
#include "game/supermarket/scene/supermarket_camera.h"

using namespace engine;

ENGINE_COMPONENT(CashTargetItem);
ENGINE_COMPONENT(CashTarget);

namespace {

// Must run from large to small, because SilhouettesFor takes as many of each value as fit before
// it goes on. The 1 at the end leaves no remainder.
constexpr int kDenominations[] = {10, 5, 2, 1};
constexpr float kSlideSeconds = 1.f;
constexpr float kLayOutDelay = 2.f;
constexpr float kLookAwaySeconds = 0.5f;

}  // namespace

void CashTargetItem::Describe(Fields& fields) {
    fields.Required("_cashNumber", _cashNumber);
    fields.Required("_number", _number);
    fields.Optional("_soundOnSet", _soundOnSet);
}

void CashTargetItem::OnEnable() {
    _soundService = GetService<ISoundService>();
    OnEnterCollider += {this, &CashTargetItem::LookAway};
    OnGiveCash += {this, &CashTargetItem::LookBackSoon};
}

void CashTargetItem::OnDisable() {
    OnEnterCollider.RemoveAllOf(this);
    OnGiveCash.RemoveAllOf(this);
}

void CashTargetItem::OnTriggerEnter(Collider& other) {
    const auto piece = other.GetComponent<Cash>();
    if (!piece || !piece->isInteractive()) return;
    // Checked before the pause flag, so a wrong piece is heard even while this silhouette ignores
    // the right ones.
    if (piece->CashNumber() != _cashNumber) {
        _soundService->Play("SFX_wrong_cash");
        return;
    }
    if (_isDisableTrigger) return;

    if (!_soundOnSet.empty()) _soundService->Play(_soundOnSet);
    piece->SetIntarget(true);
    // Comes before the piece is moved, so the neighbours already ignore it if it brushes them on
    // its way.
    OnEnterCollider(this);
    piece->PutDownAt(Owner()->Position());
    // Must come before OnGiveCash, because CheckPaid counts active silhouettes and would otherwise
    // still find this one.
    Owner()->SetActive(false);
    OnGiveCash();
}

void CashTargetItem::OnTriggerExit(Collider& other) {
    const auto piece = other.GetComponent<Cash>();
    if (piece && piece->CashNumber() == _cashNumber) piece->SetIntarget(false);
}

void CashTargetItem::LookAway(Ref<CashTargetItem> filled) {
    if (filled != this) _isDisableTrigger = true;
}

void CashTargetItem::LookBackSoon() {
    // The flag outlasts the event by half a second, which gives the placed piece time to settle.
    CallAfter(kLookAwaySeconds, [this] { _isDisableTrigger = false; });
}

void CashTarget::Describe(Fields& fields) {
    fields.Required("_cashZone", _cashZone);
    fields.Required("_priceText", _priceText);
    fields.Required("_target", _target);
    fields.Required("cashTargetItems", cashTargetItems);
    fields.Required("_points", _points);
    fields.Optional("_paidSparkles", _paidSparkles);
    fields.Inject(this, &CashTarget::Construct);
}

void CashTarget::Construct(Ref<ISoundService> soundService, Ref<ICharacterPanelProvider> panelProvider) {
    _soundService = soundService;
    _characterPanelProvider = panelProvider;
}

void CashTarget::OnEnable() {
    CameraControllerSupermarket::OnSwitchToCashMinigame += {this, &CashTarget::Open};
    CashTargetItem::OnGiveCash += {this, &CashTarget::CheckPaid};
}

void CashTarget::OnDisable() {
    CameraControllerSupermarket::OnSwitchToCashMinigame.RemoveAllOf(this);
    CashTargetItem::OnGiveCash.RemoveAllOf(this);
}

void CashTarget::Open() {
    _soundService->PlayVoice("nar_tb_zv-15");
    _soundService->Play("SFX_cash_register_in");
    _characterPanelProvider->GetPanel()->Owner()->SetActive(false);
    AskFor(_cashZone->TotalPrice());
}

void CashTarget::AskFor(int price) {
    // The shuffled order is kept in the field, since LayOut later pairs silhouettes with points by
    // index.
    _points = EnumerableExtensions::Randomize(_points).ToList();
    StartRoutine(LayOut(SilhouettesFor(price)));
    tween::Move(Owner(), _target->Position(), kSlideSeconds);
    _priceText->text = std::to_string(price);
}

std::vector<Ref<CashTargetItem>> CashTarget::SilhouettesFor(int price) const {
    std::vector<Ref<CashTargetItem>> chosen;
    for (const int value : kDenominations) {
        // A price of 18 gives one 10 (rest 8), one 5 (rest 3), one 2 (rest 1) and one 1, so four
        // pieces. If a value has too few silhouettes, the shortfall is not passed on to smaller
        // ones: 40 with three tens lays out 30.
        int count = price / value;
        price %= value;
        for (const auto& silhouette : cashTargetItems) {
            if (silhouette->Number() == value && count-- > 0) chosen.push_back(silhouette);
        }
    }
    return chosen;
}

Routine CashTarget::LayOut(std::vector<Ref<CashTargetItem>> silhouettes) {
    // The tray slides for 1 second, so it has stood still for another second when the silhouettes
    // appear.
    co_await Seconds(kLayOutDelay);
    for (std::size_t i = 0; i < std::min(silhouettes.size(), _points.size()); ++i) {
        silhouettes[i]->Owner()->SetPosition(_points[i]->Position());
        silhouettes[i]->Owner()->SetActive(true);
    }
    // Nothing to pay counts as paid.
    CheckPaid();
}

void CashTarget::CheckPaid() {
    if (std::ranges::any_of(cashTargetItems, [](const auto& item) { return item->Owner()->IsActiveSelf(); })) return;
    if (_paidSparkles) _paidSparkles->Play();
    OnCollectCash();
}
