/*
 * Draws the two kinds of stroke that are one long shape: a trail of polish that is moved, and a
 * ribbon that gains points. In both, StartProcess makes a holder, places one copy of the template
 * and raises processStarted last, so Process does nothing after a start that found no template.
 * FinishProcess lowers that flag, stops the sound, and calls save if the tool has drawn.
 */
#include "game/painting/strokes/line_tools.h"

#include "engine/assets/resources.h"
#include "engine/render/line_renderer.h"

using namespace engine;

namespace {

constexpr float kPolishWidth = 2.f;
constexpr size_t kMostRibbonPoints = 200;
constexpr float kRibbonStep = 0.1f;
constexpr const char* kRibbonSound = "SFX_nail_spray_loop";

}  // namespace

void MattedNailPolishing::LoadResources(int) {
    brushTemplate = Resources::LoadTemplate(kTemplate);
    if (brushTemplate) Log::Info("Trail" + brushTemplate->Name());
}

void MattedNailPolishing::StartProcess() {
    // kPolishWidth replaces whatever size was sent before, so each trail starts out 2 wide.
    size = kPolishWidth;
    CreateHolder();
    // Raised before the trail takes it, so that this stroke sorts above the one before.
    ++order;
    if (!brushTemplate) return;
    Log::Info(brushTemplate->Name());
    thisPolish = Place(StrokePoint());
    const auto trail = thisPolish->GetComponent<TrailRenderer>();
    trail->startColor = trail->endColor = color;
    trail->startWidth = trail->endWidth = size;
    trail->sortingOrder = order;
    processStarted = true;
}

void MattedNailPolishing::Process() {
    if (!processStarted || !thisPolish) return;
    startActionOnNail = true;
    thisPolish->SetPosition({StrokePoint(), 0});
    PlayAudio(kPolishSound);
}

void MattedNailPolishing::FinishProcess(Callback save) {
    processStarted = false;
    StopAudio(kPolishSound);
    if (startActionOnNail) save();
}

void MattedNailPolishing::SetLineSize(float newSize) {
    size = newSize;
    if (thisPolish) thisPolish->SetLocalScale(Vec3(size));
}

void StarsNailPolishing::LoadResources(int index) {
    brushTemplate = Resources::LoadTemplate("Brushes/StarsNailPolish/" + std::to_string(index));
}

void StarsNailPolishing::StartProcess() {
    CreateHolder();
    if (!brushTemplate) return;
    currentLine = Place({0, 0});
    lineRenderer = currentLine->GetComponent<LineRenderer>();
    if (!lineRenderer) return;
    // Two equal points, so that Process has a last point to measure from.
    lineRenderer->points.assign(2, Vec3(StrokePoint(), 0));
    processStarted = true;
}

void StarsNailPolishing::Process() {
    if (!processStarted || !lineRenderer || lineRenderer->points.size() >= kMostRibbonPoints) return;
    startActionOnNail = true;
    ++order;
    const Vec2 point = StrokePoint();
    // Only a move of more than 0.1 adds a point: after x = 1.00, a finger at 1.05 is passed over
    // and one at 1.20 is kept. With the limit of 200, a stroke adds at most 198 points to its
    // first two.
    if (glm::distance(point, Vec2(lineRenderer->points.back())) <= kRibbonStep) return;
    lineRenderer->points.emplace_back(point, 0);
    PlayAudio(kRibbonSound);
}

void StarsNailPolishing::FinishProcess(Callback save) {
    processStarted = false;
    Log::Info("Play audio");
    StopAudio(kRibbonSound);
    if (startActionOnNail) save();
}
