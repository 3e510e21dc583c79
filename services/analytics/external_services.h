#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
}
class FBRController;

/// Switches the analytics on, with the key from the services file.
class AppMetricaInit : public engine::Component {
public:
    void Init() const;
};

/// Starts the analytics and the remote values, once a run.
class InitExternalServices : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;

private:
    engine::Ref<AppMetricaInit> appMetricaInit;
    engine::Ref<FBRController> fBRController;
};

/// Marks a button whose taps could be counted. None is at present.
class AppMetricaClickButtonEvent : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick() {}

    engine::Ref<engine::Button> button;
};
