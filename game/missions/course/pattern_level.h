#pragma once

#include "engine/scene/scene_object.h"

/// A hand-made stretch of an endless course. Its start marker lies straight left of its root.
class PatternLevel : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    engine::Vec2 StartPatternPosition() const { return m_StartPattern->Position(); }
    engine::Vec2 EndPatternPosition() const { return m_EndPattern->Position(); }
    /// Its kind, which all copies of a template share.
    int Index() const { return m_Index; }

    /// Puts the start marker on the point.
    virtual void SetPosition(engine::Vec2 point);
    /// Makes everything on it fresh again.
    virtual void ResetPatter() = 0;

private:
    engine::Ref<engine::SceneObject> m_StartPattern, m_EndPattern;
    int m_Index = 0;
};
