#pragma once

#include "engine/base/enum.h"
#include "engine/ui/pointer_event.h"
#include "game/interaction/touch/interactive_object.h"

class ObjectPool;

ENGINE_ENUM(CashNumber, None, One, Two, Five, Ten);

/// One pretend note or coin. Let go anywhere but on its silhouette, it goes back to the pool.
class Cash : public InteractiveObject,
             public engine::IDrag,
             public engine::IEndDrag,
             public engine::IPointerClick,
             public engine::IPointerUp {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent&) override { LetGo(); }
    void OnPointerUp(engine::PointerEvent&) override { LetGo(); }
    void OnPointerClick(engine::PointerEvent&) override {}

    void SetIntarget(bool inTarget) { _inTarget = inTarget; }
    /// Takes it out of the child's hand and leaves it there for good.
    void PutDownAt(engine::Vec3 position);
    ::CashNumber CashNumber() const { return _cashNumber; }
    int Count() const { return _count; }

private:
    void LetGo();
    void OnPaid();

    engine::Vec3 _dragOffset{0.f};
    ::CashNumber _cashNumber = ::CashNumber::None;
    int _count = 0;

    bool _inTarget = false;
    engine::Ref<engine::Camera> _camera;
    std::shared_ptr<engine::PointerEvent> _eventData;
};

/// A stack of money in the purse. It never runs out: each drag pulls a new piece from the pool.
class UICash : public InteractiveObject, public engine::IBeginDrag, public engine::IDrag, public engine::IEndDrag {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

private:
    engine::Ref<ObjectPool> _pool;
    std::string _poolTag;
    engine::Ref<Cash> _dragged;
};
