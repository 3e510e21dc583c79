#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine {
class Button;
class Image;
class InputField;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

/// Builds plain controls from code, for the developers' screens. An instance is a window: the root that they hang from.
class CanvasConstructor {
public:
    using Parent = engine::Ref<engine::SceneObject>;

    /// A rectangle's anchors, offset from them, size beyond them and pivot. By default it fills its parent.
    struct Place {
        engine::Vec2 anchorMin{0.f, 0.f};
        engine::Vec2 anchorMax{1.f, 1.f};
        engine::Vec2 position{0.f, 0.f};
        engine::Vec2 size{0.f, 0.f};
        engine::Vec2 pivot{0.5f, 0.5f};

        /// The parent's full width, `positionY` down from its top.
        static Place Line(float height, float positionY);
        static Place Between(engine::Vec2 min, engine::Vec2 max);
        void ApplyTo(Parent object) const;
    };

    /// Shows a toggle's state as a green flag on the left or a red one on the right.
    class ChangeToggle : public engine::Component {
    public:
        void OnChange(bool isOn);

        engine::Ref<engine::Image> background;
        engine::Ref<engine::Text> label;
        engine::Ref<engine::Toggle> toggle;
        engine::Event<engine::Ref<ChangeToggle>, bool> OnChangeEvent;
    };

    static constexpr engine::Color kControlColor = engine::Color::Hex(0xBEC8C8);

    /// On the service canvas unless given a parent.
    explicit CanvasConstructor(const std::string& name, Parent parent = nullptr);

    /// The engine's event system is always there, so this only makes sure that it is listening.
    static void CreateEventSystemIfNotExist();
    static Parent CreateCanvas(const std::string& name, engine::CanvasMode mode, int sortingOrder = 0);
    static Parent CreateSimpleCanvas();

    static Parent AddObject(const std::string& name, Parent parent);
    static Parent AddObject(const std::string& name, Parent parent, const Place& place);
    static engine::Ref<engine::Image> AddImage(const std::string& name, Parent parent, engine::Color color,
                                               const Place& place);
    /// A row shares its width among its children, and a column its height.
    static Parent AddHorizontal(Parent parent);
    static Parent AddHorizontal(Parent parent, float height, float positionY);
    static Parent AddVertical(Parent parent);
    static engine::Ref<engine::Text> AddText(Parent parent, const Place& place);
    static engine::Ref<engine::Text> AddText(const std::string& label, Parent parent, float height, float positionY);
    static engine::Ref<engine::Button> AddButton(Parent parent, const std::string& label, engine::Callback click);
    /// `onChange` hears later changes, not the first state.
    static engine::Ref<engine::Toggle> AddToggle(Parent parent, const std::string& label, bool isOn,
                                                 engine::Action<bool> onChange);
    /// Returns the scrolled content; the view is its parent.
    static Parent AddRectView(Parent parent, float contentHeight);
    static engine::Ref<engine::InputField> AddInputField(Parent parent);

    Parent baseObject;
    engine::Ref<engine::RectTransform> baseTran;
};
