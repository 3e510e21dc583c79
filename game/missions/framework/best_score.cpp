#include "game/missions/framework/best_score.h"

#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "game/missions/framework/result_panel.h"

using namespace engine;

void BestScore::ShowAndKeep(int score) {
    const std::string key = SceneManager::ActiveScene()->Name();
    const int best = Prefs::GetInt(key);
    if (score > best) Prefs::SetInt(key, score);
    ResultPanel::ShowPanel(score, best);
}
