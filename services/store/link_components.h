#pragma once

#include <string>

#include "core/ui/click_handlers.h"
#include "core/ui/ordered_views.h"

/// Opens the privacy policy or the terms of use. It hides itself while there is no such page.
class OpenPolicyURL : public PointerClickBase {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;
    void Click(engine::PointerEvent* eventData = nullptr) override;

private:
    const std::string& Address() const;

    bool openTermsOfUse = false;
};

class OpenURL : public PointerClickBase {
public:
    void Describe(engine::Fields& fields) override;
    void Click(engine::PointerEvent* eventData = nullptr) override;

private:
    std::string URL;
    std::string overrideForIOS;
};

/// A link out of the game, which gives way to dialogues and adverts.
class ExternalLinkComponent : public engine::Component, public IOrderedView {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnVisibilityChanged(bool visible) override { Show(visible); }
    void Show(bool visible);

private:
    /// Part of the scene, and so beneath every dialogue, rather than on top of them.
    bool is_static = false;
    engine::SceneEvent<> OnExternalLinkShow;
    engine::SceneEvent<> OnExternalLinkHide;
};

/// The ordered views have taken over its work.
class ExternalLinksManager {
public:
    static void AddLink(engine::Ref<ExternalLinkComponent>) {}
    static void DeleteLink(engine::Ref<ExternalLinkComponent>) {}
};
