// The attribute chart from its own layout: which changes let an increase
// float up, what the value labels show, and where the pentagon's corners
// lie on its draw node.
#include <cmath>

#include "ForceUI/CommanderUITestSupport.h"
#include "engine/DrawNode.h"
#include "engine/LabelTTF.h"

namespace {

// Labels are addressed as row/column. The rows are 1 capacity, 2 aim, 3 electron, 4 blench and 5
// priority; column 1 is the caption, 2 the value and 3 the increase that floats up.
class CommanderAttribChartTest : public commanderuitest::CommanderUITest {
protected:
    engine::LabelTTF* label(const char* path) {
        engine::LabelTTF* l = nullptr;
        chart->FindControl(&l, path);
        return l;
    }
    // Corner i of the pentagon: the first point of triangle i.
    engine::Vec2 corner(int i) const {
        // Corners run from the top down the left side and back up the right: 0 capacity, 1 aim, 2
        // electron, 3 priority, 4 blench. This differs from the row order of the labels.
        const auto& polygons = chart->getDrawNode()->getPrimitives();
        return polygons.at(static_cast<size_t>(i)).points.at(0);
    }
    // Marks the data dirty and steps one frame, so that what is read next comes from the values
    // just set.
    void redraw() {
        chart->setDataDirty(true);
        frame();
    }
};

}  // namespace

TEST_F(CommanderAttribChartTest, OnlyARiseOfAValueAlreadySetFloatsUp) {
    // Clearing makes the next value a first one: 30 has nothing to rise from and stays silent,
    // while 35 after it floats "+5.0".
    chart->clear();
    chart->setAim(30.f, 4.2f);
    frame();
    EXPECT_FALSE(label("2/3")->isVisible());
    chart->setAim(35.f, 4.2f);
    frame();
    engine::LabelTTF* rise = label("2/3");
    ASSERT_TRUE(rise->isVisible());
    EXPECT_EQ(rise->getString(), "+5.0");
    EXPECT_FLOAT_EQ(rise->getPosition().x, 58.f);
    // The label starts near y -8 and ends near 42, a climb of 50 units that is over and hidden
    // within 1.5 s. The wide tolerance here leaves room for movement during the frame already
    // stepped.
    EXPECT_NEAR(rise->getPosition().y, -8.f, 1.f);
    stepFor(1.5f);
    EXPECT_FALSE(rise->isVisible());
    EXPECT_NEAR(rise->getPosition().y, 42.f, 0.5f);

    // A lower value never floats; the label shows it on the next redraw.
    chart->setAim(20.f, 4.2f);
    // Neither call may float: 10 is the first value since the clear, and 5 is a fall.
    chart->setBlench(10.f, 1.f);
    chart->setBlench(5.f, 1.f);
    frame();
    EXPECT_FALSE(rise->isVisible());
    EXPECT_FALSE(label("4/3")->isVisible());
    redraw();
    EXPECT_EQ(label("2/2")->getString(), "20.0");
    EXPECT_EQ(label("4/2")->getString(), "5.0");

    // Each setter lifts its own row's label.
    struct Case {
        int setter;  // 0 electron, 1 priority, 2 blench
        const char* rise;
    };
    for (const Case& c : {Case{0, "3/3"}, Case{1, "5/3"}, Case{2, "4/3"}}) {
        SCOPED_TRACE(c.rise);
        // Both values are set before a frame is stepped. Blench still holds 5 from above, so it
        // rises twice, by 45 and then by 2.5; the expected "+2.5" means that the latest rise
        // replaces the earlier one and is not added to it.
        for (float value : {50.f, 52.5f}) {
            if (c.setter == 0) chart->setElectron(value, 1.f);
            if (c.setter == 1) chart->setPriority(value, 1.f);
            if (c.setter == 2) chart->setBlench(value, 1.f);
        }
        frame();
        EXPECT_TRUE(label(c.rise)->isVisible());
        EXPECT_EQ(label(c.rise)->getString(), "+2.5");
    }
}

TEST_F(CommanderAttribChartTest, TheCapacityRisesOnlyFromAboveFiveHundred) {
    chart->clear();
    // The capacity already held decides, not the new one: 400 to 600 stays silent because 400 is
    // not above 500, while 600 to 800 floats "+200".
    chart->setShipCapacity(400);
    chart->setShipCapacity(600);
    frame();
    EXPECT_FALSE(label("1/3")->isVisible());
    chart->setShipCapacity(800);
    frame();
    ASSERT_TRUE(label("1/3")->isVisible());
    EXPECT_EQ(label("1/3")->getString(), "+200");
    EXPECT_FLOAT_EQ(label("1/3")->getPosition().x, 92.f);
    chart->setShipCapacity(700);
    redraw();
    EXPECT_EQ(label("1/2")->getString(), "700");
    // After clear the first capacity does not float, and unset values show 0.
    stepFor(1.5f);
    chart->clear();
    chart->setShipCapacity(900);
    frame();
    EXPECT_FALSE(label("1/3")->isVisible());
    for (const char* path : {"2/2", "3/2", "4/2", "5/2"}) EXPECT_EQ(label(path)->getString(), "0.0") << path;
}

