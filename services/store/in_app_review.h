#pragma once

#include "engine/base/event.h"

/// Asks the store for its review sheet, and falls back on the game's store page.
class InAppReview {
public:
    /// `callback` runs when the review is over, however it went.
    static void Launch(engine::Callback callback = nullptr);
    static void OpenBrowser();
};
