// The pirate difficulty box: the layout element "SCorpsPirateSelectBox",
// its look "SCorpsPirateSelectBox.xml" loaded on its first visible draw at
// the element's priority - 1. "1" the difficulty list, one row per
// difficulty of the pirate table in ascending order; "2" the attempts left
// (a format with one integer). Built once, when the layout loads; the rows
// refresh from the alliance record each time they enter the stage.
// Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"

class SScale9ButtonList;
namespace engine {
class LabelTTF;
}

class SCorpsPirateSelectBox : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsPirateSelectBox.xml";

    explicit SCorpsPirateSelectBox(int priority);
    ~SCorpsPirateSelectBox() override;

    bool initLayout() override;

    SScale9ButtonList* getList() const { return m_list; }

private:
    SScale9ButtonList* m_list = nullptr;  // controls of the layout
    engine::LabelTTF* m_attempts = nullptr;
};

class SCorpsPirateSelectBoxFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
