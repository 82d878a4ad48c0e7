// The drag-and-zoom map layer driven by multi-touch events from the touch
// injector and stepped frames: the moved flag's 10-point threshold, panning
// and the border, pinching about the fingers with the overshoot cap and the
// spring-back, coasting, finger counts, gotoPosition, the cover scale,
// environment layers, the map slot during additions and a view without map.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Common/Controls/DragView.h"
#include "Common/WidgetTestSupport.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Touch.h"
#include "engine/TouchInjector.h"

namespace {

using engine::Size2;
using engine::Vec2;

// Drives a DragView with one or more injected fingers and stepped frames, and checks where the map
// ends up. Touch events pan or pinch the map directly; frames then carry on what the fingers left
// behind, either coasting or shrinking back from too large a scale. Map moves are held to the
// border, from window size less scaled map size up to 0 on each axis, and environment layers
// follow the map by their own factors. The constructor gives the view its map before placing it,
// since gotoPosition does nothing without one.
class DragViewTest : public ::testing::Test {
protected:
    // A 2000 x 1500 map at (-500, -400) in the 960 x 640 window.
    DragViewTest() {
        view = DragView::create();
        map = engine::Node::create();
        map->setContentSize(Size2(2000, 1500));
        view->initMap(map);
        stage.scene()->addChild(view);
        // Away from the borders, which at scale 1 are -1040..0 across and -860..0 up, so that
        // small pans are not cut off.
        view->gotoPosition(-500, -400);
    }

    // The points of one call arrive together, which lets a test put down or move two fingers in a
    // single event.
    void down(const std::vector<engine::TouchInjector::Point>& p) { touches.began(p); }
    void move(const std::vector<engine::TouchInjector::Point>& p) { touches.moved(p); }
    void up(const std::vector<engine::TouchInjector::Point>& p) { touches.ended(p); }

