#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}

/// Plain numbers for a runner's points and health.
class UIManager : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void SetHealth(int health);
    void SetPoint(int points);

private:
    engine::Ref<engine::Text> m_CountPointText, m_CountHealthText;
};
