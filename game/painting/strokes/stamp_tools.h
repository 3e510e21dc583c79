#pragma once

#include "game/painting/strokes/paint_process.h"

namespace engine {
class SpriteRenderer;
}

/// A tool that dabs sprites along the finger's path.
class StampProcess : public APaintProcess {
public:
    void StartProcess() override;
    void SetLineSize(float newSize) override;

protected:
    using APaintProcess::APaintProcess;

    /// Places the next stamp over the earlier ones. False when the template has no sprite to show.
    bool Stamp(float degrees);
    bool MayStamp() const { return processStarted && brushTemplate && counter < maxCount; }
    static float AnyAngle();

    /// The last stamp.
    engine::Ref<engine::SpriteRenderer> thisSpray;
};

/// A mist of the chosen colour, a puff in every frame.
class SprayPolishing : public StampProcess {
public:
    SprayPolishing() : StampProcess(PaintingState::SPRAY) {}

    void Process() override;
    void FinishProcess(engine::Callback save) override;

protected:
    virtual void SetLine();
    void LoadResources(int index) override;
};

/// Scatters glitter shapes, well apart and turned at random.
class StarsSpray : public StampProcess {
public:
    StarsSpray() : StampProcess(PaintingState::SPRAY_STARS) {}

    void Process() override;
    void FinishProcess(engine::Callback save) override;

protected:
    void LoadResources(int index) override;

private:
    engine::Vec2 lastPosition{};
};

/// Heaps up little pictures without limit or sound, and leaves them where they are.
class StickersNailPolishing : public StampProcess {
public:
    StickersNailPolishing() : StampProcess(PaintingState::NAIL_POLISH_STICKERS) {}

    void Process() override;
    void FinishProcess(engine::Callback) override { processStarted = false; }

protected:
    void LoadResources(int index) override;
};
