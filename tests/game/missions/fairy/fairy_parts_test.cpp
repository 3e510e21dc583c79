/*
 * Exercises the pieces of the fairy mission one at a time, without playing the whole course. The
 * shared fixture starts a play driver, fills the sticker pool with two pictures and counts the
 * victory and sticker events that the pieces raise. Tests spawn a piece from content, call it
 * directly, let game time run and then compare its state with those counters. The boss's throws
 * are counted by ear, through the sounds the driver has heard.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/common/event_hubs.h"
#include "game/flow/common/events_container.h"
#include "game/missions/fairy/fairy_book.h"
#include "game/missions/fairy/fairy_boss.h"
#include "game/missions/fairy/fairy_course.h"
#include "game/missions/fairy/fairy_magic.h"
#include "game/missions/fairy/fairy_stickers.h"
#include "game/missions/fairy/tiblo_fairy_character.h"
#include "tests/support/play_driver.h"
#include "tests/support/scene_test.h"

using namespace engine;
using test::RunSeconds;
using test::Spawn;

namespace {

// The fixture is also an engine Object so that it can register itself as the listener. The
// counters are set to zero before the constructor's body runs, so the handlers can count from the
// first event.
class FairyParts : public testing::Test, public Object {
protected:
    FairyParts() {
        play.Start();
        Spawn("{FairyStickersPool: {m_Stickers: [common/ui/star, common/ui/heart]}}");
        EventAggregator::AddListener<EventsContainer::OnVictoryFairyBoss>(this, [this] { ++victories; });
        EventAggregator::AddListener<EventsContainer::OnStickerDropped>(this, [this] { ++drops; });
    }
    // Waits slightly longer than the one second given to ShowBoss, so the boss is in place when a
    // test gets him.
    Ref<FairyBoss> ArrivedBoss() {
        const auto boss = Spawn("{from: Fairy/King, FairyBoss: {m_ShootingTemp: 0.5}}")->GetComponent<FairyBoss>();
        boss->ShowBoss(1.f);
        RunSeconds(1.05f);
        return boss;
    }
    // A throw may sound as either of two clips, so both have to be added up.
    int Throws() const { return play.TimesHeard("Shot_1") + play.TimesHeard("Shot_2"); }

    test::PlayDriver play;
    int victories = 0, drops = 0;
};

TEST_F(FairyParts, AShotFiredAgainRightAfterHittingTheBossStaysInTheAir) {
    ArrivedBoss();
    // Spawned at x 5, where the boss stands after arriving, so the shot hits within three frames
    // and switches itself off.
    const auto shot = Spawn("{from: Fairy/Shot, active: true, at: [5, 0]}");
    test::RunFrames(3);
    ASSERT_FALSE(shot->IsActiveSelf());

    // Far above the boss nothing can hit the shot. Anything left pending from the first hit would
    // switch it off during the next 1.5 s.
    shot->SetPosition({0.f, 20.f, 0.f});
    shot->SetActive(true);
    RunSeconds(1.5f);
    EXPECT_TRUE(shot->IsActiveSelf());

    shot->GetComponent<FireflyShoot>()->StopParticle();
    RunSeconds(1.1f);
    EXPECT_FALSE(shot->IsActiveSelf());
}

// The pace is read from the totals: 3 throws in the first 2.5 s, then just 2 more in 4 s. A hit
// brings the quick volley back, with 3 throws in 3 s, making 8.
TEST_F(FairyParts, TheBossSlowsDownAfterHisVolleyAndGivesUpOnceAfterTwoHits) {
    const auto boss = ArrivedBoss();
    EXPECT_NEAR(boss->Owner()->Position().x, 5.f, 0.01f);
    RunSeconds(2.5f);
    EXPECT_EQ(Throws(), 3);
    RunSeconds(4.f);
    EXPECT_EQ(Throws(), 5);

    boss->GetDamage();
    RunSeconds(3.f);
    EXPECT_EQ(Throws(), 8);
    EXPECT_EQ(victories, 0);

    boss->GetDamage();
    // One hit more than he can take. It must not bring a second victory or a second sticker.
    boss->GetDamage();
    for (const auto& bullet : FindAll<FairyObstacle>()) EXPECT_TRUE(bullet->IsDefused());
    // Bullets are defused at once, but the victory is held back for at least 0.9 s.
    RunSeconds(0.9f);
    EXPECT_EQ(victories, 0);
    RunSeconds(4.f);
    EXPECT_EQ(victories, 1);
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(Throws(), 8);
    EXPECT_FALSE(boss->Owner()->IsActiveSelf());
}

// Two pictures serve three stickers, so the third finds the heap empty. Its Sticker() still
// differs from the other two, and no drop event is raised for it.
TEST_F(FairyParts, NoStickerIsDrawnTwiceAndAnEmptyHeapDropsNothing) {
    std::set<SpritePtr> pictures;
    for (int drop = 0; drop < 3; ++drop) {
        const auto sticker = Spawn("{from: Fairy/Sticker}")->GetComponent<FairySticker>();
        sticker->DropSticker();
        pictures.insert(sticker->Sticker());
    }
    RunSeconds(1.6f);
    EXPECT_EQ(drops, 2);
    EXPECT_EQ(pictures.size(), 3u);
}

TEST_F(FairyParts, AStickerDropsFromItsObstacleAgainWhenTheChunkIsLaidAgain) {
    const auto obstacle = Spawn("{from: Fairy/Obstacles/Whirl, FairyObstacle: {m_ChanseDropSticker: 2}}");
    const auto sticker = obstacle->GetComponentInChildren<FairySticker>(Inactive::Include);
    obstacle->GetComponent<FairyObstacle>()->Defuse();
    RunSeconds(2.f);
    const SpritePtr picture = sticker->Sticker();
    // Shrinks the sticker to nothing, so the second drop has to restore its scale as well as its
    // place. It must come to rest 2 to the right of the moved obstacle, at 102, with the picture
    // it had before.
    sticker->Owner()->SetLocalScale(Vec3(0.f));

    obstacle->SetActive(false);
    obstacle->SetPosition({100.f, 0.f, 0.f});
    obstacle->SetActive(true);
    EXPECT_FALSE(obstacle->GetComponent<FairyObstacle>()->IsDefused());
    obstacle->GetComponent<FairyObstacle>()->Defuse();
    RunSeconds(2.f);
    EXPECT_EQ(sticker->Sticker(), picture);
    EXPECT_NEAR(sticker->Owner()->Position().x, 102.f, 0.01f);
    EXPECT_NEAR(sticker->Owner()->LocalScale().x, 1.f, 0.01f);
}

TEST_F(FairyParts, TheRowOverlapsItsStickersToKeepItsWidth) {
    const auto object = Spawn(R"({RectTransform: {size: [250, 100]}, GridLayout: {cell: [100, 100], rows: 1},
        FlexibleImageContainer: {m_Images: [Cell], m_Grid: .}, children: [{name: Cell, active: false, Image: {}}]})");
    const auto row = object->GetComponent<FlexibleImageContainer>();
    EXPECT_TRUE(row->IsEmpty());
    // Spacing is (250 - 100 * n) / (n - 1), held at 0 when there is room. Two images would leave
    // 50 and get 0, three need -50 / 2 = -25, and four need -150 / 3 = -50.
    for (const float spacing : {0.f, 0.f, -25.f, -50.f}) {
        row->AddImage(Sprite::Load("common/ui/star"));
        EXPECT_FALSE(row->IsEmpty());
        EXPECT_FLOAT_EQ(object->GetComponent<GridLayout>()->spacing.x, spacing);
    }
    // The Cell from the content is one of the four children, so four images needed just three new
    // objects.
    EXPECT_EQ(object->ChildCount(), 4);
}

TEST_F(FairyParts, ABookWithoutAButtonGoesBackWhereItCameFrom) {
    const auto object = Spawn(R"({RectTransform: {position: [0, 800]}, Animator: {},
        FairyBook: {m_ContentBook: ., m_Transform: ., m_TargetForStickers: .}})");
    object->GetComponent<FairyBook>()->Open();
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(RectTransform::Of(object)->AnchoredPosition().y, 0.f);
    object->GetComponent<FairyBook>()->Close();
    RunSeconds(2.1f);
    EXPECT_FLOAT_EQ(RectTransform::Of(object)->AnchoredPosition().y, 800.f);
}

TEST_F(FairyParts, TheMagicBarRefillsOnlyWhenItHasDrained) {
    const auto object = Spawn("{Image: {}, MagicProgressBar: {m_ProgressImage: ., m_ProgressAddSpeed: 0.5}}");
    const auto bar = MagicProgressBar::instance;
    bar->Show(0.f);
    bar->LoseProgress(0.75f, 1.f);
    RunSeconds(0.9f);
    // Progress takes its final value while the one second drain is still being shown.
    EXPECT_FLOAT_EQ(bar->Progress, 0.25f);
    RunSeconds(0.6f);
    // At 1.5 s the refill has run for 0.5 s after the drain. At 0.5 per second that adds 0.25 to
    // the remaining 0.25.
    EXPECT_NEAR(object->GetComponent<Image>()->FillAmount(), 0.5f, 0.03f);
    RunSeconds(2.f);
    EXPECT_FLOAT_EQ(bar->Progress, 1.f);
}

TEST_F(FairyParts, SheTurnsAtBothEdgesOfHerBand) {
    const auto body = Spawn("{Animator: {}, TibloFairyCharacter: {m_Animator: .}}");
    body->GetComponent<TibloFairyCharacter>()->SetMove(true);
    // She covers one unit per second: from 0 to the edge at 2 takes 2 s, and crossing to -2 takes
    // 4 s. The edges are thus met at 2, 6 and 10 s, and the second wait in the loop brings her
    // back to the middle.
    for (const float edge : {2.f, -2.f, 2.f}) {
        RunSeconds(2.f);
        EXPECT_NEAR(body->Position().y, edge, 0.2f);
        RunSeconds(2.f);
    }
    EXPECT_NEAR(body->Position().x, 12.f, 0.1f);
}

}  // namespace
