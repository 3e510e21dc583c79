/*
 * Shows one shared text message, which Show reuses for each new text and Hide switches off. The
 * setters return the message so that calls can be chained, and they do nothing when there is no
 * prefab behind it.
 */
#include "core/ui/service_message.h"

#include "engine/assets/fields.h"
#include "engine/ui/text.h"

using namespace engine;

ENGINE_COMPONENT(WEQ::ServiceMessage);

namespace WEQ {

ServiceMessage::Message ServiceMessage::Show(const std::string& message, float duration) {
    // When the prefab's agent cannot be had, a bare component stands in, so that callers still get
    // an object to chain on.
    if (!CheckUIAgent(prefab_path)) ServiceContainer::AddComponent<ServiceMessage>()->is_empty_prefab = true;
    if (agent->is_empty_prefab) return agent;
    agent->Owner()->SetActive(true);
    // Cancels the hiding planned for an earlier message, which would cut this one short. A
    // duration of 0 plans none.
    agent->StopAllRoutines();
    if (duration > 0.f) Hide(duration);
    return agent->SetMessage(message);
}

void ServiceMessage::Hide(float delay) {
    if (!agent || agent->is_empty_prefab) return;
    if (delay > 0.f)
        agent->CallAfter(delay, [] { Hide(); });
    else
        agent->Owner()->SetActive(false);
}

void ServiceMessage::Describe(Fields& fields) {
    fields.Required("message", message);
}

ServiceMessage::Message ServiceMessage::SetPosition(TextAlign anchor) {
    if (is_empty_prefab) return this;
    const int index = static_cast<int>(anchor);
    // The anchors are numbered by rows of three from the upper left: index 5 gives column 2 and
    // row 1, hence the point (1, 0.5), the middle of the right edge.
    const Vec2 point = Vec2(index % 3, 2 - index / 3) * 0.5f;
    const Ref<RectTransform> rect = RectTransform::Of(Owner());
    rect->SetPivot(point);
    rect->SetAnchors(point, point);
    return this;
}

ServiceMessage::Message ServiceMessage::SetAlligment(TextAlign anchor) {
    if (!is_empty_prefab) message->style.align = anchor;
    return this;
}

ServiceMessage::Message ServiceMessage::SetMessage(const std::string& text) {
    if (!is_empty_prefab) message->SetText(text);
    return this;
}

}  // namespace WEQ
