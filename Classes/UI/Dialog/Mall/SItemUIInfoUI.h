// The item bag (dialog type 63, "SItemUIInfoUI.xml", priority -75): type
// tabs in list "3" (tag 0 every item, tag t the items of type t - 1), the
// cells of the tab in list "4/1", put in one a frame, the capacity "5/2" and
// store "5/3" labels, and the tip panel "6" of the selected cell with its
// paste, delete, merge and use buttons ("6/2/1" to "6/2/4").
//
// In the scene it follows 1056, 1060, 1099 (whoever sent the request) and
// 2601. The number box acts on the cell captured when it opened, and does
// nothing once that cell is gone. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "UI/Dialog/SDialogBase.h"

class CMScale9Button;
class SItemUIInfoUIItem;
class SScale9ButtonList;
namespace engine {
class LabelTTF;
class SortedObjectArray;
}

class SItemUIInfoUI : public SDialogBase {
public:
    static constexpr int kDialogType = 63;
    static constexpr int kPriority = -75;
    static constexpr const char* kLayout = "SItemUIInfoUI.xml";
    static constexpr float kToastSeconds = 3.5f;
    static constexpr int kDeleteSound = 15;

    SItemUIInfoUI();
    ~SItemUIInfoUI() override;

    // Opens the bag on a page, switching to it when a dialog is current.
    static void show(int page);
    // The page the last show asked for; -1 before any.
    static int getRequestedPage() { return s_page; }

    void afterInit() override;
    void onEnter() override;
    void onExit() override;
    void onShowActionEnd() override {}

    // Shows the tab of the page (tab 0 when the list has none).
    void setInfo(int page);
    void onTypeClick(engine::Node* sender, void* data);
    void onItemClick(engine::Node* sender, void* data);
    void onItemTipClose(engine::Node* sender, void* data);
    void onItemTipButtonClick(engine::Node* sender, void* data);
    void MakeSureDeleteItem(engine::Node* sender, void* data);
    void MakeSureMergeItem(engine::Node* sender, void* data);
    void OnItemUse(engine::Object* message);
    void OnItemDelete(engine::Object* message);
    void OnItemMerge(engine::Object* message);
    void onPlayerResourceInfoChange(engine::Object* object);
    void DeleteItem(int propsId, bool variant, int count);
    void AddItem(int propsId, bool variant, int count);

    SScale9ButtonList* getItemList() const { return m_items; }
    engine::SortedObjectArray* getCells() const { return m_cells; }
    SItemUIInfoUIItem* getSelected() const { return m_selected; }
    engine::Node* getTip() const { return m_tip; }
    int getCurrentTab() const { return m_tab; }
    // The loader still puts the tab's cells into the list, one a frame.
    bool isLoading() const { return m_loading; }
    CMScale9Button* getTipButton(int tag) const;

private:
    void doAsynLoadItemList();
    void stopLoader();
    void onAsynLoadItem(float dt);
    void updateItemInfo(float dt);
    void hideTip();
    // A synthesis scroll opens its merge when the bag holds cards of both its skills.
    void useScroll(int id, bool variant);
    SItemUIInfoUIItem* newCell(const struct Props& record, bool variant);
    SItemUIInfoUIItem* shownCell(int propsId, bool variant) const;
    bool shows(const SItemUIInfoUIItem* cell) const;

    SScale9ButtonList* m_tabs = nullptr;  // controls of the layout
    SScale9ButtonList* m_items = nullptr;
    engine::Node* m_tip = nullptr;
    engine::SortedObjectArray* m_cells = nullptr;
    SItemUIInfoUIItem* m_selected = nullptr;
    CMScale9Button* m_buttons[4] = {nullptr, nullptr, nullptr, nullptr};
    engine::LabelTTF* m_capacity = nullptr;
    engine::LabelTTF* m_store = nullptr;
    std::string m_capacityFormat;
    std::string m_storeFormat;
    int m_tab = 0;
    std::vector<SItemUIInfoUIItem*> m_queue;  // retained by m_cells
    int m_loaded = 0;
    bool m_loading = false;
    // The cell the number box was opened for.
    int m_boxPropsId = -1;
    bool m_boxVariant = false;

    static int s_page;
};
