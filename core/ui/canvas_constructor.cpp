/*
 * Assembles UI objects in code: the Add methods create a scene object through AddObject, place it
 * and put components on it. An empty Place fills the parent, which is how a label covers its
 * control. Larger controls are built from the smaller ones, a button being an image with a text
 * child. The result is the object or component to go on with; for AddRectView that is the inner
 * content, so that children added to it scroll.
 */
#include "core/ui/canvas_constructor.h"

#include "core/runtime/agent.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

using namespace engine;
using Parent = CanvasConstructor::Parent;
using Place = CanvasConstructor::Place;

namespace {

constexpr Color kFlagOn = Color::Hex(0x96DCA0);
constexpr Color kFlagOff = Color::Hex(0xD7A0A0);
constexpr Color kScrollViewColor{0.8f, 0.8f, 0.8f, 0.3f};

// The layout takes over the width and height of its children, so a child's own Place no longer
// decides its size.
template <class Layout>
Ref<Layout> AddLine(const std::string& name, Parent parent) {
    const auto layout = CanvasConstructor::AddObject(name, parent)->AddComponent<Layout>();
    layout->controlWidth = true;
    layout->controlHeight = true;
    return layout;
}

}  // namespace

// Both anchors lie on the parent's top edge and the pivot on the rectangle's own top, so Line(40,
// 100) spans from 100 to 140 below the parent's top. Y grows upwards, hence the minus sign. A
// width of 0 adds nothing to the full width that the anchors give.
Place Place::Line(float height, float positionY) {
    return {{0.f, 1.f}, {1.f, 1.f}, {0.f, -positionY}, {0.f, height}, {0.5f, 1.f}};
}

// Position, size and pivot keep their defaults, so the rectangle fits its anchors exactly.
Place Place::Between(Vec2 min, Vec2 max) {
    return {min, max};
}

void Place::ApplyTo(Parent object) const {
    const auto rect = RectTransform::Of(object);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
}

void CanvasConstructor::ChangeToggle::OnChange(bool isOn) {
    // The flag's anchors run from 0 to 0.5 when on and from 0.5 to 1 when off, so it covers half
    // the control at any width.
    const float left = isOn ? 0.f : 0.5f;
    Place::Between({left, 0.f}, {left + 0.5f, 1.f}).ApplyTo(background->Owner());
    background->SetColor(isOn ? kFlagOn : kFlagOff);
    OnChangeEvent(this, isOn);
}

// baseObject must stay declared ahead of baseTran, as members are initialised in that order and
// the second is read from the first.
CanvasConstructor::CanvasConstructor(const std::string& name, Parent parent)
    : baseObject(AddObject(name, parent ? parent : ServiceContainer::canvas())),
      baseTran(RectTransform::Of(baseObject)) {}

void CanvasConstructor::CreateEventSystemIfNotExist() {
    EventSystem::SetEnabled(true);
}

Parent CanvasConstructor::CreateCanvas(const std::string& name, CanvasMode mode, int sortingOrder) {
    const auto object = SceneObject::Create(name);
    object->AddComponent<CanvasScaler>()->mode = CanvasScaler::Mode::Expand;
    const auto canvas = object->AddComponent<Canvas>();
    canvas->SetMode(mode);
    canvas->sortingOrder = sortingOrder;
    object->AddComponent<GraphicRaycaster>();
    CreateEventSystemIfNotExist();
    return object;
}

Parent CanvasConstructor::CreateSimpleCanvas() {
    constexpr int kOrder = -500;
    const auto object = CreateCanvas("SimpleCanvas", CanvasMode::Overlay, kOrder);
    object->GetComponent<CanvasScaler>()->reference = Vec2(700.f);
    Canvas::ForceUpdate();
    return object;
}

Parent CanvasConstructor::AddObject(const std::string& name, Parent parent) {
    return AddObject(name, parent, Place{});
}

