/*
 * Moves scene objects by the channels of an animator controller. The constructor binds each
 * channel to a Handle, which holds the number the property rested at and a function that writes a
 * new one. For a frame, Begin sets the wanted numbers back to rest, Sample lets a clip's tracks
 * change them, and Show mixes in what is left of a fade and writes the result. FadeFrom only notes
 * where a fade starts and how long it lasts; Show runs it down.
 */
#include "engine/animation/puppet.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

using Handle = Puppet::Handle;
using Kind = Channel::Kind;
using Sprites = std::vector<SpritePtr>;

/// The value of a sprite channel that stands for the sprite the object had to begin with.
constexpr float kRestSprite = -1.f;

float& Part(Color& color, int part) {
    return part == 0 ? color.r : part == 1 ? color.g : part == 2 ? color.b : color.a;
}
template <class Vector>
float& Part(Vector& vector, int part) {
    // An index past the end falls on the last component, so part 2 of a Vec2 is its y.
    return vector[std::min(part, Vector::length() - 1)];
}

/// One number of a vector or colour that is read and set as a whole.
template <class Owner, class Value>
Handle BindPart(Owner* owner, Value (Owner::*get)() const, void (Owner::*set)(Value), int part) {
    Value rest = (owner->*get)();
    return {owner, Part(rest, part), [=](float number) {
                // The whole value is read afresh for each write, so channels on x and y of one
                // vector don't undo each other. The setter is skipped when the number is already
                // there.
                Value value = (owner->*get)();
                if (std::exchange(Part(value, part), number) != number) (owner->*set)(value);
            }};
}

template <class Set>
Handle BindSprite(Object* owner, SpritePtr rest, const Sprites& sprites, Set set) {
    // The sprite list is captured by reference and must outlive the handle; the puppet holds on to
    // the controller that supplies it. The channel's number is an index cut to a whole number, so
    // 2.7 picks sprite 2, while -1 or an index past the end picks the rest sprite.
    const auto write = [rest, &sprites, set](float index) {
        set(index >= 0.f && index < static_cast<float>(sprites.size()) ? sprites[static_cast<std::size_t>(index)]
                                                                       : rest);
    };
    // Sprites don't blend, as a number between two indices would show some unrelated sprite on the
    // way.
    return {owner, kRestSprite, write, false};
}

template <class Number>
Handle BindNumber(Object* owner, Number& field) {
    // Writes straight into the component's field, which is why the handle must not be used after
    // its target is gone. Only floating-point fields blend; an int or bool switches at once.
    return {owner, static_cast<float>(field), [&field](float value) { field = static_cast<Number>(value); },
            std::is_floating_point_v<Number>};
}

Handle BindField(SceneObject& object, const Channel& channel, const Sprites& sprites) {
    const ComponentClass* wanted = ComponentClass::Find(channel.className);
    for (const auto& owned : object.ComponentList()) {
        Component* component = owned.get();
        // The type must match exactly: a component of a class derived from the wanted one is
        // passed over.
        if (!wanted || typeid(*component) != *wanted->type) continue;
        // Comes before the field lookup because enabling goes through SetEnabled rather than a
        // plain store.
        if (channel.field == "enabled") {
            return {component, component->IsEnabled() ? 1.f : 0.f, [=](float on) { component->SetEnabled(on != 0.f); },
                    false};
        }
        // The numeric types are tried in turn, and the first one under which the field is found
        // decides how it is written. If none fits, the search moves on to the next component of
        // that class.
        const Fields fields = Fields::Of(*component);
        if (auto* field = fields.Find<float>(channel.field)) return BindNumber(component, *field);
        if (auto* field = fields.Find<int>(channel.field)) return BindNumber(component, *field);
        if (auto* field = fields.Find<bool>(channel.field)) return BindNumber(component, *field);
        if (auto* field = fields.Find<Vec2>(channel.field)) return BindNumber(component, Part(*field, channel.part));
        if (auto* field = fields.Find<Vec3>(channel.field)) return BindNumber(component, Part(*field, channel.part));
        if (auto* field = fields.Find<Color>(channel.field)) return BindNumber(component, Part(*field, channel.part));
        if (auto* field = fields.Find<SpritePtr>(channel.field)) {
            return BindSprite(component, *field, sprites, [field](const SpritePtr& sprite) { *field = sprite; });
        }
    }
    return {};
}

Handle BindColor(SceneObject& object, int part) {
    // A CanvasGroup takes over alpha only. Red, green and blue still go to the renderer or graphic
    // on the same object.
    if (auto* group = object.GetComponent<CanvasGroup>().Get(); group && part == 3) {
        return {group, group->Alpha(), [group](float alpha) { group->SetAlpha(alpha); }};
    }
    if (auto* renderer = object.GetComponent<SpriteRenderer>().Get())
        return BindNumber(renderer, Part(renderer->color, part));
    if (auto* graphic = object.GetComponent<Graphic>().Get())
        return BindPart(graphic, &Graphic::GetColor, &Graphic::SetColor, part);
    return {};
}

