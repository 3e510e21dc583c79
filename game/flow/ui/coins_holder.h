#pragma once

#include "engine/scene/component.h"

class IPersistentProgressService;
namespace engine {
class Text;
}

/// Keeps a label showing how many coins the child has.
class CoinsHolder : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void UpdateValue();

private:
    void Construct(engine::Ref<IPersistentProgressService> progressService);

    engine::Ref<engine::Text> _counter;
    engine::Ref<IPersistentProgressService> _progressService;
};
