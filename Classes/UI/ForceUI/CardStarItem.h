// One card star of the commander attributes page: a dark star with the lit
// star over it, a background and foreground ornament below, and a scan light
// that sweeps the lit star inside a star-shaped clip. startShowAnimate drops
// the lit star in from six times its size over getStarShowAnimateTime().
// Main thread only.
#pragma once

#include "Common/Layout/CustomControlFactory.h"
#include "engine/Layer.h"

namespace engine {
class ClippingNode;
class Sprite;
}  // namespace engine

class CardStarItem : public engine::Layer {
public:
    static constexpr const char* kDarkStar = "report_star1.png";
    static constexpr const char* kLitStar = "report_star2.png";
    static constexpr const char* kBackground = "com_star_bg.png";
    static constexpr const char* kForeground = "com_star_fg.png";
    static constexpr const char* kScanLight = "com_starlight.png";

    static CardStarItem* create();  // autoreleased; null when init fails
    CardStarItem() = default;
    ~CardStarItem() override;
    bool init() override;

    void startShowAnimate();
    void setHighlight(bool on);
    float getStarShowAnimateTime() const { return m_showTime; }

    bool isHighlighted() const;
    engine::Sprite* getLitStar() const { return m_litStar; }
    engine::Sprite* getScanLight() const { return m_scanLight; }
    engine::ClippingNode* getClip() const { return m_clip; }

private:
    void onShowAnimateEnd();

    float m_showTime = 0.2f;
    engine::Sprite* m_darkStar = nullptr;
    engine::Sprite* m_litStar = nullptr;
    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_foreground = nullptr;
    engine::Sprite* m_scanLight = nullptr;
    engine::ClippingNode* m_clip = nullptr;
    engine::Node* m_starHolder = nullptr;
    engine::Node* m_ornaments = nullptr;
};

class CardStarItemFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
