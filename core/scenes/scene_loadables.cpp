// The part of the scene loader that waits for loadables.

#include "core/scenes/loading_notices.h"
#include "core/scenes/scene_loader_base.h"
#include "core/scenes/scene_log.h"
#include "engine/base/time.h"

using engine::Routine;

class SceneLoaderBase::LoadResources {
public:
    static Routine Run() {
        LoadResources step;
        scene_log::Log(fmt::format("Load resources for scene count: {}", loaddable_list.size()));
        for (std::size_t position = FirstWaiting(); position < loaddable_list.size(); position = FirstWaiting()) {
            step.done_percent = static_cast<float>(position) / static_cast<float>(loaddable_list.size());
            co_await step.HandleLoadable(loaddable_list[position]);
        }
        step.notices.ShowDownload("");
        loaddable_list.clear();
        scene_log::Log("Load resources for scene done!");
    }

    static std::size_t FirstWaiting() {
        std::size_t position = 0;
        while (position < loaddable_list.size() && loaddable_list[position]->isDone()) ++position;
        return position;
    }

private:
    // Steps the loadable by hand, so as to report between its waits.
    Routine HandleLoadable(std::shared_ptr<ILoadable> loadable) {
        scene_log::Log("Load resources for scene: " + loadable->identifier());
        // All that the loadable does is guarded, since a throw would end the transition's own routine.
        bool isSound = true;
        const auto holds = [&](auto question) {
            bool answer = false;
            isSound = isSound && scene_log::Guard("Loadable", [&] { answer = question(); });
            return answer;
        };
        Routine loading;
        const auto step = [&] {
            if (!loading) loading = loadable->GetEnumerator();
            if (!loading.Step()) return false;
            ReportProgress(loadable->progress());
            return true;
        };
        while (holds(step)) {
            const engine::Wait wait = loading.CurrentWait();
            if (wait.kind == engine::Wait::Kind::Condition) {
                do {
                    co_await engine::NextFrame();
                } while (holds([&] { return !wait.isOver(); }));
            } else {
                co_await wait;
            }
            isSound = isSound &&
                      scene_log::Guard("Loadable", [&] { notices.ShowDownload(loadable->GetProgressBytesString()); });
        }
        // Left in the list, one that failed would be tried for ever behind a covered screen.
        if (!isSound) std::erase(loaddable_list, loadable);
        // One that ends as the frame ends, behind another that waited for it, has seen the end of its frame already.
        if (!engine::Routines::IsAtEndOfFrame()) co_await engine::EndOfFrame();
    }

    void ReportProgress(float progress) {
        const auto count = static_cast<float>(std::max<std::size_t>(loaddable_list.size(), 1));
        load_percent = engine::MoveTowards(load_percent, done_percent + progress / count, engine::Time::Delta());
        OnLoadProgressChange(load_percent);
    }

    float load_percent = 0.f;
    float done_percent = 0.f;
    LoadingNotices notices;
};

void SceneLoaderBase::AddLoadable(const std::shared_ptr<ILoadable>& loadable) {
    if (loadable && !loadable->isDone()) loaddable_list.push_back(loadable);
}

void SceneLoaderBase::RemoveLoadable(const ILoadable* loadable) {
    if (loadable && !loadable->isDone()) RemoveLoadable(loadable->identifier());
}

void SceneLoaderBase::RemoveLoadable(const std::string& identifier) {
    if (identifier.empty()) return;
    for (const auto& loadable : std::vector(loaddable_list)) {
        if (loadable->identifier() != identifier) continue;
        scene_log::Guard("Loadable", [&] { loadable->Dispose(); });
        std::erase(loaddable_list, loadable);
    }
}

bool SceneLoaderBase::IsResourcesAreWaiting() {
    if (LoadResources::FirstWaiting() < loaddable_list.size()) return true;
    loaddable_list.clear();
    return false;
}

Routine SceneLoaderBase::LoadResourcesAction() {
    if (IsResourcesAreWaiting()) return LoadResources::Run();
    scene_log::Log("Not found waiting respurces for target scene");
    return {};
}
