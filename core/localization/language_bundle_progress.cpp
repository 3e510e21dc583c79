/*
 * Shows the download of a language on its button. A new target reported by LocalizationBundles
 * greys the button, lays the target's flag over it and enables the component; OnDone takes both
 * the tint and the flag away again.
 */
#include "core/localization/language_bundle_progress.h"

#include "core/localization/localization_bundles.h"
#include "core/localization/localization_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

using namespace engine;

ENGINE_COMPONENT(LanguageBundleProgress);

namespace {

constexpr Color kWaitingTint{0.5f, 0.5f, 0.5f, 1.f};

}  // namespace

void LanguageBundleProgress::Init() {
    BundleLoadingProgress::Init();
    langButton = GetComponent<WEQ::Localization::LangButton>();
    // An image or text that is already set is kept; the search among the children is a fallback.
    if (!progress) progress = GetComponentInChildren<Image>();
    progress->SetEnabled(false);
    if (!percent) percent = GetComponentInChildren<Text>();
}

void LanguageBundleProgress::Start() {
    // With any other kind of storage there is no subscription, and the button never turns grey
    // through this class.
    if (const auto store = std::dynamic_pointer_cast<LocalizationBundles>(LocalizationManager::storage)) {
        store->OnTargetChanged += {this, &LanguageBundleProgress::OnTargetChanged};
    }
}

void LanguageBundleProgress::OnTargetChanged(Languages::Language lang) {
    langButton->GetButtonImage()->SetColor(kWaitingTint);
    progress->SetEnabled(true);
    progress->SetSprite(langButton->GetLangSprite(lang));
    // Going back to the loaded language changes no progress, and the button must still turn white again.
    lastValue = -1.f;
    SetEnabled(true);
}

void LanguageBundleProgress::OnDone() {
    langButton->GetButtonImage()->SetColor(Color::White());
    progress->SetSprite(nullptr);
    progress->SetEnabled(false);
}
