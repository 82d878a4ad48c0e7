// The HUD head panel: the head by the shown player's head kind, the
// alliance badge through the 1553 answer, the own portrait on 2640 and 2600,
// short records, taps to the profile or the owner's info, the highlight.
#include "Main/HudTestSupport.h"
#include "UI/Main/FaceUI.h"
#include "UI/Main/UserInfoViewer.h"

using hudtest::HudTest;
using hudtest::Rec;

namespace {

// Needs more than 32 bits: cut to 32 it would become 0x23456789, so a request or comparison that
// narrows the id fails the tests.
constexpr long long kGuid = 0x123456789LL;

long long s_openedGuid = 0;
long long s_openedGalaxy = 0;
// A plain function, because the opener is set as a function pointer and cannot carry state; the
// arguments go to file-level variables instead.
void recordOpen(long long guid, long long galaxy) {
    s_openedGuid = guid;
    s_openedGalaxy = galaxy;
}

// Places one head panel on the HUD and plays the server's part by posting hand-built records at
// it. The panel asks for a player with 1623, takes the answer from 1624, and for a player shown by
// an alliance badge goes on to ask with 1552 and wait for 1553. The tests follow that chain from
// both ends: the send queue shows what was asked, and the portrait's frame name shows what was
// made of the answer.
class FaceUITest : public HudTest {
protected:
    // The frames and player records are ready before the panel is added, because it picks its
    // portrait and level on entering the stage.
    void SetUp() override {
        HudTest::SetUp();
        for (const char* f : {"head_1.png", "head_2.png", "head_5.png", "corp_9.png", "corp_200.png"})
            hudtest::addFrame(f, 96, 96);
        hub->getPlayerInfo()->nameState = 1;  // a portrait is chosen
        hub->getPlayerRoleInfo()->headId = 2;
        hub->getPlayerResourceInfo()->level = 6;
        // The request record and the opener below are static and outlive a test; resetting both
        // here keeps a recorder set by one test out of the next.
        FaceUI::resetOwnerInfoRequests();
        FaceUI::setOwnerInfoOpener(&UserInfoViewer_Show);
        face = FaceUI::create("face");
        face->setPosition(0, 640);  // the HUD's top-left corner, as its layout puts it
        hud->addChild(face);
        frame();
    }
    std::string head() const { return hudtest::frameOf(face->getPortrait()); }
    // Offsets of the 1624 record: player id at 104, head picture number at 168, head kind at 169.
    // The alliance id, 8 bytes at 120, is written by the tests that need it.
    static Rec userInfo(long long guid, int kind) {
        Rec r(1624, 184);
        r.i64(104, guid).u8(169, kind).u8(168, 5);
        return r;
    }
    // The badge is the last byte of the 328, so cutting the record by a single byte removes
    // exactly the badge.
    static Rec corps(long long id, int badge) {
        Rec r(1553, 328);
        r.i64(4, id).u8(327, badge);
        return r;
    }

    FaceUI* face = nullptr;
};

}  // namespace

TEST_F(FaceUITest, EnteringShowsTheOwnPortraitAndLevel) {
    EXPECT_EQ(head(), "head_2.png");
    // The stored level counts from 0 and the label from 1, hence 6 shows as 7.
    EXPECT_EQ(face->getLevelLabel()->getString(), "7");
    ASSERT_NE(face->getHeadButton(), nullptr);
    EXPECT_EQ(face->getHeadButton()->getPosition(), engine::Vec2(66, -60));
    EXPECT_EQ(face->getPortrait()->getParent(), face->getHeadButton());
    EXPECT_FLOAT_EQ(face->getPortrait()->getScale(), 0.75f);
    ASSERT_NE(face->getFlicker(), nullptr);
    EXPECT_EQ(face->getFlicker()->getZOrder(), 10);
    EXPECT_GT(face->getFlicker()->numberOfRunningActions(), 0);
}

TEST_F(FaceUITest, UpdateHeadAsksOnceForEachNewNonNegativeGuid) {
    face->updateHead(kGuid);
    // The same id again must not send a second request.
    face->updateHead(kGuid);
    auto sent = queuedWithId(1623);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(fieldAt<int64_t>(sent[0], 4), kGuid);
    EXPECT_EQ(fieldAt<int64_t>(sent[0], 12), -1);
    // A negative id is remembered as the shown player but never asked for, so the count of
    // requests stays at 1.
    face->updateHead(-1);
    EXPECT_EQ(queuedWithId(1623).size(), 1u);
    EXPECT_EQ(face->getShownPlayer(), -1);
    // The ids match, -1 on both sides, and kind 3 would bring image_48.png; the unchanged head
    // proves that a negative id is refused before the comparison can count.
    hudtest::post(1624, userInfo(-1, 3).b);  // nothing is shown while the guid is negative
    EXPECT_EQ(head(), "head_2.png");
}

