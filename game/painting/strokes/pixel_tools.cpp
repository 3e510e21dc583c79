/*
 * Holds the tools that work on the pixels of a PaintingTexture. Smudge reads the colour under the
 * finger, paints with it, and lays trails over the picture whenever the colour changes; Cleaning
 * wipes while the sponge is held. Both write their radius and colour into the same texture object,
 * so each must set them again when its stroke starts and not count on what the other left there.
 */
#include "game/painting/strokes/pixel_tools.h"

#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "game/painting/painting_common.h"
#include "game/painting/pixels/painting_texture.h"
#include "game/painting/strokes/line_tools.h"

using namespace engine;
using Painting::SameColor;

namespace {

constexpr float kWidestTrail = 2.f;
constexpr float kTrailThinning = 0.2f;
constexpr int kSpongeRadius = 60;
constexpr Color kWipedOff{0.33f, 0.24f, 0.16f, 0.f};
constexpr const char* kCleaningSound = "SFX_nail_cleaning_loop";

/// So that the shades along an edge do not each start a trail.
Color Rounded(Color color) {
    // Channels go to the nearest tenth: 0.27 and 0.33 both become 0.3, so colours that close count
    // as one.
    const auto tenths = [](float channel) { return static_cast<float>(RoundToInt(channel * 10)) / 10; };
    return {tenths(color.r), tenths(color.g), tenths(color.b), 1};
}

}  // namespace

void Smudge::LoadResources(int) {
    // The template is shared with MattedNailPolishing, so a change to it shows in both tools.
    brushTemplate = Resources::LoadTemplate(MattedNailPolishing::kTemplate);
}

void Smudge::StartProcess() {
    CreateHolder("SmudgeHolder");
    if (!paintingTexture) return;
    paintingTexture->_finishPaintPercent = false;
    paintingTexture->_radius = 1;
    processStarted = true;
}

void Smudge::Process() {
    if (!processStarted || !paintingTexture) return;
    startActionOnNail = true;
    const Vec2 point = Camera::Main()->PointerInWorld();
    // Done before the colour is looked at, so the trails keep up with the finger even where the
    // checks below return early.
    for (const auto& trail : queueLines)
        if (trail) trail->SetPosition({point, 0});

    lastColor = paintingTexture->GetColor(point);
    const Color rounded = Rounded(lastColor);
    // Since the colour is already rounded, near misses count too: channels of 0.96 become 1 and
    // channels of 0.04 become 0. Nothing is painted there and no trail starts.
    if (SameColor(rounded, Color::Black()) || SameColor(rounded, Color::White())) return;
    paintingTexture->_paintColor = lastColor.WithAlpha(1);
    paintingTexture->ChangeTexture(point);
    if (SameColor(rounded, compareColor) || !brushTemplate) return;
    compareColor = rounded;
    StartTrail(point);
}

void Smudge::StartTrail(Vec2 point) {
    ++order;
    // From 1.2 the first five trails get 1.0, 0.8, 0.6, 0.4 and 0.2. The sixth finds five in the
    // queue, so the limit moves to 10 and the width returns to 2.
    endWidth -= kTrailThinning;
    if (std::ssize(queueLines) >= countInQueue) {
        countInQueue += kTrailsInRound;
        endWidth = kWidestTrail;
    }
    // Short strokes never finish a round, and would thin the trails away to nothing.
    if (endWidth < kTrailThinning / 2) endWidth = kWidestTrail;
    thisTrail = Place(point);
    const auto trail = thisTrail->GetComponent<TrailRenderer>();
    trail->startWidth = 0;
    trail->endWidth = endWidth;
    trail->startColor = trail->endColor = compareColor;
    trail->sortingOrder = order;
    queueLines.push_back(thisTrail);
    queueLinesSmudge.push_back(thisTrail);
    ++counter;
    PlayAudio("sfx_mix_varnishes");

    // This runs before the counter is checked, so removal begins with the trail after the one that
    // passes maxCount. With a maxCount of 3, the fourth trail sets the flag, the fifth removes the
    // first, and four stay from then on. queueLines keeps its entry, because its length counts the
    // rounds.
    if (startDelete) {
        Destroy(queueLinesSmudge.front());
        queueLinesSmudge.pop_front();
    }
    if (counter > maxCount) startDelete = true;
}

void Smudge::FinishProcess(Callback save) {
    counter = 0;
    processStarted = startDelete = false;
    Log::Info("Play audio");
    // A stroke that started no trail ends here without saving. endWidth is not reset, so the next
    // stroke carries on thinning from it.
    if (queueLines.empty()) return;
    queueLines.clear();
    queueLinesSmudge.clear();
    countInQueue = kTrailsInRound;
    if (startActionOnNail) save();
}

void Cleaning::StartProcess() {
    if (substrate) substrate->SetActive(true);
    if (!paintingTexture) return;
    paintingTexture->_finishPaintPercent = false;
    paintingTexture->_radius = kSpongeRadius;
    paintingTexture->_paintColor = kWipedOff;
}

void Cleaning::Process() {
    // IsMouseOnSponge is false in this class, so wiping needs a subclass that overrides it.
    if (!IsMouseOnSponge() || !paintingTexture) return;
    startActionOnNail = true;
    paintingTexture->ChangeTextureForCleaning(Camera::Main()->PointerInWorld());
    Painting::KeepSounding(kCleaningSound, true);
}

void Cleaning::FinishProcess(Callback) {
    // The callback is left unused: wiping does not ask for a save.
    StopAudio(kCleaningSound);
}
