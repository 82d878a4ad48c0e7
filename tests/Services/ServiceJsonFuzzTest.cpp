// The account, announcement, product and configuration services answered by the loopback
// server with mistyped JSON: each value of a well-formed answer replaced in
// turn by null, a boolean, numbers at the edges, empty and long text, and
// arrays and objects; and whole answers that are not objects at all, nested
// too deep or cut short. No handler falls or reads out of bounds, and the
// helper still works with a good answer afterwards.
#include <cjson/cJSON.h>

#include <functional>
#include <string>
#include <vector>

#include "ServicesTestSupport.h"

using svctest::ServicesTest;
using vtest::HttpServer;

namespace {

const std::vector<std::string> kReplacements = {
    "null", "true", "0", "-1", "1e308", "-1e308", "18446744073709551616", "\"\"",
    "\"" + std::string(5000, 'x') + "\"", "\"%s%n\"", "[]", "{}", "[1,\"a\",null]", "{\"a\":{\"b\":[]}}"};

// Every value's place in the tree, depth first (the root not included).
void collect(cJSON* node, std::vector<cJSON*>& out) {
    for (cJSON* c = node->child; c; c = c->next) {
        out.push_back(c);
        collect(c, out);
    }
}

// The answer with its n-th value replaced by `replacement`.
std::string replaced(const std::string& body, size_t n, const std::string& replacement) {
    cJSON* doc = cJSON_Parse(body.c_str());
    std::vector<cJSON*> places;
    collect(doc, places);
    if (n < places.size()) {
        cJSON* with = cJSON_Parse(replacement.c_str());
        cJSON* at = places[n];
        std::function<cJSON*(cJSON*)> parentOf = [&](cJSON* p) -> cJSON* {
            for (cJSON* c = p->child; c; c = c->next) {
                if (c == at) return p;
                if (cJSON* q = parentOf(c)) return q;
            }
            return nullptr;
        };
        cJSON_ReplaceItemViaPointer(parentOf(doc), at, with);
    }
    char* text = cJSON_PrintUnformatted(doc);
    std::string out(text);
    cJSON_free(text);
    cJSON_Delete(doc);
    return out;
}

size_t valueCount(const std::string& body) {
    cJSON* doc = cJSON_Parse(body.c_str());
    std::vector<cJSON*> places;
    collect(doc, places);
    cJSON_Delete(doc);
    return places.size();
}

// Answers that are no answer of the expected shape.
std::vector<std::string> wholeAnswers(const std::string& good) {
    return {"",    "null", "[]",    "{}",   "1",     "\"x\"", "{", good.substr(0, good.size() / 2),
            std::string(2000, '[') + std::string(2000, ']'), "<html>maintenance</html>"};
}

struct Service {
    const char* name;
    std::string path;
    std::string good;
    std::function<void()> ask;
};

class ServiceJsonFuzz : public ServicesTest {
protected:
    // Serves the body, asks, and lets the answer complete.
    void answerWith(const Service& s, const std::string& body) {
        served.server().setFault(s.path, HttpServer::answer(body));
        ApplicationHelper::releaseInstance();  // nothing known or in flight from the last answer
        s.ask();
        ASSERT_TRUE(settle()) << s.name << ": " << body.substr(0, 200);
        MainUICtrl::s_bIsChangeAccount = false;
    }
};

}  // namespace

TEST_F(ServiceJsonFuzz, MistypedAnswersOfEveryServiceAreHandledSafely) {
    const std::vector<Service> services = {
        {"announcements", "/s4/api/event_notice.php",
         "[{\"type\":2,\"title\":\"T\",\"content\":\"C\",\"imgurl\":\"http://i.test/a.png\",\"time\":99}]",
         [] { ApplicationHelper::getInstance()->retrieveAnnouncement(); }},
        {"products", "/s6/api/get_game_card.php",
         "[{\"pc_id\":\"11\",\"pc_name\":\"Gold\",\"pc_type\":\"1\",\"pc_flag\":\"2\",\"pcc_price_cfg\":\"USD "
         "0.99\",\"pc_free_point\":5}]",
         [] { ApplicationHelper::getInstance()->retrieveProductInfos(); }},
        {"login", "/s14/public/qel_login",
         "{\"errCode\":0,\"errStr\":\"\",\"result\":{\"login\":\"1\",\"qelid\":\"77\",\"access_key\":\"K\"}}",
         [] { ApplicationHelper::getInstance()->qelLogin("bob", "pw"); }},
        {"register", "/s14/public/qel_register", "{\"errCode\":2,\"errStr\":\"taken\"}",
         [] { ApplicationHelper::getInstance()->qelRegister("bob", "pw", "pw", "b@x.test"); }},
        {"bind", "/s14/public/GuestBindQELAccountByKey", "{\"errCode\":0,\"errStr\":\"bound\"}",
         [] { ApplicationHelper::getInstance()->bindQELAccount("bob", "pw"); }},
        // The login server it names is on loopback and closed.
        {"server configuration", "/s0/appconf/0/server_config",
         "{\"isCommentStar\":\"1\",\"Update\":{\"isMaintain\":\"0\",\"title\":\"t\",\"Message\":\"m\"},"
         "\"clientUpdate\":{\"version\":\"9.9.9\",\"url\":\"http://127.0.0.1:1/x\"},"
         "\"loginServer\":[{\"host\":\"127.0.0.1:1\"}]}",
         [this] { view->setLoadingStep(2); }},
    };
    size_t asked = 0;
    for (const Service& s : services) {
        SCOPED_TRACE(s.name);
        const size_t values = valueCount(s.good);
        ASSERT_GT(values, 1u);
        for (size_t n = 0; n < values; ++n)
            for (const std::string& r : kReplacements) {
                answerWith(s, replaced(s.good, n, r));
                if (HasFatalFailure()) return;
                ++asked;
            }
        for (const std::string& body : wholeAnswers(s.good)) {
            answerWith(s, body);
            if (HasFatalFailure()) return;
            ++asked;
        }
    }
    EXPECT_GT(asked, 200u);
    EXPECT_GE(served.server().requests().size(), asked);  // every answer was asked for
    EXPECT_GT(served.server().count("GET", services.back().path), 150);
    // A good answer still goes through.
    answerWith(services[0], services[0].good);
    EXPECT_EQ(ApplicationHelper::getInstance()->getAnnouncements().size(), 1u);
}
