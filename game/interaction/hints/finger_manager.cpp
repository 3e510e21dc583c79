/*
 * Keeps a list of hands copied from one template, and a list of hints to be kept alive. A caller
 * gets the first free hand, or a new one if all are taken, and gives it back through the hand's
 * own Release.
 */
#include "game/interaction/hints/finger_manager.h"

#include "engine/assets/resources.h"
#include "engine/scene/application.h"
#include "game/interaction/hints/finger_tutorial.h"
#include "game/interaction/hints/finger_utils.h"

using namespace engine;
using namespace WEQ_Tutorials;

ENGINE_ON_LOAD(BeforeFirstScene, FingerManager::Init);

void FingerManager::Init() {
    if (_isInited) return;
    fingerTemplate = Resources::LoadTemplate<Finger>(TEMPLATE_PATH);
    FingerUtils::Init(fingerTemplate->skeleton);
    _isInited = true;
}

Ref<Finger> FingerManager::GetAvaliableFinger() {
    // Hands die with their scene, so dead references must go before the loop calls into them.
    std::erase_if(fingerList, [](const Ref<Finger>& finger) { return !finger; });
    for (const auto& finger : fingerList) {
        if (!finger->isAvaliable()) continue;
        finger->Occupy();
        return finger;
    }
    return CreateNewFinger();
}

Ref<Finger> FingerManager::CreateNewFinger() {
    Init();
    const auto finger = fingerList.emplace_back(Instantiate(fingerTemplate));
    // Release is called for its hiding; Occupy then takes back the free mark that it leaves.
    finger->Release();
    finger->Occupy();
    return finger;
}

void FingerManager::Add(std::shared_ptr<FingerTutorial> tutorial) {
    allTutorials.push_back(std::move(tutorial));
}

void FingerManager::KillAll() {
    // The list is emptied first, so a hint added during a Stop goes into the new list and does not
    // upset this loop.
    for (const auto& tutorial : std::exchange(allTutorials, {})) {
        if (tutorial) tutorial->Stop();
    }
}
