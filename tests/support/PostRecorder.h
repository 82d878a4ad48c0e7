// Counts the client messages posted under the names it observes and keeps
// their payloads: each name's last, and all of them in order.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Common/Helpers/SMessage.h"
#include "engine/Notifier.h"

namespace testsupport {

class Posts : public engine::Object {
public:
    void observe(int id) {
        engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(Posts::onMsg), std::to_string(id));
    }
    void onMsg(engine::Object* object) {
        SMessage* msg = static_cast<SMessage*>(object);
        const char* p = msg->getMsgData();
        const int id = msg->GetMsgIDInt();
        std::vector<char> payload = p ? std::vector<char>(p, p + msg->GetMsgLength()) : std::vector<char>();
        counts[id]++;
        last[id] = payload;
        all[id].push_back(std::move(payload));
    }
    int count(int id) const {
        auto it = counts.find(id);
        return it == counts.end() ? 0 : it->second;
    }
    std::map<int, int> counts;
    std::map<int, std::vector<char>> last;
    std::map<int, std::vector<std::vector<char>>> all;
};

}  // namespace testsupport
