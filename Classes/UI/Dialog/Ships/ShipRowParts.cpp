/*
 * Sizes, filters and pictures ship rows, keeping no state of its own: the list, the rows and the
 * count of outstanding loads belong to the caller. showKind empties the list and refills it from
 * the caller's array, so a row hidden by one tab is still there for the next. loadPicture and
 * showPicture are two halves of one load, joined by that count and by a reference on the row which
 * the first takes and the second gives back.
 */
#include "UI/Dialog/Ships/ShipRowParts.h"

#include <cstdlib>

#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9ToggleButton.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/Ships/SShipRecycleUIItem.h"
#include "engine/FrameStore.h"
#include "engine/Log.h"
#include "engine/ObjectArray.h"
#include "engine/Sprite.h"
#include "engine/TextureStore.h"

SShipRecycleUIItem* ShipRowParts::newRow(SScale9ButtonList* list, int rowKind) {
    SShipRecycleUIItem* row = SShipRecycleUIItem::create(rowKind);
    if (row == nullptr) return nullptr;
    row->setContentSize(engine::Size2(list->getWidth(), SShipRecycleUIItem::kHeight));
    return row;
}

void ShipRowParts::fitRow(SScale9ButtonList* list, SShipRecycleUIItem* row) {
    row->setFirstRowMargin(list->getIndependentFirstLineMargin());
    row->setListInfo(engine::Size2(list->getWidth(), list->getHeight()), list->getDirectory() == 0, true);
}

void ShipRowParts::showKind(SScale9ButtonList* list, engine::ObjectArray* rows, engine::Node* tab) {
    if (list == nullptr) return;
    // Tab tags lie one above the hull kind: tag 1 lists kind 0, tag 3 kind 2. Tag 0 gives -1 and
    // so lists every row, as a null tab does.
    const int64_t wanted = tab ? tab->getTag() - 1 : -1;
    list->removeAllButton();
    int index = 0;
    for (size_t i = 0; i < rows->count(); ++i) {
        auto* row = static_cast<SShipRecycleUIItem*>(rows->at(i));
        if (wanted != -1 && row->getKind() != wanted) continue;
        list->addButton(row, true, nullptr, nullptr, -1);
        // The index counts listed rows, not array places: of kinds 0, 1, 0 with 0 wanted, the
        // first and third rows get 0 and 1.
        row->setIndex(index++);
    }
    list->updateAllButtonPos();
}

engine::Node* ShipRowParts::chosenTab(SScale9ButtonList* tabs) {
    if (tabs == nullptr) return nullptr;
    for (SScale9Button* b : tabs->getButtons())
        if (auto* tab = dynamic_cast<SScale9ToggleButton*>(b); tab != nullptr && tab->getToggleIndex() == 1) return tab;
    return nullptr;
}

int ShipRowParts::hullKind(int64_t designId, const char* who) {
    const ShipModelInfoEx* model =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->GetShipModelInfo(designId, true);
    if (model == nullptr) return -1;
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    if (source->FindPropertyMapBySecond(StaticTableSlot::ShipBody, model->design.bodyId).empty()) {
        engine::Log::print("%s model %lld has no hull row", who, static_cast<long long>(designId));
        return -1;
    }
    const char* kind =
        source->FindFirstAttributeBySecond(StaticTableSlot::ShipBody, model->design.bodyId, "KindID");
    // A hull row without the attribute counts as kind 0, which keeps -1 for a missing model or
    // hull row.
    return kind ? std::atoi(kind) : 0;
}

void ShipRowParts::loadPicture(engine::Object* row, const std::string& name, int& pending,
                               engine::NotifyFn done) {
    row->retain();  // held until the picture is set
    // Counted before the branch because `done` may run at once, and showPicture releases the row
    // only while the count is above zero.
    ++pending;
    if (engine::FrameStore::get().frameByName(name))
        (row->*done)(nullptr);
    else
        engine::TextureStore::get().addImageAsync(name, row, done);
}

void ShipRowParts::showPicture(engine::Object* row, engine::Sprite* picture, const std::string& name,
                               int& pending) {
    if (picture)
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(name)) picture->setDisplayFrame(frame);
    if (pending > 0) {
        --pending;
        row->release();
    }
}
