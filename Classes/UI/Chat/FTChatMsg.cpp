/*
 * Turns a chat record into a line of markup. FTChatMsg_ChatMsgToString chooses a formatter from
 * linkKind; the formatter builds a body and wrapLine adds the outer element and, unless omitted,
 * the channel and sender prefix. The same record fields carry different numbers for different
 * kinds, so linkId, receiverGuid and senderQelId mean something only together with linkKind. Names
 * and texts taken from a record are escaped before they enter the markup. Formatters clear the
 * output first, and an empty result means there is no line to show. Private lines also have their
 * own entry point, which adds neither prefix nor outer element.
 */
#include "UI/Chat/FTChatMsg.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/CConsortiaInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Battle/RadarUI.h"
#include "UI/ForceUI/ForceUI.h"

namespace {

// The formatters index this table with the kChatLink constants, so each name must stand at the
// position of its constant. With kChatGotoPos, for example, a target reads GotoPos:12,34. The
// array size is fixed by kChatLinkKindCount, so raising the count without adding a name leaves a
// null pointer at the end.
const char* const kLinkKinds[kChatLinkKindCount] = {"LinkPlayer",       "GotoPos",    "GotoGuid",
                                                    "GotoPirateBattle", "GotoGalaxy", "GotoResPlanet",
                                                    "CardInfo",         "CmnderInfo", "PropsInfo"};

const char* const kChatColour = "#06f6ff";
const char* const kWhite = "#ffffff";
const char* const kItemColour = "#0be400";

// ---- record fields ----

// A text field up to its terminator, never past its width.
template <size_t N>
std::string field(const char (&text)[N]) {
    // N is deduced from the array itself, so this works on record members but not on pointers. A
    // field filled to its last byte has no terminator; memchr then returns null and all N
    // characters are taken.
    const void* end = std::memchr(text, '\0', N);
    return std::string(text, end ? static_cast<const char*>(end) - text : N);
}

// Keeps the low 32 bits and reads them as signed, for 64-bit fields that carry a small number.
// 4294967294 becomes -2 and 4294967296 becomes 0.
int low32(int64_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

bool isPlayer(int64_t guid) {
    // Record ids are signed while the player's own id is unsigned, so the comparison is made on
    // the unsigned form.
    return static_cast<uint64_t>(guid) == PlayerInfoCtrl::sharePlayerInfoCtrl()->getGuid();
}

bool isSystemKind(int kind) {
    // Both ends are included. These are the kinds that FTChatMsg_ChatMsgToString treats as
    // announcements, with 1000 needing a linkId as well.
    return kind >= 1000 && kind <= 1014;
}

std::string escapedSender(const MSG_CHAT_MESSAGE& msg) {
    return ZurEvadi::escapeMarkup(field(msg.senderName));
}

// ---- texts ----

std::string L(const char* key) {
    return CCLocalizedString(key, key);
}

// The localised text of `key` formatted with the arguments, or the key when
// its conversions do not fit them.
template <typename... Args>
std::string fmtKey(const char* key, const Args&... args) {
    return ZurEvadi::formatKey(key, args...);
}

// ---- mark-up pieces ----

std::string num(long long value) {
    return std::to_string(value);
}

// <font size="N" color="c">t</font>
std::string tightFont(int size, const std::string& colour, const std::string& text) {
    // This helper and the ones below insert the text as it is. Callers must pass text that is
    // already escaped, or markup they mean to nest.
    return "<font size=\"" + num(size) + "\" color=\"" + colour + "\">" + text + "</font>";
}

// <font size="N" color="c" >t</font>
std::string looseFont(int size, const std::string& colour, const std::string& text) {
    return "<font size=\"" + num(size) + "\" color=\"" + colour + "\" >" + text + "</font>";
}

// <font size="N" color="c" >t </font>
std::string run(int size, const std::string& colour, const std::string& text) {
    return "<font size=\"" + num(size) + "\" color=\"" + colour + "\" >" + text + " </font>";
}

// <font color="c" size="N">t</font>
std::string colourFirstFont(int size, const std::string& colour, const std::string& text) {
    return "<font color=\"" + colour + "\" size=\"" + num(size) + "\">" + text + "</font>";
}

std::string playerTarget(int64_t guid, const std::string& escapedName) {
    // Gives a target such as LinkPlayer:42,Nova. The name must already be escaped, because the
    // result is placed inside a quoted attribute.
    return std::string(kLinkKinds[kChatLinkPlayer]) + ":" + num(guid) + "," + escapedName;
}

// The subject of lottery, gem and card lines.
std::string subjectW(const MSG_CHAT_MESSAGE& msg, int size) {
    // The name is escaped once and used twice, in the link target and as the visible text. The
    // player's own name gets the font but no link.
    const std::string name = escapedSender(msg);
    const std::string font = "<font size=\"" + num(size) + "\" color=\"" + kWhite + "\">" + name + " </font>";
    if (isPlayer(msg.senderGuid)) return font;
    return "<a href=\"" + playerTarget(msg.senderGuid, name) + "\">" + font + "</a>";
}

// The subject of alliance event and jump lines.
std::string subjectV(const MSG_CHAT_MESSAGE& msg, int size) {
    // Follows the same rule as subjectW, with no link on the player's own name, but the link
    // target is in single quotes and the font comes from run.
    const std::string name = escapedSender(msg);
    const std::string font = run(size, kWhite, name);
    if (isPlayer(msg.senderGuid)) return font;
    return ZurEvadi::stringWithFormat("<a href='%s:%lld,%s'>%s</a>", kLinkKinds[kChatLinkPlayer],
                                      static_cast<long long>(msg.senderGuid), name, font);
}

// The link to a resource star.
std::string starLink(int star, int size) {
    // Stars are numbered from 0 in groups of 24, and both parts are shown from 1. Star 30 gives 30
    // / 24 + 1 = 2 and 30 % 24 + 1 = 7, while star 24 gives 2 and 1.
    const std::string name = fmtKey("SCorpsStarUIItem0", star / 24 + 1, star % 24 + 1);
    return ZurEvadi::stringWithFormat("<a href='%s:%d'><font size='%d' color='#00FF00'>%s</font></a>",
                                      kLinkKinds[kChatGotoResPlanet], star, size, name);
}

// ---- bodies from other players ----

// A value of a quoted attribute: no quotes, angle brackets or references.
bool plainValue(const std::string& value) {
    return value.find_first_of("\"'<>&") == std::string::npos;
}

// A self-closing `img` whose `src` is a frame name (no way up, no backslash,
// not absolute) and whose optional `align` is a number.
bool isFrameImage(const std::string& element) {
    if (element.compare(0, 4, "<img") != 0) return false;
    // Scanning starts just after the tag name. Both callers cut the element so that it ends in
    // "/>", which makes the subtraction below valid: anything that passed the check above has at
    // least six characters.
    size_t i = 4;
    const size_t end = element.size() - 2;  // the "/>"
    bool haveSrc = false, haveAlign = false;
    for (;;) {
        const size_t before = i;
        while (i < end && (element[i] == ' ' || element[i] == '\t')) ++i;
        if (i == end) break;
        // Nothing was skipped, so the attribute touches the tag name or the previous value. This
        // also rejects longer tag names, such as one starting with "imgs".
        if (i == before) return false;  // attributes stand apart
        const size_t nameStart = i;
        while (i < end && element[i] >= 'a' && element[i] <= 'z') ++i;
        const std::string name = element.substr(nameStart, i - nameStart);
        if (i >= end || element[i] != '=') return false;
        ++i;
        if (i >= end || (element[i] != '\'' && element[i] != '"')) return false;
        const char quote = element[i++];
        // The value runs to the next quote of the same sort. It must close before the final "/>",
        // otherwise the element was cut in the middle of a value and is refused.
        const size_t close = element.find(quote, i);
        if (close == std::string::npos || close >= end) return false;
        const std::string value = element.substr(i, close - i);
        i = close + 1;
        if (!plainValue(value)) return false;
        // The haveSrc and haveAlign marks make a repeated attribute fall through to the final
        // refusal, as does a name that is neither src nor align.
        if (name == "src" && !haveSrc) {
            if (value.empty() || value.find("..") != std::string::npos ||
                value.find('\\') != std::string::npos || value[0] == '/')
                return false;
            haveSrc = true;
        } else if (name == "align" && !haveAlign) {
            // One leading minus is allowed and the whole value may have up to four characters:
            // "-999" and "1000" pass, while "12345", a lone "-" and an empty value do not.
            size_t d = value.size() > 1 && value[0] == '-' ? 1 : 0;
            if (d == value.size() || value.size() > 4) return false;
            for (; d < value.size(); ++d)
                if (value[d] < '0' || value[d] > '9') return false;
            haveAlign = true;
        } else {
            return false;
        }
    }
    // An image without a src is refused, even when the rest of it is well formed.
    return haveSrc;
}

// Text from another player as mark-up text: the references the send filter
// writes stay, everything else is escaped.
std::string safeText(const std::string& text) {
    // These three are the references FTChatMsg_FilterMsgContent produces. Escaping their ampersand
    // again would make the reader see the reference instead of the character.
    static const char* const kKept[] = {"&lt;", "&gt;", "&quot;"};
    std::string out;
    size_t from = 0;
    for (size_t i = text.find('&'); i != std::string::npos; i = text.find('&', i + 1)) {
        for (const char* kept : kKept) {
            if (text.compare(i, std::strlen(kept), kept) == 0) {
                // The stretch before the reference is escaped, the reference is copied unchanged,
                // and from moves past it. An ampersand that starts none of the three stays in the
                // pending stretch and is escaped with it later.
                out += ZurEvadi::escapeMarkup(text.substr(from, i - from));
                out += kept;
                from = i + std::strlen(kept);
                break;
            }
        }
    }
    return out + ZurEvadi::escapeMarkup(text.substr(from));
}

// Runs around the inline images of a stored text; an element that is not a
// frame image is shown as text at the head of the next run.
std::string bodyRuns(const std::string& text, int size, const std::string& colour) {
    std::string out;
    // Holds a refused element, already escaped, until the next run is written. Every path that
    // writes text places it first, so it is never lost or moved.
    std::string carried;
    size_t p = 0;
    for (;;) {
        const size_t open = text.find('<', p);
        // The last run is written even when nothing is left, so a text ending in an image still
        // closes with an empty run. A text such as "hi", one image, "there" gives a run, the image
        // and another run.
        if (open == std::string::npos) return out + run(size, colour, carried + safeText(text.substr(p)));
        out += run(size, colour, carried + safeText(text.substr(p, open - p)));
        carried.clear();
        const size_t close = text.find("/>", open);
        // Without a closing "/>" there is no element to test, so everything from the bracket
        // onward becomes ordinary escaped text. The carried text has already been written by the
        // run above.
        if (close == std::string::npos) return out + run(size, colour, safeText(text.substr(open)));
        const std::string element = text.substr(open, close + 2 - open);
        if (isFrameImage(element))
            out += element;
        else
            carried = safeText(element);
        p = close + 2;
    }
}

// Frame images kept, everything else escaped: a stored text inside one font.
std::string safeInline(const std::string& text) {
    std::string out;
    size_t p = 0;
    for (;;) {
        const size_t open = text.find('<', p);
        const size_t close = open == std::string::npos ? std::string::npos : text.find("/>", open);
        // A missing opening bracket and a missing "/>" end the same way: the rest is escaped as
        // text. No font runs are added here because FTChatMsg_FormatPropsMsg puts the whole result
        // inside one font.
        if (close == std::string::npos) return out + safeText(text.substr(p));
        const std::string element = text.substr(open, close + 2 - open);
        out += safeText(text.substr(p, open - p));
        out += isFrameImage(element) ? element : safeText(element);
        p = close + 2;
    }
}

// ---- static data ----

PropertyMap& propsRow(int propsId) {
    return SourceCtrl::shareSourceCtrl()->FindPropertyMapBySecond(StaticTableSlot::Props, propsId);
}

PropertyMap& commanderRow(int cardId) {
    return SourceCtrl::shareSourceCtrl()->FindPropertyMap(StaticTableSlot::Commander, 0, cardId);
}

std::string attribute(const PropertyMap& row, const char* name) {
    return BaseXMLReader::GetProps(row, name, "");
}

int intAttribute(const PropertyMap& row, const char* name) {
    return BaseXMLReader::readInt(BaseXMLReader::GetProps(row, name, ""));
}

// The link of a card line to its commander.
std::string commanderLink(const MSG_CHAT_MESSAGE& msg, const PropertyMap& row, int size) {
    std::string target = std::string(kLinkKinds[kChatCmnderInfo]) + ":" + num(msg.linkId);
    // Card lines carry the level in receiverGuid. The value -2 means the target names only the
    // commander: linkId 15 with level 3 gives CmnderInfo:15,3, and with -2 it gives CmnderInfo:15.
    const int level = low32(msg.receiverGuid);
    if (level != -2) target += "," + num(level);
    return "<a href=\"" + target + "\">" +
           tightFont(size, ForceUI_GetCommanderTypeFontColor(intAttribute(row, "Type")),
                     attribute(row, "Name")) +
           "</a>";
}

// ---- lines ----

// "<html>" + prefix (unless omitted) + body + "</html>".
void wrapLine(std::string& out, const MSG_CHAT_MESSAGE& msg, bool omitPrefix, int size,
              const std::string& body) {
    // The output is overwritten before the body is read, so body must not refer to the same string
    // as out.
    out = "<html>";
    if (!omitPrefix) {
        std::string prefix;
        FTChatMsg_MsgTypeToString(prefix, msg, size);
        out += prefix;
    }
    out += body;
    out += "</html>";
}

// The leading decimal integer of a text, held to 32 bits; 0 without digits.
int leadingInt(const std::string& text) {
    // strtoll stops at the first character that is not a digit, so "12abc" gives 12. The clamp
    // holds larger values at the 32-bit limits: "9999999999" gives 2147483647.
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(v < INT_MIN ? INT_MIN : (v > INT_MAX ? INT_MAX : v));
}

}  // namespace

// An index outside the table gives an empty string instead of null, so the result can be used
// without a check.
const char* FTChatMsg_LinkKindName(int kind) {
    return kind >= 0 && kind < kChatLinkKindCount ? kLinkKinds[kind] : "";
}

std::string GetContentFontColorForSysMsg(int channel) {
    return channel == 6 ? kWhite : kChatColour;
}

// The output is cleared before the text is read, so text must not point into out. A null text
// leaves it empty.
void FTChatMsg_FilterMsgContent(std::string& out, const char* text) {
    out.clear();
    if (!text) return;
    out = text;
    // The order of the three replacements does not matter, since none of the inserted references
    // contains a quote or an angle bracket. Ampersands are left alone.
    ZurEvadi::ReplaceString(out, "\"", "&quot;");
    ZurEvadi::ReplaceString(out, "<", "&lt;");
    ZurEvadi::ReplaceString(out, ">", "&gt;");
}

void FTChatMsg_FormatName(std::string& out, const MSG_CHAT_MESSAGE& msg, int fontSize,
                          const std::string& colour) {
    out.clear();
    // Announcements have no player to name. They are handled first and take their colour from the
    // channel, so the colour argument has no effect on them.
    if (isSystemKind(msg.linkKind)) {
        out = "<font size=\"" + num(fontSize) + "\" color=\"" + GetContentFontColorForSysMsg(msg.channel) +
              "\">" + L("ChatingTXT11") + L("ChatingTXT29") + "</font>";
        return;
    }
    std::string who;
    // The player appears as a fixed localised word without a link; others appear as a bracketed
    // name that links to them.
    if (isPlayer(msg.senderGuid)) {
        who = L("ChatingTXT13");
    } else {
        const std::string name = escapedSender(msg);
        who = "<a href=\"" + playerTarget(msg.senderGuid, name) + "\">[" + name + "]</a>";
    }
    std::string tail;
    // Private lines also name the receiver, under the same rule: a fixed word for the player, a
    // link for anybody else. On other channels the sender is followed directly by the closing
    // text.
    if (msg.channel == 3) {
        tail = L("ChatingTXT40");
        if (isPlayer(msg.receiverGuid)) {
            tail += L("ChatingTXT13") + L("ChatingTXT39");
        } else {
            const std::string name = ZurEvadi::escapeMarkup(field(msg.receiverName));
            tail += "<a href=\"" + playerTarget(msg.receiverGuid, name) + "\"> [" + name + "]" +
                    L("ChatingTXT39") + "</a>";
        }
    } else {
        tail = L("ChatingTXT29");
    }
    out = looseFont(fontSize, colour, who + tail);
}

void FTChatMsg_FormatName(std::string& out, const MSG_CHAT_MESSAGE& msg, int fontSize) {
    out.clear();
    std::string colour = kChatColour;
    std::string text;
    bool image = false;
    // Channels 5 and 6 take a fixed name whatever the kind or sender, so they are tested before
    // linkKind. Every kind from 1000 upward takes the same name as channel 5, whereas the overload
    // above limits its announcement case to 1000 to 1014.
    if (msg.channel == 5) {
        text = L("ChatingTXT11");
    } else if (msg.channel == 6) {
        colour = kWhite;
        text = L("ChatingTXT10");
    } else if (msg.linkKind < 1000) {
        if (isPlayer(msg.senderGuid)) {
            // The image element stays open here and is closed after the font below, so the name
            // lies inside it. The image flag keeps the two halves paired.
            out = "<img src='ship_prompt.png'align='1'>";
            image = true;
            colour = "#ff8000";
            text = L("ChatingTXT14");
        } else {
            text = escapedSender(msg);
        }
    } else {
        text = L("ChatingTXT11");
    }
    // Appended rather than assigned, because out may already hold the opening image element.
    out += looseFont(fontSize, colour, text);
    if (image) out += "</img>";
}

void FTChatMsg_MsgTypeToString(std::string& out, const MSG_CHAT_MESSAGE& msg, int fontSize) {
    out.clear();
    switch (msg.channel) {
        case 0:
        case 1:
        case 2:
        case 4:
            FTChatMsg_FormatName(out, msg, fontSize, kChatColour);
            break;
        case 3:
            // On the private channel the player's own lines have a white prefix, which matches the
            // white body chosen by FTChatMsg_FormatMsgContent.
            FTChatMsg_FormatName(out, msg, fontSize, isPlayer(msg.senderGuid) ? kWhite : kChatColour);
            break;
        case 5:
            out = looseFont(fontSize, kChatColour, L("ChatingTXT11") + L("ChatingTXT29"));
            break;
        case 6:
            out = looseFont(fontSize, kWhite, L("ChatingTXT10") + L("ChatingTXT29"));
            break;
        default:
            // An unknown channel gets an empty font element, so the line is still built, only
            // without a visible prefix.
            out = looseFont(fontSize, kChatColour, "");
            break;
    }
}

void FTChatMsg_FormatMsgContent(std::string& out, const MSG_CHAT_MESSAGE& msg, int fontSize) {
    out.clear();
    const std::string colour = isPlayer(msg.senderGuid) || msg.channel == 6 ? kWhite : kChatColour;
    const std::string text = field(msg.text);
    // Returning here keeps the output empty, since bodyRuns would produce an empty run even for an
    // empty text.
    if (text.empty()) return;
    out = bodyRuns(text, fontSize, colour);
}

void FTChatMsg_FormatPropsMsg(std::string& out, const MSG_CHAT_MESSAGE& msg, bool omitPrefix, int fontSize) {
    out.clear();
    std::string kind;
    std::string name;
    if (msg.linkKind == 1) {
        // Two id ranges, both ends included, open the card view; other ids open the item view. So
        // 512 gives CardInfo:512, 513 gives PropsInfo:513 and 2100 gives CardInfo:2100.
        const bool card =
            (msg.linkId >= 0 && msg.linkId <= 512) || (msg.linkId >= 2007 && msg.linkId <= 2330);
        kind = std::string(kLinkKinds[card ? kChatCardInfo : kChatPropsInfo]) + ":";
        name = attribute(propsRow(msg.linkId), "Name");
    } else if (msg.linkKind == 2) {
        kind = std::string(kLinkKinds[kChatCmnderInfo]) + ":";
        name = attribute(commanderRow(msg.linkId), "Name");
    }
    // The item or commander name carries the link, and the record's text follows in the chat
    // colour. safeInline keeps the frame images in that text.
    const std::string body = "<a href=\"" + kind + num(msg.linkId) + "\">" +
                             tightFont(fontSize, kItemColour, name) + "</a>" +
                             tightFont(fontSize, kChatColour, safeInline(field(msg.text)));
    wrapLine(out, msg, omitPrefix, fontSize, body);
}

void FTChatMsg_FormatLotteryMsg(std::string& out, const MSG_CHAT_MESSAGE& msg, bool omitPrefix,
                                int fontSize) {
    out.clear();
    const std::string prize = "<a href=\"" + std::string(kLinkKinds[kChatPropsInfo]) + ":" + num(msg.linkId) +
                              "\"><font size=\"" + num(fontSize) + "\" color=\"" + kItemColour + "\"> " +
                              attribute(propsRow(msg.linkId), "Name") + "</font></a>";
    wrapLine(out, msg, omitPrefix, fontSize,
             colourFirstFont(fontSize, kChatColour, L("MainUITXT38")) + subjectW(msg, fontSize) +
                 colourFirstFont(fontSize, kChatColour, L("MainUITXT36")) + prize);
}

void FTChatMsg_FormatFightBeginMsg(std::string& out, const MSG_CHAT_MESSAGE& msg, bool omitPrefix,
                                   int fontSize) {
    out.clear();
    // Pieces cut at ';', inner empty ones kept, no trailing empty one.
    const std::string text = field(msg.text);
    // "1234;3" gives two pieces. "1234;" gives one, because the cut leaves nothing behind it, and
    // the body then stays empty although the prefix is still written.
    std::vector<std::string> pieces;
    size_t from = 0;
    for (size_t cut = text.find(';'); cut != std::string::npos; cut = text.find(';', from)) {
        pieces.push_back(text.substr(from, cut - from));
        from = cut + 1;
    }
    if (from < text.size()) pieces.push_back(text.substr(from));
    std::string body;
    if (pieces.size() >= 2) {
        const engine::Vec2 at = RadarUI_GalaxyIDToCoordinate(leadingInt(pieces[0]));
        // The conversion to int drops the fraction toward zero. The same two numbers go into the
        // link target and the visible label, so the label names the place the link leads to.
        const int x = static_cast<int>(at.x);
        const int y = static_cast<int>(at.y);
        body = "<a href=\"" + std::string(kLinkKinds[kChatGotoPos]) + ":" + num(x) + "," + num(y) + "\">" +
               "<font size=\"" + num(fontSize) + "\" color=\"#00FF00\">[" + num(x) + "," + num(y) +
               "]</font></a>";
        // The second piece chooses the wording. ChatingTXT26 receives the font size twice and is
        // used as it comes, while ChatingTXT23 is wrapped in a font here.
        body += leadingInt(pieces[1]) == 3 ? fmtKey("ChatingTXT26", fontSize, fontSize)
                                           : tightFont(fontSize, kChatColour, L("ChatingTXT23"));
    }
    wrapLine(out, msg, omitPrefix, fontSize, body);
}

void FTChatMsg_FormatMatchMsg(std::string& out, const MSG_CHAT_MESSAGE& msg, bool omitPrefix, int fontSize) {
    out.clear();
    wrapLine(out, msg, omitPrefix, fontSize, colourFirstFont(fontSize, kChatColour, L("ChatingTXT38")));
}

void FTChatMsg_FormatUnionGemMsg(std::string& out, const MSG_CHAT_MESSAGE& msg, bool omitPrefix,
                                 int fontSize) {
    out.clear();
    // Another kind, a negative id or an empty item row leaves the output empty, without even a
    // prefix.
    if (msg.linkKind != 1003 || msg.linkId < 0) return;
    const PropertyMap& row = propsRow(msg.linkId);
    if (row.empty()) return;
    // The stored level counts from 0 and is shown from 1. A GemLevel of 3 shows as 4 and takes
    // #355AFF; a GemLevel of 4 shows as 5 and takes #9A35FF.
    const int level = intAttribute(row, "GemLevel") + 1;
    const std::string gem = level > 4 ? "#9A35FF" : "#355AFF";
    const std::string body = subjectW(msg, fontSize) + tightFont(fontSize, kChatColour, L("ChatText2")) +
                             tightFont(fontSize, gem, fmtKey("ChatText3", level)) + "<a href=\"" +
                             kLinkKinds[kChatPropsInfo] + ":" + num(msg.linkId) + "\">" +
                             tightFont(fontSize, gem, attribute(row, "Name")) + "</a>" +
                             tightFont(fontSize, kChatColour, fmtKey("ChatText4", low32(msg.receiverGuid)));
    wrapLine(out, msg, omitPrefix, fontSize, body);
}

void FTChatMsg_FormatCreateCoprsNoticeMsg(std::string& out, const MSG_CHAT_MESSAGE& msg, bool omitPrefix,
                                          int fontSize) {
    out.clear();
    if (msg.linkKind != 1004 || msg.receiverGuid < 0) return;
    wrapLine(out, msg, omitPrefix, fontSize,
             fmtKey("ChatText5", kChatColour, fontSize, fontSize, escapedSender(msg)));
}

void FTChatMsg_FormatOperateConsortiaBroMsg(std::string& out, const MSG_CHAT_MESSAGE& msg, bool omitPrefix,
                                            int fontSize) {
    out.clear();
    if (msg.linkKind != 1005) return;
    const std::string sc = GetContentFontColorForSysMsg(msg.channel);
    const std::string member = ZurEvadi::escapeMarkup(field(msg.text));
    std::string body;
    // Cases 0 and 1 take the member's name from the text field, while case 2 takes the sender's.
    // An unknown linkId still gives a line, with an empty body.
    switch (msg.linkId) {
        case 0:
            body = fmtKey("ChatText6", sc, fontSize, fontSize, member);
            break;
        case 1:
            body = fmtKey("ChatText7", sc, fontSize, fontSize, member);
            break;
        case 2: {
            std::string name = escapedSender(msg);
            // Without a sender name, the low half of senderGuid is read as a job number and that
            // job's name is shown instead.
            if (name.empty()) name = CConsortiaInfoCtrl::GetJobName(low32(msg.senderGuid));
            body = fmtKey("ChatText8", sc, fontSize, fontSize, name);
            break;
        }
        default:
            break;
    }
    wrapLine(out, msg, omitPrefix, fontSize, body);
}

void FTChatMsg_FormatConsortiaEventBroadcastMsg(std::string& out, const MSG_CHAT_MESSAGE& msg,
                                                bool omitPrefix, int fontSize) {
    out.clear();
    if (msg.linkKind != 1006) return;
    const std::string sc = GetContentFontColorForSysMsg(msg.channel);
    // The star number travels in senderQelId and is used only by cases 2 and 3.
    const int star = low32(msg.senderQelId);
    std::string body;
    switch (msg.linkId) {
        case 0:
            body = fmtKey("ChatText9", subjectV(msg, fontSize), sc, fontSize);
            break;
        case 1:
            // The arguments must keep the order of the conversions in the localised text. That
            // order differs between keys: ChatText9, 13 and 11 begin with the subject, ChatText26
            // with the colour and size.
            body = fmtKey("ChatText13", subjectV(msg, fontSize), sc, fontSize, fontSize,
                          low32(msg.receiverGuid));
            break;
        case 2:
            body = fmtKey("ChatText11", subjectV(msg, fontSize), sc, fontSize, starLink(star, fontSize));
            break;
        case 3: {
            const std::string starName = SourceCtrl::shareSourceCtrl()->getResStarName(star);
            body = fmtKey("ChatText26", sc, fontSize, subjectV(msg, fontSize), starName, kWhite, fontSize);
            break;
        }
        default:
            break;
    }
    wrapLine(out, msg, omitPrefix, fontSize, body);
}

void FTChatMsg_FormatConsortiaUpgradeCompleteMsg(std::string& out, const MSG_CHAT_MESSAGE& msg,
                                                 bool omitPrefix, int fontSize) {
    out.clear();
    if (msg.linkKind != 1007) return;
    static const char* const kBuildings[] = {"ChatText14", "ChatText15", "ChatText16", "ChatText17"};
    std::string body;
    // The check keeps linkId inside the four building names. The level comes from senderGuid and
    // is shown one higher, so 4 reads as 5; the sum is made in 64 bits, so 2147483647 does not
    // overflow.
    if (msg.linkId >= 0 && msg.linkId <= 3)
        body = fmtKey("ChatText10", GetContentFontColorForSysMsg(msg.channel), fontSize, fontSize,
                      L(kBuildings[msg.linkId]), fontSize, static_cast<long long>(low32(msg.senderGuid)) + 1);
    wrapLine(out, msg, omitPrefix, fontSize, body);
}

void FTChatMsg_FormatJumpShipTeamNoticeMsg(std::string& out, const MSG_CHAT_MESSAGE& msg, bool omitPrefix,
                                           int fontSize) {
    out.clear();
    if (msg.linkKind != 1008) return;
    const std::string sc = GetContentFontColorForSysMsg(msg.channel);
    std::string body;
    // Notice 0 has fixed wording without a subject. Other values besides 0 and 1 leave the body
    // empty.
    if (msg.linkId == 0) {
        body = fmtKey("ChatText18", sc, fontSize);
    } else if (msg.linkId == 1) {
        // The chat store marks its jump notices with 1 at 4: their subject is star 1.
        const std::string subject = msg.senderQelId == 1 ? starLink(1, fontSize) : subjectV(msg, fontSize);
        body = fmtKey("ChatText19", subject, sc, fontSize);
    }
    wrapLine(out, msg, omitPrefix, fontSize, body);
}

void FTChatMsg_FormatPassEctypeAwardMsg(std::string& out, const MSG_CHAT_MESSAGE& msg, bool omitPrefix,
                                        int fontSize) {
    out.clear();
    if (msg.linkKind != 1009 && msg.linkKind != 1010) return;
    const std::string sc = GetContentFontColorForSysMsg(msg.channel);
    std::string body;
    // Kind 1010 has fixed wording, so linkId is read as an instance number only for kind 1009. The
    // label has the form type(name).
    if (msg.linkKind == 1010) {
        body = fmtKey("ChatText22", sc, fontSize);
    } else {
        SourceCtrl* source = SourceCtrl::shareSourceCtrl();
        const std::string label = source->getInstanceTypeName(msg.linkId) + "(" +
                                  attribute(source->getInstancePropertyMap(msg.linkId), "Name") + ")";
        body = fmtKey("ChatText21", sc, fontSize, fontSize, label);
    }
    wrapLine(out, msg, omitPrefix, fontSize, body);
}

void FTChatMsg_FormatCommanderCardMsg(std::string& out, const MSG_CHAT_MESSAGE& msg, bool omitPrefix,
                                      int fontSize) {
    out.clear();
    if (msg.linkKind != 1011) return;
    // The row supplies the commander's name and type colour for commanderLink. An empty row ends
    // the call with no line at all.
    const PropertyMap& row = commanderRow(msg.linkId);
    if (row.empty()) return;
    std::string typeName;
    ForceUI_CommanderTypeToString(msg.linkId, fontSize, &typeName, nullptr);
    wrapLine(out, msg, omitPrefix, fontSize,
             subjectW(msg, fontSize) + tightFont(fontSize, kChatColour, fmtKey("ChatText23", typeName)) +
                 commanderLink(msg, row, fontSize));
}

void FTChatMsg_FormatCommanderCardCrystalMsg(std::string& out, const MSG_CHAT_MESSAGE& msg, bool omitPrefix,
                                             int fontSize) {
    out.clear();
    if (msg.linkKind != 1012) return;
    const int grade = BaseXMLReader::readInt(
        SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Commander, 8, msg.linkId, "PropsId"));
    static const char* const kGrades[] = {"ChatText30", "ChatText31", "ChatText32", "ChatText33"};
    // The grade doubles as an index: 2003 - 2001 = 2 picks ChatText32. A grade outside 2001 to
    // 2004 gives an empty text, while its number is still passed to the format.
    const std::string gradeText = grade >= 2001 && grade <= 2004 ? L(kGrades[grade - 2001]) : std::string();
    wrapLine(out, msg, omitPrefix, fontSize,
             subjectW(msg, fontSize) + fmtKey("ChatText34", kChatColour, fontSize, low32(msg.receiverGuid),
                                              ForceUI_GetCommanderTypeFontColor(msg.linkId), fontSize, grade,
                                              gradeText));
}