TEST_F(FaceUITest, HeadKindsPickThePicture) {
    struct Case {
        int kind;
        long long alliance;
        const char* frame;
    };
    // Kind 0 uses the picture number from byte 168, here 5. Kind 1 with a negative alliance gets
    // its fixed picture at once, since there is no badge to ask for. An unknown kind such as 7
    // ends at the empty frame.
    const Case cases[] = {
        {0, 0, "head_5.png"}, {1, -4, "instance_iconx.png"}, {3, 0, "image_48.png"}, {7, 0, "NullFrame.png"}};
    face->updateHead(kGuid);
    for (const Case& c : cases) {
        // Sets a known other picture first, so the frame read afterwards must come from this
        // answer and not from the previous case.
        face->setHead(std::string("head_1.png"));
        Rec r = userInfo(kGuid, c.kind);
        r.i64(120, c.alliance);
        hudtest::post(1624, r.b);
        EXPECT_EQ(head(), c.frame) << c.kind;
        EXPECT_EQ(face->getHeadKind(), c.kind);
    }
    // Another player's answer changes nothing.
    face->setHead(std::string("head_1.png"));
    hudtest::post(1624, userInfo(kGuid + 1, 3).b);
    EXPECT_EQ(head(), "head_1.png");
    // A short answer is dropped with a log line.
    Rec shortRec = userInfo(kGuid, 3);
    // Leaves bytes 0 to 168, so the head kind at 169 is the first one missing.
    shortRec.b.resize(169);
    hudtest::post(1624, shortRec.b);
    EXPECT_EQ(head(), "head_1.png");
    EXPECT_TRUE(engine::Log::contains("FaceUI::onRespUserInfo() short record"));
}

TEST_F(FaceUITest, AllianceBadgeOfAWideIdArrivesWithTheMatchingAnswer) {
    // Read as a signed 32-bit number this would be -2147483639, and a negative alliance gets the
    // fixed picture without a request.
    const long long alliance = (1LL << 31) + 9;  // beyond 32 bits signed
    face->updateHead(kGuid);
    Rec r = userInfo(kGuid, 1);
    r.i64(120, alliance);
    hudtest::post(1624, r.b);
    // The panel keeps the id it asked for, and only an answer with this id may change the head.
    EXPECT_EQ(face->getAwaitedAlliance(), alliance);
    auto sent = queuedWithId(1552);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(fieldAt<int64_t>(sent[0], 4), alliance);

    hudtest::post(1553, corps(9, 200).b);  // the low 32 bits alone do not match
    EXPECT_EQ(head(), "head_2.png");
    Rec cut = corps(alliance, 200);
    // Byte 327, the badge, is gone while the id still matches, so the length check alone has to
    // stop the record.
    cut.b.resize(327);
    hudtest::post(1553, cut.b);
    EXPECT_EQ(head(), "head_2.png");
    EXPECT_TRUE(engine::Log::contains("FaceUI::onRespCopsInfo() short record"));

    // Badge 200 lies above 127: read as a signed byte it would be -56 and name no registered
    // frame.
    hudtest::post(1553, corps(alliance, 200).b);
    EXPECT_EQ(head(), "corp_200.png");
    // The id still matches and the frame for badge 9 exists, so only the ended subscription
    // explains why the head stays.
    hudtest::post(1553, corps(alliance, 9).b);  // no longer observed
    EXPECT_EQ(head(), "corp_200.png");
}

