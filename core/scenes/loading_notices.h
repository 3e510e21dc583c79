#pragma once

#include <string>

/// What the player is told while the screen is covered.
class LoadingNotices {
public:
    /// Shows how much has been downloaded, or hides the line again for an empty text.
    void ShowDownload(const std::string& bytes);
    static void ShowNoConnection();

private:
    bool service_mes = false;
};
