// The commander detail dialog (dialog type 16) on "CommanderDetailFrame.xml":
// the attributes "5/1", gems "5/2" and story "5/3" pages (the tab list "4"
// switches them) and the arrows "6/1" and "7/1" that step through the
// commander list dialog waiting on the back stack. Read-only hides the
// pages' editing parts and the arrows. Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"

class CMScale9Button;
class CommanderAttribPage;
class CommanderGemsPage;
class CommanderListPage;
class CommanderStoryPage;

class CommanderDetailFrame : public SDialogBase {
public:
    static constexpr int kDialogType = 16;
    static constexpr int kPriority = -77;
    static constexpr const char* kLayout = "CommanderDetailFrame.xml";

    CommanderDetailFrame();
    ~CommanderDetailFrame() override;

    void afterInit() override;

    void setCommanderId(long long id);
    long long getCommanderId() const { return m_commanderId; }
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }
    void updatePrevNextBtnStatus();

    void onPrevBtnClicked(engine::Node* sender, void* data);
    void onNextBtnClicked(engine::Node* sender, void* data);

    CommanderAttribPage* getAttribPage() const { return m_attribPage; }
    CommanderGemsPage* getGemsPage() const { return m_gemsPage; }
    CommanderStoryPage* getStoryPage() const { return m_storyPage; }
    CMScale9Button* getPrevButton() const { return m_prevButton; }
    CMScale9Button* getNextButton() const { return m_nextButton; }

private:
    // The list dialog on the back stack; null without one.
    static CommanderListPage* listOnBackStack();
    void showGroup(CMScale9Button* button, bool shown);

    CommanderAttribPage* m_attribPage = nullptr;
    CommanderGemsPage* m_gemsPage = nullptr;
    CommanderStoryPage* m_storyPage = nullptr;
    CMScale9Button* m_prevButton = nullptr;
    CMScale9Button* m_nextButton = nullptr;
    long long m_commanderId = -1;
    bool m_readOnly = false;
};
