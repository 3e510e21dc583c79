#pragma once

#include <string>

/// What the player is told while the screen is covered.
class LoadingNotices {
public:
    /// Shows how much has been downloaded, or hides the line again for an empty text.
    void ShowDownload(const std::string& bytes);
    static void ShowNoConnection();
    /// Has the letters of the download line made ahead. The first transition shows it for a frame while the store is
    /// asked about updates, and making its letters then would keep the screen covered the longer.
    static void PrepareLetters();

private:
    bool service_mes = false;
};
