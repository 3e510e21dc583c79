#pragma once

#include <vector>

#include "game/missions/attractions/rides/attraction_base.h"
#include "game/missions/items/action_item_base.h"

namespace engine {
class Rigidbody;
}

/// The ball pool: a tap makes the girl jump towards it, scattering the balls.
class PoolAttractionController : public AttractionBase {
public:
    void Describe(engine::Fields& fields) override;
    void OnDisable() override { StopListening(); }

    void Init() override;
    void SetCharacterLayer(engine::Ref<Character> character) override;
    void Activate() override;
    void ProcessAttraction() override;
    void ResetAttraction() override;

private:
    bool IsGrounded() const;
    void JumpTowardsFinger();
    void StopListening();

    engine::Ref<engine::Rigidbody> _body;
    float m_horizontalForce = 4.f;
    float m_verticalForce = 4.f;
    /// The last landing has been heard.
    bool m_TouchTheGround = true;
};

/// Where a tap counts as one on the ball pool.
class PoolAreaButton : public ActionItemBase {
public:
    void Action() override;
};

/// One ball of the pool, in a colour of its own choosing.
class BallPool : public engine::Component {
public:
    void Start() override;

private:
    static constexpr unsigned m_hexColors[] = {0x59bebe, 0xe30613, 0xc2d100, 0xffdd00, 0x289b38, 0x7263a9,
                                               0x7e4795, 0xee7203, 0xea5195, 0xabdcec, 0x009e44};
};
