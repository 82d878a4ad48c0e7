// The join-request dialog (DialogType 52, "SCorpsRectuiyUI.xml", priority
// -75): the list "2" of requests, 6 a page, asked for with 1574 and filled
// page by page from 1575 as rows come into view. Accept and refuse send 1576;
// a 1587 with result 0 drops the decided row and fetches its page and the
// later ones again; results 1 and 2 are toasted. Main thread only.
#pragma once

#include "UI/Dialog/Alliance/CorpsPagedList.h"
#include "UI/Dialog/SDialogBase.h"

class SScale9ButtonList;

class SCorpsRectuiyUI : public SDialogBase {
public:
    static constexpr const char* kLayout = "SCorpsRectuiyUI.xml";
    static constexpr int kDialogType = 52;
    static constexpr int kPriority = -75;
    static constexpr int kPageSize = 6;
    static constexpr float kToastSeconds = 3.5f;

    SCorpsRectuiyUI();
    ~SCorpsRectuiyUI() override;

    static void show();
    void afterInit() override;
    void onEnter() override;
    void onExit() override;

    void RequestRecruitMemberInfo(int page);
    void onRequestRecruitMemberInfo(engine::Object* object);
    void onRequestDealConsortiaAuthuser(engine::Object* object);

    SScale9ButtonList* getList() const { return m_pages.getList(); }
    const CorpsPagedList& getPages() const { return m_pages; }
    const engine::Size2& getRowSize() const { return m_rowSize; }

private:
    SScale9Button* makeRow();

    CorpsPagedList m_pages;
    engine::Size2 m_rowSize;
};
