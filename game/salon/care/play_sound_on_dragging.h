#pragma once

#include <string>

#include "core/audio/playing_sound.h"

class DragItem;
class ISoundService;

/// A tool's noise: once when it is only pressed, and over and over while it is being moved.
class PlaySoundOnDragging : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Construct(engine::Ref<ISoundService> soundService);
    void Play();
    void NoteDragging() { _isDraging = true; }
    void Stop();

    engine::Ref<DragItem> _dragItem;
    std::string _soundName;
    engine::Ref<ISoundService> _soundService;
    bool _isDraging = false;
    bool _isSoundPlaying = false;
    PlayingSound _currentSound;
};
