/*
 * Shows one shop offer as a list row, with the offer id carried in the row's tag. updateData reads
 * the offer's attributes from the shop table and compares them with the player's alliance data; it
 * also sets the price, lock state and model id that the page's tap handler and the info button
 * rely on. The two static helpers turn a model id into a picture name and a feature text, and the
 * picture helper also serves the quantity box.
 */
#include "UI/Dialog/Alliance/SCorpsMallPageItem.h"

#include <cstdlib>
#include <sstream>

#include "Common/Controls/CMButton.h"
#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/CConsortiaInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/ShipRD/SShipInfoUI.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace {
// Table lookups may give null, which must not reach std::string or std::atoi.
const char* text(const char* v) {
    return v ? v : "";
}
const char* offerAttribute(int offerId, const char* key) {
    return text(SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::CorpsShop, offerId, key));
}
}  // namespace

// A new row counts as a template until its owner gives it an offer id, so updateData does nothing
// before then.
SCorpsMallPageItem::SCorpsMallPageItem() : SScale9ButtonItemBase(kLayout) {
    setTag(kTemplateTag);
}

SCorpsMallPageItem::~SCorpsMallPageItem() = default;

SCorpsMallPageItem* SCorpsMallPageItem::create() {
    SCorpsMallPageItem* row = new SCorpsMallPageItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->setContentSize(engine::Size2(kWidth, kHeight));
    row->setFirstRowMargin(kFirstRowMargin);
    row->autorelease();
    return row;
}

// Goes from the model to its body and from the body to the image name. An unknown model gives an
// empty string, while a body without an image gives just ".png".
std::string SCorpsMallPageItem::shipPicture(int modelId) {
    ShipModelInfoEx* model =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->GetShipModelInfo(modelId, true);
    if (!model) return std::string();
    return std::string(text(SourceCtrl::shareSourceCtrl()->FindAttributeBySecond(
               StaticTableSlot::ShipBody, model->design.bodyId, "ImageFile1"))) +
           ".png";
}

// Turns the comma-separated feature ids into their texts: "1,3" becomes the text of 1, a comma and
// the text of 3. An id without a text leaves an empty place between the commas. A model with no
// features gets the text of "ShipType0".
std::string SCorpsMallPageItem::shipFeatures(int modelId) {
    SourceCtrl* tables = SourceCtrl::shareSourceCtrl();
    const std::string feature =
        text(tables->FindAttributeBySecond(StaticTableSlot::ShipBlueprint, modelId, "Feature"));
    if (feature.empty()) return CCLocalizedString("ShipType0");
    std::string out;
    std::stringstream pieces(feature);
    std::string piece;
    while (std::getline(pieces, piece, ',')) {
        out += text(tables->getShipModelFeature(std::atoi(piece.c_str())));
        out += ",";
    }
    // Each piece added a comma after itself, so the last one is taken off.
    if (!out.empty()) out.pop_back();
    return out;
}

bool SCorpsMallPageItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    FindControl(&m_picture, "1");
    FindControl(&m_name, "2");
    if (FindControl(&m_priceLabel, "3")) CacheLabelFormat(m_priceLabel);
    if (FindControl(&m_needLabel, "4")) CacheLabelFormat(m_needLabel);
    FindControl(&m_features, "5");
    if (FindControl(&m_info, "6")) m_info->setTapFunc(this, ENGINE_CALLND(SCorpsMallPageItem::onButtonClick));
    return true;
}

// The tag must be the offer id by now. Missing number attributes come out as 0.
void SCorpsMallPageItem::updateData() {
    const int offerId = getTag();
    if (offerId == kTemplateTag) return;
    const MSG_RESP_CONSORTIAMYSELF& mine =
        *PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->GetConsortiaMyself();
    if (m_name) m_name->setString(offerAttribute(offerId, "Name"));
    const int needLevel = std::atoi(offerAttribute(offerId, "NeedLv"));
    // The level must exceed NeedLv, not just reach it: with NeedLv 2 the offer opens at level 3.
    // That is why the label below shows needLevel + 1.
    m_unlocked = mine.level > needLevel;
    // Exactly one of the two labels is visible, the needed level for a locked offer or the price
    // for an open one.
    if (m_needLabel) m_needLabel->setVisible(!m_unlocked);
    if (m_priceLabel) m_priceLabel->setVisible(m_unlocked);
    m_price = std::atoi(offerAttribute(offerId, "ShipSell"));
    if (m_priceLabel)
        UpdateLabelFormat(m_priceLabel, m_price, std::atoi(offerAttribute(offerId, "SellNumber")));
    if (m_needLabel) UpdateLabelFormat(m_needLabel, needLevel + 1);
    m_modelId = std::atoi(offerAttribute(offerId, "ShipModelId"));
    if (m_features) m_features->setString(shipFeatures(m_modelId));
    // If no frame is found for the name, the sprite keeps its present picture.
    if (m_picture)
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(shipPicture(m_modelId)))
            m_picture->setDisplayFrame(frame);
}

// Handles the row's own info button, apart from a tap on the row, which goes to the page.
// m_modelId comes from the last updateData.
void SCorpsMallPageItem::onButtonClick(engine::Node*, void*) {
    SShipInfoUI::show(m_modelId, true);
}
