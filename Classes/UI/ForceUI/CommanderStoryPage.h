// The story page of one owned commander on "CommanderStoryPage.xml": the
// large card "5/1" (`CommanderMetaBigItem`), the card's type name "5/2/1/1"
// and its description "5/2/2". Drawn when the data is dirty and a commander
// is set; a page without a commander keeps what it showed. Layout element
// "CommanderStoryPage". Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"

class CommanderMetaBigItem;
namespace engine {
class LabelTTF;
}

class CommanderStoryPage : public SFileNode {
public:
    static constexpr const char* kLayout = "CommanderStoryPage.xml";

    // Autoreleased.
    static CommanderStoryPage* create(int touchPriority);

    void setCommanderId(long long id);
    long long getCommanderId() const { return m_commanderId; }
    // Forgets the commander without a redraw.
    void clearCacheData() { m_commanderId = -1; }

    bool initLayout() override;
    void updateData() override;

private:
    explicit CommanderStoryPage(int touchPriority);

    long long m_commanderId = -1;
    CommanderMetaBigItem* m_card = nullptr;     // "5/1"
    engine::LabelTTF* m_typeName = nullptr;     // "5/2/1/1"
    engine::LabelTTF* m_description = nullptr;  // "5/2/2"
};

class CommanderStoryPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
