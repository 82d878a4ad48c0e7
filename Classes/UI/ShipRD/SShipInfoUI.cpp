/*
 * Fills the ship info dialog from a stored ship model. setShipInfo records the model and runs
 * UpdateData, which groups the parts into rows, sums hull and part values, applies the technology
 * effects and writes the labels and both cost layers. onModuleClick fills the second panel from
 * the clicked row. Labels with a format must have it cached in findControls before
 * UpdateLabelFormat can fill them, so the controls are looked up before the first update.
 */
#include "UI/ShipRD/SShipInfoUI.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/SIconNumber.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "DataCtrl/TechInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/Ships/SShipModuleItem.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/ShipRD/SShipBigIcon.h"
#include "UI/ShipRD/ShipBlueprintModelViewer.h"
#include "engine/LabelTTF.h"

namespace {

// Present and not empty.
bool has(const PropertyMap& row, const char* key) {
    auto it = row.find(key);
    return it != row.end() && !it->second.empty();
}
// A missing key gives 0, and so does text that does not start with a number.
int intOf(const PropertyMap& row, const char* key) {
    auto it = row.find(key);
    return it == row.end() ? 0 : std::atoi(it->second.c_str());
}
// A missing or empty value shows as "0" instead of a blank label.
std::string textOr0(const PropertyMap& row, const char* key) {
    return has(row, key) ? row.find(key)->second : std::string("0");
}
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

// Attribute panel labels "4/1" to "4/12" whose layout text is a format.
const bool kCachedAttrib[12] = {false, false, true,  false, false, true,
                                false, false, false, false, true,  true};

}  // namespace

// The cast guards against another dialog being current after the switch; the model is then not
// handed over.
void SShipInfoUI::show(int64_t modelId, bool flag) {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->changeDialog(ShipBlueprintModelViewer::kDialogType, true, false);
    if (auto* viewer = dynamic_cast<ShipBlueprintModelViewer*>(hud->getCurrentDialog()))
        viewer->setShipModelId(modelId, flag);
}

SShipInfoUI::SShipInfoUI() : SDialogBase(kLayout, kPriority) {}

SShipInfoUI::~SShipInfoUI() = default;

void SShipInfoUI::onEnter() {
    SDialogBase::onEnter();
    // m_modules marks whether the controls were found. UpdateData makes the same test, so
    // setShipInfo also works before the dialog has entered the stage.
    if (m_modules == nullptr) findControls();
}

void SShipInfoUI::findControls() {
    engine::Node* panel = FindControl("4/1");
    FindControl(&m_icon, "4/1/1");
    FindControl(&m_name, "4/1/2");
    if (panel) {
        for (int i = 0; i < 12; ++i) {
            // This path is relative to the panel "4/1", so control n has the full path "4/1/4/n"
            // and sits in m_attrib[n - 1].
            const std::string path = "4/" + std::to_string(i + 1);
            if (FindControl(&m_attrib[i], path.c_str(), panel) && kCachedAttrib[i])
                CacheLabelFormat(m_attrib[i]);
        }
    }
    if (FindControl(&m_modules, "4/2/1/3")) {
        m_modules->setCallback(this, ENGINE_CALLND(SShipInfoUI::onModuleClick));
        m_modules->setIgnoreFirstLineMargin(true);
    }
    if (engine::Node* modulePanel = FindControl("4/2/1/2")) {
        for (int i = 0; i < 11; ++i) {
            // m_module[9] therefore stays null, and moduleLabel(10) returns null.
            if (i == 9) continue;  // "10" holds the costs
            const std::string path = std::to_string(i + 1);
            // Indexes 1, 5 and 8 (controls 2, 6 and 9) are the labels onModuleClick fills through
            // UpdateLabelFormat, so their layout text must be kept as a format before it is
            // overwritten.
            if (FindControl(&m_module[i], path.c_str(), modulePanel) && (i == 1 || i == 5 || i == 8))
                CacheLabelFormat(m_module[i]);
        }
        const char* costs[3] = {"10/1", "10/2", "10/3"};
        for (int i = 0; i < 3; ++i) FindControl(&m_moduleCost[i], costs[i], modulePanel);
    }
}