TEST_F(FaceUITest, OwnPortraitFollowsTheClientMessages) {
    hub->getPlayerRoleInfo()->headId = 1;
    hudtest::post(2640, {});  // no payload: reads nothing
    EXPECT_EQ(head(), "head_1.png");

    hub->getPlayerRoleInfo()->headId = 2;
    Rec flagged(2640, 8);
    // The flag is the 4 bytes at offset 4, so a record needs at least 8 bytes to hold it.
    flagged.i32(4, 1);
    hudtest::post(2640, flagged.b);  // flagged: ignored
    EXPECT_EQ(head(), "head_1.png");
    // The filler bytes are not zero, so code that read the cut flag anyway would take it as set
    // and skip the update.
    hudtest::post(2640, std::vector<char>(6, 1));  // too short to hold the flag: taken as none
    EXPECT_EQ(head(), "head_2.png");

    // During a visit the panel shows someone else's head, so 2640 must not put the own portrait
    // over it; 2600 does so regardless.
    GalaxyMapCtrl::shareGalaxyMapCtrl()->isVisiting = true;
    hub->getPlayerRoleInfo()->headId = 1;
    hudtest::post(2640, {});
    EXPECT_EQ(head(), "head_2.png");
    hudtest::post(2600, {});  // also while visiting
    EXPECT_EQ(head(), "head_1.png");
}

TEST_F(FaceUITest, BeforeAPortraitIsChosenEveryHeadIsTheRandomOne) {
    // The state is checked when a head is set, not when the panel is created, so changing it after
    // SetUp() works.
    hub->getPlayerInfo()->nameState = 0;
    face->setHead(std::string("head_5.png"));
    EXPECT_EQ(head(), "SmallCommandRandom.png");
    // An empty name takes the same path and does not clear the picture.
    face->setHead(std::string());
    EXPECT_EQ(head(), "SmallCommandRandom.png");
}

TEST_F(FaceUITest, TapOpensTheProfileOrTheViewedOwnersInfo) {
    probeType(FaceUI::kProfileDialog);
    tapNode(face->getHeadButton());
    EXPECT_EQ(hud->getCurrentDialogID(), 40u);
    hud->hideDialog();

    // Swaps the real viewer for the recorder, so the arguments can be checked without opening
    // anything.
    FaceUI::setOwnerInfoOpener(&recordOpen);
    GalaxyMapCtrl::shareGalaxyMapCtrl()->isVisiting = true;
    GalaxyMapCtrl::shareGalaxyMapCtrl()->viewGalaxyId = 4242;
    tapNode(face->getHeadButton());
    EXPECT_EQ(hud->getCurrentDialogID(), 0u);
    // While visiting, the player's id is not known here: -1 is passed and the galaxy id says whose
    // info is wanted.
    EXPECT_EQ(s_openedGuid, -1);
    EXPECT_EQ(s_openedGalaxy, 4242);
    EXPECT_EQ(FaceUI::getLastOwnerInfoGalaxy(), 4242);
}

TEST_F(FaceUITest, HighlightReusesOneAdditiveSprite) {
    face->highLightHeadIcon();
    face->highLightHeadIcon();
    int lights = 0;
    // Each comparison adds 0 or 1, so the sum counts the children with the highlight tag; a second
    // sprite would make it 2.
    for (engine::Node* child : face->getPortrait()->getChildren()) lights += child->getTag() == FaceUI::kHighlightTag;
    EXPECT_EQ(lights, 1);
    engine::Sprite* light = dynamic_cast<engine::Sprite*>(face->getPortrait()->getChildByTag(FaceUI::kHighlightTag));
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(hudtest::frameOf(light), "head_2.png");
    EXPECT_EQ(light->getBlendFunc().src, engine::kBlendAdditive.src);
    EXPECT_EQ(light->getBlendFunc().dst, engine::kBlendAdditive.dst);
    // Positions are in the portrait's own space. At its scale of 0.75 the point (64, 62.67) lies
    // about 48 and 47 units from the portrait's corner on screen.
    EXPECT_NEAR(light->getPosition().x, 64.f, 0.01f);
    EXPECT_NEAR(light->getPosition().y, 62.67f, 0.01f);
    stepFor(0.6f);
    EXPECT_EQ(light->getOpacity(), 255);
    // At 2.1 s in total the light has faded out, but the sprite stays a child and can be used
    // again.
    stepFor(1.5f);
    EXPECT_EQ(light->getOpacity(), 0);
}

TEST_F(FaceUITest, LeavingTheStageStopsObserving) {
    face->retain();
    // The extra reference taken above keeps the panel readable after its parent lets go; it is
    // given back after the last read.
    face->removeFromParent();
    hub->getPlayerRoleInfo()->headId = 1;
    hudtest::post(2600, {});
    EXPECT_EQ(head(), "head_2.png");
    face->release();
}
