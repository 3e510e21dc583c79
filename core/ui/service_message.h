#pragma once

#include <string>

#include "core/runtime/agent.h"
#include "engine/render/text_layout.h"

namespace engine {
class Text;
}

namespace WEQ {

/// One line of status over everything, such as how far a download has got. Without its template it shows nothing.
class ServiceMessage : public AgentObject<ServiceMessage> {
public:
    using Message = engine::Ref<ServiceMessage>;
    static constexpr const char* prefab_path = "ServiceMessage";

    /// With no duration it stays until it is hidden.
    static Message Show(const std::string& message, float duration = 0.f);
    static void Hide(float delay = 0.f);

    void Describe(engine::Fields& fields) override;

    /// One of the screen's corners, the middle of an edge, or the centre.
    Message SetPosition(engine::TextAlign anchor);
    Message SetAlligment(engine::TextAlign anchor);
    Message SetMessage(const std::string& text);

private:
    engine::Ref<engine::Text> message;
    bool is_empty_prefab = false;
};

}  // namespace WEQ
