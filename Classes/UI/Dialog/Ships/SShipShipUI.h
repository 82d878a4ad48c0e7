// The ship stock list, layout element "SShipShipUI" ("SShipShipUI.xml"): a
// grid "3" of the models the home stock holds, in the stock's key order
// (model ids as text), filtered by hull kind with the button "4/1" (all, 0,
// 1, 2, all...; label "4/2"), and "create ship" placeholders after them
// that open the shipyard. Each showing asks for the stock (1318); the first
// reply fills the grid one cell per frame, later ones rebuild it at once
// keeping the scroll offset. Main thread only.
#pragma once

#include <vector>

#include "Common/Layout/SFileNode.h"

class CMScale9Button;
class SScale9ButtonList;
class SShipShipUIItem;
namespace engine {
class LabelTTF;
class ObjectArray;
}  // namespace engine

class SShipShipUI : public SFileNode {
public:
    static constexpr const char* kLayout = "SShipShipUI.xml";
    static constexpr int kAllKinds = 10;

    static SShipShipUI* create(int priority);

    // Columns of cells a list of that width holds (at least 1), and the rows
    // shown for n cells in a list of that size.
    static int columnsFor(int width);
    static int rowsFor(int n, int width, int height);

    void setVisible(bool visible) override;
    void onExit() override;
    bool initLayout() override;
    void updateData() override;

    void onStock(engine::Object* message);
    void doSynchLoadShipList();
    void onTypeClick(engine::Node* sender, void* data);
    void onItemClick(engine::Node* sender, void* data);
    void onCreateShipClick(engine::Node* sender, void* data);
    void asynLoadShipItem(float dt);
    void updateSorTipLabel();

    int getFilter() const { return m_filter; }
    SScale9ButtonList* getList() const { return m_list; }
    engine::LabelTTF* getFilterLabel() const { return m_filterLabel; }
    CMScale9Button* getFilterButton() const { return m_filterButton; }
    int getMatchingCount() const { return m_matching; }
    int getPlaceholderCount() const { return m_placeholders; }
    bool isFilling() const;

private:
    explicit SShipShipUI(int priority);
    ~SShipShipUI() override;

    bool matches(SShipShipUIItem* cell) const;
    void resetList();
    SShipShipUIItem* addPlaceholder();
    void place(SShipShipUIItem* cell);

    SScale9ButtonList* m_list = nullptr;
    engine::LabelTTF* m_filterLabel = nullptr;
    CMScale9Button* m_filterButton = nullptr;
    engine::ObjectArray* m_cells = nullptr;   // owned
    std::vector<SShipShipUIItem*> m_pending;  // cells of m_cells
    int m_filter = kAllKinds;
    int m_matching = 0;
    int m_placeholders = 0;
    int m_next = 0;
    bool m_filled = false;
    bool m_restore = false;
    float m_savedOffset = 0.f;
    bool m_heldOffset = false;  // m_savedOffset was taken before the list emptied
};
