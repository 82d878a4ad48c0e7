// The recorded visit pass: hidden subtrees, drawing order, the scissor and
// matrix each draw captures, visits outside the scene, lazy-load probes,
// what sprite and label records hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DrawNode.h"
#include "engine/DrawRecorder.h"
#include "engine/GLState.h"
#include "engine/LabelTTF.h"
#include "engine/ProgressTimer.h"
#include "engine/ReleasePool.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "engine/TextMetrics.h"
#include "support/EngineReset.h"

using namespace engine;

namespace {

class DrawRecordTest : public ::testing::Test {
protected:
    engine::testing::EngineGuard guard;
    // Visits and direct draws append here. Stage::step() clears the list before it draws, while a
    // test that calls visit() itself must call clear() between passes.
    DrawRecorder& rec = DrawRecorder::get();
};

// A node that loads once, on its first visit while visible with its ancestors.
class LazyProbe : public Sprite {
public:
    // Returns an autoreleased probe, so the caller owns nothing and addChild() is what keeps it
    // alive.
    static LazyProbe* make() {
        auto* p = new LazyProbe();
        p->init();
        p->autorelease();
        return p;
    }
    void visit() override {
        // The probe's own visible flag stays true when an ancestor is hidden, so the whole chain
        // is asked. `loaded` is set on the first pass and keeps later visits from loading again.
        if (isVisibleWithAncestors() && !loaded) {
            loaded = true;
            ++loads;
        }
        Sprite::visit();
    }
    bool loaded = false;
    int loads = 0;
};

Sprite* sprite() {
    return Sprite::create();
}

TEST_F(DrawRecordTest, HiddenParentHidesItsSubtree) {
    Scene* scene = Scene::create();
    Sprite* parent = sprite();
    Sprite* child = sprite();
    parent->addChild(child);
    scene->addChild(parent);
    Stage::get().runScene(scene);
    Stage::get().step(1.0 / 60);
    EXPECT_TRUE(rec.wasDrawn(child));
    // Changes the parent's flag alone; the child's stays true, yet it must not be drawn.
    parent->setVisible(false);
    Stage::get().step(1.0 / 60);
    EXPECT_FALSE(rec.wasDrawn(parent));
    EXPECT_FALSE(rec.wasDrawn(child));
    EXPECT_EQ(rec.count(), 0u) << "a step clears the previous records";
}

TEST_F(DrawRecordTest, ZThenArrivalWhileChildrenKeepInsertionOrder) {
    Sprite* parent = sprite();
    Sprite* a = sprite();  // z 1
    Sprite* b = sprite();  // z -1
    Sprite* c = sprite();  // z 1, later
    Sprite* d = sprite();  // z 0
    parent->addChild(a, 1);
    parent->addChild(b, -1);
    parent->addChild(c, 1);
    parent->addChild(d, 0);
    parent->visit();
    // Children with negative z come before the parent, the others after it. With equal z the
    // earlier arrival goes first: b (-1), the parent, d (0), then a and c (both 1).
    std::vector<Node*> want = {b, parent, d, a, c};
    EXPECT_EQ(rec.drawOrder(), want);
    std::vector<Node*> inserted = {a, b, c, d};
    // Sorting for the draw leaves getChildren() in the order of the addChild() calls.
    EXPECT_EQ(parent->getChildren(), inserted);

    rec.clear();
    // The z does not change, but the arrival number does, so among the children at z 1 `a` now
    // follows `c`.
    parent->reorderChild(a, 1);  // a fresh arrival puts it after c
    parent->visit();
    want = {b, parent, d, c, a};
    EXPECT_EQ(rec.drawOrder(), want);
}

// A node that switches the scissor on around its children, as masked lists do.
class Clipper : public Node {
public:
    static Clipper* make() {
        auto* c = new Clipper();
        c->autorelease();
        return c;
    }
    // Sets the scissor before Node::visit() and turns it off after, so the draws of the children
    // capture it. Without the last step the siblings visited later would be recorded as clipped
    // too.
    void visit() override {
        GLState& gl = GLState::get();
        gl.enableScissor();
        gl.setScissorInPoints(10, 20, 30, 40);
        Node::visit();
        gl.disableScissor();
    }
};

TEST_F(DrawRecordTest, EachDrawCarriesTheScissorActiveAtTheTime) {
    Node* root = Node::create();
    Sprite* before = sprite();
    Clipper* clip = Clipper::make();
    Sprite* inside = sprite();
    Sprite* after = sprite();
    clip->addChild(inside);
    // All three have the same z, so they are visited in this order, with the clipped subtree in
    // the middle. That shows the scissor both starting and ending.
    root->addChild(before);
    root->addChild(clip);
    root->addChild(after);
    root->visit();
    EXPECT_FALSE(rec.scissorAt(before).enabled);
    // The scissor is already off again when this is read, so the box has to come from a copy taken
    // at the draw.
    GLState::ScissorState s = rec.scissorAt(inside);
    EXPECT_TRUE(s.enabled);
    EXPECT_EQ(s.box, (GLState::Box{10, 20, 30, 40}));
    EXPECT_FALSE(rec.scissorAt(after).enabled);
}

TEST_F(DrawRecordTest, DrawCapturesTheWorldTransformAndBox) {
    Node* root = Node::create();
    root->setPosition(100, 0);
    Sprite* s = sprite();
    s->setTextureRect(Rect2(0, 0, 20, 10));
    s->setPosition(50, 50);  // anchor 0.5
    root->addChild(s);
    root->visit();
    const DrawRecord* r = rec.recordOf(s);
    ASSERT_NE(r, nullptr);
    // The anchor point is at x 100 + 50 = 150 and y 50. Half of the 20 x 10 size comes off, so the
    // lower left corner is at (140, 45).
    EXPECT_EQ(r->worldBox, Rect2(140, 45, 20, 10));
    // Element 12 is the x translation of a column-major matrix. It is the sprite's corner, 140,
    // and not its anchor point at 150.
    EXPECT_FLOAT_EQ(r->transform[12], 140.f);
    EXPECT_EQ(GLState::get().matrixDepth(), 0u) << "visit pops what it pushed";
    EXPECT_EQ(r->target, nullptr);
}

TEST_F(DrawRecordTest, DetachedNodesRecordAndRecordingCanBeSwitchedOff) {
    Sprite* row = sprite();
    row->visit();  // drawn once so that its layout loads
    EXPECT_TRUE(rec.wasDrawn(row));
    row->draw();  // a direct draw too
    // One record from visit() and one from draw(): drawing twice adds a second record and does not
    // replace the first.
    EXPECT_EQ(rec.recordsOf(row).size(), 2u);
    rec.clear();
    rec.setEnabled(false);
    row->visit();
    EXPECT_EQ(rec.count(), 0u);
}

TEST_F(DrawRecordTest, LazyProbeLoadsOnItsFirstVisibleVisitOnly) {
    Scene* scene = Scene::create();
    Node* holder = Node::create();
    LazyProbe* probe = LazyProbe::make();
    holder->addChild(probe);
    scene->addChild(holder);
    // Hidden before the scene runs, so no frame ever sees the probe visible until the flag is set
    // again.
    holder->setVisible(false);
    Stage::get().runScene(scene);
    Stage::get().stepFrames(3);
    EXPECT_EQ(probe->loads, 0);
    holder->setVisible(true);
    Stage::get().stepFrames(3);
    // The first of the three frames loads and the other two find `loaded` set.
    EXPECT_EQ(probe->loads, 1);
    EXPECT_TRUE(rec.wasDrawn(probe));
}

}  // namespace

