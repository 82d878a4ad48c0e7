/*
 * Turns one stored event record into a row of text. setInfo() copies the record and marks the row
 * dirty; updateData() then either fills the two labels through dateText() and sentence() or, while
 * kind is -1, asks the dialog for the row's page. The two text builders are static and read no row
 * state.
 */
#include "UI/Dialog/Alliance/SCorpsEventUIItem.h"

#include <cstring>
#include <ctime>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Helpers/Utf8Sequence.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/CConsortiaInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/Alliance/SCorpsEventUI.h"
#include "engine/LabelTTF.h"

namespace {
std::string text(const char* key) {
    return CCLocalizedString(key, key);
}
// The field is a fixed 32 bytes, and a name may contain characters the rich-text label would take
// as markup, hence the escaping.
std::string name(const char* field) {
    return ZurEvadi::escapeMarkup(utf8FieldText(field, 32));
}
std::string starName(int id) {
    const char* n = SourceCtrl::shareSourceCtrl()->getResStarName(id);
    return ZurEvadi::escapeMarkup(n ? n : "");
}
}  // namespace

SCorpsEventUIItem* SCorpsEventUIItem::create() {
    return sized(new SCorpsEventUIItem(), kWidth, kHeight);
}

SCorpsEventUIItem::SCorpsEventUIItem() : SScale9ButtonItemBase(kLayout) {
    std::memset(&m_entry, 0, sizeof(m_entry));
    // Zeroed bytes alone would read as kind 0, a real event; -1 makes a new row a placeholder.
    m_entry.kind = -1;
    setUseContentContenSize(true);
}

SCorpsEventUIItem::~SCorpsEventUIItem() = default;

void SCorpsEventUIItem::setInfo(const MSG_RESP_CONSORTIAEVENT_TEMP* entry) {
    if (entry) {
        m_entry = *entry;
    } else {
        std::memset(&m_entry, 0, sizeof(m_entry));
        m_entry.kind = -1;
    }
    setDataDirty(true);
}

void SCorpsEventUIItem::makePlaceholder() {
    setInfo(nullptr);
}

bool SCorpsEventUIItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    FindControl(&m_text, "1");
    FindControl(&m_date, "2");
    return true;
}

std::string SCorpsEventUIItem::dateText(int64_t now, int age) {
    // The record holds an age, not a date: 90 seconds before 12:00:30 gives 11:59:00.
    const time_t at = static_cast<time_t>(now - age);
    struct tm local;
    std::memset(&local, 0, sizeof(local));
    localtime_r(&at, &local);
    return ZurEvadi::stringWithFormat("%02d/%02d/%02d %02d:%02d:%02d", (local.tm_year + 1900) % 100,
                                      local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                      local.tm_sec);
}

std::string SCorpsEventUIItem::sentence(const MSG_RESP_CONSORTIAEVENT_TEMP& e) {
    const std::string value = ZurEvadi::stringWithFormat("%d", static_cast<int>(e.value));
    switch (e.kind) {
        case 0: {
            // Kind 0 with subKind 2 and value 500 gives CorpsText95, "500", CorpsText104; a
            // subKind outside 0 to 3 drops the leading text only.
            static const char* const kKeys[] = {"CorpsText93", "CorpsText94", "CorpsText95", "CorpsText96"};
            const std::string head = e.subKind >= 0 && e.subKind < 4 ? text(kKeys[e.subKind]) : std::string();
            return head + value + text("CorpsText104");
        }
        case 1:
            switch (e.subKind) {
                case 0:
                case 1:
                    return ZurEvadi::formatKey("CorpsText105", name(e.name1),
                                               ZurEvadi::escapeMarkup(CConsortiaInfoCtrl::GetJobName(e.value)));
                case 2:
                    return ZurEvadi::formatKey("CorpsText106", name(e.name1));
                case 3:
                    return ZurEvadi::formatKey("CorpsText107", name(e.name1));
                case 4:
                    return ZurEvadi::formatKey("CorpsText108", name(e.name1));
                case 5:
                    return ZurEvadi::formatKey("CorpsText109", name(e.name1), name(e.name2));
                default:
                    return std::string();
            }
        case 2: {
            // With otherId -1 the second name is not used; value is read as a star id and the
            // star's name takes that place.
            const std::string head = e.otherId == -1
                                         ? ZurEvadi::formatKey("CorpsText119", name(e.name1), starName(e.value))
                                         : ZurEvadi::formatKey("CorpsText110", name(e.name1), name(e.name2));
            // The ending depends on both fields: subKind 0 with flag 0 gives CorpsText112, subKind
            // 1 with flag 0 gives CorpsText111.
            const char* ending = e.subKind == 0 ? (e.flag == 0 ? "CorpsText112" : "CorpsText113")
                                                : (e.flag == 0 ? "CorpsText111" : "CorpsText114");
            return head + text(ending);
        }
        case 3:
            return text(e.subKind != 0 ? "CorpsText116" : "CorpsText115") + value;
        case 4:
            return ZurEvadi::formatKey(e.subKind != 0 ? "CorpsText118" : "CorpsText117", starName(e.value));
        // An unknown kind yields an empty sentence, and the row still shows its date.
        default:
            return std::string();
    }
}

void SCorpsEventUIItem::updateData() {
    if (getTag() == kTemplateTag) return;
    if (isPlaceholder()) {
        // Only the first row of a page asks for it, not all nine: index 18 asks for page 2, while
        // 19 to 26 stay quiet. The test for 0 or more is needed because -9 % 9 is also 0 and would
        // ask for page -1.
        if (m_owner && getIndex() >= 0 && getIndex() % SCorpsEventUI::kPageSize == 0)
            m_owner->RequestEvents(getIndex() / SCorpsEventUI::kPageSize);
        return;
    }
    if (m_date)
        m_date->setString(dateText(PlayerInfoCtrl::sharePlayerInfoCtrl()->getServerTime_T(), m_entry.age));
    if (m_text) m_text->setString(sentence(m_entry));
}
