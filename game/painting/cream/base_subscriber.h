#pragma once

#include "engine/scene/component.h"

/// A component that listens to events for as long as it is enabled.
class BaseSubscriber : public engine::Component {
public:
    void OnEnable() override {
        Subscribe();
        _isNeedToUnsubscribe = true;
    }
    void OnDisable() override {
        if (_isNeedToUnsubscribe) Unsubscribe();
    }
    /// Stops listening ahead of being disabled.
    virtual void CustomUnsubscribe() {
        _isNeedToUnsubscribe = false;
        Unsubscribe();
    }

protected:
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}

private:
    bool _isNeedToUnsubscribe = false;
};
