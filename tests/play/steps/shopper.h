#pragma once

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "game/flow/progress/tutorial_keys.h"
#include "game/interaction/dolls/panel/character_card.h"
#include "game/supermarket/checkout/cash_zone.h"
#include "game/supermarket/customers/dolly_supermaret.h"
#include "game/supermarket/goods/goods_on_shelf.h"
#include "game/supermarket/list/order_controller.h"
#include "game/supermarket/list/progress_controller.h"
#include "game/supermarket/list/ui_order_icon.h"
#include "game/supermarket/pay/cash_target.h"
#include "game/supermarket/trolley/trolley.h"
#include "game/supermarket/trolley/trolley_panel.h"
#include "tests/support/play_driver.h"

namespace test {

/// The test groups of the supermarket's remote switches.
enum class Shop { Usual = 1, OneTrolley = 3, Plain = 4, PlainWithOneTrolley = 5 };

/// A child in the supermarket: the steps of a visit, each by touch.
class Shopper {
public:
    static constexpr float kFlightSeconds = 2.f;

    explicit Shopper(PlayDriver& driver) : play(driver) {}

    void Enter(Shop shop = Shop::Usual) {
        engine::Prefs::SetString("AB_Mall_fix", std::to_string(static_cast<int>(shop)));
        TutorialKeys::MarkComplete();
        play.Start("Supermarket");
    }

    /// Takes the last doll out of the panel, and waits for her list.
    engine::Ref<DollySupermaret> BringDoll(float screenShare = 0.2f) {
        const auto before = engine::FindAll<DollySupermaret>();
        play.Tap("OpenButton");
        play.Wait(0.7f);
        play.Drag(engine::FindAll<CharacterCard>().back(), play.AtShare(screenShare, 0.42f));
        play.Wait(0.7f);
        play.Tap(play.AtShare(0.97f, 0.7f));
        play.Wait(2.f);
        for (const auto& doll : engine::FindAll<DollySupermaret>()) {
            if (!std::ranges::count(before, doll)) return doll;
        }
        throw PlayFailure("no doll came out of the panel");
    }

    /// A doll with a trolley, in either mode.
    engine::Ref<DollySupermaret> BringCustomer() {
        const auto doll = BringDoll();
        if (doll->CanTakeTrolley()) play.Drag("ShopTrolley", doll);
        play.Wait(0.2f);
        return doll;
    }

    /// Swipes along the top of the racks until the object is right of the middle of the screen.
    void SwipeTo(const Target& target) {
        for (int swipes = 0; swipes < 20; ++swipes) {
            const float offBy = play.PointOf(target).x / play.AtShare(1.f, 1.f).x - 0.65f;
            if (std::abs(offBy) < 0.15f) return;
            const float stroke = std::clamp(offBy / 2.6f, -0.3f, 0.3f);
            play.Drag(play.AtShare(0.5f + stroke, 0.815f), play.AtShare(0.5f - stroke, 0.815f));
            play.Wait(0.6f);
        }
    }

    /// Scrolls to a good, and sees to it that the customer is there too.
    engine::Ref<GoodsOnShelf> GoTo(Goods good) {
        const auto onShelf = play.Find(engine::EnumName(good))->GetComponent<GoodsOnShelf>();
        const auto doll = Baskets()->ActiveCustomer();
        if (!doll->UseNewWalkingLogic) Carry(doll, onShelf->Owner()->Position().x - 6.f);
        SwipeTo(onShelf);
        play.Wait(3.2f);
        return onShelf;
    }

    void Take(Goods good) {
        const auto onShelf = GoTo(good);
        const auto doll = Baskets()->ActiveCustomer();
        if (!play.CanReach(onShelf) || !play.CanReach(Baskets()->ActiveTrolley()))
            PutDown(doll, play.AtShare(0.2f, 0.1f));
        Drop(onShelf);
        play.Wait(kFlightSeconds);
    }

    /// Leaves the good in the air, on its way into the trolley.
    void Drop(engine::Ref<GoodsOnShelf> onShelf) { play.Drag(onShelf, Baskets()->ActiveTrolley()); }

    void PutBack(Goods good) {
        play.Tap(Baskets()->ActiveTrolley());
        for (const auto& slot : engine::FindAll<UIItemInTRolley>()) {
            if (slot->Goods() != good) continue;
            play.Tap(slot);
            break;
        }
        play.Tap("Contents/Close");
    }

    /// Returns the money put down.
    int Pay() {
        play.Await("the silhouettes", [] { return !engine::FindAll<CashTargetItem>().empty(); });
        int paid = 0;
        for (const auto& silhouette : engine::FindAll<CashTargetItem>()) {
            paid += silhouette->Number();
            play.Drag(fmt::format("Stack{}", silhouette->Number()), silhouette);
            play.Wait(0.6f);
        }
        return paid;
    }

    /// Follows the hand through the first visit, up to the checkout button.
    void FollowTutorial(const std::vector<Goods>& list) {
        BringDoll();
        play.UntilReachable("ToGoods");
        play.Tap("ToGoods");
        for (const Goods good : list) {
            const auto onShelf = play.Find(engine::EnumName(good))->GetComponent<GoodsOnShelf>();
            play.Await("the next good", [&] { return onShelf->isInteractive(); });
            play.Await(
                "the hand", [&] { return play.Exists("Glove"); }, 1.f);
            Drop(onShelf);
        }
        play.UntilReachable("CheckoutButton");
    }

    std::vector<Goods> List() const {
        std::vector<Goods> goods;
        for (const auto& entry : play.Find<OrderController>()->Order()) goods.push_back(entry.Goods);
        return goods;
    }

    int Ticks() const {
        return static_cast<int>(
            std::ranges::count_if(engine::FindAll<UIOrderIcon>(), [](const auto& icon) { return icon->Activate(); }));
    }

    bool IsComplete() const { return play.Exists("CheckoutButton"); }
    static engine::Ref<IBasketProvider> Baskets() { return GetService<IBasketProvider>(); }
    static float CameraX() { return engine::Camera::Main()->Owner()->Position().x; }

    void PutDown(engine::Ref<DollySupermaret> doll, engine::Vec2 screenPoint) {
        play.Drag(doll, screenPoint);
        play.Wait(0.7f);
    }

private:
    /// Holds her at the edge of the screen until the aisle has scrolled far enough.
    void Carry(engine::Ref<DollySupermaret> doll, float x) {
        SwipeTo(doll);
        const float direction = x > doll->Owner()->Position().x ? 1.f : -1.f;
        play.Press(doll);
        play.MoveTo(play.AtShare(0.5f + 0.45f * direction, 0.1f));
        play.Await("the aisle to scroll", [&] { return (CameraX() - x - 3.f) * direction > 0.f; });
        play.MoveTo(play.AtWorld({x, -4.f}), 0.05f);
        play.Release();
        play.Wait(0.7f);
    }

    PlayDriver& play;
};

}  // namespace test
