/*
 * Lets the player step through the quality levels with two buttons. Awake puts the stored level in
 * force, and OnEnable starts the menu from the level in use. From then on SetLevel moves only
 * `_targetLevel`, the label, the bar and the stored value, until OnDisable passes the target to
 * Quality.
 */
#include "core/ui/quality_settings_menu.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "platform/display.h"

using namespace engine;
using platform::Quality;

ENGINE_COMPONENT(WEQ::QualitySettingsMenu);

namespace WEQ {

void QualitySettingsMenu::Describe(Fields& fields) {
    fields.Required("levelName", levelName);
    fields.Required("fillProgress", fillProgress);
    fields.Required("increaseLevel", increaseLevel);
    fields.Required("decreaseLevel", decreaseLevel);
    fields.Method("SetLevel", this, &QualitySettingsMenu::SetLevel);
}

void QualitySettingsMenu::Awake() {
    // The highest index and not the number of names: four names give 3.
    levelCount = static_cast<int>(Quality::names.size()) - 1;
    // It may have been stored by a version with more levels.
    const int stored = std::clamp(Prefs::GetInt(settingLevelPref, Quality::Level()), 0, levelCount);
    if (stored != Quality::Level()) Quality::SetLevel(stored, false);
    increaseLevel->OnClick({this, &QualitySettingsMenu::IncreaseLevel});
    decreaseLevel->OnClick({this, &QualitySettingsMenu::DecreseLevel});
}

void QualitySettingsMenu::OnEnable() {
    SetLevel(Quality::Level());
}
void QualitySettingsMenu::OnDisable() {
    Quality::SetLevel(_targetLevel, true);
}

void QualitySettingsMenu::SetLevel(int level) {
    // SetLevel can also be called by name from scene data, so the range is kept here; GetLevelName
    // indexes the names with the result.
    _targetLevel = std::clamp(level, 0, levelCount);
    // The right anchor is the filled share: level 2 with a highest level of 3 fills two thirds. A
    // single level would divide by zero, and shows a full bar instead.
    fillProgress->SetAnchorMax(
        {levelCount > 0 ? static_cast<float>(_targetLevel) / static_cast<float>(levelCount) : 1.f, 1.f});
    levelName->SetText(GetLevelName(_targetLevel));
    Prefs::SetInt(settingLevelPref, _targetLevel);
}

std::string QualitySettingsMenu::GetLevelName(int level) const {
    return Quality::names.at(level);
}

void QualitySettingsMenu::IncreaseLevel(PointerEvent*) {
    if (_targetLevel < levelCount) SetLevel(_targetLevel + 1);
}

void QualitySettingsMenu::DecreseLevel(PointerEvent*) {
    if (_targetLevel > 0) SetLevel(_targetLevel - 1);
}

}  // namespace WEQ
