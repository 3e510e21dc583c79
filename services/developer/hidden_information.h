#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_event.h"

/// The invisible spot that leads to the developers' menu: six quick taps, then the code from the services file. The
/// menu takes the scene's place while it is open.
class HiddenInformation : public engine::Component, public engine::IPointerClick {
public:
    class HiddenWindow;
    class TestHelper;

    /// With the column of tool rows, for whoever wants to add a line.
    static inline engine::Event<engine::Ref<engine::SceneObject>> onCreateGUI;
    /// The game's flow sets these, so that the scene is saved before it goes and set up properly when it comes back.
    static inline engine::Callback leaveScene;
    static inline engine::Action<const std::string&> enterScene;

    static void ShowAccessWindow();
    static void ShowWindow(const std::string& backToSceneName);
    static void ReturnTo(const std::string& scene);

    void Describe(engine::Fields& fields) override;
    void OnPointerClick(engine::PointerEvent& event) override;
    void ClearCountClicks() { clicksInRow = 0; }

private:
    bool active = true;
    int clicksInRow = 0;
    engine::RoutineHandle _clearing;
};
