// The ship model viewer (dialog type 82, "ShipBlueprintModelViewer.xml",
// touch priority -77): one ship design, reached through its blueprint or its
// ship model id (one number in both roles).
//
// So far the viewer builds the attribute list "8/1" (SScale9ButtonList):
// the design's assessment, its place in its blueprint chain, features, turn,
// Yare, stability and Defend, the attack, defence and assist blocks summed
// from its parts and body, build time and cost, with the player's technology
// bonuses as highlighted second values when asked to. The rows are added
// hidden and revealed one per frame in index order.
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

class SScale9ButtonList;
class ShipModelInfoItem;

class ShipBlueprintModelViewer : public SDialogBase {
public:
    static constexpr int kDialogType = 82;
    static constexpr const char* kLayout = "ShipBlueprintModelViewer.xml";
    static constexpr int kPriority = -77;
    static constexpr const char* kAttribListPath = "8/1";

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

    // Blueprint mode; loads the list for the blueprint.
    void setBlueprintId(int blueprintId, bool withTechnology);
    // Model mode; the id's low 32 bits are the blueprint and model id.
    void setShipModelId(int64_t modelId, bool withTechnology);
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

    SScale9ButtonList* m_attribList = nullptr;  // control of the layout
    int m_blueprintId = -1;
    int m_modelId = -1;
    bool m_modelMode = false;
    bool m_withTechnology = false;
    std::vector<ShipModelInfoItem*> m_rows;  // retained
    int m_shownRows = 0;
};
