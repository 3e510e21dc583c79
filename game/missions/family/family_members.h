#pragma once

// The members of the family who have motions of their own, by name. Each `instance` is the one that woke last.

#include "game/interaction/family/character.h"

namespace Characters {

/// Either sister. Her bow stays on the same side of her head when she turns round.
class Sister : public Character {
public:
    struct Bow {
        void Describe(engine::Fields& fields);

        engine::Vec3 HandlerInitPos{0.f};
        engine::Ref<engine::SceneObject> Head, Handler, BowSprite;
        /// Where the handler is while she is turned.
        engine::Vec2 newPos{0.f};
    };

    void Describe(engine::Fields& fields) override;
    void Sit(bool sit) { SetBool("Sit", sit); }

protected:
    void WhenFlipAction() override;

private:
    Bow m_Bow;
    bool m_Rotated = false;
};

/// The heroine.
class Tiblo : public Sister {
public:
    static inline engine::Ref<Tiblo> instance;

    void Describe(engine::Fields& fields) override;
    void Awake() override;

    /// Not while she plays with a toy.
    void Reaction();
    /// Only while she sits, without a toy.
    void SitLaugh();
    void WaitToyStart() { SetBool("WaitToy", true); }
    void WaitToyStop() { SetBool("WaitToy", false); }
    void WantToy() { Fire("WantToy"); }
    void SitPlay() { Fire("SitPlay"); }
    void SitPlay(int ID) { StandingPlay(ID); }
    void StandingPlay(int ID) { Animator->SetInteger("PlayID", ID); }
    void ClearPlayID() { StandingPlay(kNoToy); }
    void Dress() { Fire("Dress"); }
    void Yawn() { Fire("Yawn"); }
    void SetAlbum(bool album) { SetBool("Album", album); }
    void SitInChair(bool chair) { SetBool("Chair", chair); }
    void JoySand() { Fire("JoySand"); }
    void PlaySand() { Fire("PlaySand"); }

private:
    static constexpr int kNoToy = -1;
    bool HasToy() const { return Animator->GetInteger("PlayID") != kNoToy; }
};

/// Her twin.
class Lupsi : public Sister {
public:
    static inline engine::Ref<Lupsi> instance;

    void Describe(engine::Fields& fields) override;
    void Awake() override;

    void SetBack(bool back) { SetBool("Back", back); }
    void SetSoapBack() { Fire("Soap_Back"); }
    void SetTowelBack() { Fire("Towel_Back"); }
    void SetToothPasteBack() { Fire("ToothPaste_Back"); }
    void SetToothCleanBack() { Fire("ToothClean_Back"); }
    void SetPlay(float speed) { PlayAt("Play", speed); }
    void SetPlay2(float speed) { PlayAt("Play2", speed); }
    void SetPlay3(float speed) { PlayAt("Play3", speed); }
    void SetJoy() { Fire("Joy"); }
    void SetTowel() { Fire("Towel"); }

private:
    void PlayAt(const std::string& game, float speed);
};

class Mother : public Character {
public:
    static inline engine::Ref<Mother> instance;

    void Describe(engine::Fields& fields) override;
    void Awake() override;

    void Bow() { Fire("Bow"); }
    void CatchFlowers() { Fire("CatchFlowers"); }
    void DressingShoes() { Fire("DressingShoes"); }
    void DressingDress() { Fire("DressingDress"); }
    void DressingHat() { Fire("DressingHat"); }
    void SitDown() { Fire("Sit"); }
    void StandUp() { Fire("IdleStay"); }
    void HandWork() { Fire("HandWork"); }
};

class GrandMa : public Character {
public:
    static inline engine::Ref<GrandMa> instance;

    void Describe(engine::Fields& fields) override;
    void Awake() override;

    void SetWaitPhotos(bool wait) { SetBool("WaitPhotos", wait); }
    void SetBasket(bool basket) { SetBool("Basket", basket); }
    void BasketCatch() { Fire("BasketCatch"); }
    void Joy() { Fire("Joy"); }
    void SetTapFruitAnim() { Fire("TapFruit"); }
};

}  // namespace Characters
