/*
 * Builds one line of the win record: it looks up the Box row of a win entry, picks the one prize
 * to show, and formats winner, prize and count into a mark-up string. create runs initNode, then
 * initWithData, and gives null if either fails, so the caller can skip the entry. Later initLayout
 * finds the text panel and updateData shows the stored string in it.
 */
#include "UI/Dialog/Mall/SLotteryBroadcastItem.h"

#include <cstdlib>
#include <cstring>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/CommanderRecords.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Chat/ChatMsgContPanel.h"
#include "UI/ForceUI/ForceUI.h"
#include "engine/IntCast.h"

namespace {
constexpr const char* kLayout = "SLotteryBroadcastItem.xml";
constexpr const char* kFrame = "NullFrame.png";

// Tells an attribute with text from one that is missing or empty, and leaves value untouched for
// the latter. The text "0" counts as present.
bool present(const PropertyMap& row, const char* key, int& value) {
    auto it = row.find(key);
    if (it == row.end() || it->second.empty()) return false;
    value = std::atoi(it->second.c_str());
    return true;
}

// Length of the valid UTF-8 sequence at p (n bytes left), 0 when broken.
size_t sequenceAt(const unsigned char* p, size_t n) {
    const unsigned char c = p[0];
    size_t len = 0;
    // min is the smallest code point that needs this many bytes, which rejects overlong forms: E0
    // 80 80 decodes to 0, below 0x800. For E2 82 AC cp runs 2, 130, 8364 (0x20AC) and the result
    // is 3.
    unsigned min = 0;
    unsigned cp = 0;
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) { len = 2; cp = c & 0x1F; min = 0x80; }
    else if (c >= 0xE0 && c <= 0xEF) { len = 3; cp = c & 0x0F; min = 0x800; }
    else if (c >= 0xF0 && c <= 0xF4) { len = 4; cp = c & 0x07; min = 0x10000; }
    else return 0;
    if (len > n) return 0;
    for (size_t i = 1; i < len; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}
}  // namespace

SLotteryBroadcastItem::SLotteryBroadcastItem() : ChatInfoItemBase(0, kLayout) {}

SLotteryBroadcastItem::~SLotteryBroadcastItem() = default;

SLotteryBroadcastItem* SLotteryBroadcastItem::create(const LOOTDEBRIS_BRO_TEMP& entry) {
    SLotteryBroadcastItem* row = new SLotteryBroadcastItem();
    if (!row->initNode() || !row->initWithData(entry)) {
        row->release();
        return nullptr;
    }
    row->autorelease();
    return row;
}

bool SLotteryBroadcastItem::initNode() {
    const bool built = initWithFrame(kFrame, engine::Rect2(0, 0, 0, 0));
    setBaseSize(engine::Size2(kWidth, kHeight));
    setContentSize(engine::Size2(kWidth, kHeight));
    return built;
}

std::string SLotteryBroadcastItem::nameOf(const LOOTDEBRIS_BRO_TEMP& entry) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(entry.name);
    // The name may fill the field with no terminator, so the scan also stops at the field's size.
    size_t n = 0;
    while (n < sizeof(entry.name) && p[n] != 0) ++n;
    std::string out;
    for (size_t i = 0; i < n;) {
        const size_t len = sequenceAt(p + i, n - i);
        if (len == 0) {
            // One U+FFFD for a bad byte, then a retry at the next byte, so a valid character after
            // it is kept. A three-byte character cut to two bytes at the end gives two of them.
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(reinterpret_cast<const char*>(p + i), len);
            i += len;
        }
    }
    return out;
}

bool SLotteryBroadcastItem::initWithData(const LOOTDEBRIS_BRO_TEMP& entry) {
    if (entry.boxId < 0 || entry.boxKey < 0) return false;
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    const PropertyMap& row = source->FindPropertyMap(StaticTableSlot::Box, entry.boxId, entry.boxKey);
    long long multiplier = 1;
    int v = 0;
    // Bit 0 of BitFlag scales the prize by the level of building 0 plus one: 3 pieces at level 4
    // make 15. A commander's count stays 1.
    if (present(row, "BitFlag", v) && (v & 1))
        multiplier = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->getBuildingLevelByID(0) + 1;
    std::string prize;
    long long count = 0;
    int id = 0;
    struct Resource {
        const char* attribute;
        const char* key;
    };
    static const Resource kResources[] = {{"Money", "MallItemText4"}, {"Gas", "MallItemText3"},
                                          {"Metal", "MallItemText2"}, {"Credit", "MallItemText1"},
                                          {"Badge", "MallItemText6"}, {"Gen", "MallItemText8"},
                                          {"Sp", "MallItemText7"}};
    // The order decides when a row names several prizes: props, then commander, then the first
    // resource in the table with a value. A negative PropsId falls through to the commander; a
    // negative Commander ends with no line.
    if (present(row, "PropsId", id) && id >= 0) {
        const char* quality = source->FindAttributeBySecond(StaticTableSlot::Props, id, "Quality");
        const int q = quality && *quality ? std::atoi(quality) : 2;
        const char* name = source->FindAttributeBySecond(StaticTableSlot::Props, id, "Name");
        prize = ZurEvadi::formatKey("LotteryBroadcastItem_1", ForceUI_GetCommanderTypeFontColor(q), name ? name : "");
        int num = 0;
        present(row, "PropsNum", num);
        count = num * multiplier;
    } else if (present(row, "Commander", id)) {
        if (id < 0) return false;
        const char* type = source->FindAttribute(StaticTableSlot::Commander, 0, id, "Type");
        const int t = type && *type ? std::atoi(type) : 2;
        const char* name = source->FindAttribute(StaticTableSlot::Commander, 0, id, "Name");
        prize = ZurEvadi::formatKey("LotteryBroadcastItem_1", ForceUI_GetCommanderTypeFontColor(t), name ? name : "");
        count = 1;
    } else {
        bool found = false;
        for (const Resource& r : kResources) {
            if (present(row, r.attribute, v)) {
                prize = CCLocalizedString(r.key, r.key);
                count = v * multiplier;
                found = true;
                break;
            }
        }
        if (!found) return false;
    }
    // The name is escaped before formatting, so mark-up typed into it shows as text while the
    // prize keeps its colour.
    const std::string name = ZurEvadi::escapeMarkup(nameOf(entry));
    m_textMarkup = ZurEvadi::formatKey("LotteryBroadcastItem_0", name, prize, engine::clampToInt(count));
    setDataDirty(true);
    return true;
}

bool SLotteryBroadcastItem::initLayout() {
    if (!ChatInfoItemBase::initLayout()) return false;
    FindControl(&m_textPanel, "1");
    return true;
}

void SLotteryBroadcastItem::updateData() {
    showTextInPanel();
}

void SLotteryBroadcastItem::layoutItemContent() {
    centreTextPanel();
}
