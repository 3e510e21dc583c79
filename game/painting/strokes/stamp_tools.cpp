/*
 * Places separate sprites along the finger's path, at most one in each call of Process. The
 * subclasses decide when to place one and at what angle, while Stamp does the placing, sorting,
 * scaling and counting. Spray and glitter ask MayStamp first and set the counter back to 0 when a
 * stroke finishes, so maxCount limits each stroke and not the tool's whole life.
 */
#include "game/painting/strokes/stamp_tools.h"

#include "engine/assets/resources.h"
#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

namespace {

constexpr const char* kSpraySound = "SFX_nail_spray_loop";
constexpr const char* kGlitterSound = "sfx_apply_shine";
constexpr float kGlitterSpacing = 1.f;

}  // namespace

void StampProcess::StartProcess() {
    CreateHolder();
    processStarted = true;
}

void StampProcess::SetLineSize(float newSize) {
    size = newSize;
    // Only the latest stamp is rescaled; the earlier ones keep their size.
    if (thisSpray) thisSpray->Owner()->SetLocalScale(Vec3(size));
}

float StampProcess::AnyAngle() {
    return static_cast<float>(Random::Range(0, 360));
}

bool StampProcess::Stamp(float degrees) {
    ++order;
    thisSpray = Place(StrokePoint(), degrees)->GetComponent<SpriteRenderer>();
    if (!thisSpray) return false;
    thisSpray->sortingOrder = order;
    // thisSpray is the new copy by now, so this gives it the current size.
    SetLineSize(size);
    ++counter;
    return true;
}

void SprayPolishing::LoadResources(int) {
    brushTemplate = Resources::LoadTemplate("Brushes/SprayPolishing/spray");
}

void SprayPolishing::Process() {
    if (!MayStamp()) return;
    startActionOnNail = true;
    // Turned, or the specks of one puff after another would line up into streaks.
    if (!Stamp(AnyAngle())) return;
    PlayAudio(kSpraySound);
    // Reached only after Stamp has succeeded, since SetLine uses thisSpray unchecked.
    SetLine();
}

void SprayPolishing::SetLine() {
    thisSpray->color = color;
}

void SprayPolishing::FinishProcess(Callback save) {
    Log::Info("Play audio");
    StopAudio(kSpraySound);
    processStarted = false;
    counter = 0;
    if (startActionOnNail) save();
}

void StarsSpray::LoadResources(int index) {
    brushTemplate = Resources::LoadTemplate("Brushes/StarsSpray/" + std::to_string(index));
}

void StarsSpray::Process() {
    if (!MayStamp()) return;
    startActionOnNail = true;
    const float angle = AnyAngle();
    // After a stamp at x = 2.0, a finger at 2.5 adds nothing and one at 3.2 does. lastPosition
    // outlives the stroke, so the spacing also holds between the end of one stroke and the start
    // of the next.
    if (glm::distance(StrokePoint(), lastPosition) <= kGlitterSpacing) return;
    lastPosition = StrokePoint();
    if (Stamp(angle)) PlayAudio(kGlitterSound);
}

void StarsSpray::FinishProcess(Callback save) {
    processStarted = false;
    counter = 0;
    StopAudio(kGlitterSound);
    // Unlike the spray, this saves at the end of every stroke, whether or not a stamp was placed.
    startActionOnNail = true;
    save();
}

void StickersNailPolishing::LoadResources(int index) {
    brushTemplate = Resources::LoadTemplate("Brushes/StickersNailPolish/" + std::to_string(index));
}

void StickersNailPolishing::Process() {
    if (!processStarted || !brushTemplate) return;
    startActionOnNail = true;
    Stamp(AnyAngle());
}
