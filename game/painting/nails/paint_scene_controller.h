#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/painting/nails/frame.h"
#include "game/painting/strokes/painting_state.h"

class ButtonShaker;
class IPersistentProgressService;
class ISaveLoadService;
class ITaskService;
class MainGameController;
class UIItem;
namespace engine {
class Camera;
}

namespace NailsPaint {

class FingerController;
class FrameStickerElementsController;
class GameNail;
class NailsStateController;
class PaintProcessesController;
class PaintScreenSaverController;
class UIController;

/// Painting lasts from the choice of a nail until it is finished, the way there included.
enum class PaintSceneSate { STATE_PAINTING, STATE_CHOOSING };

/// Runs the nail painting scene: brings a nail of the hand under the loupe, switches between the ways of painting it,
/// puts the result back on the hand, and lets the child choose the next. The nail under the loupe, the working nail, is
/// a large copy made for each visit.
class PaintSceneController : public engine::Component {
public:
    static engine::Ref<PaintSceneController> Instance() { return instance; }

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Construct(engine::Ref<ITaskService> taskService, engine::Ref<ISaveLoadService> saveLoad,
                   engine::Ref<IPersistentProgressService> progress) {
        _taskService = taskService;
        _saveLoad = saveLoad;
        _progress = progress;
    }

    // Changing the mechanic.
    void SetState(::PaintingState mechanic, MemorizeSettings memorize, int materialButton, int process);
    void SetPaintMecanic(::PaintingState mechanic, MemorizeSettings memorize, int materialButton, int process);
    void SetNailPolishPaintingState();
    void SetTrafaretsPaintingState();
    void OnItems(NailStyle style) { itemsOn(style); }
    void UIItem_OnClick(engine::Ref<UIItem> item);
    void StartTutorial();

    // From nail to nail.
    void FinishOneChangedNail();
    void FinishOneNail();
    void CreateArrows();
    void OnTapOnNail(int index);
    void FinishLevel();

    bool CheckState(::PaintingState mechanic) const { return PaintingState == mechanic; }
    bool IsDecorating() const { return IsFrameMechanic(PaintingState); }
    bool IsChoosing() const { return state == PaintSceneSate::STATE_CHOOSING; }
    /// The working nail has arrived and is not finished. Panels take taps while they slide, so tools ask this first.
    bool IsNailOpen() const { return !IsChoosing() && currentNail && currentNail->IsActiveSelf(); }
    int NailId() const { return nailId; }
    engine::Vec3 GetCurrentGameNailPosition() const { return currentNail->Position(); }
    float GetMainCameraNailOrtSize() const { return mainCameraNailOrtSize; }

    const engine::SpritePtr& GradientSprite() const { return _gradientSprite; }
    void SetGradientSprite(engine::SpritePtr sprite) { _gradientSprite = std::move(sprite); }
    void ShowGradientLayer(bool show);
    bool IsMouseOnSponge() const { return isMouseOnSponge; }
    void SetIsMouseOnSponge(bool held) { isMouseOnSponge = held; }
    bool TexturePaintingStarted() const { return texturePaintingStarted; }
    void SetTexturePaintingStarted(bool started) { texturePaintingStarted = started; }

    /// Every frame stops taking touches; those of one style start again.
    engine::Event<> allItemsOff;
    engine::Event<NailStyle> itemsOn;

    /// The stencil on the nail, and the frame that two fingers act on.
    engine::Ref<engine::SceneObject> Trafaret, TargetItem;
    /// That of the glitter item chosen last.
    engine::Ref<engine::SceneObject> brushTemplate;

    engine::Ref<FrameStickerElementsController> StickersFrameController;
    engine::Ref<PaintProcessesController> PaintController;
    engine::Ref<UIController> UIcontroller;
    engine::Ref<NailsPaint::NailsStateController> NailsStateController;
    engine::Ref<PaintScreenSaverController> ScreensaverController;

private:
    static inline engine::Ref<PaintSceneController> instance;

    void SetValues();
    void SetHandInFirstPosition();
    void SetHandInPosition();
    void GoToNail(engine::Callback onArrival);
    void OpenWorkingNail();
    void BackCamera();
    void AskAboutOtherNails();
    engine::Tween MoveCamera(engine::Vec2 position, float size);
    void CopySpriteFromHandInNail();
    void CopySpriteFromNailInHand();
    void SetHandNailsTappable(bool tappable);
    void ChooseGradient(const UIItem& item);
    void MoveHintOn(int step);
    void OnTextureProcess();
    void OnTextureFinished();

    engine::Ref<engine::Camera> NailSaverCAMERA, NailSaverOsmerCAMERA, GUI_CAMERA, _mainCamera;
    engine::Ref<engine::SceneObject> lope, handTemplate, nailTemplate, arrowTemplate;
    std::vector<engine::Ref<engine::SceneObject>> arrowPositions;
    engine::Ref<MainGameController> _mainGameController;
    engine::Ref<FingerController> fingerController;
    engine::Ref<ButtonShaker> backToHandButtonShaker, backToReceptionButtonShaker;
    engine::Ref<ITaskService> _taskService;
    engine::Ref<ISaveLoadService> _saveLoad;
    engine::Ref<IPersistentProgressService> _progress;

    PaintSceneSate state = PaintSceneSate::STATE_PAINTING;
    ::PaintingState PaintingState = ::PaintingState::NONE;
    engine::Ref<engine::SceneObject> currentHand, currentNail;
    engine::Ref<GameNail> currentGameNail;
    std::vector<engine::Ref<engine::SceneObject>> listNails, arrows;
    /// The nail chosen last, which is the one being worked on.
    int nailId = 0;
    engine::SpritePtr _gradientSprite;
    engine::Tween _pendingQuestion;
    bool isMouseOnSponge = false, texturePaintingStarted = false;
    float mainCameraHandOrtSize = 0, mainCameraNailOrtSize = 0;
};

/// Short cuts for the scene's other components.
NailsStateController& Nails();
PaintProcessesController& Tools();

}  // namespace NailsPaint