namespace {

// What a screen test reads off the records: tags everywhere, the sprite's
// cut and flips, the label's font and laid-out lines.
TEST_F(DrawRecordTest, RecordsCarryTagSpriteCutAndLabelLines) {
    Scene* scene = Scene::create();
    Stage::get().runScene(scene);
    Sprite* s = sprite();
    s->setTag(41);
    s->setTextureRect(Rect2(10, 20, 30, 40), true, Size2(30, 40));
    s->setFlipX(true);
    scene->addChild(s);
    // Letters are 5 wide at size 10, so the text needs 25 and the limit is 15. It breaks at the
    // space into two lines, each 10 wide.
    LabelTTF* label = LabelTTF::create("ab cd", "Arial", 10, Size2(15, 0), LabelTTF::kAlignLeft);
    label->setTag(42);
    scene->addChild(label);
    Node* plain = Node::create();
    scene->addChild(plain);
    Stage::get().step(1.0 / 60);

    const DrawRecord* rs = rec.recordOf(s);
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(rs->tag, 41);
    EXPECT_EQ(rs->textureRect, Rect2(10, 20, 30, 40));
    EXPECT_TRUE(rs->rotated);
    EXPECT_TRUE(rs->flipX);
    EXPECT_FALSE(rs->flipY);

    const DrawRecord* rl = rec.recordOf(label);
    ASSERT_NE(rl, nullptr);
    EXPECT_EQ(rl->tag, 42);
    EXPECT_EQ(rl->font, "Arial");
    EXPECT_EQ(rl->fontSize, 10.f);
    ASSERT_EQ(rl->lines.size(), 2u);
    EXPECT_EQ(rl->lines[0].text, "ab");
    EXPECT_EQ(rl->lines[1].text, "cd");
    EXPECT_EQ(rl->lines[1].width, 10.f);
    EXPECT_FALSE(rec.wasDrawn(plain)) << "a plain node draws nothing";
}

TEST_F(DrawRecordTest, ResetClearsFontRulesOfAnEarlierTest) {
    TextMetrics::setFontRule("Mono", {{'i', 0.25f}}, 1.5f);
    ASSERT_EQ(TextMetrics::measure("ii", "Mono", 20), Size2(10, 30));
    // Called in the middle of the test, to see its effect within one test and not depend on the
    // order tests run in. The default is half the size per letter, so "ii" is 20 wide.
    engine::testing::resetEngine();
    EXPECT_EQ(TextMetrics::measure("ii", "Mono", 20), Size2(20, 20)) << "the default rule again";
}

}  // namespace

