#pragma once

#include <stdexcept>
#include <typeinfo>

#include "engine/scene/application.h"

/// The one switch that turns the core's start-up methods off. Register such a method with CORE_STARTUP, and begin it
/// with `AwakeStatic::Done(typeid(ItsClass))`.
class AwakeStatic {
public:
    struct SkipAwakeStatic : std::runtime_error {
        SkipAwakeStatic() : std::runtime_error("by WEQ Settings.") {}
    };

    /// Throws SkipAwakeStatic when the switch is off.
    static void Done(const std::type_info& type);
    /// Runs a start-up method; being switched off is worth a line in the log, but is no fault.
    static void Run(const char* name, void (*method)());

    static inline bool enabled = true;
};

/// Runs a start-up method after the first scene has loaded.
#define CORE_STARTUP(method)                                                                        \
    ENGINE_REGISTER(::engine::Application::AddOnLoad(::engine::LoadPhase::AfterFirstScene, #method, \
                                                     [] { AwakeStatic::Run(#method, method); }))

/// Declaring a static one of these has its method run before the first scene loads.
struct AwakeStaticAttribute {
    AwakeStaticAttribute(const char* name, void (*method)()) {
        engine::Application::AddOnLoad(engine::LoadPhase::BeforeFirstScene, name, method);
    }
};

class SplashMovie {
public:
    static void Play();
};
