// One restricted instance on the restricted instance page, on
// "SBattleUIRestrictedItem.xml" (the paths of the normal instance node). Its
// tag is the row's "ID" in the restricted table; it opens when the row
// before it is passed (the first always). A role value of 3 disables it; 2
// needs props 932, offered through the quick pay box, before the instance
// map (41) opens on the instance. Before its layout loaded, setItemFadeIn
// fades every descendant. Main thread only.
#pragma once

#include <string>

#include "UI/Dialog/SScale9ButtonItemBase.h"

class CMButton;
class RepeatProgressBar;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class SBattleUIRestrictedItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "SBattleUIRestrictedItem.xml";
    static constexpr int kGlowTag = 2;
    static constexpr int kEntryItem = 932;
    static constexpr float kToastSeconds = 3.5f;

    // Autoreleased; 255 x 255.
    static SBattleUIRestrictedItem* create();

    // Names with ".." or an absolute path are refused (logged).
    void setFrameName(const std::string& name);
    void setStarScale(float scale) { m_starScale = scale; }
    const std::string& getFrameName() const { return m_frameName; }

    bool initLayout() override;
    void draw() override;
    virtual void setGrayMode(bool grey);
    bool isGray() const { return m_grey; }

    int getRestrictedId() const { return m_restrictedId; }
    int getPreviousRestrictedId() const { return m_previousId; }
    int getEctypeStarLevel() const;
    engine::Sprite* getGlow() const;
    CMButton* getIconButton() const { return m_icon; }

    virtual void setItemFadeIn();
    void onAttackClick(engine::Node* sender, void* data);
    // Opens the instance map on the restricted instance.
    void MakeSureAttack(engine::Node* sender, void* data);

    // (ID - 1) / 5 of a row of the restricted table; 0 for others.
    static int getPageId(int id);

protected:
    SBattleUIRestrictedItem();
    ~SBattleUIRestrictedItem() override;

private:
    int m_preEctypeId = -1;
    int m_restrictedId = -1;
    int m_previousId = -1;
    int m_fleetCount = 0;
    float m_starScale = 1.f;
    std::string m_frameName;
    bool m_grey = false;
    CMButton* m_icon = nullptr;            // "1/1"
    CMButton* m_tap = nullptr;             // "100/5"
    engine::LabelTTF* m_number = nullptr;  // "100/2"
    RepeatProgressBar* m_stars = nullptr;  // "100/3"
    engine::Node* m_info = nullptr;        // "100"
    engine::Node* m_arrow = nullptr;       // "2"
};

class SBattleUIRestrictedItemFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
