#pragma once

#include <string>

#include "engine/scene/component.h"

/// Updates are offered elsewhere now, so this button hides itself.
class UpdateAppButton : public engine::Component {
public:
    void Awake() override;
};

namespace WEQ::Utility {

/// Destroys its object some seconds after content has called OnStart.
class DestroyWithDelay : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnStart();

    float seconds = 3.f;
};

/// Marks an object that should no longer be used: it complains and switches the object off.
class ObsoletedPrefabComponent : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;

    std::string comment;
};

}  // namespace WEQ::Utility
