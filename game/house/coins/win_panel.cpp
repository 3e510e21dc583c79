/*
 * Celebrates the current task and pays for it when the close button is clicked. Initialize looks
 * up the task's config for the icon and the count on show; Save asks for the task again and pays
 * the coins held by the task itself.
 */
#include "game/house/coins/win_panel.h"

#include "engine/assets/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flow/audio/sound_service.h"
#include "game/flow/data/static_data_service.h"
#include "game/flow/progress/progress_services.h"
#include "game/flow/tasks/task_service.h"

using namespace engine;

ENGINE_COMPONENT(WinPanel);

void WinPanel::Describe(Fields& fields) {
    PayoutPanel::Describe(fields);
    fields.Required("_coins", _coins);
    fields.Required("_taskIcon", _taskIcon);
    fields.Inject(this, &WinPanel::Construct);
}

void WinPanel::Construct(Ref<ITaskService> taskService, Ref<IStaticDataService> staticDataService,
                         Ref<IPersistentProgressService> progressService, Ref<ISaveLoadService> saveLoadService,
                         Ref<ISoundService> soundService) {
    _taskService = taskService;
    _staticDataService = staticDataService;
    ProgressService = progressService;
    _saveLoadService = saveLoadService;
    _soundService = soundService;
}

void WinPanel::Initialize() {
    PayoutPanel::Initialize();
    const auto task = _taskService->GetCurrentTask();
    // Without a task or a config the icon is not set and the count stays at +0, but the window
    // still opens and can be closed.
    const auto config = task ? _staticDataService->TaskConfig(task->Type) : nullptr;
    if (config) PopUpIcon(_taskIcon, config->Icon);
    Celebrate(_coins, config ? config->Coins : 0);
}

void WinPanel::SubscribeUpdates() {
    PayoutPanel::SubscribeUpdates();
    CloseButton->onClick += {this, &WinPanel::Save};
}

void WinPanel::Save() {
    const auto task = _taskService->GetCurrentTask();
    // With no task this pays 0, which still unlocks the scene and lets the window finish. A
    // repeated click stops here, before it could clear a task set in the meantime.
    if (!Pay(task ? task->Coins : 0)) return;
    _taskService->ClearCurrentTask();
    SaveAndFinish();
}
