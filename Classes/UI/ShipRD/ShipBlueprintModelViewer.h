// The ship model viewer (dialog type 82, "ShipBlueprintModelViewer.xml",
// touch priority -77): one ship design, reached through its blueprint or its
// ship model id (one number in both roles).
//
// Blueprint mode (setBlueprintId) shows the research: the blueprint and part
// icons with owned against needed fragments, the research building level and
// the metal and He3 it costs, the research button (request 3050) and the
// arrows that step through the list of the research centre or production
// dialog waiting underneath. Model mode (setShipModelId) shows the design
// only: costs, button and arrows hidden, icons without owned counts. A reply
// 3051 is taken only for the blueprint this viewer asked for: status 0 plays
// the success panel and moves on to the chain's "Next"; another status gives
// the button back. A chain end (no "Next", or no blueprint row) hides the
// button until a later load enables it again.
//
// The attribute list "8/1" (SScale9ButtonList): the design's assessment, its
// place in its blueprint chain, features, turn, Yare, stability and Defend,
// the attack, defence and assist blocks summed from its parts and body,
// build time and cost, with the player's technology bonuses as highlighted
// second values when asked to. The rows are added hidden and revealed one
// per frame in index order; a reload restarts the reveal.
//
// The part sums are plain functions over a design (body plus parts, each
// needed n times), usable without a screen. A part or model id missing from
// its table adds nothing and logs one line. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "DataCtrl/TechInfoCtrl.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "UI/Dialog/SDialogBase.h"

class CMButton;
class CMScale9Button;
class RichTextLabel;
class SScale9ButtonList;
class ShipModelInfoItem;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class ShipBlueprintModelViewer : public SDialogBase {
public:
    static constexpr int kDialogType = 82;
    static constexpr const char* kLayout = "ShipBlueprintModelViewer.xml";
    static constexpr int kPriority = -77;
    static constexpr const char* kAttribListPath = "8/1";
    static constexpr int kResearchBuilding = 10;
    static constexpr int kFactoryBuilding = 7;
    static constexpr int kResearchSound = 46;
    static constexpr int kHelpDialog = 86;
    static constexpr int kShipyardDialog = 70;
    static constexpr float kToastSeconds = 3.5f;

    // The attack parts of a design.
    struct SAttackAttribs {
        std::string names;        // "Name" of each attack part, joined with ","
        std::string damageOther;  // "min-max" of the hurt types other than 11 to 14
        std::string damage11;
        std::string damage13;
        std::string damage12;
        std::string damage14;
        int32_t minRange = -1;  // unset
        int32_t maxRange = 0;
        int32_t backfill = 0;
        float ratio = 0.f;
        float blast = 0.f;
        float headoff = 0.f;
        bool isEmpty() const { return names.empty(); }
    };
    struct SDefenseAttribs {
        int32_t shield = 0;
        int32_t endure = 0;
        float repairShieldBout = 0.f;
        float repairEndureBout = 0.f;
        float reboundHurt = 0.f;
        float cancelHurt = 0.f;
        float counteract11 = 0.f;
        float counteract12 = 0.f;
        float counteract13 = 0.f;
        float counteract14 = 0.f;
        float headoffRatio = 0.f;
        bool isEmpty() const;
    };
    struct SAssistAttribs {
        typedef std::pair<std::string, std::string> Supply;  // (name, text)
        int32_t locomotivity = 0;
        int32_t storage = 0;
        std::vector<Supply> attackSupplies;
        std::vector<Supply> otherSupplies;  // defence and assist parts, the body
        bool isEmpty() const {
            return locomotivity <= 0 && storage <= 0 && attackSupplies.empty() && otherSupplies.empty();
        }
    };
    typedef TechInfoCtrl::SShipAdditionMeta SShipAdditionMeta;

    ShipBlueprintModelViewer();
    ~ShipBlueprintModelViewer() override;

    void afterInit() override;
    void onEnter() override;
    void onExit() override;

    // Blueprint mode; loads everything for the blueprint.
    void setBlueprintId(int blueprintId, bool withTechnology);
    // Model mode; the id's low 32 bits are the blueprint and model id.
    void setShipModelId(int64_t modelId, bool withTechnology);
    // Reloads the current blueprint in blueprint mode, then the open info boxes.
    void updatePageData();

    // The steps of a load: title, page 1 (images, icons, conditions, costs,
    // arrows), page 2 (the attribute list).
    void loadShipBaseAttribs();
    void loadPage1();
    void loadPartList();
    void addShipModelInfo();
    void addShipPartInfo(int propsId, int needed);
    void updatePrevNextBtnStatus();

    // Tap callbacks.
    void onResearchBtnClicked(engine::Node* sender, void* data);
    void onConfirmQuckBuyLackRes(engine::Node* sender, void* data);
    void onClickShipModalItem(engine::Node* sender, void* data);
    void onClickShipPartItem(engine::Node* sender, void* data);
    void onHelpBtnClicked(engine::Node* sender, void* data);
    void onAutoCloseSuccessTipPanel(engine::Node* sender, void* data);
    void onGotoProduceShip(engine::Node* sender, void* data);
    void onPrevBtnClicked(engine::Node* sender, void* data);
    void onNextBtnClicked(engine::Node* sender, void* data);
    void onBackBtnClicked(engine::Node* sender, void* data);
    // Reply 3051.
    void onRespShipmodelCreate(engine::Object* message);
    void showSuccessTipPanel();
    // Owned and needed numbers into two labels (no screen calls it).
    void updatePartItemNumLab(engine::LabelTTF* owned, engine::LabelTTF* needed, int ownedCount,
                              int neededCount);

