/*
 * Plays the reveal of an opened pack as a chain of steps, each started by the end of the one
 * before. ShowItems stores the cards and fades the backdrop in; the finished fade starts Reveal,
 * whose sequence flies the cards to their places, waits and hides the panel. The finished fade-out
 * then destroys the cards. A tap can cut the wait short, but not the flights.
 */
#include "game/house/collection/items_panel.h"

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"

using namespace engine;

ENGINE_COMPONENT(ItemsPanelView);
ENGINE_COMPONENT(ItemsPanel);

namespace {
constexpr float kSecondsBetweenCards = 0.25f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kRevealedScale = 3.5f;
}  // namespace

void ItemsPanelView::Describe(Fields& fields) {
    fields.Required("_canvas", _canvas);
    fields.Required("_canvasGroup", _canvasGroup);
    fields.Optional("_showHideDuration", _showHideDuration);
}

void ItemsPanelView::Show() {
    _canvas->SetEnabled(true);
    tween::Fade(_canvasGroup, 1.f, _showHideDuration).SetLink(this).OnComplete([this] { OnShowComplete(); });
}

void ItemsPanelView::Hide() {
    tween::Fade(_canvasGroup, 0.f, _showHideDuration).SetLink(this).OnComplete([this] {
        // The canvas stays on until the fade has ended, and goes off before listeners destroy the
        // cards.
        _canvas->SetEnabled(false);
        OnHideComplete();
    });
}

void ItemsPanel::Describe(Fields& fields) {
    fields.Required("_view", _view);
    fields.Required("_content", _content);
    fields.Optional("_durationForHide", _durationForHide);
    fields.Required("_rectTransforms", _rectTransforms);
}

void ItemsPanel::OnEnable() {
    _view->OnShowComplete += {this, &ItemsPanel::Reveal};
    _view->OnHideComplete += {this, &ItemsPanel::DestroyCards};
}

void ItemsPanel::OnDisable() {
    _view->OnShowComplete -= {this, &ItemsPanel::Reveal};
    _view->OnHideComplete -= {this, &ItemsPanel::DestroyCards};
}

void ItemsPanel::Update() {
    if (!_isReadyForSkip || !Input::PointerDown()) return;
    // The sequence still holds its own call to Hide, which would otherwise start a second fade.
    _sequence.Kill();
    Hide();
}

void ItemsPanel::ShowItems(ItemViewList cards) {
    _isReadyForSkip = false;
    _view->Show();
    _itemViews = std::move(cards);
}

void ItemsPanel::Reveal() {
    _sequence = tween::Sequence(this);
    // Cards beyond the number of places are not flown in, but DestroyCards still removes them with
    // the rest.
    for (std::size_t i = 0; i < std::min(_rectTransforms.size(), _itemViews.size()); ++i) {
        const Ref<ItemView> card = _itemViews[i];
        // Flights overlap: with 3 cards they start at 0, 0.25 and 0.5 seconds, and the last lands
        // at 1. With the default wait, the panel hides at 3.
        const float start = static_cast<float>(i) * kSecondsBetweenCards;
        _sequence
            .InsertCallback(start,
                            [this, card] {
                                card->SetHidden(false);
                                // A pack that was bought as it slid away has turned its cards down.
                                card->SetFace();
                                // Keeping the world pose stops the card from jumping as it changes
                                // parent. The change comes before the flight, whose goal is a
                                // position relative to the parent.
                                card->Owner()->SetParent(_content, Keep::WorldPose);
                            })
            .Insert(start,
                    tween::AnchorPos(card->RectTransform(), _rectTransforms[i]->AnchoredPosition(), kFlightSeconds))
            .Insert(start, tween::Scale(card->Owner(), kRevealedScale, kFlightSeconds));
    }
    _sequence
        .AppendCallback([this] {
            OnAnimationItemsCompleted();
            _isReadyForSkip = true;
        })
        .AppendInterval(_durationForHide)
        .AppendCallback({this, &ItemsPanel::Hide});
}

void ItemsPanel::Hide() {
    // Or a tap during the fade would start a second one, whose end could fall into the next reveal.
    _isReadyForSkip = false;
    _view->Hide();
}

void ItemsPanel::DestroyCards() {
    for (const auto& card : _itemViews) {
        // A card may have been destroyed elsewhere in the meantime, so each reference is tested
        // first.
        if (card) Destroy(card->Owner());
    }
}
