#pragma once

#include "engine/scene/scene_object.h"

/// The card packs and the sidekicks' tree house, laid over whatever scene is up.
class CollectionScreen : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Update() override;
    void Close();
};

/// Opens the collection screen. Each visit gets a new one, so nothing is left over from a reveal cut short.
class CollectionButton : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Open();

private:
    engine::Ref<CollectionScreen> _template, _screen;
};
