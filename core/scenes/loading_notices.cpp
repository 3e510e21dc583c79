#include "core/scenes/loading_notices.h"

#include "core/localization/localization_manager.h"
#include "core/ui/service_message.h"
#include "core/ui/warning_panel.h"
#include "engine/render/font.h"
#include "engine/scene/application.h"

namespace {

const char* LoadingMessage() {
    return LocalizationManager::GetLanguage() == Languages::Language::Russian
               ? " Пожалуйста, подождите, скачивается обновление."
               : " Please wait, the update is downloading.";
}

/// The first transition shows the download line for a frame while the store is asked about updates, and working out
/// its letters then would hold the menu back.
void PrepareLetters() {
    engine::Font::Default().Prepare(LoadingMessage());
}

}  // namespace

ENGINE_ON_LOAD(BeforeFirstScene, PrepareLetters);

void LoadingNotices::ShowDownload(const std::string& bytes) {
    const bool wasShown = std::exchange(service_mes, !bytes.empty());
    if (bytes.empty()) {
        if (wasShown) WEQ::ServiceMessage::Hide();
        return;
    }
    const auto message = WEQ::ServiceMessage::Show(bytes + LoadingMessage());
    if (!wasShown) message->SetPosition(engine::TextAlign::Bottom)->SetAlligment(engine::TextAlign::TopRight);
}

void LoadingNotices::ShowNoConnection() {
    WEQ::WarningPanel::ShowNoConnection(true, true);
}
