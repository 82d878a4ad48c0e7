#include "Platform/JniBridge.h"

#include <atomic>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <strings.h>

#include "Common/Helpers/ZurEvadi.h"
#include "Platform/InvokeHelper.h"
#include "engine/HostDouble.h"
#include "engine/Log.h"

namespace JniBridge {

namespace {

const MethodInfo kMethods[kMethodCount] = {
    {"RequestGuestLogin", "()V"},
    {"RequestSwitchGuestAccount", "()V"},
    {"RequestGoogleLogin", "()V"},
    {"RequestSwitchGoogleAccount", "()V"},
    {"RequestFacebookLogin", "()V"},
    {"RequestSwitchFacebookAccount", "()V"},
    {"RequestBindGoogleAccount", "(Ljava/lang/String;Ljava/lang/String;)V"},
    {"RequestBindFacebookAccount", "(Ljava/lang/String;Ljava/lang/String;)V"},
    {"GetLoginServer", "()V"},
    {"BuyProduct", "(Ljava/lang/String;J)V"},
    {"MyCardBuyProduct", "(JLjava/lang/String;Ljava/lang/String;I)V"},
    {"LoadURL", "(ILjava/lang/String;)V"},
    {"GetRemainSpace", "()I"},
    {"PostAdxInfo", "(ZI)V"},
    {"getExternalWritePath", "()Ljava/lang/String;"},
    {"getAppVersion", "()Ljava/lang/String;"},
    {"getAppDebugable", "()Z"},
    {"showOffers", "()V"},
    {"showMetapsOffers", "(Ljava/lang/String;)V"},
    {"sendEmail", "(Ljava/lang/String;)V"},
    {"getAllGoogleAccount", "()V"},
    {"onRequestBindError", "(I)V"},
    {"setBindEmail", "(Ljava/lang/String;)V"},
    {"setEmail", "(Ljava/lang/String;)V"},
    {"getGameID", "()J"},
    {"setChangeFaceBookAccount", "(I)V"},
    {"getFaceBookFriends", "(I)V"},
    {"inviteFBFriend", "(Ljava/lang/String;)V"},
    {"getLanguage", "()I"},
    {"getDebugType", "()I"},
    {"getHasBind", "()Z"},
    {"isMyCardVersion", "()Z"},
    {"isIgnoreMaintain", "()Z"},
    {"getPackageName", "()Ljava/lang/String;"},
    {"getAccountType", "()I"},
    {"getAccountName", "()Ljava/lang/String;"},
    {"getGcmStatus", "()I"},
    {"setGcmStatus", "(I)V"},
    {"getPasswordKey", "()Ljava/lang/String;"},
};

std::atomic<JvmCall> s_jvm{nullptr};

HostValue num(long long n) {
    HostValue v;
    v.number = n;
    return v;
}

HostValue str(const char* s) {
    HostValue v;
    v.text = s ? s : "";
    return v;
}

char resultKind(int method) {
    const char* sig = kMethods[method].signature;
    const char* close = sig;
    while (*close && *close != ')') ++close;
    return *close ? close[1] : 'V';
}

// The host double answers queries from its table and records requests.
bool callHostDouble(int method, const std::vector<HostValue>& args, HostValue& result) {
    engine::HostDouble& host = engine::HostDouble::get();
    const char* name = kMethods[method].name;
    switch (method) {
    case kGetLanguage:
        result.number = host.getLanguage();
        return true;
    case kGetRemainSpace: {
        const long long space = host.requestRemainSpace();
        result.number = space > INT_MAX ? INT_MAX : (space < INT_MIN ? INT_MIN : space);
        return true;
    }
    case kGetAppVersion:
        result.text = host.getVersion();
        return true;
    case kGetExternalWritePath:
        result.text = host.getExternalWritePath();
        return true;
    default:
        break;
    }
    const char kind = resultKind(method);
    if (kind == 'V') {
        const std::string sig = kMethods[method].signature;
        std::vector<std::string> texts;
        size_t i = 1;
        for (const HostValue& a : args) {
            // Text arguments by the signature; numbers in decimal.
            while (i < sig.size() && sig[i] == '[') ++i;
            if (i < sig.size() && sig[i] == 'L') {
                texts.push_back(a.text);
                i = sig.find(';', i) + 1;
            } else {
                texts.push_back(std::to_string(a.number));
                ++i;
            }
        }
        host.call(name, texts);
        if (method == kGetAllGoogleAccount) {
            // The host answers with its account list before returning.
            std::vector<std::string> accounts;
            const std::string list = host.query(name);
            size_t start = 0;
            while (start < list.size()) {
                size_t end = list.find('\n', start);
                if (end == std::string::npos) end = list.size();
                if (end > start) accounts.push_back(list.substr(start, end - start));
                start = end + 1;
            }
            InvokeHelper::invokeSetAllGoogleAccount(accounts);
        }
        return true;
    }
    const std::string answer = host.query(name);
    if (kind == 'L') {
        result.text = answer;
    } else if (kind == 'Z') {
        result.number = (answer == "true" || std::strtoll(answer.c_str(), nullptr, 10) != 0) ? 1 : 0;
    } else if (kind == 'J' && !answer.empty() && answer[0] >= '0' && answer[0] <= '9') {
        // A long carries unsigned 64-bit ids as their bit pattern.
        result.number = static_cast<long long>(std::strtoull(answer.c_str(), nullptr, 10));
    } else {
        result.number = std::strtoll(answer.c_str(), nullptr, 10);
    }
    return true;
}

bool invoke(int method, const std::vector<HostValue>& args, HostValue& result) {
    if (JvmCall jvm = s_jvm.load()) return jvm(method, args, result);
    return callHostDouble(method, args, result);
}

void callVoid(int method, const std::vector<HostValue>& args = {}) {
    HostValue ignored;
    invoke(method, args, ignored);
}

long long callNumber(int method, long long def, const std::vector<HostValue>& args = {}) {
    HostValue r;
    return invoke(method, args, r) ? r.number : def;
}

std::string callText(int method, const char* def) {
    HostValue r;
    return invoke(method, {}, r) ? r.text : std::string(def);
}

int toInt(long long v) {
    return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : static_cast<int>(v));
}

bool allowedUrl(const char* url) {
    if (!url) return false;
    static const char* const kSchemes[] = {"http://", "https://", "mailto:", "market://"};
    for (const char* scheme : kSchemes) {
        if (strncasecmp(url, scheme, std::char_traits<char>::length(scheme)) == 0) return true;
    }
    return false;
}

void appendUtf16(std::u16string& out, uint32_t cp) {
    if (cp >= 0x10000) {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(cp));
    }
}

