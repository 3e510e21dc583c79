/*
 * Plays a sound while an item is being dragged. Enabling the component subscribes it to the item's
 * press, drag and release events, and disabling it undoes that. The sound service is injected
 * through Construct and must be there before the first press.
 */
#include "game/salon/care/play_sound_on_dragging.h"

#include "engine/assets/fields.h"
#include "game/flow/audio/sound_service.h"
#include "game/interaction/drag/drag_item.h"

using namespace engine;

ENGINE_COMPONENT(PlaySoundOnDragging);

void PlaySoundOnDragging::Describe(Fields& fields) {
    fields.Required("_dragItem", _dragItem);
    fields.Optional("_soundName", _soundName);
    fields.Inject(this, &PlaySoundOnDragging::Construct);
}

void PlaySoundOnDragging::Construct(Ref<ISoundService> soundService) {
    _soundService = soundService;
}

void PlaySoundOnDragging::OnEnable() {
    _dragItem->OnClickDown += {this, &PlaySoundOnDragging::Play};
    _dragItem->OnDraging += {this, &PlaySoundOnDragging::NoteDragging};
    _dragItem->OnClickUp += {this, &PlaySoundOnDragging::Stop};
}

void PlaySoundOnDragging::OnDisable() {
    // Comes before the check on the item, so the sound stops even when the item is already gone.
    Stop();
    if (!_dragItem) return;
    _dragItem->OnClickDown -= {this, &PlaySoundOnDragging::Play};
    _dragItem->OnDraging -= {this, &PlaySoundOnDragging::NoteDragging};
    _dragItem->OnClickUp -= {this, &PlaySoundOnDragging::Stop};
}

void PlaySoundOnDragging::Play() {
    // Raises the flag and tests its old value in one step, so a second press during the sound does
    // not start another.
    if (std::exchange(_isSoundPlaying, true)) return;
    _currentSound = _soundService->Play(_soundName);
    _currentSound.OnComplete({this, [this] {
                                  if (!_isDraging) return;
                                  // Must be cleared first, or the call to Play would return at
                                  // once and the sound would not repeat.
                                  _isSoundPlaying = false;
                                  Play();
                              }});
}

void PlaySoundOnDragging::Stop() {
    if (_currentSound) _currentSound.Stop();
    // Both flags are lowered, so the next press starts the sound afresh.
    _isDraging = _isSoundPlaying = false;
}
