#pragma once

#include "engine/scene/component.h"
#include "services/remote/remote_value.h"

namespace Zelvaro::Map {
class CameraController;
}

/// Gives the scrolling camera its speed and sensitivity from the remote configuration.
class CameraControllerABValues : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;

private:
    engine::Ref<Zelvaro::Map::CameraController> _cameraController;
    std::shared_ptr<RemoteFloatValueSO> _speedValue;
    std::shared_ptr<RemoteFloatValueSO> _swapSensitivityValue;
};
