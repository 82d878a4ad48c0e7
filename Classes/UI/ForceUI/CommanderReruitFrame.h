// The recruit dialog (dialog type 23, "CommanderReruitFrame.xml", priority
// -77): the tab list "4" (tags 1 to 4) shows one of the card draw page "42",
// the gene exchange page "43" and the plain pages "44" and "45". The reset
// mask "5" covers the frame while a drawn card is shown; a tap on it ends
// the reveal. The close button "2" is tutorial target 101. The tab chosen
// last is chosen again each time the dialog enters the stage. Main thread
// only.
#pragma once

#include "UI/Dialog/SDialogBase.h"

class CommanderGene;
class CommanderGetCard;
class SScale9Button;
class SScale9RadioButtonList;

class CommanderReruitFrame : public SDialogBase {
public:
    static constexpr int kDialogType = 23;
    static constexpr int kPriority = -77;
    static constexpr const char* kLayout = "CommanderReruitFrame.xml";
    static constexpr int kGuideClose = 101;

    CommanderReruitFrame();
    ~CommanderReruitFrame() override;

    void afterInit() override;
    void onEnter() override;
    void onExit() override;
    void onDialogClose(engine::Node* sender, void* data) override;

    // Stores the page and, with the tab list, selects tab page + 1 with its callback.
    void setSelectedPage(int page);
    int getSelectedPage() const { return m_page; }
    // Mask visibility and touch to the flag, when its touch state differs.
    void setResetMaskEnable(bool on);

    void onTypeItemClick(engine::Node* button, void* data);
    void onStopCardAnimate(engine::Node* sender, void* data);

    CommanderGetCard* getCardPage() const { return m_cardPage; }
    CommanderGene* getGenePage() const { return m_genePage; }
    engine::Node* getThirdPage() const { return m_thirdPage; }
    engine::Node* getFourthPage() const { return m_fourthPage; }
    SScale9RadioButtonList* getTabList() const { return m_tabs; }
    SScale9Button* getResetMask() const { return m_mask; }

private:
    void registerCloseGuide();

    CommanderGetCard* m_cardPage = nullptr;  // controls of the layout
    CommanderGene* m_genePage = nullptr;
    engine::Node* m_thirdPage = nullptr;
    engine::Node* m_fourthPage = nullptr;
    SScale9RadioButtonList* m_tabs = nullptr;
    SScale9Button* m_mask = nullptr;
    int m_page = -1;
};
