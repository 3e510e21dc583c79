#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The ticket counter of the park's map. The tickets themselves are kept by `GameDataManager`.
class TicketsController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    /// Spends the ticket, if there is one.
    bool HasTicket();
    void AddTicket() { AddTickets(1); }
    void AddTickets(int count);

private:
    void ShowCount(int count);

    int m_ticketsCount = 0;
    engine::Ref<engine::Image> m_ticketsCountImage;
    engine::Ref<engine::Text> _countText;
};
