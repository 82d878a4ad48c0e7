// The blueprint info box ("ShipBlueprintInfoBox.xml", priority -127, root a
// pop-up frame `SPopupDialog2`): the blueprint's icon "4/1"
// (SIconItemMiddle), the name of the ship body it unlocks "4/2/1", the
// fragments owned against needed "4/3/1" (mark-up), the fragment's name
// "4/3/3", and where the blueprint or its fragment is obtained: instances
// (each once), wormhole boxes and shop pages, as `BlueprintSourceItem` rows
// of the list "4/4/2"; "4/4/1" shows when there is none. A tap on an open
// source closes the box at once, on a locked one shows a toast.
//
// One box is recorded module-wide: the show functions record the box they
// open, a closing box clears the record only when it is the recorded one,
// and a destroyed box (also through its parent) never stays recorded.
// Main thread only.
#pragma once

#include "SourceCtrl/BaseXMLReader.h"
#include "UI/Dialog/SDialogBase.h"

class BlueprintSourceItem;
class RichTextLabel;
class SIconItemMiddle;
class SPopupDialog2;
class SScale9ButtonList;
namespace engine {
class LabelTTF;
}

class ShipBlueprintInfoBox : public SDialogBase {
public:
    static constexpr const char* kLayout = "ShipBlueprintInfoBox.xml";
    static constexpr int kPriority = -127;
    static constexpr int kOpenSound = 30;
    static constexpr int kHudZOrder = 360;
    static constexpr int kParentZOrder = 3;
    static constexpr float kToastSeconds = 3.5f;

    // Initialised and autoreleased; null when initialisation fails.
    static ShipBlueprintInfoBox* create(int blueprintId);
    // The box recorded now, or null.
    static ShipBlueprintInfoBox* getShown();

    void afterInit() override;
    void onEnter() override;
    void onExit() override;

    void updatePageData();
    void loadPageValue();
    void updateNumLab();
    void loadSrcList();
    void loadSrcListItems(const PropertyMap& row);
    void loadWormholeSrcItems(int propsId);
    bool loadMallItem(int propsId);
    void onGotoInstance(engine::Node* row, void* data);
    // Removes the box from its parent; clears the record when it is this box.
    void onCloseDialog(engine::Node* sender, void* data);

    int getBlueprintId() const { return m_blueprintId; }
    int getShipBodyId() const { return m_shipBodyId; }
    SIconItemMiddle* getIcon() const { return m_icon; }
    engine::LabelTTF* getNameLabel() const { return m_nameLabel; }
    RichTextLabel* getCountLabel() const { return m_countLabel; }
    engine::LabelTTF* getFragmentLabel() const { return m_fragmentLabel; }
    engine::Node* getEmptyNode() const { return m_emptyNode; }
    SScale9ButtonList* getSourceList() const { return m_sourceList; }

    // The source rows shared with the part box: instances of a PropsDrop row
    // once each, the wormhole pairs of an item, its shop row (shop types 4
    // and 5 only; true when one was added).
    static void addSourceRows(SScale9ButtonList* list, const PropertyMap& dropRow);
    static void addWormholeRows(SScale9ButtonList* list, int propsId);
    static bool addMallRow(SScale9ButtonList* list, int propsId);
    static void addSourceRow(SScale9ButtonList* list, BlueprintSourceItem* row, int tag);
    // The PropsDrop row of an item; empty without one (no log line).
    static const PropertyMap& dropRowOf(int propsId);
    // Refills a box's source list for an item and its fragment: the drop
    // rows of the fragment, then of the item, then the wormholes (the
    // item's first unless `fragmentWormholesFirst`), then the shop rows of
    // the item and the fragment; `empty` shows when no row was added.
    static void fillSourceList(SScale9ButtonList* list, engine::Node* empty, int propsId, int fragment,
                               bool fragmentWormholesFirst);
    // A tapped source row that is not open yet toasts why; true when the
    // box may close (the row leads somewhere).
    static bool sourceRowLeads(engine::Node* row);
    // An info box (blueprint or part) opens with its sound: under `parent`
    // at the window's centre (z 3), else on the HUD (z 360).
    static void placeOpened(engine::Node* box, engine::Node* parent);
    // Off its parent; called from a callback of the box's own frame or
    // list, so kept alive until that returns.
    static void closeBox(engine::Node* box);

private:
    explicit ShipBlueprintInfoBox(int blueprintId);
    ~ShipBlueprintInfoBox() override;

    int m_blueprintId;
    int m_shipBodyId = -1;
    // Controls of the layout.
    SIconItemMiddle* m_icon = nullptr;
    engine::LabelTTF* m_nameLabel = nullptr;
    RichTextLabel* m_countLabel = nullptr;
    engine::LabelTTF* m_label2 = nullptr;
    engine::LabelTTF* m_fragmentLabel = nullptr;
    engine::Node* m_emptyNode = nullptr;
    SScale9ButtonList* m_sourceList = nullptr;
};

// Opens a box on the HUD unless one is recorded.
void ShipBlueprintInfoBox_Show(int blueprintId);
// Without a parent the form above; with one, a new box on the parent,
// recorded in place of any other.
void ShipBlueprintInfoBox_Show(int blueprintId, engine::Node* parent);
// Refreshes the recorded box when it is visible.
void ShipBlueprintInfoBox_UpdateData();
