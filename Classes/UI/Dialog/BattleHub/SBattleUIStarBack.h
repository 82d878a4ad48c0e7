// A decorative field of stars for the battle-hub screens: copies of one
// small frame scattered over twice the node's content size, centred on its
// origin, each with a random scale and turn, optionally twinkling forever.
// The stars are made on the first enter; later enters keep them. Layout
// element "SBattleUIStarBack" (attributes FrameName, Number, Bink,
// RandomScale, Color, Alpha). Main thread only.
#pragma once

#include <functional>
#include <string>

#include "Common/Layout/CustomControlFactory.h"
#include "engine/Geometry.h"
#include "engine/SpriteBatchNode.h"

class SBattleUIStarBack : public engine::SpriteBatchNode {
public:
    // Uniform fractions in [0, 1); null restores the default (lrand48).
    static void setRandomSource(std::function<double()> source);

    SBattleUIStarBack() = default;
    ~SBattleUIStarBack() override;

    void setInfo(const std::string& frameName, int number, const engine::Vec2& randomScale, bool blink,
                 const engine::Color3B& color, float alpha);

    void onEnter() override;
    void onExit() override;

    const std::string& getFrameName() const { return m_frameName; }
    int getNumber() const { return m_number; }
    bool getBlink() const { return m_blink; }
    bool isDone() const { return m_done; }
    float getAlpha() const { return m_alpha; }
    const engine::Color3B& getStarColor() const { return m_color; }
    const engine::Vec2& getRandomScale() const { return m_randomScale; }

private:
    void makeStars();

    std::string m_frameName;
    int m_number = 0;
    bool m_blink = false;
    bool m_done = false;
    float m_alpha = 1.f;
    engine::Color3B m_color = engine::Color3B(255, 255, 255);
    engine::Vec2 m_randomScale = engine::Vec2(1, 2);  // {minimum, maximum}
};

class SBattleUIStarBackFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
