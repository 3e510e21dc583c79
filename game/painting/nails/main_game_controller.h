#pragma once

#include <string>

#include "engine/scene/component.h"

/// What the painting screens carry from one to the next. Its first start ever gives the child some diamonds.
class MainGameController : public engine::Component {
public:
    static engine::Ref<MainGameController> Instance() { return instance; }

    void Describe(engine::Fields& fields) override;
    void Start() override;
    /// Becomes the instance, or destroys its object when there is one already.
    void Initialize();

    /// Ignored while locked. An empty swimsuit keeps the old one.
    void SetCurrentDollData(int skin, const std::string& swimsuitSkin);
    bool SetDollDataLocked() const { return setDollDataLocked; }
    void SetDollDataLocked(bool locked) { setDollDataLocked = locked; }
    int GetCurrentSkinIndex() const { return currentDollSkin; }
    void SetCurrentSwimsuitSkin(const std::string& skin);
    const std::string& GetCurrentSwimsuitSkin() const { return currentDollSwimsuitSkin; }
    static bool IsLongHairs(int hairIndex);

    void SaveIntroSkip();
    bool IsIntroSkipped() const;
    void SaveTutorial();
    bool IsTutorialFinidhed() const;
    /// The tunes "1" to "9", round and round.
    void PlayMusicLoop();

    /// The nail chosen for painting.
    int nailId = 0;

private:
    static inline engine::Ref<MainGameController> instance;
    static constexpr const char* keyIntroSkip = "IntroSkip";
    static constexpr const char* keyFirstLogin = "FirstGameActivation";
    static constexpr const char* keyTutorFinish = "ReceptionTutorialFinished";

    bool setDollDataLocked = false;
    int currentDollSkin = 0;
    std::string currentDollSwimsuitSkin;
    int coinsInFirstLogin = 100;
};
