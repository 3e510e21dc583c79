// A busy frame, up to the point of rasterising. The budget for 2,000 sprites is 2 ms, growing about linearly.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/scene_painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/application.h"
#include "engine/tween/tween.h"

using namespace engine;

namespace {

// Shared by every thread that allocates, hence atomic. It only ever rises, and freeing takes
// nothing off, so BusyFrame works with the difference between two readings.
std::atomic<long> allocations;

class Drifter : public Component {
public:
    void Update() override {
        const Vec2 place = Vec2(Owner()->LocalPosition()) + _step;
        // The place just past the edge is still stored, and only the next step turns back. With a
        // step of 0.04, 7.98 becomes 8.02, then about 7.98 again.
        if (std::abs(place.x) > 8 || std::abs(place.y) > 5) _step = -_step;
        Owner()->SetLocalPositionXY(place);
    }

private:
    Vec2 _step = Random::InsideUnitCircle() * 0.05f;
};

/// One sprite in ten has a trigger, and one in four a tween.
void BusyFrame(benchmark::State& state) {
    const Ref<SceneObject> root = SceneObject::Create("Crowd");
    const Ref<Camera> camera = root->AddComponent<Camera>();
    const std::vector<SpritePtr> pictures = Sprite::LoadSheet("common/ui");
    for (int i = 0; i < state.range(0); ++i) {
        const Ref<SceneObject> thing = SceneObject::Create("Thing", root);
        thing->SetLocalPositionXY({Random::Range(-8.f, 8.f), Random::Range(-5.f, 5.f)});
        thing->AddComponent<Drifter>();
        const auto renderer = thing->AddComponent<SpriteRenderer>();
        renderer->sprite = pictures.at(i % pictures.size());
        renderer->sortingOrder = Random::Range(0, 50);
        if (i % 10 == 0) thing->AddComponent<CircleCollider>()->SetIsTrigger(true);
        if (i % 4 == 0) tween::Scale(thing, 0.5f, 1).SetLoops(-1, LoopType::Yoyo);
    }
    // The composed result goes to DoNotOptimize so that the compiler can't drop the work that
    // makes it.
    const auto frame = [&] {
        Application::RunFrame(1.f / 60);
        benchmark::DoNotOptimize(ScenePainter::Shared().Compose(camera.Get()));
    };
    // Sixty frames are one second of game time. What the first frames allocate once is then behind
    // us, outside both the timing and the count.
    for (int warmUp = 0; warmUp < 60; ++warmUp) frame();

    const long before = allocations;
    for (auto _ : state) frame();
    // kAvgIterations divides by the number of iterations: 200 allocations over 100 frames read as
    // 2.
    state.counters["allocations"] = {static_cast<double>(allocations - before), benchmark::Counter::kAvgIterations};
    // The function runs again for the next size, and a crowd left behind would be added to that
    // one's frames.
    DestroyImmediate(root);
}

BENCHMARK(BusyFrame)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace

// Counted, to show that a steady frame allocates next to nothing.
[[gnu::noinline]] void* operator new(std::size_t size) {
    // Relaxed order is enough, since no other memory is published through this counter.
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

// The size goes unused, as free needs only the pointer.
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