Parent CanvasConstructor::AddObject(const std::string& name, Parent parent, const Place& place) {
    const auto object = SceneObject::Create(name, parent);
    place.ApplyTo(object);
    return object;
}

Ref<Image> CanvasConstructor::AddImage(const std::string& name, Parent parent, Color color, const Place& place) {
    const auto image = AddObject(name, parent, place)->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

Parent CanvasConstructor::AddHorizontal(Parent parent) {
    const auto row = AddLine<HorizontalLayout>("Horizontal", parent);
    row->spacing = 10.f;
    row->padding = Padding::All(5.f);
    return row->Owner();
}

Parent CanvasConstructor::AddHorizontal(Parent parent, float height, float positionY) {
    const auto row = AddHorizontal(parent);
    // The row was made to fill its parent; this replaces the whole rectangle and leaves spacing
    // and padding alone.
    Place::Line(height, positionY).ApplyTo(row);
    return row;
}

Parent CanvasConstructor::AddVertical(Parent parent) {
    return AddLine<VerticalLayout>("Vertical", parent)->Owner();
}

Ref<Text> CanvasConstructor::AddText(Parent parent, const Place& place) {
    const auto text = AddObject("Text", parent, place)->AddComponent<Text>();
    text->style.bestFit = true;
    text->style.maxSize = 26.f;
    text->SetColor(Color::Black());
    return text;
}

Ref<Text> CanvasConstructor::AddText(const std::string& label, Parent parent, float height, float positionY) {
    const auto text = AddText(parent, Place::Line(height, positionY));
    text->SetText(label);
    return text;
}

Ref<Button> CanvasConstructor::AddButton(Parent parent, const std::string& label, Callback click) {
    // Image and button share one object, and the label is a child that fills it.
    const auto button = AddImage("Button " + label, parent, kControlColor, {})->Owner()->AddComponent<Button>();
    AddText(button->Owner(), {})->SetText(label);
    button->onClick += click;
    return button;
}

Ref<Toggle> CanvasConstructor::AddToggle(Parent parent, const std::string& label, bool isOn, Action<bool> onChange) {
    const auto object = AddImage("Toggle " + label, parent, kControlColor, {})->Owner();
    const auto view = object->AddComponent<ChangeToggle>();
    view->toggle = object->AddComponent<Toggle>();
    view->background = AddImage("Flag", object, kFlagOff, {});
    view->label = AddText(object, {});
    view->label->SetText(label);
    view->toggle->SetTargetGraphic(view->background);
    // The order from here on keeps the first state from the caller: it is set without notice, then
    // painted by a direct OnChange while OnChangeEvent has no subscriber. Adding the onChange
    // handler before that call would report the first state too.
    view->toggle->SetIsOnWithoutNotify(isOn);
    view->toggle->onValueChanged += {view, &ChangeToggle::OnChange};
    view->OnChange(isOn);
    view->OnChangeEvent += [onChange](Ref<ChangeToggle>, bool value) { onChange(value); };
    return view->toggle;
}

Parent CanvasConstructor::AddRectView(Parent parent, float contentHeight) {
    Place filling;
    filling.pivot = {0.5f, 1.f};
    const auto view = AddImage("RectView", parent, kScrollViewColor, filling)->Owner();
    // Hung from the view's top, so content 900 high in a view of 600 begins at its upper end and
    // leaves 300 to scroll.
    const auto content = AddObject("Content", view, Place::Line(contentHeight, 0.f));
    const auto scroll = view->AddComponent<ScrollView>();
    scroll->horizontal = false;
    scroll->content = RectTransform::Of(content);
    return content;
}

Ref<InputField> CanvasConstructor::AddInputField(Parent parent) {
    const auto field = AddImage("InputField", parent, Color::White(), {})->Owner()->AddComponent<InputField>();
    field->label = AddText(field->Owner(), {});
    // Markup in the typed text is shown as it was typed.
    field->label->style.rich = false;
    return field;
}
