/*
 * Shows one top-up product as a list row and starts its purchase on a tap. create copies the
 * product's attributes into the row; initLayout and onItemClick read them by name through text,
 * where a missing one becomes an empty string and so the number 0. Language 1 uses the TWD price
 * and its own purchase call, all other languages the USD price and the general call, so the two
 * methods must keep choosing alike.
 */
#include "UI/Dialog/Mall/SMallUICashItem.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "Platform/PlatformImpl.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace {
// Row k holds the positions for k + 1 coins. The rest of each row is zero-filled and must not be
// read as positions.
const engine::Vec2 kCoins[6][6] = {
    {{132, 223}},
    {{122, 223}, {142, 213}},
    {{122, 223}, {142, 233}, {162, 213}},
    {{122, 223}, {142, 218}, {162, 213}, {162, 196}},
    {{114, 209}, {120, 216}, {126, 223}, {152, 196}, {160, 206}},
    {{114, 209}, {120, 216}, {126, 223}, {152, 196}, {160, 206}, {168, 216}},
};

std::string number(int value) {
    return ZurEvadi::stringWithFormat(CCLocalizedString("%d", "%d"), value);
}

// Accepts null, so a FindControl result can be passed in untested.
void showNode(engine::Node* node, bool on) {
    if (node) node->setVisible(on);
}
}  // namespace

SMallUICashItem::SMallUICashItem() : SScale9ButtonItemBase(kLayout) {}

SMallUICashItem::~SMallUICashItem() = default;

SMallUICashItem* SMallUICashItem::create(const PropertyMap& attributes) {
    SMallUICashItem* row = new SMallUICashItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->setContentSize(engine::Size2(kWidth, kHeight));
    row->setDataDirty(true);
    // The copy is made after init, so code run by init would still find the map empty; initLayout
    // depends on it being filled.
    row->m_attributes = attributes;
    row->autorelease();
    return row;
}

std::string SMallUICashItem::text(const char* name) const {
    auto it = m_attributes.find(name);
    return it == m_attributes.end() ? std::string() : it->second;
}

// Cuts one currency out of a text of parts divided by '|'. In "USD:1.99|TWD:60" the tag "TWD:" is
// found at 9, the value starts at 13 and, with no further '|', runs to the end: "60". Without the
// tag it returns false and leaves price untouched.
bool SMallUICashItem::priceOf(const std::string& cash, const char* tag, std::string& price) {
    const size_t at = cash.find(tag);
    if (at == std::string::npos) return false;
    const size_t from = at + std::char_traits<char>::length(tag);
    const size_t end = cash.find('|', from);
    price = cash.substr(from, end == std::string::npos ? std::string::npos : end - from);
    return true;
}

int SMallUICashItem::coinPositions(int index, engine::Vec2* out) {
    // Any index is accepted: a negative one gives one coin, one past the table gives the largest
    // pile. Index 2 writes three positions and returns 3, so out needs room for kMaxCoins.
    const int k = std::max(0, std::min(index, kMaxCoins - 1));
    for (int i = 0; i <= k; ++i) out[i] = kCoins[k][i];
    return k + 1;
}

bool SMallUICashItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    const int points = std::atoi(text("Points").c_str());
    // A missing or negative bonus counts as 0 and selects the plain panel "2". With 100 points and
    // 20 free, panel "1" shows the total 120 and the former 100 struck through.
    const int free = std::max(0, std::atoi(text("FreePoints").c_str()));
    const int total = points + free;
    engine::LabelTTF* label = nullptr;
    if (free == 0) {
        if (FindControl(&label, "2/1")) label->setString(number(total));
        showNode(FindControl("1"), false);
        showNode(FindControl("2"), true);
    } else {
        if (FindControl(&label, "1/2")) {
            label->setString(number(points));
            engine::LabelTTF* strike = nullptr;
            // The strike line is made of underscores, two more than the number has characters:
            // five for "100".
            if (FindControl(&strike, "1/3")) strike->setString(std::string(label->getString().size() + 2, '_'));
        }
        if (FindControl(&label, "1/1")) label->setString(number(total));
        showNode(FindControl("1"), true);
        showNode(FindControl("2"), false);
    }
    showNode(FindControl("6"), free > 0);
    if (free > 0 && FindControl(&label, "6/1")) label->setString(text("Bonus"));

    // 1 hides the mark, 2 sets its text and a green back, 3 sets only another text. Any other
    // value, including 0 for a missing flag, shows the text as the layout has it.
    const int mark = std::atoi(text("Flag").c_str());
    engine::Sprite* markBack = nullptr;
    FindControl(&markBack, "5");
    engine::LabelTTF* markText = nullptr;
    FindControl(&markText, "3");
    if (mark == 1) {
        showNode(markBack, false);
        showNode(markText, false);
    } else {
        showNode(markText, true);
        if (mark == 3 && markText)
            markText->setString(CCLocalizedString("SMallUICashItem_TEXT3", "SMallUICashItem_TEXT3"));
        if (mark == 2) {
            if (markText) markText->setString(CCLocalizedString("SMallUICashItem_TEXT4", "SMallUICashItem_TEXT4"));
            if (markBack)
                if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite("mall_green.png"))
                    markBack->setDisplayFrame(frame);
        }
    }

    if (FindControl(&label, "4/1")) {
        const bool regional = CCGetCurrentLanguage() == 1;
        std::string price;
        // No part for the language: no price is shown.
        if (priceOf(text("Cash"), regional ? "TWD:" : "USD:", price))
            label->setString((regional ? "NT$ " : "$ ") + price);
        else
            label->setString("");
    }

    if (engine::Node* pile = FindControl("10")) {
        engine::Vec2 at[kMaxCoins];
        // The pile grows with the row's place in the list, so the index must be set before this
        // runs.
        const int coins = coinPositions(getIndex(), at);
        for (int i = 0; i < coins; ++i) {
            engine::Sprite* coin = ZurEvadi::createSprite("resource_mallpoint_big.png");
            if (coin == nullptr) continue;
            coin->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            coin->setPosition(at[i]);
            pile->addChild(coin);
        }
    }
    setTapFunc(this, ENGINE_CALLND(SMallUICashItem::onItemClick));
    return true;
}

void SMallUICashItem::onItemClick(engine::Node*, void*) {
    const std::string id = text("PropsId");
    const std::string name = text("Name");
    const uint64_t account = PlayerInfoCtrl::sharePlayerInfoCtrl()->getQelId();
    if (CCGetCurrentLanguage() == 1) {
        std::string price;
        const long long value = priceOf(text("Cash"), "TWD:", price) ? ZurEvadi::atoi64(price) : 0;
        // A price too large for an int becomes 0 instead of wrapping round, and a missing TWD part
        // is 0 as well. Both end in the log line below without a purchase request: "60" is sent as
        // 60, "3000000000" is not sent.
        const int amount = value > INT32_MAX ? 0 : static_cast<int>(value);
        if (amount <= 0) {
            engine::Log::print("SMallUICashItem::onItemClick() product %s has no TWD price", id.c_str());
            return;
        }
        PlatformImpl::getInstance()->requestMyCardBuyProduct(account, id.c_str(), name.c_str(), amount);
        return;
    }
    // Here only the account and product id are passed on, so a missing USD price does not stop the
    // request.
    PlatformImpl::getInstance()->requestBuyProduct(account, id.c_str());
}
