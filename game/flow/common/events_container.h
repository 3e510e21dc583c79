/*
 * Declares the payloads that listeners subscribe to and raisers send. `EventHub` keeps one handler
 * list for each payload type, so the struct itself is the event's name, and structs with identical
 * fields are still separate events. Where there is a `Value`, it refers to the object concerned;
 * the empty structs only say that something happened.
 */
#pragma once

#include "engine/base/ref.h"

class ActionItemBase;
class AttractionOnMap;
class BalloonObstacle;
class FairyBoss;
class FairyClock;
class FairyObstacle;
class FairySticker;
class JumperItemBase;
class TrainInteractAction;

/// What the mission mini-games tell each other through `EventAggregator`.
struct EventsContainer {
    // Each `T` makes an event of its own. A listener to `OnItemClick<A>` hears nothing of
    // `OnItemClick<B>`, even if `B` derives from `A`.
    template <class T>
    struct OnItemClick {
        engine::Ref<T> Value;
    };
    template <class T>
    struct OnHelperCall {
        engine::Ref<T> Value;
    };
    template <class T>
    struct OnHelperOff {
        engine::Ref<T> Value;
    };
    template <class T>
    struct OnTriggerEnter2D {
        engine::Ref<T> Value;
    };

    // The runner and the puddle jumper.
    struct OnCollectItem {};
    struct OnTapPatricles {};
    struct OnPlayCustomParticle {};
    struct OnCollisionObstacle {};
    // Raising this does not reach the listeners of `OnCollisionObstacle`.
    struct OnCollisionBalloonObstacle {
        engine::Ref<BalloonObstacle> Value;
    };
    struct OnCollisionJumperItem {
        engine::Ref<JumperItemBase> Value;
    };

    // The fairy game.
    struct OnCollisionFairyObstacle {
        engine::Ref<FairyObstacle> Value;
    };
    struct OnDefuseFairyObstacle {
        engine::Ref<FairyObstacle> Value;
    };
    struct OnAddPoints {
        engine::Ref<FairyObstacle> Value;
    };
    struct OnTapClock {
        engine::Ref<FairyClock> Value;
    };
    struct OnStickerDropped {
        engine::Ref<FairySticker> Value;
    };
    struct OnFairyFree {};
    struct OnVictoryFairyBoss {
        engine::Ref<FairyBoss> Value;
    };

    // The park.
    struct OnClickBallsPoolArea {};
    struct OnClickAttractionOnMap {
        engine::Ref<AttractionOnMap> Value;
    };
    struct OnClickTrainPart {
        engine::Ref<TrainInteractAction> Value;
    };

    // Free for any game.
    struct OnPickPaintingInstruments {
        engine::Ref<ActionItemBase> Value;
    };
    // With no fields, it can be raised without an argument, as `Invoke` defaults its payload to
    // `{}`.
    struct OnProgressBarComplete {};
    struct OnProgressBarLoss {};
    struct OnLightOff {};
    struct OnTapCharacter {};
    struct OnTapButtonCharacter {};
    struct OnTapLamp {};
    struct OnGameOver {};
};
