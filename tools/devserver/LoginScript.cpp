#include "LoginScript.h"

#include <cstring>

namespace devserver {

namespace {

void put32(std::vector<uint8_t>& b, size_t at, int64_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>((static_cast<uint64_t>(v) >> (8 * i)) & 0xFF);
}
void put64(std::vector<uint8_t>& b, size_t at, uint64_t v) {
    for (int i = 0; i < 8; ++i) b[at + i] = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
}
void putText(std::vector<uint8_t>& b, size_t at, size_t width, const std::string& text) {
    const size_t n = text.size() < width ? text.size() : width;
    std::memcpy(b.data() + at, text.data(), n);
}
// A record of `size` bytes in all, zero after the head.
std::vector<uint8_t> blank(int id, size_t size) {
    return makeRecord(id, size - 4, 0);
}

}  // namespace

const std::vector<int>& LoginScript::loginTimeIds() {
    static const std::vector<int> ids = {1007, 1065, 1214, 1203, 1382, 1436, 1514, 1319};
    return ids;
}

bool LoginScript::start() {
    return start(Options());
}

bool LoginScript::start(const Options& options) {
    m_options = options;
    if (!m_game.start(0) || !m_login.start(0)) {
        stop();
        return false;
    }
    m_login.setHandler([this](DevServer& s, const Record& r) { onLogin(s, r); });
    m_game.setHandler([this](DevServer& s, const Record& r) { onGame(s, r); });
    return true;
}

void LoginScript::stop() {
    m_login.stop();
    m_game.stop();
}

std::vector<int> LoginScript::ids(const DevServer& server) {
    std::vector<int> out;
    for (const Record& r : server.received()) out.push_back(r.id);
    return out;
}

void LoginScript::onLogin(DevServer& server, const Record& record) {
    if (record.id == 1914) {
        std::vector<uint8_t> r = blank(1915, 32);
        put32(r, 12, m_options.registered);
        put32(r, 16, m_options.gameServerId);
        r[28] = static_cast<uint8_t>(m_options.loginErrCode);
        server.sendBytes(r);
    } else if (record.id == 502) {
        std::vector<uint8_t> r = blank(504, 76);
        const int port = m_options.gamePortNamed >= 0 ? m_options.gamePortNamed : m_game.port();
        put32(r, 4, port);
        put64(r, 8, 0x1000000000000001ULL);
        putText(r, 16, 31, m_options.gameAddress);
        putText(r, 48, 25, m_options.checkOut);
        server.sendBytes(r);
    }
}

std::vector<uint8_t> LoginScript::loginTimeRecord(int id) const {
    switch (id) {
        case 1007: {
            std::vector<uint8_t> r = blank(1007, 181);
            put64(r, 4, 4242);                        // home id
            put64(r, 12, static_cast<uint64_t>(-1));  // no alliance
            put32(r, 20, 60);                         // bag slots
            putText(r, 74, 31, m_options.playerName);
            r[126] = 0xEA;  // year 2026
            r[127] = 0x07;
            r[128] = 12;
            r[129] = 27;
            return r;
        }
        case 1065:
            return blank(1065, 912);
        case 1214: {
            std::vector<uint8_t> r = blank(1214, 132);
            put32(r, 4, 5000);   // helium-3
            put32(r, 8, 8000);   // metal
            put32(r, 12, 9000);  // gold
            put32(r, 20, 3);     // level
            return r;
        }
        case 1203: {
            std::vector<uint8_t> r = blank(1203, 2420);
            put64(r, 4, m_options.guid);
            put32(r, 16, 1);  // one building
            r[20 + 10] = 0;   // type 0
            r[20 + 11] = 1;   // level 1
            return r;
        }
        case 1382:
            return blank(1382, 10);
        case 1514:
            return blank(1514, 16);
        default:
            return blank(id, 12);
    }
}

std::vector<uint8_t> LoginScript::chatLineRecord() {
    std::vector<uint8_t> r = blank(1600, 436);
    put64(r, 4, 9001);   // sender's id
    put64(r, 20, 9001);  // sender's guid
    r[36] = 0;           // world channel
    put32(r, 40, -1);    // no linked item
    put64(r, 44, static_cast<uint64_t>(-1));
    putText(r, 52, 63, kChatSender);
    putText(r, 180, 255, kChatText);
    return r;
}

void LoginScript::onGame(DevServer& server, const Record& record) {
    if (record.id == 503) {
        std::vector<uint8_t> r = blank(505, 16);
        r[4] = static_cast<uint8_t>(m_options.gameLoginResult);
        put64(r, 5, m_options.guid);
        server.sendBytes(r);
    } else if (record.id == 1017 && m_options.answerPlayerData) {
        for (int id : loginTimeIds()) server.sendBytes(loginTimeRecord(id));
        server.sendBytes(chatLineRecord());
    }
}

}  // namespace devserver
