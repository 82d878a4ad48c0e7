// The alliance ranking tab page of the member dialog: the layout element
// "SCorpsRankPage", its look "SCorpsRankPage.xml" loaded on its first visible
// draw at the element's priority - 1: the ranking list "1" (6 alliances a
// page, asked for with 1585 and filled from 1586 as rows come into view),
// the search field "2/1/2/1" and its button "2/1/1" (1662; the result 1663
// replaces the rows). Observes 1586 and 1663 while shown. Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"
#include "UI/Dialog/Alliance/CorpsPagedList.h"

class CMScale9Button;
class CursorTextField;
class SScale9ButtonList;

class SCorpsRankPage : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsRankPage.xml";
    static constexpr int kPageSize = 6;

    explicit SCorpsRankPage(int priority);
    ~SCorpsRankPage() override;

    bool initLayout() override;
    void onShow() override;
    void onHide() override;

    void RequestCorps(int page);
    void onButtonClick(engine::Node* sender, void* data);
    void onNetMsg(engine::Object* object);

    SScale9ButtonList* getList() const { return m_pages.getList(); }
    CursorTextField* getSearchField() const { return m_search; }
    CMScale9Button* getSearchButton() const { return m_searchButton; }
    const CorpsPagedList& getPages() const { return m_pages; }

private:
    SScale9Button* makeRow();
    void onRanking(const char* data, int length);
    void onSearch(const char* data, int length);

    CorpsPagedList m_pages;
    CursorTextField* m_search = nullptr;  // controls of the layout
    CMScale9Button* m_searchButton = nullptr;
    engine::Size2 m_rowSize;
};

class SCorpsRankPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
