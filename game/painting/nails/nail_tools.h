#pragma once

// The painting tools as the nail scene uses them: they also keep the working nail's state and the scene's drawing
// order.

#include "game/painting/controls/tray.h"
#include "game/painting/strokes/line_tools.h"
#include "game/painting/strokes/pixel_tools.h"
#include "game/painting/strokes/stamp_tools.h"

namespace NailsPaint {

/// A tool that colours the nail, placing at most `Limit` things in a stroke where the tool has a limit.
template <class Tool, int Limit = 0>
class ColouringTool : public Tool {
public:
    void Init(engine::Ref<engine::SceneObject> lines, engine::Ref<PaintingTexture> painter,
              engine::Ref<engine::SceneObject> background, int currentCount) override;
    void StartProcess() override;
    void FinishProcess(engine::Callback save) override;
};

using PaintMattedNailPolishing = ColouringTool<MattedNailPolishing>;
using PaintSprayPolishing = ColouringTool<SprayPolishing, 200>;
using PaintSmudge = ColouringTool<Smudge, 100>;

/// Scatters the shape chosen last.
class PaintSatrsSpray : public ColouringTool<StarsSpray, 50> {
protected:
    void LoadResources(int index) override;
};

/// Lays the ribbon chosen last.
class PaintStarsNailPolish : public ColouringTool<StarsNailPolishing> {
protected:
    void LoadResources(int index) override;
};

class PaintCleaning : public Cleaning {
public:
    void StartProcess() override;
    void FinishProcess(engine::Callback save) override;

protected:
    bool IsMouseOnSponge() const override;
};

/// Rubs a gradient into view. The masks do the rubbing; this starts them afresh round each stroke.
class Gradient : public APaintProcess {
public:
    Gradient() : APaintProcess(PaintingState::NONE) {}

    void StartProcess() override;
    void Process() override;
    void FinishProcess(engine::Callback save) override;

    /// Covers the gradient up again, until the next stroke starts.
    static void ResetMasks();
};

/// The cleaning sponge, which has to be picked up from its tray.
class Sponge : public SpongeBase {
public:
    void OnEnable() override;

protected:
    void OnTouchStart(const engine::Gesture& gesture) override;
    void OnTouchUp() override;
};

inline constexpr int kGradientTool = 6;

/// The tool that a mechanic button asks for by number.
std::unique_ptr<IPaintProcess> CreateTool(int index);

}  // namespace NailsPaint
