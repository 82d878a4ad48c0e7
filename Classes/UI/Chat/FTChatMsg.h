// Chat lines as rich-text mark-up: one stored chat record (a player's line,
// a line with a pasted item, a private line, or a system line of kind 1000 to
// 1014 made by the chat store) into the `font`, `a` and `img` mark-up the
// chat views lay out. Link targets are kind ":" arguments joined by ","
// ("LinkPlayer:guid,name", "GotoPos:x,y", "GotoResPlanet:star",
// "CardInfo:props", "CmnderInfo:card[,level]", "PropsInfo:props").
//
// Every function clears `out` first. Names of players and alliances are
// escaped (ZurEvadi::escapeMarkup) wherever they enter mark-up; a body keeps
// the references the send filter writes and passes through no element but a
// self-closing `img` of a frame name. Texts are read bounded by their fields.
// Localised texts are looked up with the key as their default and formatted
// checked: a text whose conversions do not fit shows its key.
// Main thread only.
#pragma once

#include <string>

#include "NetCenter/MsgRequest1600.h"

// The link kinds, in their fixed order.
enum FTChatLinkKind {
    kChatLinkPlayer = 0,
    kChatGotoPos,
    kChatGotoGuid,
    kChatGotoPirateBattle,
    kChatGotoGalaxy,
    kChatGotoResPlanet,
    kChatCardInfo,
    kChatCmnderInfo,
    kChatPropsInfo,
    kChatLinkKindCount
};
const char* FTChatMsg_LinkKindName(int kind);

// The whole line; the chat strip passes the prefix and size 18, list rows
// omit the prefix at size 22.
void FTChatMsg_ChatMsgToString(std::string& out, const MSG_CHAT_MESSAGE& msg, bool omitPrefix, int fontSize);
// Who said it, or the system tag.
void FTChatMsg_MsgTypeToString(std::string& out, const MSG_CHAT_MESSAGE& msg, int fontSize);
// The name header inside the prefix of channels 0 to 4.
void FTChatMsg_FormatName(std::string& out, const MSG_CHAT_MESSAGE& msg, int fontSize,
                          const std::string& colour);
// The name label of a list row.
void FTChatMsg_FormatName(std::string& out, const MSG_CHAT_MESSAGE& msg, int fontSize);
// The body of a player's line.
void FTChatMsg_FormatMsgContent(std::string& out, const MSG_CHAT_MESSAGE& msg, int fontSize);
// User text before it is sent: '"', '<' and '>' become "&quot;", "&lt;" and
// "&gt;"; '&' stays. Null leaves `out` empty.
void FTChatMsg_FilterMsgContent(std::string& out, const char* text);

// One formatter per line type. All but the lottery, fight-begins, match and
// item lines leave `out` empty for a record of another kind.
void FTChatMsg_FormatLotteryMsg(std::string& out, const MSG_CHAT_MESSAGE& msg, bool omitPrefix, int fontSize);
void FTChatMsg_FormatFightBeginMsg(std::string& out, const MSG_CHAT_MESSAGE& msg, bool omitPrefix,
                                   int fontSize);
void FTChatMsg_FormatMatchMsg(std::string& out, const MSG_CHAT_MESSAGE& msg, bool omitPrefix, int fontSize);
void FTChatMsg_FormatUnionGemMsg(std::string& out, const MSG_CHAT_MESSAGE& msg, bool omitPrefix,
                                 int fontSize);
void FTChatMsg_FormatCreateCoprsNoticeMsg(std::string& out, const MSG_CHAT_MESSAGE& msg, bool omitPrefix,
                                          int fontSize);
void FTChatMsg_FormatOperateConsortiaBroMsg(std::string& out, const MSG_CHAT_MESSAGE& msg, bool omitPrefix,
                                            int fontSize);
void FTChatMsg_FormatConsortiaEventBroadcastMsg(std::string& out, const MSG_CHAT_MESSAGE& msg,
                                                bool omitPrefix, int fontSize);
void FTChatMsg_FormatConsortiaUpgradeCompleteMsg(std::string& out, const MSG_CHAT_MESSAGE& msg,
                                                 bool omitPrefix, int fontSize);
void FTChatMsg_FormatJumpShipTeamNoticeMsg(std::string& out, const MSG_CHAT_MESSAGE& msg, bool omitPrefix,
                                           int fontSize);
void FTChatMsg_FormatPassEctypeAwardMsg(std::string& out, const MSG_CHAT_MESSAGE& msg, bool omitPrefix,
                                        int fontSize);
void FTChatMsg_FormatCommanderCardMsg(std::string& out, const MSG_CHAT_MESSAGE& msg, bool omitPrefix,
                                      int fontSize);
void FTChatMsg_FormatCommanderCardCrystalMsg(std::string& out, const MSG_CHAT_MESSAGE& msg, bool omitPrefix,
                                             int fontSize);
void FTChatMsg_FormatUnionCommanderCardMsg(std::string& out, const MSG_CHAT_MESSAGE& msg, bool omitPrefix,
                                           int fontSize);
void FTChatMsg_FormatPiratefightBro(std::string& out, const MSG_CHAT_MESSAGE& msg, bool omitPrefix,
                                    int fontSize);
void FTChatMsg_FormatPropsMsg(std::string& out, const MSG_CHAT_MESSAGE& msg, bool omitPrefix, int fontSize);

// A private line (channel 3, else empty) without the "<html>" wrapper: the
// linked name of the sender (`namesSender`) or of the partner, then the body.
void FTChatMsg_WhipserMsgToString(std::string& out, const MSG_CHAT_MESSAGE& msg, bool namesSender,
                                  int fontSize);

// The system colour of a channel: "#ffffff" for 6, "#06f6ff" otherwise.
std::string GetContentFontColorForSysMsg(int channel);