void FTChatMsg_FormatUnionCommanderCardMsg(std::string& out, const MSG_CHAT_MESSAGE& msg, bool omitPrefix,
                                           int fontSize) {
    out.clear();
    if (msg.linkKind != 1013) return;
    const PropertyMap& row = commanderRow(msg.linkId);
    if (row.empty()) return;
    // receiverGuid is used twice: one higher in the sentence, and unchanged by commanderLink as
    // the level in the target. A value of 3 therefore reads as 4 in the text and stays 3 in the
    // link. The addition is made in 64 bits to avoid overflow.
    wrapLine(out, msg, omitPrefix, fontSize,
             subjectW(msg, fontSize) +
                 tightFont(fontSize, kChatColour,
                           fmtKey("ChatText24", static_cast<long long>(low32(msg.receiverGuid)) + 1)) +
                 commanderLink(msg, row, fontSize));
}

void FTChatMsg_FormatPiratefightBro(std::string& out, const MSG_CHAT_MESSAGE& msg, bool omitPrefix,
                                    int fontSize) {
    out.clear();
    if (msg.linkKind != 1014) return;
    wrapLine(out, msg, omitPrefix, fontSize,
             fmtKey("ChatText25", GetContentFontColorForSysMsg(msg.channel), fontSize, escapedSender(msg),
                    kWhite, fontSize));
}

