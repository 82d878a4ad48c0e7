// The fleet edit dialog (dialog type 25, "FleetModify.xml", priority -77):
// one commander card ("2/5/7"), the formation grid ("2/9") filled from the
// home ship stock through the ship choice list ("31"), the fleet's name
// ("2/6/1/1"), attack range and target arrows ("2/7"), three summary values
// ("2/5/1/1" to "2/5/3/1"), the tool bar "2/10" (commit, save and load
// formation, auto setup, clear, help) and the formation slot panel "3".
//
// The openers call setShipTeamEidtType, setCommanderID and
// setShipTeamLoadedGas in that order (or setFightShipteamInfo for a fleet
// seen in a battle, edit type 3). A commit sends one create, edit or
// commander-screen edit request (1316, 1320, 1517); the answers 1317, 1321
// and 1518 are followed by the He3 load answer 1329, which may offer the
// missing He3 for credits (request 1328). 1341 naming this fleet sends the
// dialog back. Leaving with unsaved changes asks first. Ships move between
// the aprons and the local home stock; the fleet arrangement request (1318)
// refreshes that stock when the dialog is built, left and destroyed.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "UI/Dialog/SDialogBase.h"
#include "UI/ForceUI/ApronPanel.h"

class CMButton;
class CMScale9Button;
class CommanderMetaItem;
class CursorTextField;
class SPopupDialog2;
class ShipChooseList;
struct MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP;
struct MSG_RESP_SHIPTEAMINFO;
struct MSG_SHIPTEAM_NUM;
namespace engine {
class LabelTTF;
}

class FleetModifyPage : public SDialogBase {
public:
    static constexpr int kDialogType = 25;
    static constexpr int kPriority = -77;
    static constexpr const char* kLayout = "FleetModify.xml";
    static constexpr int kApronCount = 9;
    static constexpr int kSlotCount = 3;
    static constexpr int kNameBytes = 32;  // the requests' name field
    static constexpr int kNameChars = 32;  // the name field's limit
    static constexpr int kCommitTarget = 74;
    static constexpr float kWaitSeconds = 10.f;
    static constexpr float kToastSeconds = 3.5f;

    struct FleetModifyPagePrivate {
        struct SApronMeta {
            int64_t model = -1;
            int32_t body = -1;
            int32_t count = 0;
            void reset() { setData(-1, -1, 0); }
            void setData(int64_t m, int32_t b, int32_t c) {
                model = m;
                body = b;
                count = c;
            }
            void getData(int64_t& m, int32_t& b, int32_t& c) const {
                m = model;
                b = body;
                c = count;
            }
        };
        // Sums over the aprons' ships.
        struct Totals {
            long long Locomotivity = 0;
            long long Storage = 0;  // the fleet's He3 capacity
            double Supply = 0;
            long long defenceAssessment = 0;
            long long attackAssessment = 0;
        };

        uint8_t loaded = 0;
        int64_t commanderId = -1;
        int64_t cachedFleetId = -1;
        std::string fleetName;
        std::vector<SApronMeta> aprons = std::vector<SApronMeta>(kApronCount);
        uint8_t attackRange = 0;
        uint8_t attackTarget = 0;
        int32_t editType = ApronPanel::kEditReadOnly;
        Totals totals;
        int32_t shipTotal = 0;

        void reset();
        void setApronData(int index, int64_t model, int32_t body, int32_t count);
        void reestApronMetaVector();
        void resetShipModelInfoEx();
        void generateDefaultFleetName(const std::string& commanderName);
    };

    struct SOPArg {
        int32_t kind = -1;  // 0 load a saved formation, 1 save one, -1 none
        int32_t index = -1;
        void reset() {
            kind = -1;
            index = -1;
        }
    };

    // The default name of a commander: blanks become "_", formatted into
    // "FleetModify_31" (the key itself when the text does not fit).
    static std::string defaultFleetName(const std::string& commanderName);
    // The longest head of the text of at most `bytes` bytes that ends on a
    // whole UTF-8 character.
    static std::string fitUtf8(const std::string& text, size_t bytes);

    FleetModifyPage();
    ~FleetModifyPage() override;

    void onEnter() override;
    void onExit() override;
    void onShowActionEnd() override;
    void clearCacheData() override;
    void preInit() override;
    void afterInit() override;
    void onDialogReturn(engine::Node* sender, void* data) override;

    // --- the openers' setters --------------------------------------------------------
    void setShipTeamEidtType(ApronPanel::EShipTeamEditType type);
    void setCommanderID(long long commanderId, long long fleetId);
    void setShipTeamLoadedGas(int he3) { m_loadedHe3 = he3; }
    // A battle's record of a fleet, read-only (edit type 3); null or a fleet
    // id of -1 is ignored.
    void setFightShipteamInfo(const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* info);

    long long getFleetID() const { return m_fleetId; }
    long long getCommanderID() const { return m_edit.commanderId; }
    long long getPreviousCommanderID() const { return m_previousCommander; }
    ApronPanel::EShipTeamEditType getEditType() const {
        return static_cast<ApronPanel::EShipTeamEditType>(m_edit.editType);
    }
    int getLoadedGas() const { return m_loadedHe3; }
    bool isShowingFightView() const { return m_edit.editType == ApronPanel::kEditFromBattle; }
    bool isModified() const { return m_modified != 0; }
    bool isNewFleet() const { return m_newFleet != 0; }
    int getLastCommitMode() const { return m_lastCommitMode; }
    const FleetModifyPagePrivate& getEditState() const { return m_edit; }
    const SOPArg& getPendingOperation() const { return m_pending; }
    int getAttackRange() const { return m_edit.attackRange; }
    int getAttackTarget() const { return m_edit.attackTarget; }
    // The He3 the aprons' ships hold.
    long long getHe3Capacity() const { return m_edit.totals.Storage; }

