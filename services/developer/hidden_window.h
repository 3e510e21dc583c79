#pragma once

#include <string>
#include <vector>

#include "core/developer/hidden_menu_extension.h"
#include "services/developer/hidden_information.h"

/// The developers' menu: what this build and machine are, a few tools, and whatever the extensions add.
class HiddenInformation::HiddenWindow : public engine::Component {
public:
    static void Open(std::string backToSceneName, engine::Ref<engine::SceneObject> canvas);
    void CloseWindow();

private:
    using Extension = HiddenMenuExtensionAttribute;

    /// A step a frame, behind a progress bar.
    engine::Routine Build();
    void CreateMainContainer();
    void FindExtensions();
    float AddInformation(float top);
    float AddToolLines(float top);
    void AddOwnTools(engine::Ref<engine::SceneObject> row);
    void SetProgress(float share, float contentHeight);
    std::vector<Extension> ExtensionsOf(HiddenMenuExtension type) const;
    /// False if it failed, which is logged.
    static bool Call(const Extension& extension, Extension::Page& page);

    std::string backToSceneName;
    float safeAreaTopOffset = 0.f;
    engine::Ref<engine::SceneObject> mainContentTran;
    engine::Ref<engine::SceneObject> loadProgressRect;
    std::vector<Extension> extensions;
    bool _isClosing = false;
};
