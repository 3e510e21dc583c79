#pragma once

#include <typeinfo>
#include <vector>

#include "game/flow/scenes/scenes.h"
#include "game/missions/framework/mission_base.h"

/// Runs a mini-game's steps one after another, and leaves the scene after the last.
class MissionController : public engine::Component {
public:
    static inline engine::Ref<MissionController> Instance;

    void Describe(engine::Fields& fields) override;
    void Awake() override { Instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void LoadNextScene();
    const std::type_info& GetCurrentMissionType() const {
        const auto& current = *m_Sequence.at(m_Index);
        return typeid(current);
    }
    /// The first step of exactly this class.
    template <class T>
    engine::Ref<T> GetMission() const {
        for (const auto& step : m_Sequence) {
            const auto& each = *step;
            if (typeid(each) == typeid(T)) return step.template As<T>();
        }
        return nullptr;
    }

    Scenes nextScene = Scenes::TibloAttractionsMap;

private:
    void Advance();

    std::vector<engine::Ref<MissionBase>> m_Sequence;
    int m_Index = 0;
};
