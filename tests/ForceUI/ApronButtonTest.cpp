// One apron of the formation grid, loaded with the grid's own layout: the
// group it keeps, its drawing size by id, the lock overlay with the opening
// level, and the element's attributes.
#include <cmath>

#include "ForceUI/FleetGridTestSupport.h"
#include "engine/LabelTTF.h"

namespace {

using fleettest::FleetGridTest;
using hudtest::frameOf;

// The helpers read an apron through its layout paths: "2" is the ship count, "3" the lock overlay
// and "3/1" the text on it. They need build() to have run first, since apron(id) comes from the
// grid it loads.
class ApronButtonTest : public FleetGridTest {
protected:
    std::string countText(int id) {
        engine::LabelTTF* label = nullptr;
        return apron(id)->FindControl(&label, "2") ? label->getString() : "<none>";
    }
    std::string lockText(int id) {
        engine::LabelTTF* label = nullptr;
        return apron(id)->FindControl(&label, "3/1") ? label->getString() : "<none>";
    }
    bool lockShown(int id) {
        engine::Node* lock = apron(id)->FindControl("3");
        return lock && lock->isVisible();
    }
};

// A group is kept only when it has both a model and a body. Model 3 with body -1 and 12 ships
// stores 0, and so does model -1 with body 1101 and 20 ships. The cases share apron 2, so the last
// one also shows that a full group is taken after two refusals.
TEST_F(ApronButtonTest, AGroupWithoutBodyOrModelHoldsNoShips) {
    build(ApronPanel::kEditOwnFleet);
    struct Case {
        long long model;
        int body;
        int count;
        int stored;
        const char* shown;
    } cases[] = {
        {3, -1, 12, 0, ""},
        {-1, 1101, 20, 0, ""},
        {fleettest::kLancer, 1101, 20, 20, "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        apron(2)->setShip(c.model, c.body, c.count);
        frame();
        EXPECT_EQ(apron(2)->getShipNumber(), c.stored);
        EXPECT_EQ(countText(2), c.shown);
        const bool ship = c.stored > 0;
        EXPECT_EQ(apron(2)->getShipSprite()->isVisible(), ship);
        EXPECT_EQ(apron(2)->getShipIconFrameName(), ship ? "Body1101.png" : "");
        // The sprite's own frame is checked only where a ship is shown; for a refused group it is
        // enough that the sprite is hidden and the icon name empty.
        if (ship) {
            EXPECT_EQ(frameOf(apron(2)->getShipSprite()), "Body1101.png");
        }
    }
}

TEST_F(ApronButtonTest, AClosedApronShowsItsOpeningLevelAndDropsItsGroup) {
    build(ApronPanel::kEditOwnFleet);
    // The table's rows are apron id + 1: apron 3 opens at level 4, apron 4 at 9.
    struct Case {
        int id;
        const char* lock;
    } cases[] = {{3, "Lv.5"}, {4, "Lv.10"}, {8, "Lv.30"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The group goes in before the closing, so that the count of 0 and the model of -1 below
        // prove that closing dropped it.
        apron(c.id)->setShip(fleettest::kLancer, 1101, 9);
        apron(c.id)->setApronOpen(false);
        frame();
        EXPECT_TRUE(lockShown(c.id));
        EXPECT_EQ(lockText(c.id), c.lock);
        EXPECT_EQ(frameOf(apron(c.id)->getFloorSprite()), "ship_apron_03.png");
        EXPECT_EQ(apron(c.id)->getShipNumber(), 0);
        EXPECT_EQ(apron(c.id)->getShipModalID(), -1);
        EXPECT_FALSE(apron(c.id)->getShipSprite()->isVisible());

        apron(c.id)->setApronOpen(true);
        frame();
        EXPECT_FALSE(lockShown(c.id));
        EXPECT_EQ(frameOf(apron(c.id)->getFloorSprite()), "ship_apron_01.png");
    }
}

TEST_F(ApronButtonTest, ALockTextThatDoesNotTakeTheLevelShowsItsKey) {
    // This text asks for two values while the lock has only the level to give, so the button falls
    // back to the key.
    packfixture::writeFile(engine::Files::get().writablePath() + "Localized_en",
                           "\"ApronButton_1\" = \"Lv.%s %s\";\n");
    // The string is asked for between writing the file and closing the apron, because the check
    // needs the new text in use by then.
    CCLocalizedString("ApronButton_1", "", true);
    build(ApronPanel::kEditOwnFleet);
    apron(5)->setApronOpen(false);
    frame();
    EXPECT_TRUE(lockShown(5));
    EXPECT_EQ(lockText(5), "ApronButton_1");
}

TEST_F(ApronButtonTest, FloorAndShipAreDrawnSmallerTowardsTheLastApron) {
    build(ApronPanel::kEditOwnFleet);
    // The floor frame is 120 x 100.
    struct Case {
        int id;
        float sx, sy;
    } cases[] = {
        {0, 1.f, 1.f},
        {1, 111.f / 120.f, 0.92f},
        {3, 111.f / 120.f, 0.92f},
        {4, 0.85f, 0.85f},
        {6, 0.85f, 0.85f},
        {7, 95.f / 120.f, 0.79f},
        {8, 88.f / 120.f, 0.74f},
    };
    // The floor is scaled per axis, the ship evenly by the smaller of the two. Apron 1 has 111/120
    // = 0.925 across and 0.92 down, so its ship takes 0.92; on apron 8 the width is the smaller,
    // 88/120 = 0.733 against 0.74.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_FLOAT_EQ(apron(c.id)->getFloorSprite()->getScaleX(), c.sx);
        EXPECT_FLOAT_EQ(apron(c.id)->getFloorSprite()->getScaleY(), c.sy);
        EXPECT_FLOAT_EQ(apron(c.id)->getShipSprite()->getScale(), std::min(c.sx, c.sy));
    }
}

TEST_F(ApronButtonTest, ElementAttributesSetFramesTouchAndSound) {
    installPack({{"xml/UI/Dialog/Test/Aprons.xml",
                  "<CCNode ID=\"-1\">"
                  "<ApronButton ID=\"1\" FrameName=\"ship_apron_01.png\" Enabled=\"false\" AudioEffect=\"12\" "
                  "TouchSizeX=\"40\" TouchSizeY=\"30\" Position=\"{200,200}\"/>"
                  "<ApronButton ID=\"2\" Position=\"{400,200}\" DownScale=\"0.9\"/>"
                  "</CCNode>"}});
    // The frames are added before the load because element 1 takes its size, 120 x 100, from the
    // one it names.
    for (const char* f : {"ship_apron_01.png", "ship_apron_03.png"}) hudtest::addFrame(f, 120, 100);
    root = LayoutManager::shareLayoutManager()->LoadFromFile("xml/UI/Dialog/Test/Aprons.xml", -77);
    ASSERT_NE(root, nullptr);
    auto* framed = dynamic_cast<ApronButton*>(root->getChildByTag(1));
    auto* plain = dynamic_cast<ApronButton*>(root->getChildByTag(2));
    ASSERT_NE(framed, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(framed->getContentSize(), engine::Size2(120, 100));
    EXPECT_FALSE(framed->isEnabled());
    EXPECT_EQ(framed->getAudioEffect(), 12);
    EXPECT_TRUE(framed->isCustomTouchRectOn());
    EXPECT_EQ(framed->getPriority(), -78);  // the loader gives children the layout's priority - 1
    // Element 2 names no frame and sets few attributes, so these checks pin the defaults: 100 x
    // 100, enabled, open and without ships.
    EXPECT_EQ(plain->getContentSize(), engine::Size2(100, 100));
    EXPECT_TRUE(plain->isEnabled());
    EXPECT_FLOAT_EQ(plain->getDownScale(), 0.9f);
    EXPECT_EQ(plain->getShipNumber(), 0);
    EXPECT_TRUE(plain->isApronOpened());
}

}  // namespace
