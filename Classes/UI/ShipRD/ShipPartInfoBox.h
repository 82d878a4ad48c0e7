// The part info box ("ShipPartInfoBox.xml", priority -127, root a pop-up
// frame `SPopupDialog2`): the part's icon "4/1" (SIconItemMiddle) and name
// "4/2/1" (from the ShipPart table), the fragments owned against needed for
// the number of parts asked "4/3/1" (mark-up), the fragment's name "4/3/2",
// and where the part or its fragment is obtained (instances once each, the
// fragment's wormhole boxes before the part's, the part's shop before the
// fragment's) in the list "4/4/2"; "4/4/1" shows when there is none.
//
// One part box is recorded module-wide, apart from the blueprint box's, with
// the same rules: a closing box clears the record only when it is the
// recorded one, a destroyed box never stays recorded. Main thread only.
#pragma once

#include "SourceCtrl/BaseXMLReader.h"
#include "UI/Dialog/SDialogBase.h"

class RichTextLabel;
class SIconItemMiddle;
class SScale9ButtonList;
namespace engine {
class LabelTTF;
}

class ShipPartInfoBox : public SDialogBase {
public:
    static constexpr const char* kLayout = "ShipPartInfoBox.xml";
    static constexpr int kPriority = -127;

    // Initialised and autoreleased; null when initialisation fails.
    static ShipPartInfoBox* create(int partId, int count);
    // The box recorded now, or null.
    static ShipPartInfoBox* getShown();

    void afterInit() override;
    void onEnter() override;
    void onExit() override;

    void updatePageData();
    void updateNumLab();
    void loadSrcList();
    void loadSrcListItems(const PropertyMap& row);
    void loadWormholeSrcItems(int propsId);
    bool loadMallItem(int propsId);
    void onGotoInstance(engine::Node* row, void* data);
    // Removes the box from its parent; clears the record when it is this box.
    void onCloseDialog(engine::Node* sender, void* data);
    void loadPage1Value() {}
    void loadPage2Value() {}
    void loadPage3Value() {}

    int getPartId() const { return m_partId; }
    int getShipPartId() const { return m_shipPartId; }
    int getPartCount() const { return m_partCount; }
    SIconItemMiddle* getIcon() const { return m_icon; }
    engine::LabelTTF* getNameLabel() const { return m_nameLabel; }
    RichTextLabel* getCountLabel() const { return m_countLabel; }
    engine::LabelTTF* getFragmentLabel() const { return m_fragmentLabel; }
    engine::Node* getEmptyNode() const { return m_emptyNode; }
    SScale9ButtonList* getSourceList() const { return m_sourceList; }

private:
    ShipPartInfoBox(int partId, int count);
    ~ShipPartInfoBox() override;

    int m_partId;
    int m_shipPartId = -1;
    int m_partCount;
    // Controls of the layout.
    SIconItemMiddle* m_icon = nullptr;
    engine::LabelTTF* m_nameLabel = nullptr;
    RichTextLabel* m_countLabel = nullptr;
    engine::LabelTTF* m_fragmentLabel = nullptr;
    engine::Node* m_emptyNode = nullptr;
    SScale9ButtonList* m_sourceList = nullptr;
};

// Opens a box on the HUD unless a part box is recorded.
void ShipPartInfoBox_Show(int partId, int count);
// Without a parent the form above; with one, a new box on the parent,
// recorded in place of any other part box.
void ShipPartInfoBox_Show(int partId, int count, engine::Node* parent);
// Refreshes the recorded part box when it is visible.
void ShipPartInfoBox_UpdateData();