Handle Bind(SceneObject& object, const Channel& channel, const Sprites& sprites) {
    SceneObject* const owner = &object;
    switch (channel.kind) {
        case Kind::X:
        case Kind::Y: {
            const int axis = channel.kind == Kind::X ? 0 : 1;
            auto* rect = object.GetComponent<RectTransform>().Get();
            // An object with a RectTransform is moved by its anchored position, others by their
            // local position.
            return rect ? BindPart(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, axis)
                        : BindPart(owner, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, axis);
        }
        case Kind::ScaleX:
        case Kind::ScaleY:
            return BindPart(owner, &SceneObject::LocalScale, &SceneObject::SetLocalScale,
                            channel.kind == Kind::ScaleX ? 0 : 1);
        case Kind::Rotation: {
            const Vec3 rest = object.LocalEulerAngles();
            return {owner, DeltaAngle(0.f, rest.z), [=](float degrees) {
                        // The x and y angles are those found at binding, so a write also undoes
                        // turns made about these axes since then.
                        owner->SetLocalEulerAngles({rest.x, rest.y, degrees});
                    }};
        }
        case Kind::Active:
            return {owner, object.IsActiveSelf() ? 1.f : 0.f, [owner](float on) { owner->SetActive(on != 0.f); },
                    false};
        case Kind::Color:
            return BindColor(object, channel.part);
        case Kind::Sprite:
            // The SpriteRenderer wins where an object has an Image as well.
            if (auto* renderer = object.GetComponent<SpriteRenderer>().Get()) {
                return BindSprite(renderer, renderer->sprite, sprites,
                                  [=](const SpritePtr& sprite) { renderer->sprite = sprite; });
            }
            if (auto* image = object.GetComponent<Image>().Get()) {
                return BindSprite(image, image->GetSprite(), sprites,
                                  [=](const SpritePtr& sprite) { image->SetSprite(sprite); });
            }
            return {};
        case Kind::Order: {
            auto* sortable = object.GetComponent<Sortable>().Get();
            return sortable ? BindNumber(sortable, sortable->sortingOrder) : Handle();
        }
        case Kind::Field:
            return BindField(object, channel, sprites);
    }
    return {};
}

}  // namespace

Puppet::Puppet(Ref<SceneObject> root, std::shared_ptr<AnimatorController> clips) : _clips(std::move(clips)) {
    for (const Channel& channel : _clips->Channels()) {
        Ref<SceneObject> object = channel.path.empty() ? root : root->Find(channel.path);
        // If the path leads nowhere from the root, a deep search by the same text gets a second
        // try.
        if (!object) object = root->FindDeep(channel.path);
        const Handle handle = object ? Bind(*object, channel, _clips->Sprites()) : Handle();
        if (!handle.target) {
            Log::MissingContent(fmt::format("{}: the clips of '{}' key '{}', which {}", root->Path(),
                                            _clips->ResourceName(), channel.path,
                                            object ? "lacks that property" : "is not there"));
        }
        // Pushed even when nothing was bound, since tracks use their channel number as an index
        // into _strings.
        _strings.push_back({handle, handle.rest, handle.rest});
    }
}

void Puppet::FadeFrom(const AnimationClip* leaving, const AnimationClip& entering, float seconds) {
    for (const AnimationClip* clip : {leaving, &entering}) {
        // There is no clip to leave when the layer had none before.
        if (!clip) continue;
        for (const AnimationClip::Track& track : clip->tracks) {
            String& string = _strings[track.channel];
            // Starts from the number last shown, so a fade that interrupts another goes on from
            // the halfway pose without a jump. A channel keyed by both clips is merely set twice
            // to the same values.
            string.fadeFrom = string.shown;
            string.fadeLeft = string.fadeLength = string.handle.blends ? seconds : 0.f;
        }
    }
}

void Puppet::Begin() {
    for (String& string : _strings) {
        // Starting from rest gives an Add or Multiply track something to work on when no lower
        // layer keys the channel.
        string.wanted = string.handle.rest;
        string.keyed = false;
    }
}

void Puppet::Sample(const AnimationClip& clip, float time) {
    using Mode = AnimationClip::Track::Mode;
    for (const AnimationClip::Track& track : clip.tracks) {
        String& string = _strings[track.channel];
        const float value = track.curve.Evaluate(time);
        // The order of layers matters: from a rest of 10, adding 5 and then multiplying by 2 gives
        // 30, the other way round 25. A track in neither mode replaces what the layers below made.
        string.wanted = track.mode == Mode::Add        ? string.wanted + value
                        : track.mode == Mode::Multiply ? string.wanted * value
                                                       : value;
        string.keyed = true;
    }
}

void Puppet::Show(float seconds) {
    for (String& string : _strings) {
        if (!string.keyed && !string.awayFromRest) continue;
        string.fadeLeft = std::max(string.fadeLeft - seconds, 0.f);
        string.shown = string.wanted;
        // The weight of the old pose falls from 1 to 0 as fadeLeft runs out. Fading from 10 to 20
        // with half the time left shows 15. The test also keeps smoothstep from getting a zero
        // length.
        if (string.fadeLeft > 0.f)
            string.shown +=
                (string.fadeFrom - string.wanted) * glm::smoothstep(0.f, string.fadeLength, string.fadeLeft);
        // Stays true while a fade back to rest is running. The step that ends the fade still
        // writes the exact rest value, and after that the channel is skipped.
        string.awayFromRest = string.keyed || string.fadeLeft > 0.f;
        if (string.handle.target) string.handle.write(string.shown);
    }
}

void Puppet::ReturnToRest() {
    Begin();
    // So long a step ends any fade at once, so the rest values are written unmixed.
    Show(std::numeric_limits<float>::max());
}

}  // namespace engine