void SShipInfoUI::setShipInfo(int64_t modelId) {
    m_modelId = modelId;
    UpdateData();
}

// Rebuilds the whole dialog from m_modelId. An unknown model leaves the part list empty and the
// labels as they were.
void SShipInfoUI::UpdateData() {
    if (m_modules == nullptr) findControls();
    ShipInfoCtrl* ships = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
    ShipModelInfoEx* model = ships->GetShipModelInfo(m_modelId, true);
    if (model == nullptr) {
        // The model may not be among those already held, so the controller is asked to add it and
        // the lookup is tried once more.
        ships->AddCorpsShipModelInfo(m_modelId);
        model = ships->GetShipModelInfo(m_modelId, true);
    }
    if (m_modules) m_modules->removeAllButton();
    // The selected row has just left the list, so the pointer must not outlive it.
    m_selected = nullptr;
    if (model == nullptr) {
        engine::Log::print("SShipInfoUI::UpdateData() no model %lld", static_cast<long long>(m_modelId));
        return;
    }
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    const int hullId = model->design.bodyId;
    const PropertyMap& hull = source->FindPropertyMapBySecond(StaticTableSlot::ShipBody, hullId);
    if (m_icon) m_icon->setInfo(hullId);
    setText(m_name, model->name);
    setText(m_attrib[8], ZurEvadi::stringWithFormat("%.1f", static_cast<double>(model->Yare)));
    const char* kindName = source->FindFirstAttributeBySecond(StaticTableSlot::ShipBody, hullId, "KindName");
    setText(m_attrib[9], kindName ? kindName : "");

    // One row per distinct part, in order of first appearance.
    std::vector<SShipModuleItem*> rows;
    // partCount comes from the stored design; clamping it to 0..kPartCapacity keeps the loop
    // inside the parts array.
    const int parts = std::max(0, std::min<int>(model->design.partCount, ShipModelInfo::kPartCapacity));
    for (int i = 0; i < parts && m_modules; ++i) {
        const int partId = model->design.parts[i];
        // The part ID serves as the row's tag, which is how a repeated part finds its row. Parts
        // 5, 7, 5 make two rows: row 5 is counted up twice and row 7 once.
        SShipModuleItem* row = dynamic_cast<SShipModuleItem*>(m_modules->GetButtonByTag(partId));
        if (row == nullptr) {
            row = SShipModuleItem::create();
            if (row == nullptr) continue;
            row->setTag(partId);
            row->setInfo(&source->FindPropertyMapBySecond(StaticTableSlot::ShipPart, partId));
            m_modules->addRadioButton(row);
            rows.push_back(row);
        }
        row->setCount(row->getCount() + 1);
    }
    if (!rows.empty()) m_modules->setSelectedID(rows.front()->getTag(), true);

    int shield = has(hull, "Shield") ? intOf(hull, "Shield") : 0;
    const int storage = intOf(hull, "Storage");
    int durability = intOf(hull, "Endure");
    int mobility = has(hull, "Locomotivity") ? intOf(hull, "Locomotivity") : 0;
    // 999 stands for "no range yet" so that the first part's MinRange replaces it; it is turned
    // back into 0 after the loop if no part lowered it.
    int attackMin = 0, attackMax = 0, turn = 0, rangeMin = 999, rangeMax = 0;
    float shieldRate = 0.f, endureRate = 0.f;
    TechInfoCtrl* tech = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetTechInfoCtrl();
    tech->GetShipBodyEffect(shieldRate, endureRate);
    // Both bonuses must be taken here, while shield and durability still hold the hull's values
    // alone. A hull shield of 200 at rate 0.25 gives a bonus of 50, whatever the parts add later.
    // The bonus is shown beside the total and is not part of it.
    const int shieldBonus = static_cast<int>(static_cast<float>(shield) * shieldRate);
    const int endureBonus = static_cast<int>(static_cast<float>(durability) * endureRate);
    for (SShipModuleItem* row : rows) {
        const int n = row->getCount();
        const PropertyMap& m = *row->getInfo();
        if (has(m, "Shield")) shield += n * intOf(m, "Shield");
        if (has(m, "Endure")) durability += n * intOf(m, "Endure");
        // The part's kind selects which technology effects apply to it.
        const int kind =
            intOf(source->FindFirstPropertyMapBySecond(StaticTableSlot::ShipPart, row->getTag()), "Kind");
        // Reset for each row so that no effect carries over from the previous part.
        // GetShipPartEffect fills four values, of which hit and range are used here.
        float hit = 0.f, cubage = 0.f, he3 = 0.f;
        int range = 0;
        tech->GetShipPartEffect(kind, hit, range, cubage, he3);
        // The constant is a hair above 1, so a product that float rounding leaves just below a
        // whole number can still truncate to that number. With hit 0, an assault of 100 becomes
        // about 100.0001 and stays 100.
        const float factor = hit + 1.0000009537f;
        // Truncated per part and then multiplied by the count. For three parts of MinAssault 10
        // and hit 0.25, 12.5 is cut to 12 and the row adds 36, not 37.
        attackMin += n * static_cast<int>(static_cast<float>(intOf(m, "MinAssault")) * factor);
        attackMax += n * static_cast<int>(static_cast<float>(intOf(m, "MaxAssault")) * factor);
        // Parts without a MinRange take no part in the ranges. The technology's range extends the
        // far end and leaves the near end alone.
        if (has(m, "MinRange")) {
            rangeMin = std::min(rangeMin, intOf(m, "MinRange"));
            rangeMax = std::max(rangeMax, intOf(m, "MaxRange") + range);
        }
        // The ship's turn value is the largest among its parts, not a sum.
        if (has(m, "Turn")) turn = std::max(turn, intOf(m, "Turn"));
        if (has(m, "Locomotivity")) mobility += n * intOf(m, "Locomotivity");
    }
    if (rangeMin == 999) rangeMin = 0;

    if (m_attrib[2]) UpdateLabelFormat(m_attrib[2], rangeMin, rangeMax);
    setText(m_attrib[4], ZurEvadi::stringWithFormat("%d", storage));
    if (m_attrib[5]) UpdateLabelFormat(m_attrib[5], attackMin, attackMax);
    setText(m_attrib[3], ZurEvadi::stringWithFormat("%d", mobility));
    const char* armour = source->getArmorType2(intOf(hull, "DefendType"));
    setText(m_attrib[7], armour ? armour : "");
    setText(m_attrib[6], ZurEvadi::stringWithFormat("%d", turn));
    setText(m_attrib[0], ZurEvadi::stringWithFormat("%d", shield));
    setText(m_attrib[1], ZurEvadi::stringWithFormat("%d", durability));
    // The bonuses stand just right of their totals.
    const struct {
        engine::LabelTTF* total;
        engine::LabelTTF* bonus;
        int value;
    } bonuses[2] = {{m_attrib[0], m_attrib[10], shieldBonus}, {m_attrib[1], m_attrib[11], endureBonus}};
    // Runs after the totals are written, because the position depends on the width of the new
    // text. A total at x 40 that is 30 wide puts its bonus at x 72. A bonus of 0 or less hides its
    // label.
    for (const auto& b : bonuses) {
        if (b.bonus == nullptr) continue;
        b.bonus->setVisible(b.value > 0);
        if (b.value <= 0) continue;
        UpdateLabelFormat(b.bonus, b.value);
        if (b.total) b.bonus->setPositionX(b.total->getPositionX() + b.total->getContentSize().width + 2.f);
    }
    updateCostLayer(1);
    updateCostLayer(2);
}

