#pragma once

#include "engine/render/sprite.h"
#include "game/flow/ui/windows.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class ISaveLoadService;
class ISoundService;

/// A window that locks the scene, counts some coins up, and pays them when it is closed.
class PayoutPanel : public WindowBase {
public:
    /// The coins have been paid and saved.
    engine::Event<> Closed;

protected:
    static void PopUpIcon(engine::Ref<engine::Image> image, engine::SpritePtr icon);
    /// The count is only a show: closing early pays in full.
    void Celebrate(engine::Ref<engine::Text> label, int coins);
    /// Unlocks the scene and fills the purse; a prize below nothing pays nothing. False when this window has paid
    /// already.
    bool Pay(int coins);
    void SaveAndFinish();

    engine::Ref<ISaveLoadService> _saveLoadService;
    engine::Ref<ISoundService> _soundService;

private:
    engine::Routine CountUp(engine::Ref<engine::Text> label, int coins);

    bool _isPaid = false;
};
