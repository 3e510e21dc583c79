/*
 * Slides the book in, lets stickers fly into it and puts it away again, using tweens and routines
 * that go on after the call has returned. Open, GetImages and Close don't wait for one another, so
 * the caller has to leave time between them. Stickers come as UI images or as sprites, and the two
 * kinds get their new parent at different moments.
 */
#include "game/missions/fairy/fairy_book.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

ENGINE_COMPONENT(FairyBook);

namespace {
constexpr float kSlideSeconds = 1.f;
constexpr float kSecondsBetweenStickers = 0.1f;
constexpr float kImageFlightSeconds = 1.f;
constexpr float kPictureFlightSeconds = 2.f;
constexpr float kClosingSeconds = 1.f;
constexpr Vec2 kIntoButton{0.f, -20.f};
constexpr float kSwapSeconds = 0.5f;
constexpr float kButtonStaysSeconds = 1.f;
}  // namespace

void FairyBook::Describe(Fields& fields) {
    fields.Required("m_ContentBook", m_ContentBook);
    fields.Required("m_Transform", m_Transform);
    fields.Optional("m_ActivePosition", m_ActivePosition);
    fields.Required("m_TargetForStickers", m_TargetForStickers);
    fields.Optional("m_ContentBookButton", m_ContentBookButton);
}

void FairyBook::Awake() {
    // Read before Open moves the book, since PutAway slides back to this place when there is no
    // button.
    m_StartPosition = m_Transform->AnchoredPosition();
}

void FairyBook::Open() {
    tween::AnchorPos(m_Transform, m_ActivePosition, kSlideSeconds).SetLink(this).OnComplete([this] {
        m_ContentBook->SetTrigger("Open");
    });
}

void FairyBook::GetImages(std::vector<Ref<Image>> images) {
    StartRoutine(TakeIn(std::move(images)));
}

void FairyBook::GetImages(std::vector<Ref<SpriteRenderer>> pictures) {
    StartRoutine(TakeIn(std::move(pictures)));
}

// The list is taken by value because the routine still reads it after GetImages has returned. Five
// images set off at 0, 0.1, 0.2, 0.3 and 0.4 seconds, so the last one lands after about 1.4.
Routine FairyBook::TakeIn(std::vector<Ref<Image>> images) {
    // All leave the row first, or it would close up behind each one.
    for (const auto& image : images) image->Owner()->SetParent(m_TargetForStickers);
    for (const auto& image : images) {
        tween::Move(image->Owner(), m_TargetForStickers->Position(), kImageFlightSeconds);
        co_await Seconds(kSecondsBetweenStickers);
    }
}

Routine FairyBook::TakeIn(std::vector<Ref<SpriteRenderer>> pictures) {
    for (const auto& picture : pictures) {
        // A picture joins the book only when it lands, and belongs to it from then on.
        tween::Move(picture->Owner(), m_TargetForStickers->Position(), kPictureFlightSeconds)
            .SetLink(this)
            .OnComplete([this, picture] { picture->Owner()->SetParent(Owner()); });
        co_await Seconds(kSecondsBetweenStickers);
    }
}

void FairyBook::Close() {
    m_ContentBook->SetTrigger("Close");
    tween::DelayedCall(this, kClosingSeconds, [this] { PutAway(); });
}

void FairyBook::PutAway() {
    if (!m_ContentBookButton) {
        tween::AnchorPos(m_Transform, m_StartPosition, kSlideSeconds);
        return;
    }
    const Ref<SceneObject> button = m_ContentBookButton->Owner();
    // Shrunk before it is shown, so that it doesn't flash up at full size.
    button->SetLocalScale(Vec3(0.f));
    button->SetActive(true);
    // The book moves and shrinks from 0 to 0.5 seconds, while the button grows from 0.25 to 0.75,
    // so the two overlap.
    tween::Sequence(this)
        .Append(tween::AnchorPos(m_Transform, m_ContentBookButton->AnchoredPosition() + kIntoButton, kSwapSeconds))
        .Join(tween::Scale(m_Transform->Owner(), 0.f, kSwapSeconds))
        .AppendCallback([this] { m_ContentBook->Owner()->SetActive(false); })
        .Insert(kSwapSeconds / 2.f, tween::Scale(button, 1.f, kSwapSeconds).SetEase(Ease::OutBack))
        .AppendInterval(kButtonStaysSeconds)
        .Append(tween::Scale(button, 0.f, kSwapSeconds).SetEase(Ease::OutBack));
}
