/*
 * Turns a tapped chat link into the panel's own action and then an optional callback. A tap
 * reaches onClickHref, which has parseHref fill m_meta with the kind and arguments, looks up the
 * event code, runs the action for the kind and last calls the registered target. m_meta outlives
 * the tap, so showCommanderCard can reuse the arguments of the latest link.
 */
#include "UI/Chat/ChatMsgContPanel.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "UI/Chat/ChatUI.h"
#include "UI/Dialog/Alliance/SCorpsStarUI.h"
#include "UI/Dialog/Alliance/SCorpsUI.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SItemInfoBox.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

namespace {

constexpr const char* kFontName = "Droid Sans";

// Codes need not be unique: CardInfo and PropsInfo share 2, so a callback can't tell those two
// apart by code alone.
struct KindCode {
    const char* name;
    int code;
};
// The kinds the panel knows, in the order they are matched.
const KindCode kKinds[] = {{"LinkPlayer", 0}, {"GotoPos", 1},   {"GotoResPlanet", 4},   {"CardInfo", 2},
                           {"CmnderInfo", 3}, {"PropsInfo", 2}, {"GotoPirateBattle", 5}};

}  // namespace

ChatMsgContPanel::ChatMsgContPanel(int width, int height, int lineHeight)
    : SimpleHtmlParser(width, height, lineHeight) {}

ChatMsgContPanel::~ChatMsgContPanel() = default;

ChatMsgContPanel* ChatMsgContPanel::create(int width, int height, int lineHeight) {
    ChatMsgContPanel* panel = new ChatMsgContPanel(width, height, lineHeight);
    panel->setEntryLimit(kEntryLimit);
    panel->setFontName(kFontName);
    panel->autorelease();
    return panel;
}

void ChatMsgContPanel::setHrefCallback(engine::Object* target, engine::CallNDFn selector) {
    m_target.reset(target);
    m_selector = selector;
}

// Takes the distance between the first and last piece, whichever is higher, and adds one line for
// the height of a piece itself. Pieces at y 0 and -50 with a line height of 25 give 75.
engine::Size2 ChatMsgContPanel::sizeHint() {
    const auto& labels = getLabels();
    const float width = getDimension().width;
    const float line = static_cast<float>(getLineHeight());
    if (labels.size() < 2) return engine::Size2(width, line);
    return engine::Size2(width, std::fabs(contentY(labels.front()) - contentY(labels.back())) + line);
}

void ChatMsgContPanel::resize(int width, int height) {
    SimpleHtmlParser::resize(width, height);
}

// Reads in 64 bits first, so that a number too big for int is clamped and not wrapped:
// "3000000000" gives INT_MAX.
int ChatMsgContPanel::readInt(const std::string& text) {
    errno = 0;
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// "GotoPos:3,5,7" gives the name "GotoPos" and the arguments "3" and "5,7". Without a ":" the
// whole text is the name, and "CardInfo:" has no arguments.
void ChatMsgContPanel::parseHref(SHrefEvtMeta& meta, const std::string& href) {
    meta.clear();
    const size_t colon = href.find(':');
    if (colon == std::string::npos) {
        meta.name = href;
        return;
    }
    meta.name = href.substr(0, colon);
    const size_t start = colon + 1;
    const size_t comma = href.find(',', start);
    if (comma == std::string::npos) {
        if (start < href.size()) meta.push_back(href.substr(start));
        return;
    }
    // Only the first "," cuts: the rest (a name may hold ",") is one argument.
    meta.push_back(href.substr(start, comma - start));
    // A comma at the very end adds no empty argument: "CardInfo:12," yields just "12".
    if (comma + 1 < href.size()) meta.push_back(href.substr(comma + 1));
}

int ChatMsgContPanel::eventCode(const std::string& kind) {
    for (const KindCode& k : kKinds)
        if (kind == k.name) return k.code;
    return kUnknownKind;
}

void ChatMsgContPanel::onClickHref(const std::string& href, const engine::Vec2& point) {
    // Closing the dialog may remove the row that holds the panel.
    retain();
    SHrefEvtArg event;
    parseHref(m_meta, href);
    event.args = m_meta.args;
    const std::string& kind = m_meta.name;
    // Each action that reads arguments checks this count first. A link with too few skips its
    // action but still reaches the callback.
    const size_t argc = m_meta.args.size();
    event.code = eventCode(kind);
    if (kind == "GotoPos") {
        if (argc >= 2) MainUICtrl::shareMainUICtrl()->closeDialog();
    } else if (kind == "GotoResPlanet") {
        if (argc >= 1) {
            // At once: the closing animation would end by closing the map.
            MainUICtrl::shareMainUICtrl()->hideDialog();
            SCorpsStarUI::show(readInt(m_meta.args[0]), true);
        }
    } else if (kind == "CardInfo") {
        if (argc >= 1) ChatUI_ClickCommanderCard(readInt(m_meta.args[0]), point);
    } else if (kind == "CmnderInfo") {
        if (argc >= 2) ChatUI_ClickCommanderCard2(readInt(m_meta.args[0]), readInt(m_meta.args[1]), point);
    } else if (kind == "PropsInfo") {
        if (argc >= 1) SItemInfoBox::show(readInt(m_meta.args[0]), 0, false);
    } else if (kind == "GotoPirateBattle") {
        SCorpsUI::show(4, true);
    } else if (event.code == kUnknownKind) {
        engine::Log::print("ChatMsgContPanel::onClickHref() link kind \"%s\" has no action", kind.c_str());
    }
    // The callback comes after the panel's action and needs both a target and a selector. It gets
    // a pointer to the local event, which ends with this method.
    engine::Object* target = m_target.get();
    if (target && m_selector) (target->*m_selector)(this, &event);
    // Pairs with the retain above and may destroy the panel, so no member may be touched after it.
    release();
}

void ChatMsgContPanel::showCommanderCard(const engine::Vec2& point) {
    // Reads the first argument as a props id whatever the kind of the last link was, and does
    // nothing before a link with arguments was tapped.
    if (!m_meta.args.empty()) ChatUI_ClickCommanderCard(readInt(m_meta.args[0]), point);
}
