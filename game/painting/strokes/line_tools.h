#pragma once

#include "game/painting/strokes/paint_process.h"

namespace engine {
class LineRenderer;
}

/// A broad stroke of plain polish that trails behind the finger.
class MattedNailPolishing : public APaintProcess {
public:
    static constexpr const char* kTemplate = "Brushes/MattedNailPolish/trail";

    MattedNailPolishing() : APaintProcess(PaintingState::NAIL_POLISH) {}

    void StartProcess() override;
    void Process() override;
    void FinishProcess(engine::Callback save) override;
    void SetLineSize(float newSize) override;

protected:
    void LoadResources(int index) override;

private:
    engine::Ref<engine::SceneObject> thisPolish;
};

/// A ribbon of stars, hearts or the like along the finger's path.
class StarsNailPolishing : public APaintProcess {
public:
    StarsNailPolishing() : APaintProcess(PaintingState::NAIL_POLISH_STARS) {}

    void StartProcess() override;
    void Process() override;
    void FinishProcess(engine::Callback save) override;

protected:
    void LoadResources(int index) override;

private:
    engine::Ref<engine::SceneObject> currentLine;
    engine::Ref<engine::LineRenderer> lineRenderer;
};
