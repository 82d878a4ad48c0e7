/*
 * Builds the star once in init() as a stack of sprites and then works by switching visibility and
 * running actions. setHighlight turns the lit star, the clip and the foreground on or off together
 * and restarts the sweep of the scan light. startShowAnimate enlarges the lit star, shrinks it and
 * ends in setHighlight(true), so the light effects begin after the star has landed. The visibility
 * of the lit star is the highlight state; no flag is kept beside it.
 */
#include "UI/ForceUI/CardStarItem.h"

#include "Common/Helpers/ZurEvadi.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionRepeatForever.h"
#include "engine/ActionScaleTo.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/Sprite.h"

namespace {
engine::Sprite* sprite(const char* name) {
    engine::Sprite* s = engine::Sprite::create();
    if (s) s->setDisplayFrame(ZurEvadi::createIconSprite(name));
    return s;
}
}  // namespace

CardStarItem* CardStarItem::create() {
    CardStarItem* star = new CardStarItem();
    if (!star->init()) {
        star->release();
        return nullptr;
    }
    star->autorelease();
    return star;
}

CardStarItem::~CardStarItem() = default;

bool CardStarItem::init() {
    if (!engine::Layer::init()) return false;
    m_starHolder = engine::Node::create();
    m_starHolder->setScale(0.5f);
    addChild(m_starHolder);
    m_ornaments = engine::Node::create();
    addChild(m_ornaments);

    engine::DrawNode* stencil = engine::DrawNode::create();
    const engine::Color4F white(1.f, 1.f, 1.f, 1.f);
    // The star is cut into five point triangles and a middle pentagon, all convex. The pentagon
    // passes the inner corners a little, such as (65, 87) against (65, 84), which covers the
    // seams.
    const engine::Vec2 triangles[5][3] = {
        {{77, 126}, {65, 84}, {95, 84}},  {{65, 84}, {17, 84}, {57, 58}},   {{57, 58}, {41, 15}, {81, 40}},
        {{81, 40}, {115, 18}, {100, 61}}, {{100, 61}, {133, 83}, {95, 83}},
    };
    for (const auto& t : triangles) stencil->drawPolygon(t, 3, white, 0.f, white);
    const engine::Vec2 pentagon[5] = {{65, 87}, {57, 58}, {81, 40}, {101, 56}, {95, 85}};
    stencil->drawPolygon(pentagon, 5, white, 0.f, white);
    m_clip = engine::ClippingNode::create(stencil);
    m_clip->setVisible(false);
    // The stencil uses the coordinates of the full-size star picture, so the clip needs the
    // holder's scale of 0.5 to lie over the star.
    m_clip->setScale(m_starHolder->getScale());
    addChild(m_clip, 2);

    m_darkStar = sprite(kDarkStar);
    m_litStar = sprite(kLitStar);
    const engine::Size2 lit = m_litStar->getContentSize();
    const engine::Vec2 centre(lit.width / 2.f, lit.height / 2.f);
    for (engine::Sprite* s : {m_darkStar, m_litStar}) {
        s->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        s->setPosition(centre);
        m_starHolder->addChild(s);
    }
    m_litStar->setVisible(false);

    m_scanLight = sprite(kScanLight);
    m_scanLight->setBlendFunc(engine::kBlendAdditive);
    m_scanLight->setScaleX(2.f);
    m_scanLight->setAnchorPoint(engine::Vec2(0.f, 0.f));
    m_scanLight->setPosition(engine::Vec2(0.f, -60.f));
    m_clip->addChild(m_scanLight);

    m_background = sprite(kBackground);
    m_foreground = sprite(kForeground);
    const engine::Size2 fg = m_foreground->getContentSize();
    for (engine::Sprite* s : {m_background, m_foreground}) {
        s->setOpacity(89);
        s->setAnchorPoint(engine::Vec2(0.5f, 1.f));
        s->setPosition(engine::Vec2(fg.width / 2.f, 10.f));
        m_ornaments->addChild(s);
    }
    m_foreground->setVisible(false);

    m_clip->setContentSize(engine::Size2(lit.width / 2.f, lit.height / 2.f));
    m_clip->setPosition(engine::Vec2(0.f, 0.f));
    // The stars are drawn at half size, hence half of lit; the ornaments are not scaled.
    setContentSize(engine::Size2(lit.width / 2.f + fg.width, lit.height / 2.f + fg.height));
    return true;
}

bool CardStarItem::isHighlighted() const {
    return m_litStar && m_litStar->isVisible();
}

void CardStarItem::setHighlight(bool on) {
    m_litStar->setVisible(on);
    m_clip->setVisible(on);
    m_foreground->setVisible(on);
    // Stopping first keeps repeated calls from stacking sweeps. A round takes 1.6 s: a jump to the
    // start in 0 s, 1 s of travel and 0.6 s of rest.
    m_scanLight->stopAllActions();
    if (on)
        m_scanLight->runAction(engine::ActionRepeatForever::create(engine::ActionSequence::create(
            {engine::ActionMoveTo::create(0.f, engine::Vec2(-90.f, -50.f)),
             engine::ActionMoveTo::create(1.f, engine::Vec2(80.f, 94.f)), engine::ActionDelay::create(0.6f)})));
}

void CardStarItem::startShowAnimate() {
    m_litStar->stopAllActions();
    // The scale of 6 is set before ActionShow, so a hidden star does not flash up at normal size
    // first.
    m_litStar->runAction(engine::ActionSequence::create(
        {engine::ActionScaleTo::create(0.f, 6.f), engine::ActionShow::create(),
         engine::ActionScaleTo::create(m_showTime, 1.f),
         engine::ActionCall::create(this, [this]() { onShowAnimateEnd(); })}));
}

void CardStarItem::onShowAnimateEnd() {
    setHighlight(true);
}

engine::Node* CardStarItemFactory::createControl(int, AttributeMap&) {
    return CardStarItem::create();
}
