#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "game/painting/strokes/painting_state.h"

class PaintingTexture;

/// One tool. Its controller calls Init and SetLineProperties, and then for each stroke StartProcess, Process in every
/// frame, and FinishProcess.
class IPaintProcess {
public:
    virtual ~IPaintProcess() = default;

    virtual PaintingState GetProcessType() const = 0;
    virtual void StartProcess() = 0;
    virtual void Process() = 0;
    /// Calls `save` when the stroke has left something to be photographed.
    virtual void FinishProcess(engine::Callback save) = 0;
    virtual void SetLineProperties(engine::Color color, int order, float size, int indexBrush) = 0;
    virtual void SetLineSize(float size) = 0;
    virtual void Init(engine::Ref<engine::SceneObject> linesParent, engine::Ref<PaintingTexture> paintingTexture,
                      engine::Ref<engine::SceneObject> substrate, int currentCount) = 0;
};

/// What all tools share. Most build a stroke out of copies of a template, in a holder under the lines parent.
class APaintProcess : public IPaintProcess {
public:
    static constexpr const char* kPolishSound = "SFX_nail_painting_loop";

    PaintingState GetProcessType() const override { return processType; }
    bool IsProcessStarted() const { return processStarted; }
    void Init(engine::Ref<engine::SceneObject> lines, engine::Ref<PaintingTexture> painter,
              engine::Ref<engine::SceneObject> background, int currentCount) override;
    void SetLineProperties(engine::Color newColor, int newOrder, float newSize, int newBrush) override;
    void SetLineSize(float newSize) override { size = newSize; }
    /// Loads another of the tool's templates, if it has several.
    void SetBrush(int index = 0) { LoadResources(index); }

protected:
    explicit APaintProcess(PaintingState type) : processType(type) {}

    /// Sets `brushTemplate`.
    virtual void LoadResources(int /*index*/) {}
    void CreateHolder(const std::string& name = "Holder");
    /// A copy of the template in the holder.
    engine::Ref<engine::SceneObject> Place(engine::Vec2 position, float degrees = 0) const;
    engine::Vec2 StrokePoint() const;
    static void PlayAudio(const std::string& sound);
    static void StopAudio(const std::string& sound);

    PaintingState processType;
    engine::Ref<engine::SceneObject> linesParent, drawHolder, brushTemplate, substrate;
    engine::Ref<PaintingTexture> paintingTexture;
    /// From the finger to the brush.
    engine::Vec2 offset{};
    /// The tool has drawn at some time in its life.
    bool startActionOnNail = false;
    bool processStarted = false;
    engine::Color color;
    /// The sorting order of the last thing drawn.
    int order = 0;
    float size = 1.f;
    int indexBrush = 0;
    /// How many things this stroke has placed, and may place.
    int counter = 0, maxCount = 0;
};
