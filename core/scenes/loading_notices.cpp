/*
 * Puts the download line and the no-connection panel on screen. The line is a progress text
 * followed by a localized message, whose letters can be prepared ahead.
 */
#include "core/scenes/loading_notices.h"

#include "core/localization/localization_manager.h"
#include "core/ui/service_message.h"
#include "core/ui/warning_panel.h"
#include "engine/render/font.h"

namespace {

const char* LoadingMessage() {
    return LocalizationManager::GetLanguage() == Languages::Language::Russian
               ? " Пожалуйста, подождите, скачивается обновление."
               : " Please wait, the update is downloading.";
}

}  // namespace

void LoadingNotices::PrepareLetters() {
    engine::Font::Default().Prepare(LoadingMessage());
}

void LoadingNotices::ShowDownload(const std::string& bytes) {
    // Stores the new state and yields the old one, so a repeated empty text hides nothing twice.
    const bool wasShown = std::exchange(service_mes, !bytes.empty());
    if (bytes.empty()) {
        if (wasShown) WEQ::ServiceMessage::Hide();
        return;
    }
    const auto message = WEQ::ServiceMessage::Show(bytes + LoadingMessage());
    // Placed as the line first appears; later updates just call Show.
    if (!wasShown) message->SetPosition(engine::TextAlign::Bottom)->SetAlligment(engine::TextAlign::TopRight);
}

void LoadingNotices::ShowNoConnection() {
    WEQ::WarningPanel::ShowNoConnection(true, true);
}
