// The alliance battle tab page of the member dialog: the layout element
// "SCorpsBattlePage", its look "SCorpsBattlePage.xml" loaded on its first
// visible draw at the element's priority - 1. "1/1" the pirate panel with
// "1" the attempts left (a format with one integer), "2" help, "3" rules
// and "4" the running-event marker; "2/1" the resource-star panel with "2"
// the star lists, "3" rules and "4" the attack marker; "4", "5" and "6"
// panels the buttons show. The first load clears the battle-news flag;
// each showing asks for the attack records (1958) and shows the attack
// marker once one (1959) arrives. Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"

class CMScale9Button;
class SButton;
namespace engine {
class LabelTTF;
}

class SCorpsBattlePage : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsBattlePage.xml";

    explicit SCorpsBattlePage(int priority);
    ~SCorpsBattlePage() override;

    bool initLayout() override;
    void onShow() override;
    void onHide() override;
    void onButtonClick(engine::Node* sender, void* data);
    // The close button "9" of a panel: hides the panel (data).
    void onPanelClose(engine::Node* sender, void* data);
    void OnRequestCONSORTIA_ATTACKING_RES_STAR_INFO(engine::Object* object);

    engine::Node* getAttackMarker() const { return m_attackMarker; }
    engine::Node* getEventMarker() const { return m_eventMarker; }

private:
    SButton* m_piratePanel = nullptr;  // controls of the layout
    engine::LabelTTF* m_attempts = nullptr;
    CMScale9Button* m_pirateHelp = nullptr;
    CMScale9Button* m_pirateRules = nullptr;
    engine::Node* m_eventMarker = nullptr;
    SButton* m_starPanel = nullptr;
    CMScale9Button* m_starList = nullptr;
    CMScale9Button* m_starRules = nullptr;
    engine::Node* m_attackMarker = nullptr;
    engine::Node* m_pirateRulesPanel = nullptr;
    engine::Node* m_starRulesPanel = nullptr;
    engine::Node* m_noEventPanel = nullptr;
};

class SCorpsBattlePageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
