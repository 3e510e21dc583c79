/*
 * Declares a payout window that takes its amounts from the task service and the static data, and
 * leaves the scene lock, the count and the single payment to PayoutPanel.
 */
#pragma once

#include "game/house/coins/payout_panel.h"

class IStaticDataService;
class ITaskService;

/// Pays for the task that the child has just finished, and clears it.
class WinPanel : public PayoutPanel {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void Initialize() override;
    void SubscribeUpdates() override;

private:
    void Construct(engine::Ref<ITaskService> taskService, engine::Ref<IStaticDataService> staticDataService,
                   engine::Ref<IPersistentProgressService> progressService,
                   engine::Ref<ISaveLoadService> saveLoadService, engine::Ref<ISoundService> soundService);
    // Handles the close button; the task is cleared before Closed is raised.
    void Save();

    engine::Ref<engine::Text> _coins;
    engine::Ref<engine::Image> _taskIcon;
    engine::Ref<ITaskService> _taskService;
    engine::Ref<IStaticDataService> _staticDataService;
};
