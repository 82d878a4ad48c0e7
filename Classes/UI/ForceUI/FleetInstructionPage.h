// The fleet help dialog (dialog type 86, "FleetInstructionPage.xml",
// priority -75): help pages in the pager "5/2/2", swiped sideways, with the
// page indicator "5/2/3" showing the page number (from 1). Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"

class RepeatProgressBar;
class SPageScroller;

class FleetInstructionPage : public SDialogBase {
public:
    static constexpr int kDialogType = 86;
    static constexpr int kPriority = -75;
    static constexpr const char* kLayout = "FleetInstructionPage.xml";

    FleetInstructionPage();
    ~FleetInstructionPage() override;

    void afterInit() override;
    void onEnter() override;
    void onPageChnaged(engine::Node* pager, void* page);

    RepeatProgressBar* getIndicator() const { return m_indicator; }
    SPageScroller* getPager() const { return m_pager; }

private:
    RepeatProgressBar* m_indicator = nullptr;  // controls of the layout
    SPageScroller* m_pager = nullptr;
};
