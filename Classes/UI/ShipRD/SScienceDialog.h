// The technology dialog (dialog type 3, "SScienceDialog.xml", priority -77),
// built once and kept by the factory. Controls: "4" the category tabs (toggle
// buttons tagged 1-8, each with the research marker child 2 holding the
// countdown label "2/1/1" and the update marker child 3 whose sprite 1 plays
// the "ScienceTip" animation); "5" the pages (SSciencePage, tagged by
// category; "5/1", "5/2", "5/7" and "5/8" are wired); "6/1" the money;
// "1/1/3" the title; "7" the container of the detail panel (ScienceInfo).
//
// While on the stage it observes the research replies 1210, 1218 and 1219
// and the resource change 2601, counts the running research down on its tab
// and marks the tabs that hold a technology researchable now. Cells light
// their page's connectors through setArrowActive; an arrow of
// s_nCheck2Arrow lights when both its lines are lit. Main thread only.
#pragma once

#include <vector>

#include "UI/Dialog/SDialogBase.h"

class SSciencePage;
class SScale9ButtonList;
class SScale9RadioButtonList;
class SScale9ToggleButton;
class SScienceItem;
class ScienceInfo;
namespace engine {
class LabelTTF;
}

class SScienceDialog : public SDialogBase {
public:
    static constexpr int kDialogType = 3;
    static constexpr int kPriority = -77;
    static constexpr const char* kLayout = "SScienceDialog.xml";
    static constexpr int kTabCount = 8;
    static constexpr int kTapSound = 30;
    static constexpr int kCompleteSound = 38;

    // Rows of page tag, line a, line b, arrow; a row of zeros ends it.
    static const int s_nCheck2Arrow[][4];

    SScienceDialog();
    ~SScienceDialog() override;

    bool init() override;
    void preInit() override;
    void afterInit() override;
    void onEnter() override;
    void onExit() override;

    // Shows a category tab; a tab without a page in the layout shows the
    // weapon page (tabs 3 to 6) or the first page instead.
    bool setContent(unsigned int tab) override;
    // Opens the tab that holds a technology and points the guide arrow at it.
    void setContentByTechId(int techId);
    int getTab() const { return m_currentTag; }
    int getTechId() const { return m_guideTechId; }

    static int getTagByScienceID(int id);
    static int getTagByScienceKind(int kind);
    // The type code (0 WeaponTech, 1 DefenceTech, 2 BuildingTech) and the
    // technologies of a tag's page, in list order; false for another tag.
    static bool getPageTechs(int tag, int& type, std::vector<int>& ids);

    void setToggleBtnArrow(int kind, int seconds);
    void setToggleBtnArrowByTag(int tag, int seconds);
    void stopToggleBtnArrow();
    void setRedPointVisibleByTechId(int techId, bool visible);
    void setArrowActive(int page, int cell, bool unlocked);
    bool checkSciencePageCanUpdateByTag(int tag);
    void refreshAllPageUpdateFlag();
    void startUpdateAnimation(engine::Node* node);
    void setItemsDataDirty();
    void checkUpgrading();
    bool checkCountDown();
    void updateCountDown(float dt);
    void onChangeResource(engine::Object* message);
    void refreshResource();

    void onClickToggle(engine::Node* sender, void* data);
    void onClickContent(engine::Node* sender, void* data);
    void onScienceInfoClose(engine::Node* sender, void* data);
    void updateScienceData(engine::Object* message);

    SScale9ButtonList* getContentList(SSciencePage* page) const;
    int getGuideTechID() const { return m_guideTechId; }
    void setGuildTechID(int id) { m_guideTechId = id; }

    SSciencePage* getPage(int tag) const;
    SScale9ToggleButton* getTabButton(int tag) const;
    SScale9RadioButtonList* getTabList() const { return m_tabs; }
    ScienceInfo* getScienceInfo() const { return m_info; }
    engine::Node* getPanelContainer() const { return m_panel; }
    engine::LabelTTF* getMoneyLabel() const { return m_money; }
    int getResearchTag() const { return m_researchTag; }
    int getRemaining() const { return m_remainingNow; }

private:
    std::vector<SScienceItem*> currentCells() const;
    int shownTag(int tag) const;

    SScale9RadioButtonList* m_tabs = nullptr;  // controls of the layout
    engine::Node* m_pages = nullptr;
    engine::Node* m_panel = nullptr;
    ScienceInfo* m_info = nullptr;  // a child of the panel container
    int m_currentTag = 0;
    engine::LabelTTF* m_money = nullptr;
    int m_receiptSec = 0;
    int m_receiptUsec = 0;
    int m_remainingAtReceipt = 0;
    int m_remainingNow = 0;
    int m_researchTag = -1;
    int m_guideTechId = -1;
};
