#pragma once

#include "core/audio/playing_sound.h"
#include "game/house/tutorial/tutorial_step.h"

class ButtonObjectInterior;
class ButtonSelectRoom;
class ButtonsRoomItems;
class ISoundService;
class UIControllerInteriorEditor;

/// The course that all four steps take: the narrator speaks, the hand taps a tab, the list is cut down to one icon, the
/// hand pulls at it, and the piece snaps into its silhouette wherever the child lets go.
class FurnishingStep : public TutorialStep {
public:
    void Describe(engine::Fields& fields) override;
    void OnDisable() override { _tween.Kill(); }
    void StartStep() override;

protected:
    FurnishingStep(const char* openingVoice, const char* analyticsValue, engine::Vec2 hintOffset)
        : _openingVoice(openingVoice), _analyticsValue(analyticsValue), _hintOffset(hintOffset) {}

    virtual void ShowSilhouette();
    virtual void OnPieceDropped();
    /// Shows the swipe, and waits for the icon to be pulled.
    void AwaitPull();
    void CompleteStep();

    engine::Ref<ButtonSelectRoom> _tab;
    /// The kind to show, where it is not the first of the tab.
    engine::Ref<ButtonObjectInterior> _typeButton;
    engine::Ref<engine::SceneObject> _silhouette;
    engine::Ref<UIControllerInteriorEditor> _interiorPanel;
    engine::Ref<EditorBaseItem> _piece;
    PlayingSound _voice;

private:
    void Construct(engine::Ref<ISoundService> soundService) { _soundService = soundService; }
    void OfferTab();
    void OnTabPressed();
    void OnPiecePulled(engine::Ref<EditorBaseItem> piece);

    const char* _openingVoice;
    const char* _analyticsValue;
    /// From the icon to the middle of the hand's swipe.
    engine::Vec2 _hintOffset;
    engine::Ref<ButtonsRoomItems> _buttonsRoomItems;
    engine::Ref<ISoundService> _soundService;
    engine::Tween _tween;
};

/// The bed, whose silhouette waits for the narrator to finish.
class BedRoomStep : public FurnishingStep {
public:
    BedRoomStep();
    void Describe(engine::Fields& fields) override;
    void StartStep() override;

private:
    void ShowSilhouette() override;
    void OnPieceDropped() override;

    bool _isPlaced = false;
};

class BathRoomTutorial : public FurnishingStep {
public:
    BathRoomTutorial();
    void Describe(engine::Fields& fields) override;
};

class RugStep : public FurnishingStep {
public:
    RugStep();
    void Describe(engine::Fields& fields) override;
};

/// Wallpaper has no silhouette. If it misses the wall, the child gets another go.
class WallStep : public FurnishingStep {
public:
    WallStep();
    void Describe(engine::Fields& fields) override;

private:
    void OnPieceDropped() override;
};