void FTChatMsg_ChatMsgToString(std::string& out, const MSG_CHAT_MESSAGE& msg, bool omitPrefix, int fontSize) {
    out.clear();
    const int kind = msg.linkKind;
    // A record of kind 1000 with linkId -1 names no prize. It passes through the switch and the
    // item test below and is shown as ordinary text.
    if (kind == 1000 && msg.linkId != -1) return FTChatMsg_FormatLotteryMsg(out, msg, omitPrefix, fontSize);
    switch (kind) {
        case 1001:
            return FTChatMsg_FormatFightBeginMsg(out, msg, omitPrefix, fontSize);
        case 1002:
            return FTChatMsg_FormatMatchMsg(out, msg, omitPrefix, fontSize);
        case 1003:
            return FTChatMsg_FormatUnionGemMsg(out, msg, omitPrefix, fontSize);
        case 1004:
            return FTChatMsg_FormatCreateCoprsNoticeMsg(out, msg, omitPrefix, fontSize);
        case 1005:
            return FTChatMsg_FormatOperateConsortiaBroMsg(out, msg, omitPrefix, fontSize);
        case 1006:
            return FTChatMsg_FormatConsortiaEventBroadcastMsg(out, msg, omitPrefix, fontSize);
        case 1007:
            return FTChatMsg_FormatConsortiaUpgradeCompleteMsg(out, msg, omitPrefix, fontSize);
        case 1008:
            return FTChatMsg_FormatJumpShipTeamNoticeMsg(out, msg, omitPrefix, fontSize);
        case 1009:
        case 1010:
            return FTChatMsg_FormatPassEctypeAwardMsg(out, msg, omitPrefix, fontSize);
        case 1011:
            return FTChatMsg_FormatCommanderCardMsg(out, msg, omitPrefix, fontSize);
        case 1012:
            return FTChatMsg_FormatCommanderCardCrystalMsg(out, msg, omitPrefix, fontSize);
        case 1013:
            return FTChatMsg_FormatUnionCommanderCardMsg(out, msg, omitPrefix, fontSize);
        case 1014:
            return FTChatMsg_FormatPiratefightBro(out, msg, omitPrefix, fontSize);
        default:
            break;
    }
    // Reached only by kinds the switch did not take. Item lines exist on channel 0 alone: kind 1
    // with linkId 5 is an item line there, while on channel 3 the same record is shown as plain
    // text.
    if (kind != 0 && msg.linkId != -1 && msg.channel == 0)
        return FTChatMsg_FormatPropsMsg(out, msg, omitPrefix, fontSize);
    std::string body;
    FTChatMsg_FormatMsgContent(body, msg, fontSize);
    wrapLine(out, msg, omitPrefix, fontSize, body);
}

