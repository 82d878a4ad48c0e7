/*
 * Runs two independent timers over one loaded layout: one moves four tiles along a straight line,
 * the other spawns short-lived stars. initLayout() finds the nodes and derives the line's angle,
 * slope and intercept from the first tile; updateBkgPos() uses them on each tick. Stars fade in
 * and out and are then removed by callbackBlinkStar(). Missing nodes do not fail the load; they
 * only leave the animation that needs them off.
 */
#include "UI/Home/MainUIAnimate.h"

#include <cmath>

#include "Common/Helpers/ZurEvadi.h"
#include "engine/ActionCall.h"
#include "engine/ActionFadeIn.h"
#include "engine/ActionFadeOut.h"
#include "engine/ActionSequence.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

namespace {
const float kStarInterval = 0.2f;
const float kScrollInterval = 0.1f;
const float kScrollStep = 0.4f;
const char* const kTilePaths[] = {"1/1", "1/2", "1/3", "1/4"};
}  // namespace

MainUIAnimate::MainUIAnimate() : SFileNode("MainUIAnimate.xml", -75) {}

MainUIAnimate* MainUIAnimate::create() {
    auto* node = new MainUIAnimate();
    if (!node->initLayout()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool MainUIAnimate::initLayout() {
    if (!SFileNode::initLayout()) return false;
    engine::Node* container = FindControl("4");
    m_starLayer = container ? FindControl("0", container) : nullptr;
    // Emptied first so that a repeated load does not keep tiles of the earlier layout.
    m_tiles.clear();
    if (container) {
        for (const char* path : kTilePaths) {
            engine::Sprite* tile = nullptr;
            if (FindControl(&tile, path, container)) m_tiles.push_back(tile);
        }
    }
    if (!m_tiles.empty()) {
        engine::Sprite* first = m_tiles.front();
        const double angle = std::fabs(first->getRotation()) * M_PI / 180.0;
        m_angle = static_cast<float>(angle);
        const int width = static_cast<int>(first->getContentSize().width);
        // Horizontal extent of the rotated tile, taken as a square: width 100 at 30 degrees gives
        // (0.866 + 0.5) * 100, cut to 136.
        m_wrapWidth = static_cast<int>((std::cos(m_angle) + std::sin(m_angle)) * width);
        m_slope = std::tan(m_angle);
        m_intercept = first->getPositionY() - first->getPositionX() * m_slope;
    }
    return true;
}

void MainUIAnimate::onEnter() {
    SFileNode::onEnter();
    if (m_starLayer) schedule(ENGINE_TIMER(MainUIAnimate::updateRandBlinkStar), kStarInterval);
    startBgMoveAnimate();
}

void MainUIAnimate::onExit() {
    unschedule(ENGINE_TIMER(MainUIAnimate::updateRandBlinkStar));
    SFileNode::onExit();
}

void MainUIAnimate::startBgMoveAnimate() {
    // The ring arithmetic in updateBkgPos() needs exactly four tiles. The timer is removed before
    // it is set, so entering again does not depend on the earlier one being gone.
    if (m_tiles.size() != 4 || m_wrapWidth <= 0) return;
    unschedule(ENGINE_TIMER(MainUIAnimate::updateBkgPos));
    schedule(ENGINE_TIMER(MainUIAnimate::updateBkgPos), kScrollInterval);
}

void MainUIAnimate::updateBkgPos(float) {
    if (m_tiles.size() != 4) return;
    for (size_t i = 0; i < m_tiles.size(); ++i) {
        engine::Sprite* tile = m_tiles[i];
        float x = tile->getPositionX();
        if (x <= -m_wrapWidth) {
            // (i + 3) % 4 is the preceding tile of the ring, so tile 0 goes behind tile 3. The
            // offset is the horizontal share of one tile length: 86.6 for width 100 at 30 degrees.
            engine::Sprite* before = m_tiles[(i + 3) % 4];
            x = before->getPositionX() + std::cos(m_angle) * before->getContentSize().width;
        }
        x -= kScrollStep;
        // y is computed from x each time, so rounding errors cannot add up and carry a tile off
        // the line.
        tile->setPosition(x, m_slope * x + m_intercept);
    }
}

void MainUIAnimate::updateRandBlinkStar(float) {
    if (!m_starLayer) return;
    const engine::Size2 win = engine::Stage::get().winSize();
    // Both sizes are divisors below, so they are kept at 1 or more.
    const unsigned w = win.width >= 1.f ? static_cast<unsigned>(win.width) : 1u;
    const unsigned h = win.height >= 1.f ? static_cast<unsigned>(win.height) : 1u;
    // Gives 0 to 9 stars per tick; the unsigned cast keeps the remainder from being negative.
    const unsigned count = static_cast<unsigned>(ZurEvadi::getRand()) % 10u;
    for (unsigned n = 0; n < count; ++n) {
        engine::Sprite* star = engine::Sprite::createWithSpriteFrameName("blink_star.png");
        if (!star) return;
        const float x = static_cast<float>(static_cast<unsigned>(ZurEvadi::getRand()) % w);
        const float y = static_cast<float>(static_cast<unsigned>(ZurEvadi::getRand()) % h);
        star->setPosition(x, y);
        star->setScale(0.5f);
        star->setOpacity(0);
        m_starLayer->addChild(star);
        star->runAction(engine::ActionSequence::create(
            {engine::ActionFadeIn::create(1.f), engine::ActionFadeOut::create(1.f),
             engine::ActionCall::create(this, ENGINE_CALLN(MainUIAnimate::callbackBlinkStar))}));
    }
}

void MainUIAnimate::callbackBlinkStar(engine::Node* star) {
    if (star) star->removeFromParentAndCleanup(true);
}
