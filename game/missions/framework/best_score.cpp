#include "game/missions/framework/best_score.h"

#include "engine/base/registration.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "game/flow/scenes/scenes.h"
#include "game/missions/framework/result_panel.h"

using namespace engine;

namespace {

/// A setting named for a scene is what a game there counts: its best score, or the sand figures' turn.
void DeclareSceneCounts() {
    for (const Scenes scene : EnumValues<Scenes>()) Prefs::DeclareCount(EnumName(scene));
}
ENGINE_REGISTER(DeclareSceneCounts());

}  // namespace

void BestScore::ShowAndKeep(int score) {
    const std::string key = SceneManager::ActiveScene()->Name();
    const int best = Prefs::GetInt(key);
    if (score > best) Prefs::SetInt(key, score);
    ResultPanel::ShowPanel(score, best);
}