void FTChatMsg_WhipserMsgToString(std::string& out, const MSG_CHAT_MESSAGE& msg, bool namesSender,
                                  int fontSize) {
    out.clear();
    // Records from other channels leave the output empty.
    if (msg.channel != 3) return;
    int64_t guid = msg.senderGuid;
    std::string name = escapedSender(msg);
    std::string colour = kChatColour;
    // With namesSender the line names whoever wrote it, in white for the player. Without it the
    // line names the other side: for a line from the player to 7 that is the receiver, 7, and for
    // a line from 7 to the player the sender is kept, again 7.
    if (namesSender) {
        if (isPlayer(msg.senderGuid)) colour = kWhite;
    } else if (!isPlayer(msg.receiverGuid)) {
        guid = msg.receiverGuid;
        name = ZurEvadi::escapeMarkup(field(msg.receiverName));
    }
    std::string body;
    // The body has its own colour, chosen by who sent the message. It stands after the link, so
    // only the name can be tapped.
    FTChatMsg_FormatMsgContent(body, msg, fontSize);
    out = ZurEvadi::stringWithFormat("<a href='%s:%lld,%s'><font size='%d' color='%s'>%s%s</font></a>",
                                     kLinkKinds[kChatLinkPlayer], static_cast<long long>(guid), name,
                                     fontSize, colour, name, "") +
          body;
}