    widgettest::WidgetStage stage;
    engine::TouchInjector& touches = engine::TouchInjector::get();
    DragView* view = nullptr;
    engine::Node* map = nullptr;
};

TEST_F(DragViewTest, InitRegistersAllAtOnceAtMinus61WithTheMapAtZ20) {
    EXPECT_EQ(-61, view->getTouchPriority());
    EXPECT_EQ(engine::Layer::TouchMode::AllAtOnce, view->getTouchMode());
    EXPECT_TRUE(view->isTouchRegistered());
    EXPECT_EQ(map, view->getMap());
    EXPECT_EQ(view, map->getParent());
    EXPECT_EQ(20, map->getZOrder());
    EXPECT_FLOAT_EQ(1.f, map->getScale());
    EXPECT_FLOAT_EQ(0.5f, view->getMinScale());
    EXPECT_FLOAT_EQ(2.f, view->getMaxScale());
    // The view does not take on the size of its map.
    EXPECT_EQ(Size2(0, 0), view->getContentSize());
}

TEST_F(DragViewTest, MovedFlagNeedsMoreThanTenPoints) {
    struct Case {
        Vec2 by;
        bool moved;
    };
    // The two distances are added, not measured in a straight line: (6, 5) gives 11 and counts as
    // moved, although it is under 8 points long. A sum of exactly 10, as from (5, 5), does not
    // count.
    const std::vector<Case> cases = {
        {Vec2(6, 5), true},  {Vec2(5, 5), false},  {Vec2(10, 0), false},
        {Vec2(11, 0), true}, {Vec2(-4, -7), true}, {Vec2(0, -10), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.by.x << ", " << c.by.y);
        down({{1, Vec2(400, 300)}});
        // A new touch clears the flag left by the case before it.
        EXPECT_FALSE(view->isMoved());
        move({{1, Vec2(400, 300) + c.by}});
        EXPECT_EQ(c.moved, view->isMoved());
        up({{1, Vec2(400, 300) + c.by}});
    }
    // Two fingers: any move sets it.
    down({{1, Vec2(400, 300)}, {2, Vec2(500, 300)}});
    move({{1, Vec2(401, 300)}});
    EXPECT_TRUE(view->isMoved());
    up({{1, Vec2(401, 300)}, {2, Vec2(500, 300)}});
}

TEST_F(DragViewTest, OneFingerPansAndTheBorderHolds) {
    down({{1, Vec2(400, 300)}});
    // The finger's step of (-50, -20) is added to (-500, -400).
    move({{1, Vec2(350, 280)}});
    EXPECT_EQ(Vec2(-550, -420), view->getMapPosition());
    // Past the lower-left corner: x and y never above 0.
    move({{1, Vec2(1400, 1000)}});
    EXPECT_EQ(Vec2(0, 0), view->getMapPosition());
    // Past the far corner: never below window - map.
    move({{1, Vec2(-2000, -2000)}});
    EXPECT_EQ(Vec2(960 - 2000, 640 - 1500), view->getMapPosition());
}

TEST_F(DragViewTest, PinchZoomsAboutTheFingersAndSpringsBackFromTheCap) {
    down({{1, Vec2(430, 320)}, {2, Vec2(530, 320)}});
    // The distance grows from 100 to 200, so the scale doubles. The midpoint (480, 320) lies over
    // map point (980, 720), as 480 + 500 = 980 and 320 + 400 = 720.
    move({{1, Vec2(380, 320)}, {2, Vec2(580, 320)}});
    EXPECT_FLOAT_EQ(2.f, map->getScale());
    // The map point under the midpoint stays under it.
    EXPECT_EQ(Vec2(480 - 980 * 2, 320 - 720 * 2), view->getMapPosition());
    move({{1, Vec2(330, 320)}, {2, Vec2(730, 320)}});  // 400 apart: 4.0, capped
    // While the fingers are down the scale may pass the maximum of 2 by 0.5 and no more.
    EXPECT_FLOAT_EQ(2.5f, map->getScale());
    up({{1, Vec2(330, 320)}, {2, Vec2(730, 320)}});
    // Lifting out of a pinch must not start a coast, or the map would drift while it springs back.
    EXPECT_EQ(Vec2(0, 0), view->getCoastingVelocity());
    double excess = 0.5;
    for (int frame = 1; frame <= 37; ++frame) {
        stage.frame();
        // Each frame keeps nine tenths of what is above the maximum: 0.5, 0.45, 0.405 and so on.
        excess *= 0.9;
        SCOPED_TRACE(frame);
        EXPECT_GT(map->getScale(), 2.f);
        EXPECT_NEAR(2.0 + excess, map->getScale(), 1e-5);
    }
    stage.frame();
    // The excess is still about 0.0101 after frame 37. Here it would be 0.0091, and the scale is
    // set to exactly 2 instead of creeping on.
    EXPECT_EQ(2.f, map->getScale());
    // The map stays inside the border while it shrinks.
    Vec2 p = view->getMapPosition();
    EXPECT_LE(p.x, 0.f);
    EXPECT_GE(p.x, 960.f - 2000.f * 2.f);
    stage.frame();
    EXPECT_EQ(2.f, map->getScale());
}

TEST_F(DragViewTest, PinchingInStopsAtTheMinimumScale) {
    down({{1, Vec2(280, 320)}, {2, Vec2(680, 320)}});
    // From 400 to 20 apart asks for 0.05. There is no overshoot at this end: the scale stops at
    // 0.5 at once, and the next frame has nothing to spring back.
    move({{1, Vec2(470, 320)}, {2, Vec2(490, 320)}});
    EXPECT_FLOAT_EQ(0.5f, map->getScale());
    up({{1, Vec2(470, 320)}, {2, Vec2(490, 320)}});
    stage.frame();
    EXPECT_FLOAT_EQ(0.5f, map->getScale());
}

TEST_F(DragViewTest, MinimumScaleCoversTheWindow) {
    engine::Node* small = engine::Node::create();
    small->setContentSize(Size2(1000, 500));
    DragView* v = DragView::create();
    v->initMap(small);
    v->initMapWithMaxMinScale(0.5f, 2.f);
    // The larger of 960 / 1000 = 0.96 and 640 / 500 = 1.28 is needed to cover both sides, so the
    // requested 0.5 is raised to it.
    EXPECT_FLOAT_EQ(1.28f, v->getMinScale());
    EXPECT_FLOAT_EQ(2.f, v->getMaxScale());
    // Setting the limits does not rescale the map, even though 1 is below the new minimum.
    EXPECT_FLOAT_EQ(1.f, small->getScale());
    view->initMapWithMaxMinScale(0.2f, 3.f);
    EXPECT_FLOAT_EQ(0.48f, view->getMinScale());  // 960 / 2000
    EXPECT_FLOAT_EQ(3.f, view->getMaxScale());
}

TEST_F(DragViewTest, FlickCoastsAndSlowsUntilBelowHalfAPoint) {
    down({{1, Vec2(500, 300)}});
    move({{1, Vec2(480, 300)}});
    move({{1, Vec2(460, 300)}});
    up({{1, Vec2(440, 300)}});
    // The velocity is the earlier finger place less the later one, so a flick to the left is
    // positive and each frame subtracts it from the map's position.
    EXPECT_EQ(Vec2(20, 0), view->getCoastingVelocity());
    const float x = view->getMapPosition().x;
    stage.frame();
    EXPECT_FLOAT_EQ(x - 20.f, view->getMapPosition().x);  // on in the finger's direction
    EXPECT_FLOAT_EQ(20.f * 0.92f, view->getCoastingVelocity().x);
    float last = view->getMapPosition().x;
    int frames = 1;
    // The limit of 200 keeps a coast that fails to stop from hanging the test. The whole way is
    // about 244 points, so the border at -1040 is not reached and cannot end the coast early.
    while (view->getCoastingVelocity() != Vec2(0, 0) && frames < 200) {
        stage.frame();
        ++frames;
        EXPECT_LE(view->getMapPosition().x, last);
        last = view->getMapPosition().x;
    }
    EXPECT_EQ(45, frames);  // 20 x 0.92^45 < 0.5 <= 20 x 0.92^44
    stage.frame();
    EXPECT_EQ(last, view->getMapPosition().x);
    EXPECT_EQ(-400.f, view->getMapPosition().y);
}

TEST_F(DragViewTest, RestedFingerDoesNotCoast) {
    down({{1, Vec2(500, 300)}});
    move({{1, Vec2(480, 300)}});
    move({{1, Vec2(460, 300)}});
    // Two frames without a move: the finger has come to rest, so its earlier speed must not count
    // at the lift.
    stage.frame();
    stage.frame();
    up({{1, Vec2(460, 300)}});
    EXPECT_EQ(Vec2(0, 0), view->getCoastingVelocity());
    // A single move is not enough either (no earlier sample).
    down({{1, Vec2(500, 300)}});
    move({{1, Vec2(450, 300)}});
    up({{1, Vec2(400, 300)}});
    EXPECT_EQ(Vec2(0, 0), view->getCoastingVelocity());
}

TEST_F(DragViewTest, ThirdFingerIsLoggedAndLiftingBackToOneDoesNotJump) {
    down({{1, Vec2(400, 300)}});
    down({{2, Vec2(600, 300)}});
    // Cleared after the second finger, so that the counts below cover the third finger and the
    // lifts alone.
    engine::Log::clear();
    down({{3, Vec2(610, 310)}});
    EXPECT_EQ(3, view->getTouchPointNum());
    EXPECT_TRUE(engine::Log::has("DragView::ccTouchesBegan(), m_touchPointNum = 3"));
    up({{3, Vec2(610, 310)}});
    up({{2, Vec2(600, 300)}});
    EXPECT_EQ(1, view->getTouchPointNum());
    EXPECT_EQ(2u, engine::Log::count("To Single Point"));
    const Vec2 before = view->getMapPosition();
    // The pan has to go on from finger 1's own place at 400. Measured from the lifted finger 2 at
    // 600, this step would throw the map 210 points to the left.
    move({{1, Vec2(390, 300)}});
    EXPECT_EQ(before + Vec2(-10, 0), view->getMapPosition());
    up({{1, Vec2(390, 300)}});
    EXPECT_EQ(0, view->getTouchPointNum());
    // A count that would go negative is logged and reset.
    engine::Touch* stray = new engine::Touch(9, Vec2(10, 10));
    // Called directly, without a touch that began, to bring the count below zero. The test made
    // the touch with new and so releases it itself.
    view->ccTouchesEnded({stray});
    stray->release();
    EXPECT_TRUE(engine::Log::has("DragView::ccTouchesEnded(), m_touchPointNum = -1"));
    EXPECT_EQ(0, view->getTouchPointNum());
}

TEST_F(DragViewTest, GotoPositionClampsAndMovesTheEnvironment) {
    engine::Node* far = engine::Node::create();
    view->addEnvironment(far, 0.5f);
    view->gotoPosition(100, 100);
    EXPECT_EQ(Vec2(0, 0), view->getMapPosition());
    view->gotoPosition(-5000, -300);
    EXPECT_EQ(Vec2(-1040, -300), view->getMapPosition());
    // The layer takes the map's position after the border is applied, times its factor: -1040 x
    // 0.5 = -520, not -2500.
    EXPECT_EQ(Vec2(-520, -150), far->getPosition());
    EXPECT_FLOAT_EQ(1.f, far->getScale());
}

TEST_F(DragViewTest, TenEnvironmentLayersBelowTheMapAndAnEleventhIgnored) {
    std::vector<engine::Node*> layers;
    for (int i = 0; i < 11; ++i) {
        layers.push_back(engine::Node::create());
        view->addEnvironment(layers.back(), 1.f - i * 0.05f);
    }
    EXPECT_EQ(10, view->getEnvironmentCount());
    for (int i = 0; i < 10; ++i) {
        // The first layer lies just under the map's 20, and each later one a step further back,
        // from 19 down to 10.
        EXPECT_EQ(19 - i, layers[i]->getZOrder());
        EXPECT_EQ(view, layers[i]->getParent());
    }
    // The layer over the limit is not added to the view at all.
    EXPECT_EQ(nullptr, layers[10]->getParent());
    // Panning carries them by their factors, scaled with the map.
    down({{1, Vec2(400, 300)}});
    move({{1, Vec2(300, 300)}});
    EXPECT_EQ(Vec2(-600, -400), view->getMapPosition());
    const float f = view->getEnvironment(9).factor;
    // Written with the same arithmetic as the factor passed in, so that the exact comparison
    // holds; 0.55 typed as a number might differ in its last bit.
    EXPECT_EQ(1.f - 9 * 0.05f, f);
    EXPECT_EQ(Vec2(-600 * f, -400 * f), layers[9]->getPosition());
    up({{1, Vec2(300, 300)}});
    view->removeAllEnvironment();
    EXPECT_EQ(0, view->getEnvironmentCount());
    EXPECT_EQ(1u, view->getChildrenCount());  // the map
}

// A view whose addChild sends children into the map once there is one.
class RedirectingView : public DragView {
public:
    static RedirectingView* create() {
        RedirectingView* v = new RedirectingView();
        v->init();
        v->autorelease();
        return v;
    }
    using engine::Node::addChild;
    // Overriding this one form hides the others, so the using line above brings them back for
    // calls like addChild(building). That call ends up here too, which is why the building lands
    // in the map.
    void addChild(engine::Node* child, int z, int tag) override {
        if (m_map != nullptr)
            m_map->addChild(child, z, tag);
        else
            DragView::addChild(child, z, tag);
    }
};

TEST_F(DragViewTest, MapAndEnvironmentGoToTheViewItselfInARedirectingSubclass) {
    RedirectingView* v = RedirectingView::create();
    engine::Node* m = engine::Node::create();
    v->initMap(m);
    engine::Node* env = engine::Node::create();
    // The map is already set at this point, so an addition through the override would put the
    // layer inside the map. It has to become a child of the view to move by its own factor.
    v->addEnvironment(env, 0.5f);
    engine::Node* building = engine::Node::create();
    v->addChild(building);
    EXPECT_EQ(v, m->getParent());
    EXPECT_EQ(v, env->getParent());
    EXPECT_EQ(m, building->getParent());
    // The map must still be in its slot after the additions.
    EXPECT_EQ(m, v->getMap());
}

TEST_F(DragViewTest, ViewWithoutMapRefusesTouchesAndSkipsMapWork) {
    // Taken out of the scene first, so that the view with a map cannot answer the touches meant
    // for the bare one.
    view->removeFromParent();
    DragView* bare = DragView::create();
    bare->setTouchMode(engine::Layer::TouchMode::OneByOne);
    stage.scene()->addChild(bare);
    // The injector returns who claimed the touch; an empty result means that the view refused it.
    EXPECT_TRUE(touches.began(1, Vec2(100, 100)).empty());
    touches.ended(1, Vec2(100, 100));
    EXPECT_EQ(0, bare->getTouchPointNum());
    bare->gotoPosition(10, 10);
    bare->initMapWithMaxMinScale(1.f, 3.f);
    // Without a map there is no size to cover the window with, so the limits stay as they were.
    EXPECT_FLOAT_EQ(0.5f, bare->getMinScale());
    stage.frame();
    EXPECT_EQ(Vec2(0, 0), bare->getMapPosition());
    // Multi-touch entry too.
    bare->setTouchMode(engine::Layer::TouchMode::AllAtOnce);
    down({{2, Vec2(100, 100)}, {3, Vec2(200, 100)}});
    // This mode has no claim step that could refuse a touch, so the handler itself must not count
    // the fingers.
    EXPECT_EQ(0, bare->getTouchPointNum());
    up({{2, Vec2(100, 100)}, {3, Vec2(200, 100)}});
}

TEST_F(DragViewTest, SingleTouchModeClaimsAndPans) {
    view->setTouchMode(engine::Layer::TouchMode::OneByOne);
    EXPECT_EQ(1u, touches.began(1, Vec2(400, 300)).size());
    touches.moved(1, Vec2(390, 290));
    EXPECT_EQ(Vec2(-510, -410), view->getMapPosition());
    // Cancelling has to lower the finger count as lifting does, or the next touch would pass for a
    // second finger.
    touches.cancelled(1);
    EXPECT_EQ(0, view->getTouchPointNum());
}

TEST_F(DragViewTest, OverZoomedBeforeAnyTouchSpringsBackSafely) {
    // Set on the map directly, so there has been no pinch and no midpoint to shrink about. The
    // position must still come out as a number.
    map->setScale(3.f);
    stage.frame();
    EXPECT_NEAR(2.9f, map->getScale(), 1e-5);
    // More than enough: the excess of 1 falls below 0.009 after 45 frames.
    for (int i = 0; i < 80; ++i) stage.frame();
    EXPECT_EQ(2.f, map->getScale());
    const Vec2 p = view->getMapPosition();
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
    EXPECT_LE(p.x, 0.f);
}

}  // namespace