TEST_F(DrawRecordTest, ARecordNamesItsNodeUntilTheNodeIsDestroyed) {
    Sprite* gone = sprite();
    Sprite* kept = sprite();
    // The retained reference is the only one left once the pool is drained, so each release()
    // below destroys its node at that line.
    gone->retain();
    kept->retain();
    ReleasePool::drain();
    gone->visit();
    kept->visit();
    gone->draw();  // two records of one node, another node's between them
    // Copied by value on purpose: a copy outside the recorder's list must learn of the node's end
    // as well.
    const DrawRecord before = *rec.recordOf(gone);
    EXPECT_EQ(before.node.get(), gone);
    gone->release();
    ASSERT_EQ(rec.count(), 3u);
    // Records 0 and 2 belong to `gone`, and record 1 between them belongs to `kept`. All the
    // records of one node must be cleared, not just the latest.
    for (const DrawRecord* r : {&rec.records()[0], &rec.records()[2]}) {
        // get() turns null when the node dies. raw() keeps the old address, which is good for
        // comparing and must not be dereferenced.
        EXPECT_EQ(r->node.get(), nullptr);
        EXPECT_EQ(r->node.raw(), static_cast<Node*>(gone)) << "identity outlives the node";
        EXPECT_EQ(r->rawNode(), static_cast<Node*>(gone));
    }
    EXPECT_EQ(rec.records()[1].node.get(), kept);
    EXPECT_EQ(before.node.get(), nullptr) << "a copy made while it lived";
    // Copying a record of a dead node must give another dead record, with the address still in
    // place for comparing.
    const DrawRecord after = rec.records()[0];
    EXPECT_EQ(after.node.get(), nullptr) << "a copy made after";
    EXPECT_EQ(after.node.raw(), static_cast<Node*>(gone));

    // Records that moved when the list grew, and a node that drew only into
    // a list cleared since.
    rec.clear();
    Sprite* early = sprite();
    early->retain();
    ReleasePool::drain();
    early->visit();
    std::vector<Sprite*> more;
    // Enough records to make the list reallocate, so the record of `early` no longer sits where it
    // was when it was drawn. Releasing `early` must still reach it.
    for (int i = 0; i < 200; ++i) {
        more.push_back(sprite());
        more.back()->visit();
    }
    early->release();
    EXPECT_EQ(rec.records()[0].node.get(), nullptr);
    EXPECT_EQ(rec.records()[1].node.get(), more[0]);
    rec.clear();
    more[0]->visit();
    // The place its record had now holds the record of more[0]. The destruction must leave that
    // one alone.
    kept->release();  // drew only before the clear
    ASSERT_EQ(rec.count(), 1u);
    EXPECT_EQ(rec.records()[0].node.get(), more[0]);
}