    bool canResearch() const { return m_canResearch; }
    int getNeededBuildingLevel() const { return m_neededLevel; }
    int getRequestedBlueprintId() const { return m_requestedId; }
    // "+1" to "+3" for the design grade of the blueprint, else empty.
    const std::string& getGradeMark() const { return m_gradeMark; }
    SScale9ButtonList* getPartList() const { return m_partList; }
    CMScale9Button* getResearchButton() const { return m_researchButton; }
    CMButton* getPrevButton() const { return m_prevButton; }
    CMButton* getNextButton() const { return m_nextButton; }
    engine::Node* getSuccessPanel() const { return m_successPanel; }
    engine::Node* getCostGroup() const;
    engine::LabelTTF* getNameLabel() const { return m_nameLabel; }
    engine::LabelTTF* getMetalLabel() const { return m_metalLabel; }
    engine::LabelTTF* getHe3Label() const { return m_he3Label; }
    RichTextLabel* getConditionLabel() const { return m_conditionLabel; }
    engine::LabelTTF* getBodyTypeLabel() const { return m_bodyTypeLabel; }
    engine::LabelTTF* getArmourLabel() const { return m_armourLabel; }
    engine::LabelTTF* getPanelText() const { return m_panelText; }
    engine::Sprite* getShipImage() const { return m_shipImage; }
    int getBlueprintId() const { return m_blueprintId; }
    int getModelId() const { return m_modelId; }
    bool isModelMode() const { return m_modelMode; }
    bool isWithTechnology() const { return m_withTechnology; }

    // Rebuilds the attribute list for the current ids and flag.
    void loadPage2();
    // Appends the attack, defence and assist blocks of the current design.
    void loadPartAttribs(const SShipAdditionMeta& bonuses);
    // Shows the next hidden row; stops once all are shown.
    void onAsynLoadShipAttribItem(float dt);

    // One row's attributes, the part needed `count` times; an empty row adds nothing.
    static void loadAttackPartAttrib(const PropertyMap& row, SAttackAttribs& attack, SAssistAttribs& assist,
                                     int count, bool named);
    static void loadDefensePartAttrib(const PropertyMap& row, SDefenseAttribs& defense,
                                      SAssistAttribs& assist, int count);
    static void loadAssistPartAttrib(const PropertyMap& row, SAssistAttribs& assist, int count);
    // The three records of a design: its parts in ascending part id, then its body.
    static void collectPartAttribs(int blueprintId, int modelId, SAttackAttribs& attack,
                                   SDefenseAttribs& defense, SAssistAttribs& assist);
    // The blocks of lines of the three records, appended to `rows` (retained).
    static void appendPartAttribLines(const SAttackAttribs& attack, const SDefenseAttribs& defense,
                                      const SAssistAttribs& assist, const SShipAdditionMeta& bonuses,
                                      bool withTechnology, std::vector<ShipModelInfoItem*>& rows);
    // The row of a table found by its second key, without a log line; an
    // empty map when none.
    static const PropertyMap& findRowBySecond(unsigned slot, int id);
    // The body row of a design; an empty map (one log line) when the model or
    // its body is missing.
    static const PropertyMap& findBodyRow(int modelId, const char* caller);

    SScale9ButtonList* getAttribList() const { return m_attribList; }
    const std::vector<ShipModelInfoItem*>& getAttribRows() const { return m_rows; }
    int getShownRows() const { return m_shownRows; }

private:
    void clearRows();
    void addRow(ShipModelInfoItem* row);
    void load();
    void sendResearch();
    // The previous (step -1) or next blueprint from the dialog waiting
    // underneath: the research centre first, then the production dialog; -1
    // without either.
    int neighbourBlueprint(int step) const;
    bool hasListBehind() const;

    // Controls of the layout.
    engine::Sprite* m_shipImage = nullptr;
    engine::LabelTTF* m_nameLabel = nullptr;
    engine::LabelTTF* m_metalLabel = nullptr;
    engine::LabelTTF* m_he3Label = nullptr;
    RichTextLabel* m_conditionLabel = nullptr;
    engine::LabelTTF* m_bodyTypeLabel = nullptr;
    engine::LabelTTF* m_armourLabel = nullptr;
    CMScale9Button* m_researchButton = nullptr;
    SScale9ButtonList* m_attribList = nullptr;
    SScale9ButtonList* m_partList = nullptr;
    engine::Node* m_successPanel = nullptr;
    engine::LabelTTF* m_panelText = nullptr;
    engine::Sprite* m_panelShip = nullptr;
    CMScale9Button* m_helpButton = nullptr;
    CMButton* m_prevButton = nullptr;
    CMButton* m_nextButton = nullptr;

    int m_blueprintId = -1;
    int m_modelId = -1;
    bool m_canResearch = false;
    int m_neededLevel = 0;
    bool m_modelMode = false;
    bool m_withTechnology = false;
    int m_requestedId = -1;  // the blueprint of the research request awaiting 3051
    std::string m_gradeMark;
    std::vector<ShipModelInfoItem*> m_rows;  // retained
    int m_shownRows = 0;
};
