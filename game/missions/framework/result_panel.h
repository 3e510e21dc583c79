#pragma once

#include <vector>

#include "engine/scene/scene_event.h"
#include "engine/tween/tween.h"
#include "game/missions/framework/closing_panel.h"

namespace engine {
class Image;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace engine

/// Closes a scored game: counts the score up beside the best one, and brings out the cup for a new record.
class ResultPanel : public ClosingPanel {
public:
    static inline engine::Ref<ResultPanel> Instance;

    /// `bestResult` is the best score before this game.
    static void ShowPanel(int currentScore, int bestResult) { Instance->Show(currentScore, bestResult); }
    /// Replaces the score line.
    static void SetResourceTransform(engine::Ref<engine::SceneObject> line) { Instance->m_ResourceTransform = line; }

    void Describe(engine::Fields& fields) override;
    void Awake() override { Instance = this; }
    void Start() override { GiveCamera(m_CanvasResultPanel); }

    void Show(int currentScore, int bestResult);
    /// Previews, for whoever lays the panel out.
    void ContexMenuShow() { Show(40, 50); }
    void ContexMenuShowNewRecord() { Show(400, 300); }

    engine::SceneEvent<> OnResultShow;

protected:
    engine::Ref<engine::SceneObject> PanelObject() const override { return m_Panel; }

private:
    void AppendCelebration(engine::Tween sequence);
    void ShowCounted(int score);
    void ShowBest(int best, bool isRecord);

    engine::Ref<engine::Image> m_FadeScreen;
    engine::Ref<engine::SceneObject> m_Panel;
    engine::Ref<engine::Canvas> m_CanvasResultPanel;
    engine::Ref<engine::SceneObject> m_ResourceTransform, m_BestTextTransform, m_RestartButton, m_Button;
    engine::Ref<engine::RectTransform> m_RecordTransform, m_NewRecordCup;
    engine::Ref<engine::Text> m_CurrentScoreText, m_BestResultText;
    engine::Ref<engine::Image> m_NewRecordText, m_CurrentContainer, m_RecordContainer;
    std::vector<engine::Ref<engine::ParticleSystem>> m_NewRecordParticles;

    int m_CountedScore = -1;
    engine::Tween m_Tick;
};
