// The commander codex on "CommanderIllustrations.xml" (layout element
// "CommanderIllustrations"): every card of the Commander table that is not
// hidden, as a grid ("11") of cells, owned cards with their commander and
// the others grey, a filter by card type ("9/1" the next filter, "9/2" its
// tip) and the owned and shown counts ("8", its layout text the format of
// two integers). The cells are built once, at the first draw with dirty
// data, and placed one per frame; later refreshes only filter them again and
// scroll back. A tap opens the card's detail dialog. Observes "1501" while
// on the stage (a new commander turns its grey cell into an owned one).
// Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"

class CMButton;
class CommanderInfoItem;
class SScale9ButtonList;
struct MSG_RESP_COMMANDERBASEINFO_TEMP;
namespace engine {
class LabelTTF;
class ObjectArray;
}  // namespace engine

class CommanderIllustrations : public SFileNode {
public:
    static constexpr const char* kLayout = "CommanderIllustrations.xml";
    static constexpr float kNoOffset = 9998999.f;
    static constexpr int kFilterCount = 5;

    // Autoreleased; null when it cannot be made.
    static CommanderIllustrations* create(int priority);

    bool initLayout() override;
    void updateData() override;
    void onEnter() override;
    void onExit() override;

    void loadCommanderList();
    void doAsynLoadCommanderList();
    void doSynchLoadCommanderList();
    void updateSorTipLabel();
    void updateListSort();
    void setNumber(int owned, int shown);
    void restoreState();
    void setDefaultOrder(int filter);
    int getFilter() const { return m_filter; }
    // The card type the filter shows, 0 for all.
    int getAccepyType() const;
    bool accepts(int cardType) const;
    int getCount() const;
    int getOwnedCount() const { return m_ownedCount; }
    int getShownCount() const { return m_shownCount; }
    SScale9ButtonList* getList() const { return m_list; }

    long long getPreviousCommanderId(int cardId, bool& isCommander);
    long long getNextCommanderId(int cardId, bool& isCommander);

    CommanderInfoItem* createCommander(const MSG_RESP_COMMANDERBASEINFO_TEMP* summary);
    CommanderInfoItem* createCommander(int cardId);

    void onFirstKeyValueChanged(engine::Node* sender, void* data);
    void onItemClicked(engine::Node* sender, void* data);
    void onAsynLoadCommander(float dt);
    void onRespCreateCommander(engine::Object* object);

private:
    explicit CommanderIllustrations(int priority);
    ~CommanderIllustrations() override;
    void placeCell(CommanderInfoItem* cell);
    CommanderInfoItem* prepared(CommanderInfoItem* cell);

    bool m_restorePending = false;
    float m_savedOffset = kNoOffset;
    int m_filter = 0;
    bool m_loaded = false;
    int m_shownCount = 0;
    int m_ownedCount = 0;
    int m_placedCount = 0;
    size_t m_nextCell = 0;                   // the fill step's place in the cells
    engine::ObjectArray* m_cells = nullptr;  // retained, in card-id order
    bool m_observing = false;

    engine::LabelTTF* m_countLabel = nullptr;  // "8"
    CMButton* m_filterButton = nullptr;        // "9/1"
    engine::LabelTTF* m_filterTip = nullptr;   // "9/2"
    SScale9ButtonList* m_list = nullptr;       // "11"
};

class CommanderIllustrationsFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