    ApronPanel* getApronPanel() const { return m_apronPanel; }
    ShipChooseList* getShipChooseList() const { return m_shipList; }
    CommanderMetaItem* getCommanderCard() const { return m_card; }
    CursorTextField* getNameField() const { return m_nameField; }
    CMScale9Button* getCommitButton() const { return m_commitBtn; }
    SPopupDialog2* getSlotPanel() const { return m_slotPanel; }

    // --- fleet edit -------------------------------------------------------------------
    void setCommanderInfo(long long commanderId);
    void updateApronStatus(long long commanderId);
    void requestArmadaInfo(long long fleetId);
    void setupArmadaDefaultInfo();
    void setupArmadaInfo(const MSG_RESP_SHIPTEAMINFO* info);
    void setupArmadaFleet(const MSG_RESP_SHIPTEAMINFO* info);
    void setupCommanderInfo(const MSG_RESP_SHIPTEAMINFO* info);
    void updateFleetAttribs(int body, long long model, int count);
    void setupArmadaDetailAttrib();
    void setFleetName(const std::string& name);
    bool checkFleetName(const std::string& name);
    bool commitFleetAttrib(int mode);
    void saveCacheData();
    void loadCacheData();

    void onCommitBtnClicked(engine::Node* sender, void* data);
    void onGeneraFleetNameClicked(engine::Node* sender, void* data);
    void onAttackRangePrev(engine::Node* sender, void* data);
    void onAttackRangeNext(engine::Node* sender, void* data);
    void onAttackTargetPrev(engine::Node* sender, void* data);
    void onAttackTargetNext(engine::Node* sender, void* data);
    void onChangeCommander(engine::Node* sender, void* data);
    void onClickCommanderDetailBnt(engine::Node* sender, void* data);
    void onHelpBtnClicked(engine::Node* sender, void* data);
    void onJoinShip(engine::Node* sender, void* data);
    void onEditApron(engine::Node* sender, void* data);
    void onConfirmCloseDlg(engine::Node* sender, void* data);
    void onConfirmSupplyFull(engine::Node* sender, void* data);
    void onRefuseSupplyFull(engine::Node* sender, void* data);
    void onDialogReturnImpl();

    // Server answers.
    void onResqCreateFleet(engine::Object* message);
    void onResqEditFleet(engine::Object* message);
    void onResqEditFleet2(engine::Object* message);
    void onRespDismissFleet(engine::Object* message);
    void onRespLoadShipteamGas(engine::Object* message);
    void onRecvArmadaInfo(engine::Object* message);

    // --- auto setup and saved formations -----------------------------------------
    void doAutoSetupTeam();
    void doAutoSetupTeam(long long model);
    void onAutoSetupTeamClicked(engine::Node* sender, void* data);
    void onSaveBtnClicked(engine::Node* sender, void* data);
    void onLoadBtnClicked(engine::Node* sender, void* data);
    void onClearApronClicked(engine::Node* sender, void* data);
    void onSaveLoadSlotClick(engine::Node* sender, void* data);
    void onSlotPanelClose(engine::Node* sender, void* data);
    void onOpConfimCallback(engine::Node* sender, void* data);
    void showSlotPanel();
    void fillSlotFleetApronInfo(engine::Node* slotNode, int slot);
    void loadFleetFromSlot(int slot);
    void saveFleetToSlot(int slot);
    void doLoadSlot(int slot) { loadFleetFromSlot(slot); }
    void doSavelSlot(int slot) { saveFleetToSlot(slot); }
    void setArpronData(const MSG_SHIPTEAM_NUM& saved, int apron);
    void clearApronPanel();

private:
    using Handler = void (FleetModifyPage::*)(engine::Object*);
    void registerNetMessage(int id, Handler handler);
    void unregisterNetMessage(int id);
    void refreshAttackLabels();
    void setArrowsTouchable(bool touchable);
    void goBack();
    void toast(const std::string& text);
    std::string nameFieldText() const;

    FleetModifyPagePrivate m_edit;
    long long m_previousCommander = -1;
    long long m_fleetId = -1;
    SOPArg m_pending;
    int m_lastCommitMode = -1;
    uint8_t m_modified = 0;
    int m_loadedHe3 = 0;
    uint8_t m_newFleet = 1;
    bool m_awaitingRecord = false;

    CMButton* m_closeBtn = nullptr;  // controls of the layout
    CommanderMetaItem* m_card = nullptr;
    engine::LabelTTF* m_attribLabels[3] = {nullptr, nullptr, nullptr};
    CursorTextField* m_nameField = nullptr;
    CMButton* m_defaultNameBtn = nullptr;
    CMButton* m_rangePrev = nullptr;
    CMButton* m_rangeNext = nullptr;
    engine::LabelTTF* m_rangeLabel = nullptr;
    CMButton* m_targetPrev = nullptr;
    CMButton* m_targetNext = nullptr;
    engine::LabelTTF* m_targetLabel = nullptr;
    ApronPanel* m_apronPanel = nullptr;
    ShipChooseList* m_shipList = nullptr;
    engine::Node* m_toolBar = nullptr;
    CMScale9Button* m_commitBtn = nullptr;
    CMScale9Button* m_saveBtn = nullptr;
    CMScale9Button* m_loadBtn = nullptr;
    CMScale9Button* m_autoBtn = nullptr;
    CMButton* m_clearBtn = nullptr;
    CMScale9Button* m_helpBtn = nullptr;
    SPopupDialog2* m_slotPanel = nullptr;
};
