#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

/// Ready-made routines. Each runs on `behaviour`, counts game time, and ends when that object is switched off.
namespace CoroutineExtensions {

using Easing = std::function<float(float)>;

/// Await it to wait until each of the routines has ended.
engine::Routine WaitAll(engine::Ref<engine::Component> behaviour, std::vector<engine::RoutineHandle> routines);
void StopCoroutineIfNotNull(engine::Ref<engine::Component> behaviour, const engine::RoutineHandle& routine);
/// The first call comes after `delay` and one `interval`.
engine::RoutineHandle RepeatingCall(engine::Ref<engine::Component> behaviour, float delay, float interval,
                                    engine::Callback call);
engine::RoutineHandle DelayedCall(engine::Ref<engine::Component> behaviour, float delay, engine::Callback call);
engine::RoutineHandle WaitForEndOfFrames(engine::Ref<engine::Component> behaviour, int numberOfFrames);
/// `onUpdate` gets `ease(0)` at once, one value each step, and `ease(1)` last.
engine::RoutineHandle LerpFixedUpdate(engine::Ref<engine::Component> behaviour, float duration,
                                      engine::Action<float> onUpdate, Easing ease);
engine::RoutineHandle LerpUpdate(engine::Ref<engine::Component> behaviour, float duration,
                                 engine::Action<float> onUpdate, Easing ease, engine::Callback onComplete = nullptr);

}  // namespace CoroutineExtensions
