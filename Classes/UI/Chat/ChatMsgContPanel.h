// The rich-text panel of one chat line inside a chat list row
// ("ChatMsgContPanel" in layouts): a SimpleHtmlParser that keeps 4 entries,
// uses "Droid Sans", reports the height of its laid-out text (sizeHint) and
// acts on the links the chat formatter writes. A tapped link target
// "kind:arguments" is split at its first "," only (a name holding "," stays
// whole); the kind gives the event code and the panel's own action:
//   LinkPlayer 0 (none), GotoPos 1 (close the current dialog), CardInfo 2
//   (card viewer by props id), CmnderInfo 3 (card viewer by card and level),
//   GotoResPlanet 4 (close, then the resource-star map), PropsInfo 2 (item
//   box), GotoPirateBattle 5 (alliance dialog, tab 4); any other kind -1.
// Then the callback, when set, gets (panel, SHrefEvtArg*) for the call only.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "Common/Display/SimpleHtmlParser.h"

class ChatMsgContPanel : public SimpleHtmlParser {
public:
    static constexpr int kEntryLimit = 4;
    static constexpr int kUnknownKind = -1;

    struct SHrefEvtMeta {
        std::string name;
        std::vector<std::string> args;
        void clear() {
            name.clear();
            args.clear();
        }
        void push_back(const std::string& arg) { args.push_back(arg); }
    };
    struct SHrefEvtArg {
        int code = kUnknownKind;
        std::vector<std::string> args;
    };

    // Autoreleased.
    static ChatMsgContPanel* create(int width, int height, int lineHeight);
    ~ChatMsgContPanel() override;

    void setHrefCallback(engine::Object* target, engine::CallNDFn selector);
    bool hasHrefCallback() const { return m_target.get() != nullptr && m_selector != nullptr; }
    // (width, line height) for fewer than two pieces, else the vertical span
    // of the first and last piece plus a line height.
    engine::Size2 sizeHint();
    void resize(int width, int height) override;
    void onClickHref(const std::string& href, const engine::Vec2& point) override;
    static void parseHref(SHrefEvtMeta& meta, const std::string& href);
    // Event code of a link kind name (-1 for kinds the panel does not know).
    static int eventCode(const std::string& kind);
    void showCommanderCard(const engine::Vec2& point);
    const SHrefEvtMeta& getMeta() const { return m_meta; }
    // Leading blanks, a sign, digits; no digits gives 0; held to the int range.
    static int readInt(const std::string& text);

private:
    ChatMsgContPanel(int width, int height, int lineHeight);

    SHrefEvtMeta m_meta;
    engine::WeakRef<engine::Object> m_target;
    engine::CallNDFn m_selector = nullptr;
};