// Copies the clicked part's table row into the module panel. A sender of another class, or a row
// without info, leaves both the selection and the panel unchanged.
void SShipInfoUI::onModuleClick(engine::Node* sender, void*) {
    auto* row = dynamic_cast<SShipModuleItem*>(sender);
    if (row == nullptr || row->getInfo() == nullptr) return;
    m_selected = row;
    const PropertyMap& m = *row->getInfo();
    setText(m_module[0], BaseXMLReader::GetProps(m, "Name", ""));
    if (m_module[5]) UpdateLabelFormat(m_module[5], textOr0(m, "MinRange"), textOr0(m, "MaxRange"));
    setText(m_module[2], textOr0(m, "Backfill"));
    setText(m_module[3], textOr0(m, "Supply"));
    const char* hurt =
        has(m, "HurtType") ? SourceCtrl::shareSourceCtrl()->getModuleDamageTypeStr(intOf(m, "HurtType")) : "";
    setText(m_module[4], hurt ? hurt : "");
    if (m_module[1]) UpdateLabelFormat(m_module[1], textOr0(m, "MinAssault"), textOr0(m, "MaxAssault"));
    setText(m_module[6], textOr0(m, "Cubage"));
    setText(m_module[7], textOr0(m, "Turn"));
    // "Headoff" is stored as a fraction and shown in hundredths: "0.25" gives 25.
    if (m_module[8])
        UpdateLabelFormat(m_module[8],
                          static_cast<int>(std::strtod(textOr0(m, "Headoff").c_str(), nullptr) * 100.0));
    if (m_moduleCost[0]) m_moduleCost[0]->setString(textOr0(m, "Metal"));
    if (m_moduleCost[1]) m_moduleCost[1]->setString(textOr0(m, "He3"));
    if (m_moduleCost[2]) {
        // The money cost is hidden when blank or "0", whereas metal and He3 show a 0.
        const std::string money = has(m, "Money") ? m.find("Money")->second : std::string();
        m_moduleCost[2]->setVisible(!money.empty() && money != "0");
        if (m_moduleCost[2]->isVisible()) m_moduleCost[2]->setString(money);
    }
    setText(m_module[10], BaseXMLReader::GetProps(m, "Comment", ""));
}

