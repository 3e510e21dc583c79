#pragma once

#include "core/bundles/bundle_components.h"
#include "core/localization/language_picker.h"

/// Greys the language button while a language downloads, and lets the new flag fill up over it.
class LanguageBundleProgress : public BundleLoadingProgress {
public:
    void Start() override;

protected:
    void Init() override;
    void OnDone() override;

private:
    void OnTargetChanged(Languages::Language lang);

    engine::Ref<WEQ::Localization::LangButton> langButton;
};
