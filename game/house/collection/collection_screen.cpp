/*
 * Runs the collection screen's first-visit welcome and its opening and closing. The button creates
 * the screen from a template, and the screen destroys itself on Close, which content or the Escape
 * key can call.
 */
#include "game/house/collection/collection_screen.h"

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/storage/prefs.h"
#include "game/flow/audio/audio_controller.h"
#include "game/house/collection/banners_stash.h"

using namespace engine;

ENGINE_COMPONENT(CollectionScreen);
ENGINE_COMPONENT(CollectionButton);

namespace {
constexpr const char* kVisitedKey = "CollectionVisited";
/// A child who has not painted nails yet has no diamonds, and would find nothing to do.
constexpr int kWelcomePacks = 1;
}  // namespace

void CollectionScreen::Describe(Fields& fields) {
    fields.Method("Close", this, &CollectionScreen::Close);
}

void CollectionScreen::Awake() {
    // The key's presence marks the visit, not its value, so the gift and the greeting come once
    // per stored settings.
    if (Prefs::HasKey(kVisitedKey)) return;
    Prefs::SetInt(kVisitedKey, 1);
    BannersStash::AddToStash(BannerRarity::Common, kWelcomePacks);
    AudioController::PlayVoice("collection_welcome");
}

void CollectionScreen::Update() {
    if (Input::KeyDown(Key::Escape)) Close();
}

void CollectionScreen::Close() {
    AudioController::Release(StreamGroup::VOICE);
    Destroy(Owner());
}

void CollectionButton::Describe(Fields& fields) {
    fields.Required("_template", _template);
    fields.Method("Open", this, &CollectionButton::Open);
}

void CollectionButton::Open() {
    // While a screen is up, further calls do nothing, so two never lie on top of each other.
    if (!_screen) _screen = Instantiate(_template);
}
