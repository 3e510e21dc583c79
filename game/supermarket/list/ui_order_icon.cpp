/*
 * Shows one order entry, or nothing, and turns taps into a static event that carries the good. The
 * optional entry decides what the icon shows, while the check mark object's active state is itself
 * the record of the tick, so no separate flag can disagree with it.
 */
#include "game/supermarket/list/ui_order_icon.h"

#include "engine/assets/fields.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/flow/progress/tutorial_keys.h"
#include "game/interaction/widgets/fitters.h"
#include "game/supermarket/scene/remote_switches.h"

using namespace engine;

ENGINE_COMPONENT(UIOrderIcon);

namespace {
constexpr float kAppearSeconds = 1.f;
}

void UIOrderIcon::Describe(Fields& fields) {
    fields.Required("_image", _image);
    fields.Required("_fitter", _fitter);
    fields.Required("_checkMark", _checkMark);
    fields.Required("_button", _button);
}

void UIOrderIcon::OnEnable() {
    _button->onClick += {this, &UIOrderIcon::OnClick};
}

void UIOrderIcon::OnDisable() {
    _button->onClick -= {this, &UIOrderIcon::OnClick};
}

void UIOrderIcon::SetImage(const GoodsNSpriteContainer& entry) {
    _entry = entry;
    _image->SetSprite(entry.Sprite);
    _image->SetColor(Color::White());
    _fitter->Fit();
    tween::Scale(Owner(), 1.f, kAppearSeconds).SetEase(Ease::OutBounce);
}

void UIOrderIcon::SetNullImage() {
    // Without an entry, Shows is false for each good and a tap raises nothing.
    _entry.reset();
    _image->SetSprite(nullptr);
    _image->SetColor(Color::Clear());
    SetActiveCheckMark(false);
}

void UIOrderIcon::SetActiveCheckMark(bool isOn) {
    _checkMark->SetActive(isOn);
}

void UIOrderIcon::OnClick() {
    // Taps count only while the switch is on and the stored tutorial value is 1.
    if (!GlobalSceneData::IsGoodsIconTapEnabled() || Prefs::GetInt(TutorialKeys::kComplete) != 1) return;
    // A ticked icon stays silent, as its good has already been taken.
    if (_entry && !Activate()) OnIconClick(_entry->Goods);
}
