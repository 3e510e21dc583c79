#pragma once

#include <memory>

#include "engine/base/enum.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Collider;
struct Gesture;
class SpriteRenderer;
}  // namespace engine

/// From the thumb. The names are part of the keys of the stored pictures.
ENGINE_ENUM(NailType, Nail_1, Nail_2, Nail_3, Nail_4, Nail_5);

namespace NailsPaint {

/// What is known about a nail. It outlives the working nail, which is gone by the time it is copied to the others.
struct NailRecord {
    NailType Type = NailType::Nail_1;
    bool HasChanged = false, IsClear = true, IsColored = false;
};

/// A nail of the hand, or the large one under the loupe. On the hand, its id, its place and its type are one number.
class GameNail : public engine::Component {
public:
    static inline engine::Event<int> tapOnNail;

    void Describe(engine::Fields& fields) override;
    void Awake() override;

    int ID() const { return id; }
    engine::Ref<engine::SpriteRenderer> ColorGradient() const { return _colorGradient; }

    /// Whether it takes paint.
    void ActivateNail();
    void DeactivateNail();
    void ActivateCollider(bool on);
    /// Whether strokes show on it.
    void ShowNail();
    void HideNail();
    /// Raises it above the loupe's glass, or lowers it to show only through the glass.
    void UpLayersComponents(bool up);
    static void PostEventTapOnNail(int nail) { tapOnNail(nail); }

    const std::shared_ptr<NailRecord> record = std::make_shared<NailRecord>();
    /// The painted picture and the bare nail under it.
    engine::Ref<engine::SpriteRenderer> ColorSprite, StartSprite;

private:
    int id = 0;
    /// The fingertip, the shine, the outline and the gradient being rubbed in: only the working nail needs them.
    engine::Ref<engine::SpriteRenderer> ColorMask, Glare, Border, _colorGradient;
    engine::Ref<engine::Collider> coll;
};

/// A nail that can be tapped when it is time to choose.
class Nail_0 : public GameNail {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTouchStart(const engine::Gesture& gesture);
};

/// Bobs over a nail, and chooses it when tapped.
class Arrow : public engine::Component {
public:
    static inline engine::Event<int> tapOn;

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    int ID() const { return id; }
    void SetID(int nail) { id = nail; }

private:
    engine::Routine Bob();
    void OnTouchStart(const engine::Gesture& gesture);

    float moveTime = 0.4f;
    int id = 0;
    float ofsetByY = 0.5f;
};

/// The finger came down on this object, and not on a button or panel over it.
bool IsTouchOn(const engine::Gesture& gesture, engine::Ref<engine::SceneObject> object);

}  // namespace NailsPaint