TEST_F(DrawRecordTest, ARecordDrawnWherePassBeforeDrewHoldsNothingOfThatRecord) {
    // The pass before fills every kind's own fields: a flipped, tinted,
    // tagged sprite of part of a texture, a draw node's points and count,
    // a radial progress's part and sweep.
    Texture* texture = Texture::create("UIImg/icons.png", 64, 64);
    Sprite* s = Sprite::createWithTexture(texture, Rect2(8, 8, 16, 16));
    s->setFlipX(true);
    s->setFlipY(true);
    s->setTag(7);
    s->setColor(Color3B{10, 20, 30});
    s->setBlendFunc(BlendPair(0x0302, 1));
    DrawNode* d = DrawNode::create();
    d->drawDot(Vec2(1, 1), 2, Color4F{1, 0, 0, 1});
    ProgressTimer* p = ProgressTimer::create(Sprite::createWithTexture(texture));
    p->setPercentage(50);
    // One record of each kind, in the three places the labels take after the clear.
    s->visit();
    d->visit();
    p->visit();
    ASSERT_EQ(rec.count(), 3u);
    // These three make sure the earlier pass really set such fields; otherwise the checks on the
    // labels would prove nothing.
    EXPECT_TRUE(rec.records()[0].flipX);
    EXPECT_FALSE(rec.records()[1].points.empty());
    EXPECT_NE(rec.records()[2].sweep, 0.f);

    rec.clear();
    std::vector<LabelTTF*> labels;
    for (int i = 0; i < 3; ++i) {
        labels.push_back(LabelTTF::create("text", "Arial", 18));
        labels.back()->visit();
    }
    ASSERT_EQ(rec.count(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const DrawRecord& r = rec.records()[i];
        // A record made now for the same label serves as the reference for tag, colour, blend and
        // program, so their defaults need not be written out here.
        const DrawRecord fresh = rec.make(labels[i], DrawRecorder::kinds().label);
        EXPECT_EQ(r.node.get(), labels[i]);
        EXPECT_EQ(r.kind, "label");
        // A label is named in its record by its text.
        EXPECT_EQ(r.name, "text");
        EXPECT_EQ(r.font, "Arial");
        EXPECT_TRUE(r.texture.empty());
        EXPECT_TRUE(r.points.empty());
        EXPECT_EQ(r.count, 0);
        EXPECT_FALSE(r.flipX || r.flipY || r.rotated);
        EXPECT_EQ(r.textureRect, Rect2());
        EXPECT_EQ(r.part, Rect2());
        EXPECT_EQ(r.sweep, 0.f);
        EXPECT_EQ(r.tag, fresh.tag);
        EXPECT_EQ(r.color, fresh.color);
        EXPECT_EQ(r.blend, fresh.blend);
        EXPECT_EQ(r.program, fresh.program);
    }
}
