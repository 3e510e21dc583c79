#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "game/painting/nails/game_nail.h"

namespace engine {
class Image;
}

namespace NailsPaint {

/// Knows the state of the working nail and of the hand's five, and puts pictures on the hand.
class NailsStateController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetGameNails(const std::vector<engine::Ref<engine::SceneObject>>& nails);
    const std::vector<engine::Ref<GameNail>>& GetGameNails() const { return listGameNails; }
    engine::Ref<engine::SceneObject> GetNailObject(int index) const { return listNails.at(index); }

    // The working nail. Its type and state can be read until the next one is set, even after it has been destroyed.
    void SetCurrentGameNail(engine::Ref<GameNail> nail);
    engine::Ref<GameNail> GetCurrentGameNail() const { return currentNail; }
    NailType GetCurrentNailType() const { return _current->Type; }
    bool GetCurrentNailColoredState() const { return _current->IsColored; }
    bool GetCurrentNailClearState() const { return _current->IsClear; }
    bool GetCurrentNailHasChangeState() const { return _current->HasChanged; }
    void SetCurrentNailColoredState(bool colored) { _current->IsColored = colored; }
    void SetCurrentNailClearState(bool clear) { _current->IsClear = clear; }
    void SetCurrentNailHasChangeState(bool changed) { _current->HasChanged = changed; }
    /// Marks it changed, coloured and not clear.
    void MarkPainted();
    /// Marks it changed, clear and not coloured.
    void FinishProcess();

    void SetNailColoredState(bool colored, int index) { listGameNails.at(index)->record->IsColored = colored; }
    void SetNailClearState(bool clear, int index) { listGameNails.at(index)->record->IsClear = clear; }
    void SetNailsColoredState(bool colored);
    void SetNailsClearState(bool clear);
    bool CheckIsAllNailsIsClear() const;

    void SetOneNailPaintedSprite(engine::SpritePtr sprite, int index);
    engine::SpritePtr GetOneNailPaintedSprite(int index) const;
    /// On every nail but the one named.
    void DisplayAll(const engine::SpritePtr& sprite, NailType nail);
    /// On the nail chosen last.
    void DisplayOne(const engine::SpritePtr& sprite);
    void DisplayCleared();
    /// Clears the hand, or copies the nail chosen last to all but `nail`.
    void ApplyLoadedSprite(bool cleared, NailType nail);
    void ApplyLoadedSpriteToNailOnPanel();

private:
    void ShowWithSparkles(GameNail& nail, engine::SpritePtr sprite);

    engine::Ref<engine::SceneObject> particleTemplate;
    engine::Ref<engine::Image> nailInApplyPanel;
    std::vector<engine::Ref<engine::SceneObject>> listNails;
    std::vector<engine::Ref<GameNail>> listGameNails;
    engine::Ref<GameNail> currentNail;
    std::shared_ptr<NailRecord> _current = std::make_shared<NailRecord>();
};

}  // namespace NailsPaint