// Panel 1 is the layer under "4/1/5", other values the one under "4/2/2". The panel number just
// picks the controls: both layers show the costs of the whole ship model, not of the selected
// part.
void SShipInfoUI::updateCostLayer(int panel) {
    const char* base = panel == 1 ? "4/1/5" : "4/2/2";
    engine::LabelTTF* time = nullptr;
    SIconNumber* metal = nullptr;
    SIconNumber* he3 = nullptr;
    SIconNumber* money = nullptr;
    // Looked up afresh on each call instead of being kept in members; a control that is missing is
    // skipped below.
    FindControl(&time, (std::string(base) + "/9/1").c_str());
    FindControl(&metal, (std::string(base) + "/10/1").c_str());
    FindControl(&he3, (std::string(base) + "/10/2").c_str());
    FindControl(&money, (std::string(base) + "/10/3").c_str());
    ShipModelInfoEx* model =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->GetShipModelInfo(m_modelId, true);
    if (model == nullptr) return;
    if (metal) metal->setNumber(model->Metal);
    if (he3) he3->setNumber(model->He3);
    if (money) {
        money->setVisible(model->Money != 0);
        if (model->Money != 0) money->setNumber(model->Money);
    }
    // The creation time is passed as a double, so the localized text must use a floating-point
    // conversion.
    if (time)
        time->setString(ZurEvadi::stringWithFormat(CCLocalizedString("SShipInfoUI_41", "SShipInfoUI_41"),
                                                   static_cast<double>(model->CreateTime)));
}