TEST_F(CommanderAttribChartTest, CornersFollowTheRatesAndTheCapacity) {
    ASSERT_NE(chart->getDrawNode(), nullptr);
    // The side corners lie on fixed directions, a1 about 18.9 degrees above the horizontal for aim
    // and blench, a2 about 54.2 degrees below it for electron and priority.
    const float a1 = std::atan(0.34285715f);
    const float a2 = std::atan(1.3863636f);
    struct Case {
        int capacity;
        float rate;  // every attribute's
        float top;
        float radius;
    };
    // The top is capacity / 3000 * 76, so 1500 gives 38. A positive rate gives (rate + 1.1) / 8.6
    // * 76: 3 gives about 36.23 and 0.5 about 14.14. Rates of 0 and -1 give 0, so the 1.1 is not
    // added there. The last case has no capacity but a positive rate, which shows that the two do
    // not affect each other.
    for (const Case& c : {Case{3000, 3.f, 76.f, 4.1f / 8.6f * 76.f}, Case{1500, 0.f, 38.f, 0.f},
                          Case{0, -1.f, 0.f, 0.f}, Case{0, 0.5f, 0.f, 1.6f / 8.6f * 76.f}}) {
        SCOPED_TRACE(testing::Message() << "capacity " << c.capacity << " rate " << c.rate);
        chart->clear();
        chart->setShipCapacity(c.capacity);
        chart->setAim(10.f, c.rate);
        chart->setBlench(10.f, c.rate);
        chart->setElectron(10.f, c.rate);
        chart->setPriority(10.f, c.rate);
        redraw();
        const auto& polygons = chart->getDrawNode()->getPrimitives();
        ASSERT_EQ(polygons.size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            ASSERT_EQ(polygons[i].points.size(), 3u);
            // Each triangle joins two neighbouring corners and the origin.
            EXPECT_FLOAT_EQ(polygons[i].points[2].x, 0.f);
            EXPECT_FLOAT_EQ(polygons[i].points[2].y, 0.f);
            // The modulo closes the ring: the second point of triangle 4 is corner 0 again.
            EXPECT_EQ(polygons[i].points[1].x, polygons[(i + 1) % 5].points[0].x);
            EXPECT_FLOAT_EQ(polygons[i].fill.g, 1.f);
            EXPECT_FLOAT_EQ(polygons[i].fill.r, 0.f);
            EXPECT_FLOAT_EQ(polygons[i].fill.a, 0.75f);
            EXPECT_FLOAT_EQ(polygons[i].borderWidth, 0.f);
        }
        EXPECT_NEAR(corner(0).x, 0.f, 1e-4);
        EXPECT_NEAR(corner(0).y, c.top, 1e-3);
        // Left corners have a negative x and lower ones a negative y. At rate 3 the aim corner
        // lies near (-34.3, 11.7).
        EXPECT_NEAR(corner(1).x, -std::cos(a1) * c.radius, 1e-3);  // aim
        EXPECT_NEAR(corner(1).y, std::sin(a1) * c.radius, 1e-3);
        EXPECT_NEAR(corner(2).x, -std::cos(a2) * c.radius, 1e-3);  // electron
        EXPECT_NEAR(corner(2).y, -std::sin(a2) * c.radius, 1e-3);
        EXPECT_NEAR(corner(3).x, std::cos(a2) * c.radius, 1e-3);  // priority
        EXPECT_NEAR(corner(4).x, std::cos(a1) * c.radius, 1e-3);  // blench
        EXPECT_NEAR(corner(4).y, std::sin(a1) * c.radius, 1e-3);
    }
    EXPECT_NEAR(CommanderAttribChart::rateRadius(3.f), 36.23f, 0.01f);

    // Only the corner of the rate that is set moves.
    chart->clear();
    // Rate 2 gives a radius of about 27.4, which puts the priority corner near y -22.2. Aim and
    // blench, unset since the clear, stay at x 0.
    chart->setPriority(10.f, 2.f);
    redraw();
    EXPECT_NEAR(corner(1).x, 0.f, 1e-4);
    EXPECT_NEAR(corner(3).y, -std::sin(a2) * CommanderAttribChart::rateRadius(2.f), 1e-3);
    EXPECT_NEAR(corner(4).x, 0.f, 1e-4);
}

TEST_F(CommanderAttribChartTest, EachValueHasItsCaptionBesideItInsideTheChart) {
    chart->clear();
    chart->setShipCapacity(3000);
    // Values of 1000 make the number texts long, so the layout is tested with little room to
    // spare.
    chart->setAim(1000.f, 3.f);
    chart->setBlench(1000.f, 3.f);
    chart->setElectron(1000.f, 3.f);
    chart->setPriority(1000.f, 3.f);
    redraw();
    const engine::Rect2 box = layouttouch::worldRect(chart);
    std::vector<engine::Rect2> texts;
    const std::pair<const char*, const char*> rows[] = {
        {"1", "Ships"}, {"2", "Aim"}, {"3", "Electron"}, {"4", "Blench"}, {"5", "Priority"}};
    for (const auto& [row, name] : rows) {
        SCOPED_TRACE(std::string("row ") + row);
        engine::LabelTTF* caption = label((std::string(row) + "/1").c_str());
        engine::LabelTTF* value = label((std::string(row) + "/2").c_str());
        ASSERT_NE(caption, nullptr);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(caption->getString(), name);
        for (engine::LabelTTF* l : {caption, value}) {
            const engine::Rect2 r = layouttouch::worldRect(l);
            // The texts are upright rectangles, so two opposite corners inside the box mean that
            // the whole text is inside.
            EXPECT_TRUE(box.containsPoint(r.origin) && box.containsPoint({r.getMaxX(), r.getMaxY()}))
                << l->getString();
            // Each text is compared with those before it and added only afterwards, so it never
            // meets itself and the ten texts are checked pair by pair, across rows as well as
            // within one.
            for (const engine::Rect2& other : texts) EXPECT_FALSE(r.intersectsRect(other)) << l->getString();
            texts.push_back(r);
        }
    }
}
