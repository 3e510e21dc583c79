#pragma once

#include "core/analytics/analytics_front.h"

/// Takes the core's analytics events to the platform. Screen views are kept in only some runs, if a remote value says
/// so.
class AnalyticsFirebase {
public:
    static void Subscribe();
    static void Log(const std::string& event, const WEQ::AnalyticsManager::FieldMap& fields);
    static void ReduceScreenViewEventsByFactor(int factor);

private:
    static void RefreshCollectScreenViewEvent();

    static inline int screenViewReduceFactor = 1;
    static inline bool collectScreenView = true;
};
