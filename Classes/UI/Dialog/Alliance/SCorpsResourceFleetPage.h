// What the two pages of the resource-star fleet dialog share: the layout
// element's node (SFileNode) with "4" the fleet list, "5" the count label
// (a format with two integers: selected fleets, then listed fleets or free
// slots) and "6" the action button; the selected team ids in the order the
// rows were selected; the rows' replies 1372 (details) and 1329 (He3
// loaded). On showing, a page observes its ids and rebuilds from the
// fleet dialog's star; hiding or leaving the stage stops the observers.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/Layout/SFileNode.h"

class CMScale9Button;
class SCorpsResourceFleetItem;
class SScale9ButtonList;
namespace engine {
class LabelTTF;
}

class SCorpsResourceFleetPage : public SFileNode {
public:
    ~SCorpsResourceFleetPage() override;

    virtual void setInfo(int64_t starId, int fleetLimit, int starIndex) = 0;

    bool initLayout() override;
    void onShow() override;
    void onHide() override;

    void onFleetClick(engine::Node* sender, void* data);
    // The action button "6"; the base runs Fight.
    virtual void onButtonClick(engine::Node* sender, void* data);
    virtual void onNetMsg(engine::Object* object);

    const std::vector<int64_t>& getSelectedIds() const { return m_selectedIds; }
    int getSelectedCount() const { return m_selectedCount; }
    int64_t getStarId() const { return m_starId; }
    int getStarIndex() const { return m_starIndex; }
    SScale9ButtonList* getList() const { return m_list; }
    engine::LabelTTF* getCountLabel() const { return m_countLabel; }
    CMScale9Button* getActionButton() const { return m_action; }
    SCorpsResourceFleetItem* rowOf(int64_t teamId) const;

protected:
    SCorpsResourceFleetPage(const char* fileName, int priority, std::vector<const char*> observed);

    // The second number of the count label.
    virtual int countBase() const = 0;
    virtual void Fight() = 0;
    // Empties the selection and the list (when loaded); false without a list.
    bool resetRows(int64_t starId, int starIndex);
    // Appends a row for the team, placed by its index.
    SCorpsResourceFleetItem* addRow(int64_t teamId);
    void refreshCount();

    std::vector<int64_t> m_selectedIds;
    int m_selectedCount = 0;
    int64_t m_starId = 0;
    int m_starIndex = 0;
    SScale9ButtonList* m_list = nullptr;  // controls of the layout
    engine::LabelTTF* m_countLabel = nullptr;
    CMScale9Button* m_action = nullptr;

private:
    std::vector<const char*> m_observed;
};
