#pragma once

#include "game/interaction/drag/drag_item.h"

namespace engine {
class Animator;
}
class Hand;
class ISoundService;
class NailPrepare;

/// A tool of the nail table. It sounds at every press, and flies home when let go unless it is busy with the hand.
class NailTool : public DragItem {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override { _startLocalPosition = Owner()->LocalPosition(); }
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;

protected:
    explicit NailTool(const char* pickUpSound) : _pickUpSound(pickUpSound) {}
    void FlyHome(bool isInteractiveThere);

    engine::Ref<ISoundService> _soundService;

private:
    void Construct(engine::Ref<ISoundService> soundService);

    const char* _pickUpSound;
    engine::Vec3 _startLocalPosition{};
};

namespace Zelvaro::NailSalon {

/// The tube: squeezes one blob onto the hand, and is then done with.
class Cream : public NailTool {
public:
    static inline engine::Event<> OnCompleteCream;

    Cream() : NailTool("SFX_take_cream") {}
    void Describe(engine::Fields& fields) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    /// The blob, which the tube carries until it has been squeezed out.
    engine::Ref<engine::SceneObject> _creamVisibleInMaskObj;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::SceneObject> _creamTarget;
    engine::Ref<Hand> _hand;
    bool _isSqueezed = false;
};

}  // namespace Zelvaro::NailSalon

/// Files the nail that the hand holds out.
class NailFile : public NailTool {
public:
    /// One nail is done.
    static inline engine::Event<> OnCompleteNailFile;

    NailFile() : NailTool("SFX_take_nail_file") {}
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override { OnTriggerEnter(other); }

private:
    void Finish(engine::Ref<NailPrepare> nail);

    bool _isActionStart = false;
};

/// The clippers: trim any overgrown nail that they touch, and then wait there for the finger.
class Tweezers : public NailTool {
public:
    static inline engine::Event<> OnCutNail;

    Tweezers() : NailTool("SFX_take_nail_clipers") {}
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void CompleteCut() { FlyHome(false); }

private:
    engine::Routine Cut(engine::Ref<NailPrepare> nail);

    engine::Ref<engine::Animator> _animator;
};
