/*
 * Gives each family member named motions that set parameters on the character's animator. The
 * Describe methods register these motions by name, each after its base class has registered its
 * own, so the sisters share Sit and the bow settings. Each Awake runs the common Character set-up
 * and then publishes the object through a static instance. Beyond passing on names, the code has
 * its own logic for the sisters' bow, for Tiblo's toy checks and for the speed of Lupsi's games.
 */
#include "game/missions/family/family_members.h"

#include "engine/assets/fields.h"

using namespace engine;

ENGINE_COMPONENT(Characters::Tiblo);
ENGINE_COMPONENT(Characters::Lupsi);
ENGINE_COMPONENT(Characters::Mother);
ENGINE_COMPONENT(Characters::GrandMa);

namespace Characters {
namespace {

void Mirror(SceneObject& object) {
    // Negating x is its own inverse, so a second call restores the original scale.
    object.SetLocalScale(object.LocalScale() * Vec3(-1.f, 1.f, 1.f));
}

}  // namespace

void Sister::Bow::Describe(Fields& fields) {
    fields.Optional("Head", Head);
    fields.Required("Handler", Handler);
    fields.Required("BowSprite", BowSprite);
    fields.Optional("newPos", newPos);
}

void Sister::Describe(Fields& fields) {
    Character::Describe(fields);
    fields.Required("m_Bow", m_Bow);
    fields.Method("Sit", this, &Sister::Sit);
}

void Sister::WhenFlipAction() {
    // The resting place is read afresh on each turn away and restored on the turn back. It must be
    // read before the next line moves the handler, and m_Rotated may change only after both lines
    // have used it.
    if (!m_Rotated) m_Bow.HandlerInitPos = m_Bow.Handler->LocalPosition();
    m_Bow.Handler->SetLocalPosition(m_Rotated ? m_Bow.HandlerInitPos : Vec3(m_Bow.newPos, 0.f));
    m_Rotated = !m_Rotated;
    Mirror(*m_Bow.BowSprite);
    // Head is optional in the data, unlike the handler and the bow sprite, hence the check.
    if (m_Bow.Head) Mirror(*m_Bow.Head);
}

void Tiblo::Describe(Fields& fields) {
    Sister::Describe(fields);
    fields.Method("Reaction", this, &Tiblo::Reaction);
    fields.Method("SitLaugh", this, &Tiblo::SitLaugh);
    fields.Method("WaitToyStart", this, &Tiblo::WaitToyStart);
    fields.Method("WaitToyStop", this, &Tiblo::WaitToyStop);
    fields.Method("WantToy", this, &Tiblo::WantToy);
    fields.Method("StandingPlay", this, &Tiblo::StandingPlay);
    fields.Method("ClearPlayID", this, &Tiblo::ClearPlayID);
    fields.Method("Dress", this, &Tiblo::Dress);
    fields.Method("Yawn", this, &Tiblo::Yawn);
    fields.Method("SetAlbum", this, &Tiblo::SetAlbum);
    fields.Method("SitInChair", this, &Tiblo::SitInChair);
    fields.Method("JoySand", this, &Tiblo::JoySand);
    fields.Method("PlaySand", this, &Tiblo::PlaySand);
    // SitPlay is overloaded, so the cast is needed to pick the version without arguments; the
    // other one takes a toy's ID and sets PlayID.
    fields.Method("SitPlay", this, static_cast<void (Tiblo::*)()>(&Tiblo::SitPlay));
}

void Tiblo::Awake() {
    Character::Awake();
    instance = this;
}

void Tiblo::Reaction() {
    // A toy is in hand whenever PlayID differs from -1, so ClearPlayID has to come first if she is
    // to react again.
    if (!HasToy()) Fire("Reaction");
}

void Tiblo::SitLaugh() {
    // Either sitting flag will do, but a toy rules the laugh out in both cases.
    if ((Animator->GetBool("Sit") || Animator->GetBool("SitWaitToy")) && !HasToy()) Fire("SitLaugh");
}

void Lupsi::Describe(Fields& fields) {
    Sister::Describe(fields);
    fields.Method("SetBack", this, &Lupsi::SetBack);
    fields.Method("SetSoapBack", this, &Lupsi::SetSoapBack);
    fields.Method("SetTowelBack", this, &Lupsi::SetTowelBack);
    fields.Method("SetToothPasteBack", this, &Lupsi::SetToothPasteBack);
    fields.Method("SetToothCleanBack", this, &Lupsi::SetToothCleanBack);
    fields.Method("SetPlay", this, &Lupsi::SetPlay);
    fields.Method("SetPlay2", this, &Lupsi::SetPlay2);
    fields.Method("SetPlay3", this, &Lupsi::SetPlay3);
    fields.Method("SetJoy", this, &Lupsi::SetJoy);
    fields.Method("SetTowel", this, &Lupsi::SetTowel);
}

void Lupsi::Awake() {
    Character::Awake();
    instance = this;
}

void Lupsi::PlayAt(const std::string& game, float speed) {
    // The speed is set before the motion is fired, so that the motion starts at its new pace.
    // Play, Play2 and Play3 share this one parameter, and the latest call decides it.
    Animator->SetFloat("PlaySpeed", speed);
    Fire(game);
}

void Mother::Describe(Fields& fields) {
    Character::Describe(fields);
    fields.Method("Bow", this, &Mother::Bow);
    fields.Method("CatchFlowers", this, &Mother::CatchFlowers);
    fields.Method("DressingShoes", this, &Mother::DressingShoes);
    fields.Method("DressingDress", this, &Mother::DressingDress);
    fields.Method("DressingHat", this, &Mother::DressingHat);
    fields.Method("SitDown", this, &Mother::SitDown);
    // Sitting down and standing up are two separate one-off motions here, whereas a sister's Sit
    // is a flag that stays until it is cleared.
    fields.Method("StandUp", this, &Mother::StandUp);
    fields.Method("HandWork", this, &Mother::HandWork);
}

void Mother::Awake() {
    Character::Awake();
    instance = this;
}

void GrandMa::Describe(Fields& fields) {
    Character::Describe(fields);
    fields.Method("SetWaitPhotos", this, &GrandMa::SetWaitPhotos);
    fields.Method("SetBasket", this, &GrandMa::SetBasket);
    fields.Method("BasketCatch", this, &GrandMa::BasketCatch);
    fields.Method("Joy", this, &GrandMa::Joy);
    fields.Method("SetTapFruitAnim", this, &GrandMa::SetTapFruitAnim);
}

void GrandMa::Awake() {
    Character::Awake();
    instance = this;
}

}  // namespace Characters
