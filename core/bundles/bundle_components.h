#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class ManagedBundle;

/// A component that only makes sense with bundles switched on, and removes itself otherwise.
class BundleBehaviour : public engine::Component {
public:
    void Awake() override;

protected:
    virtual void Init() = 0;
};

/// Shows how far a bundle's download has come, as a filling picture and a percentage.
class BundleLoadingProgress : public BundleBehaviour {
public:
    void Describe(engine::Fields& fields) override;
    void Update() override;

protected:
    void Init() override;
    virtual void OnDone() {}

    int bundle = 0;
    engine::Ref<engine::Image> progress;
    engine::Ref<engine::Text> percent;
    engine::Ref<ManagedBundle> managedBundle;
    float lastValue = 0.f;
};

/// Gives the image on its object a picture from a bundle, again after each change of language.
class ImageFromBundle : public BundleBehaviour {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

protected:
    void Init() override {}

private:
    std::string sprite_name;
    int bundle = 0;
};

/// Fetches all bundles anew and reloads the scene. It works once.
class UpdateAssetBundlesButton : public BundleBehaviour, public engine::IPointerClick {
public:
    void OnPointerClick(engine::PointerEvent& event) override;

protected:
    void Init() override { valid = true; }

private:
    bool valid = false;
};
