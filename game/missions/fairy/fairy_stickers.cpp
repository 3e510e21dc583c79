/*
 * Hands out sticker pictures, drops them into the scene and lines up pictures in a row. A drop
 * asks the shared pool for a picture if the sticker has none, puts the sticker back in its hidden
 * pose, then sends it along a short curve and announces its arrival through an event. The row is
 * independent of both: it takes whatever picture it is given and squeezes its spacing once the
 * cells outgrow the container.
 */
#include "game/missions/fairy/fairy_stickers.h"

#include "engine/assets/fields.h"
#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/audio/audio_controller.h"
#include "game/flow/common/event_hubs.h"
#include "game/flow/common/events_container.h"
#include "game/interaction/visuals/layer_controller.h"

using namespace engine;

ENGINE_COMPONENT(FairyStickersPool);
ENGINE_COMPONENT(FairySticker);
ENGINE_COMPONENT(FlexibleImageContainer);

namespace {
constexpr int kDroppedOrder = 97;
constexpr Vec2 kTossed{2.f, 0.f};
constexpr Vec2 kSettled{2.f, -0.5f};
constexpr float kDropSeconds = 1.5f;
}  // namespace

void FairyStickersPool::Describe(Fields& fields) {
    fields.Optional("m_Stickers", m_Stickers);
}

SpritePtr FairyStickersPool::GetSticker() {
    if (m_Stickers.empty()) return nullptr;
    const auto drawn = m_Stickers.begin() + Random::Range(0, static_cast<int>(m_Stickers.size()));
    // The picture is copied out before the erase, which invalidates the iterator. Erasing it means
    // that one entry is drawn only once.
    SpritePtr sticker = *drawn;
    m_Stickers.erase(drawn);
    return sticker;
}

void FairySticker::Describe(Fields& fields) {
    fields.Required("m_Sprite", m_Sprite);
}

void FairySticker::OnLoaded() {
    // Parent and local pose are noted before any drop, because a drop detaches the sticker and
    // moves it.
    m_Holder = Owner()->Parent();
    m_HiddenPosition = Owner()->LocalPosition();
    m_HiddenScale = Owner()->LocalScale();
}

const SpritePtr& FairySticker::Sticker() const {
    return m_Sprite->sprite;
}

void FairySticker::DropSticker() {
    // A later drop keeps the first picture and takes nothing from the pool. With no picture left
    // to take, the sticker stays as it is and no event is sent.
    if (!m_Sprite->sprite) m_Sprite->sprite = FairyStickersPool::Instance->GetSticker();
    if (!m_Sprite->sprite) return;

    // An earlier drop has left it shrunk to nothing, far back along the course.
    Owner()->SetParent(m_Holder, Keep::LocalPose);
    Owner()->SetLocalPosition(m_HiddenPosition);
    Owner()->SetLocalScale(m_HiddenScale);

    AudioController::PlaySound("score bell");
    Owner()->SetActive(true);
    Owner()->SetParent(nullptr);
    LayerController::SetOrderInLayer(Owner(), kDroppedOrder);
    // Read after the pose is restored and the parent removed, so the course starts from the hiding
    // place: from (3, 1) it passes (5, 1) and ends at (5, 0.5).
    const Vec2 from = Owner()->Position();
    tween::Path(Owner(), {Vec3(from + kTossed, 0.f), Vec3(from + kSettled, 0.f)}, kDropSeconds, PathType::CatmullRom)
        .OnComplete([this] { EventAggregator::Invoke(EventsContainer::OnStickerDropped{this}); });
}

void FlexibleImageContainer::Describe(Fields& fields) {
    fields.Required("m_Images", m_Images);
    fields.Required("m_Grid", m_Grid);
}

void FlexibleImageContainer::Awake() {
    m_SizeContainer = RectTransform::Of(m_Grid->Owner())->Size().x;
    m_SizeOneSell = m_Grid->cell.x;
}

bool FlexibleImageContainer::IsEmpty() const {
    return !m_Images.at(0)->GetSprite();
}

void FlexibleImageContainer::AddImage(SpritePtr sprite) {
    CreateSell();
    m_Images.back()->SetSprite(std::move(sprite));
}

void FlexibleImageContainer::CreateSell() {
    const Ref<Image> first = m_Images.at(0);
    // The first call only reveals the waiting cell, which is then also the last in the list, so
    // AddImage fills it.
    if (!first->Owner()->IsActiveSelf()) return first->Owner()->SetActive(true);

    m_Images.push_back(Instantiate(first, Owner()));
    const auto cells = static_cast<float>(m_Images.size());
    const float spare = m_SizeContainer - m_SizeOneSell * cells;
    // With a width of 500 and cells of 100, a sixth cell leaves -100 to spare; shared among 5 gaps
    // that is -20 each, and 600 - 100 fits again. A copy has just been added, so there are at
    // least two cells and the divisor is not zero.
    if (spare < 0.f) m_Grid->spacing = {spare / (cells - 1.f), 0.f};
}
