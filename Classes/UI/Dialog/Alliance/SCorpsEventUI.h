// The alliance event log (DialogType 53, "SCorpsEventUI.xml", priority -75):
// the type list "2" (each tab's tag an event type) and the event list "3",
// 9 events a page, asked for with 1598 and filled page by page from 1599 as
// rows come into view. A reply for another type than the shown one is
// dropped. Main thread only.
#pragma once

#include "UI/Dialog/Alliance/CorpsPagedList.h"
#include "UI/Dialog/SDialogBase.h"

class SScale9ButtonList;
class SScale9RadioButtonList;

class SCorpsEventUI : public SDialogBase {
public:
    static constexpr const char* kLayout = "SCorpsEventUI.xml";
    static constexpr int kDialogType = 53;
    static constexpr int kPriority = -75;
    static constexpr int kPageSize = 9;

    SCorpsEventUI();
    ~SCorpsEventUI() override;

    static void show();
    void afterInit() override;
    void onEnter() override;
    void onExit() override;

    void onTypeClick(engine::Node* sender, void* data);
    void RequestEvents(int page);
    void OnRequestEvents(engine::Object* object);

    int getEventType() const { return m_eventType; }
    SScale9ButtonList* getList() const { return m_pages.getList(); }
    SScale9RadioButtonList* getTypeList() const { return m_types; }
    const CorpsPagedList& getPages() const { return m_pages; }

private:
    SScale9Button* makeRow();

    CorpsPagedList m_pages;
    int m_eventType = 0;
    SScale9RadioButtonList* m_types = nullptr;  // a node of the layout
    engine::Size2 m_rowSize;
};