void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Length of the well-formed UTF-8 sequence at `i`, 0 when malformed.
size_t sequenceAt(const std::string& s, size_t i, uint32_t& cp) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    size_t len;
    uint32_t min;
    if (c < 0x80) {
        cp = c;
        return 1;
    } else if ((c & 0xE0) == 0xC0) {
        len = 2, cp = c & 0x1F, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3, cp = c & 0x0F, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4, cp = c & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        const unsigned char d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (d & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

}  // namespace

const MethodInfo& methodInfo(int method) {
    return kMethods[method >= 0 && method < kMethodCount ? method : 0];
}

void setJvmBackend(JvmCall call) {
    s_jvm.store(call);
}

bool hasJvmBackend() {
    return s_jvm.load() != nullptr;
}

std::u16string utf8ToUtf16(const std::string& text) {
    std::u16string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        uint32_t cp = 0;
        const size_t len = sequenceAt(text, i, cp);
        if (len == 0) {
            out.push_back(u'\uFFFD');
            ++i;
        } else {
            appendUtf16(out, cp);
            i += len;
        }
    }
    return out;
}

std::string utf16ToUtf8(const std::u16string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const uint32_t u = text[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            appendUtf8(out, 0xFFFD);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

std::string cutUtf8(const std::string& text, size_t maxBytes) {
    return ZurEvadi::cutUtf8(text, maxBytes);
}

void androidRequestGuestLogin() {
    callVoid(kRequestGuestLogin);
}

void androidRequestSwitchGuestAccount() {
    callVoid(kRequestSwitchGuestAccount);
}

void androidRequestGoogleLogin() {
    callVoid(kRequestGoogleLogin);
}

void androidRequestSwitchGoogleAccount() {
    callVoid(kRequestSwitchGoogleAccount);
}

void androidRequestFacebookLogin() {
    callVoid(kRequestFacebookLogin);
}

void androidRequestSwitchFacebookAccount() {
    callVoid(kRequestSwitchFacebookAccount);
}

void androidRequestBindGoogleAccount(const char* accountId, const char* token) {
    callVoid(kRequestBindGoogleAccount, {str(accountId), str(token)});
}

void androidRequestBindFacebookAccount(const char* accountId, const char* token) {
    callVoid(kRequestBindFacebookAccount, {str(accountId), str(token)});
}

void androidRequestLoginServer() {
    callVoid(kGetLoginServer);
}

void androidRequestBuyProduct(const char* productId, unsigned long long accountId) {
    callVoid(kBuyProduct, {str(productId), num(static_cast<long long>(accountId))});
}

void androidRequestMyCardBuyProduct(unsigned long long accountId, const char* productId, const char* productName,
                                    int amount) {
    callVoid(kMyCardBuyProduct, {num(static_cast<long long>(accountId)), str(productId), str(productName), num(amount)});
}

void androidRequestOpenUrl(int kind, const char* url) {
    if (!allowedUrl(url)) {
        engine::Log::print("JniBridge::androidRequestOpenUrl() refused an address of kind %d", kind);
        return;
    }
    callVoid(kLoadURL, {num(kind), str(url)});
}

int androidRequestSpaceRemain() {
    return toInt(callNumber(kGetRemainSpace, 0));
}

void androidPostADX(bool newlyRegistered, int value) {
    callVoid(kPostAdxInfo, {num(newlyRegistered ? 1 : 0), num(value)});
}

std::string androidGetExternalWritePath() {
    return callText(kGetExternalWritePath, "data");
}

std::string androidGetAppVersion() {
    return callText(kGetAppVersion, "1.0");
}

bool androidGetAppDebugable() {
    const bool debugable = callNumber(kGetAppDebugable, 0) != 0;
    engine::Log::print("androidGetAppDebugable: debugable = %s", debugable ? "true" : "false");
    return debugable;
}

void androidShowOffers() {
    callVoid(kShowOffers);
}

void androidShowMetapsOffers(const char* text) {
    callVoid(kShowMetapsOffers, {str(text)});
}

void androidSendEmail(const char* address) {
    callVoid(kSendEmail, {str(address)});
}

void androidGetGoogleAccount(std::vector<std::string>& accounts) {
    HostValue ignored;
    if (!invoke(kGetAllGoogleAccount, {}, ignored)) return;
    for (const std::string& a : InvokeHelper::getAllGoogleAccount()) accounts.push_back(a);
}

void androidbindGoogleAccountError(int code) {
    callVoid(kOnRequestBindError, {num(code)});
}

void androidSetGoogleAccountBindEmail(const char* email) {
    callVoid(kSetBindEmail, {str(email)});
}

void androidSetGoogleAccountEmail(const char* email) {
    callVoid(kSetEmail, {str(email)});
}

long long androidGetGameID() {
    return callNumber(kGetGameID, 0);
}

void androidSetChangeFaceBookAccount(int flag) {
    callVoid(kSetChangeFaceBookAccount, {num(flag)});
}

void androidGetFaceBookFriends(int flag) {
    callVoid(kGetFaceBookFriends, {num(flag)});
}

void androidinviteFBFriend(const char* facebookId) {
    callVoid(kInviteFBFriend, {str(facebookId)});
}

int androidGetLanguage() {
    return toInt(callNumber(kGetLanguage, 0));
}

int androidGetDebugType() {
    return toInt(callNumber(kGetDebugType, 0));
}

bool androidGetHasBind() {
    return callNumber(kGetHasBind, 0) != 0;
}

bool androidIsMyCardVersion() {
    return callNumber(kIsMyCardVersion, 0) != 0;
}

bool androidIsIgnoreMaintain() {
    return callNumber(kIsIgnoreMaintain, 0) != 0;
}

std::string androidGetPackageName() {
    return callText(kGetPackageName, "");
}

int androidGetAccountType() {
    return toInt(callNumber(kGetAccountType, 0));
}

std::string androidGetAccountName() {
    return callText(kGetAccountName, "");
}

int androidGetGcmStatus() {
    return toInt(callNumber(kGetGcmStatus, 0));
}

void androidSetGcmStatus(int status) {
    callVoid(kSetGcmStatus, {num(status)});
}

std::string androidGetPasswordKey() {
    return callText(kGetPasswordKey, "");
}

}  // namespace JniBridge
