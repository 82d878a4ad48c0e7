// The alliance bonus details box of the information page: the layout element
// "SCorpsMoreInfoBox", its look "SCorpsMoreInfoBox.xml" loaded on its first
// visible draw at the element's priority - 1. The five lines under "3" show
// the part of each bonus the alliance level gives ("Efficiency" of its level
// row in the alliance table), the five under "4" the part on top of it; the
// close button "5" hides the box. Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"
#include "DataCtrl/ConsortiaRecords.h"

class CMScale9Button;

class SCorpsMoreInfoBox : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsMoreInfoBox.xml";
    static constexpr int kLines = 5;

    explicit SCorpsMoreInfoBox(int priority);
    ~SCorpsMoreInfoBox() override;

    bool initLayout() override;
    void updateData() override;
    void onButtonClick(engine::Node* sender, void* data);

    // Takes the alliance's level and efficiency total and shows the box.
    void show(const MSG_RESP_CONSORTIARANK_TEMP& entry);
    const MSG_RESP_CONSORTIARANK_TEMP& getInfo() const { return m_entry; }

private:
    MSG_RESP_CONSORTIARANK_TEMP m_entry;
    engine::LabelTTF* m_levelPart[kLines] = {};  // controls of the layout
    engine::LabelTTF* m_extraPart[kLines] = {};
    CMScale9Button* m_close = nullptr;
};

class SCorpsMoreInfoBoxFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
