/*
 * Scatters copies of one sprite frame at random positions inside a batch node and, if asked, lets
 * them twinkle. The factory reads the layout attributes, stores them with setInfo and then
 * prepares the batch with the frame's texture; the stars themselves are made by makeStars on the
 * first enter. The node's content size must be final by then, because the spread is computed from
 * it once. Random values come from one source shared by the nodes of this class, which
 * setRandomSource can replace.
 */
#include "UI/Dialog/BattleHub/SBattleUIStarBack.h"

#include <cctype>
#include <cstdio>
#include <utility>

#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/ZurEvadi.h"
#include "engine/ActionDelay.h"
#include "engine/ActionFadeIn.h"
#include "engine/ActionFadeOut.h"
#include "engine/ActionRepeatForever.h"
#include "engine/ActionSequence.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace {

// Held in a function-local static, so it is constructed on first use and does not depend on the
// initialisation order of other globals.
std::function<double()>& randomSource() {
    static std::function<double()> source;
    return source;
}

double nextFraction() {
    const std::function<double()>& source = randomSource();
    if (source) return source();
    // lrand48 yields 0 to 2^31 - 1, so dividing by 2^31 gives a fraction that can be 0 but does
    // not reach 1.
    return static_cast<double>(lrand48()) / 2147483648.0;
}

// The attribute's text; `def` when it is missing or empty.
std::string propOf(const AttributeMap& attributes, const char* key, const char* def) {
    auto it = attributes.find(key);
    if (it == attributes.end() || it->second.empty()) return def;
    return it->second;
}

// "#" and six hexadecimal digits; anything else is logged and reads white.
engine::Color3B colorOf(const std::string& text) {
    bool ok = text.size() == 7 && text[0] == '#';
    // The `ok` in the loop condition stops the scan at the first bad digit and skips it altogether
    // when the length or the "#" is wrong.
    for (size_t i = 1; ok && i < text.size(); ++i) ok = std::isxdigit(static_cast<unsigned char>(text[i])) != 0;
    if (!ok) {
        engine::Log::print("SBattleUIStarBack: bad colour \"%s\", white used", text.c_str());
        return engine::Color3B(255, 255, 255);
    }
    return ZurEvadi::GetTextColor(text);
}

// "{minimum, maximum}"; a text that does not read as two numbers gives {1, 2}.
engine::Vec2 scaleRangeOf(const std::string& text) {
    float lo = 0, hi = 0;
    if (std::sscanf(text.c_str(), " { %f , %f }", &lo, &hi) != 2) {
        engine::Log::print("SBattleUIStarBack: bad scale range \"%s\", {1, 2} used", text.c_str());
        return engine::Vec2(1, 2);
    }
    return engine::Vec2(lo, hi);
}

}  // namespace

void SBattleUIStarBack::setRandomSource(std::function<double()> source) {
    randomSource() = std::move(source);
}

SBattleUIStarBack::~SBattleUIStarBack() = default;

void SBattleUIStarBack::setInfo(const std::string& frameName, int number, const engine::Vec2& randomScale, bool blink,
                                const engine::Color3B& color, float alpha) {
    m_frameName = frameName;
    m_number = number;
    m_randomScale = randomScale;
    m_blink = blink;
    m_color = color;
    m_alpha = alpha;
}

void SBattleUIStarBack::onEnter() {
    engine::SpriteBatchNode::onEnter();
    // m_done keeps a node that leaves and re-enters the scene from getting a second set of stars.
    if (!m_done) makeStars();
}

void SBattleUIStarBack::onExit() {
    engine::SpriteBatchNode::onExit();
}

void SBattleUIStarBack::makeStars() {
    engine::SpriteFrame* frame = ZurEvadi::createIconSprite(m_frameName);
    const int width = static_cast<int>(getContentSize().width);
    const int height = static_cast<int>(getContentSize().height);
    // Clamped to 0..1 so that the product fits the 8-bit opacity; the fraction is cut off, so 0.5
    // gives 127.
    float alpha = m_alpha < 0.f ? 0.f : (m_alpha > 1.f ? 1.f : m_alpha);
    const int opacity = static_cast<int>(alpha * 255.f);
    for (int i = 0; frame && i < m_number; ++i) {
        engine::Sprite* star = engine::Sprite::createWithSpriteFrame(frame);
        if (!star) break;
        // Maps a fraction from [0, 1) to [-width, width). With a width of 100, a fraction of 0.75
        // lands at x = 50. The draws are taken in a fixed order (x, y, scale, rotation, then the
        // delay if blinking), so a repeatable source gives a repeatable field.
        const float x = static_cast<float>((2 * nextFraction() - 1) * width);
        const float y = static_cast<float>((2 * nextFraction() - 1) * height);
        star->setPosition(engine::Vec2(x, y));
        addChild(star);
        // Interpolates between the two limits: for {1, 2} a fraction of 0.25 gives a scale of
        // 1.25.
        star->setScale(static_cast<float>(m_randomScale.x + nextFraction() * (m_randomScale.y - m_randomScale.x)));
        star->setRotation(static_cast<float>(nextFraction() * 360.0));
        star->setOpacity(static_cast<uint8_t>(opacity));
        if (m_blink) {
            // A twinkling star starts invisible and stays so through its first delay. The delay is
            // drawn once per star, from 1 to just under 5 seconds, and with the two fades of a
            // second each gives cycles of 3 to 7 seconds that drift apart between stars.
            star->setOpacity(0);
            const float delay = static_cast<float>(nextFraction() * 4 + 1);
            star->runAction(engine::ActionRepeatForever::create(engine::ActionSequence::create(
                {engine::ActionDelay::create(delay), engine::ActionFadeIn::create(1.f),
                 engine::ActionFadeOut::create(1.f)})));
        }
        star->setColor(m_color);
    }
    m_done = true;
}

engine::Node* SBattleUIStarBackFactory::createControl(int, AttributeMap& attributes) {
    SBattleUIStarBack* node = new SBattleUIStarBack();
    const std::string frameName = propOf(attributes, "FrameName", "NullFrame.png");
    int number = LayoutManager::GetInt(propOf(attributes, "Number", "1"));
    // The value is later cast to unsigned as the batch's capacity, where -1 would become a huge
    // number.
    if (number < 0) number = 0;
    // The key is read as "Bink", so layouts have to spell it that way. A missing attribute turns
    // twinkling on, and a text other than "true" turns it off.
    const bool blink = propOf(attributes, "Bink", "true") == "true";
    const engine::Vec2 range = scaleRangeOf(propOf(attributes, "RandomScale", "{1, 2}"));
    const engine::Color3B color = colorOf(propOf(attributes, "Color", "#ffffff"));
    const float alpha = LayoutManager::GetFloat(propOf(attributes, "Alpha", "1.0"));
    node->setInfo(frameName, number, range, blink, color, alpha);
    engine::SpriteFrame* frame = ZurEvadi::createIconSprite(frameName);
    // A batch draws from a single texture, so it is set up with the texture of the very frame
    // makeStars uses. On failure the reference from `new` is still held here and must be released;
    // autorelease follows only after success.
    if (!frame || !node->initWithTexture(frame->getTexture(), static_cast<unsigned>(number))) {
        engine::Log::print("SBattleUIStarBack: no texture for \"%s\"", frameName.c_str());
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
