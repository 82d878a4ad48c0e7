// The gene exchange page ("CommanderGene.xml"), the layout element
// "CommanderGene" of the recruit dialog (registered by this file's own
// registrar): commander debris exchanged for one of up to four special loot
// entries (toggles "4/6/2/0" to "4/6/2/3", icons "4/6/2/%d/1"); up to five
// common entries are shown in the icons "4/3/0" to "4/3/4". The exchange
// button "6/1" (its cost label "1") sends 1545; the reply 1546 plays the
// success effect in "4/7/2" while the card "4/5/1" hides, then shows the
// award. "7/1" debris, "7/2" opens the source pop-up "41", "8/1" the
// information pop-up "40" with the broadcast lists "2/1/1" (all) and
// "2/2/1" (own). Observes 2656, 2601, 2657, 1546 and 1519 only while shown.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "Common/Layout/SFileNode.h"
#include "DataCtrl/PlayerRecords.h"

class CMScale9Button;
class RichTextLabel;
class SIconItem;
class SPopupDialog2;
class SScale9ButtonList;
namespace engine {
class LabelTTF;
}

class CommanderGene : public SFileNode {
public:
    static constexpr const char* kLayout = "CommanderGene.xml";
    static constexpr const char* kSuccessEffect = "xml/Effect/CommanderGeneDrawSuccEffect.xml";
    static constexpr int kMaxCommon = 5;
    static constexpr int kMaxSpecial = 4;
    static constexpr int kGuideFirstSpecial = 62;
    static constexpr int kGuideExchange = 63;
    static constexpr int kExchangeSound = 47;
    static constexpr float kToastSeconds = 3.5f;
    static constexpr int kReplyLength = 12;
    static constexpr int kResultLength = 18;  // through the first card's crystals

    explicit CommanderGene(int priority);
    ~CommanderGene() override;

    void setVisible(bool visible) override;
    void onEnter() override;
    void onExit() override;
    bool initLayout() override;
    void updateData() override;
    void refresh();
    void clear();

    void loadLootdList();
    void addCommLootdItem(const LOOTDEBRIS_TEMP& entry);
    void addSpecialLootdItem(const LOOTDEBRIS_TEMP& entry);
    void setIconItemData(SIconItem* icon, const LOOTDEBRIS_TEMP& entry);
    void setSpecialItemData(int index, const LOOTDEBRIS_TEMP& entry);
    static bool getLootdItemInfo(const LOOTDEBRIS_TEMP& entry, int& kind, int& amount);
    static bool getLootdItemInfo(const LOOTDEBRIS_TEMP& entry, std::string& image, int& amount);
    void updateSpecialLootdItemSelectedStatus(int index);
    void updateGeneDisplay();
    void loadDebrisBroadcastList();
    void showInfoPanel();
    void showSrcPanel();

    void startMergeSuccessAnimate();
    void stopMergeSuccessAnimate();
    void onMergeSuccessAnimateCallback();
    void showSpecialAward(const LOOTDEBRIS_TEMP& entry);
    void showCommanderExitTip(int cardId, int count);
    void autoCloseSuccessTipResultLayer(float dt);

    // Control callbacks.
    void onSpecialLootdItemClicked(engine::Node* sender, void* data);
    void onMergeBtnClicked(engine::Node* sender, void* data);
    void onInfoBtnClicked(engine::Node* sender, void* data);
    void onBtnSrcClicked(engine::Node* sender, void* data);
    void onCloseInfoPanel(engine::Node* sender, void* data);
    void onCloseSrcPnael(engine::Node* sender, void* data);
    void onActionTaskClick(engine::Node* sender, void* data);
    void onGotoLuckDrawClick(engine::Node* sender, void* data);

    // "2656", "2601", "2657", "1546", "1519".
    void onRespLootdChanged(engine::Object* object);
    void onRespResourceChanged(engine::Object* object);
    void onRespLootDebrisBroadcast(engine::Object* object);
    void onRespExchangeCommanderCard(engine::Object* object);
    void onRespCommanderCard(engine::Object* object);

    int getSelectedSpecial() const { return m_selected; }
    int getExchangedId() const { return m_exchangedId; }
    bool getDuplicate() const { return m_duplicate; }
    const std::vector<LOOTDEBRIS_TEMP>& getCommonList() const { return m_common; }
    const std::vector<LOOTDEBRIS_TEMP>& getSpecialList() const { return m_special; }
    CMScale9Button* getExchangeButton() const { return m_exchangeButton; }
    RichTextLabel* getCostLabel() const { return m_costLabel; }
    SPopupDialog2* getInfoPanel() const { return m_infoPanel; }
    SPopupDialog2* getSourcePanel() const { return m_sourcePanel; }
    SScale9ButtonList* getAllBroadcasts() const { return m_allBroadcasts; }
    SScale9ButtonList* getOwnBroadcasts() const { return m_ownBroadcasts; }
    engine::Node* getCardNode() const { return m_cardNode; }
    engine::Node* getEffectHolder() const { return m_effectHolder; }

private:
    void observe(bool on);
    static int cost();
    static int debris();

    std::vector<LOOTDEBRIS_TEMP> m_common;
    std::vector<LOOTDEBRIS_TEMP> m_special;
    int m_selected = -1;
    int m_exchangedId = -1;
    bool m_duplicate = false;
    SPopupDialog2* m_infoPanel = nullptr;
    SPopupDialog2* m_sourcePanel = nullptr;
    RichTextLabel* m_costLabel = nullptr;
    engine::LabelTTF* m_debrisLabel = nullptr;
    engine::LabelTTF* m_sourceText = nullptr;
    CMScale9Button* m_exchangeButton = nullptr;
    SScale9ButtonList* m_allBroadcasts = nullptr;
    SScale9ButtonList* m_ownBroadcasts = nullptr;
    engine::Node* m_cardNode = nullptr;
    engine::Node* m_effectHolder = nullptr;
    engine::Node* m_resultLayer = nullptr;
};

class CommanderGeneFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
