#include "Platform/InvokeHelper.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "DataCtrl/FriendInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "MainViewCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "NetCenter/MsgClient.h"
#include "Platform/JniBridge.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/Log.h"
#include "engine/MainQueue.h"
#include "engine/Prefs.h"

namespace {

std::mutex s_accountsMutex;
std::vector<std::string> s_googleAccounts;

void copyText(char* dst, size_t capacity, const std::string& text) {
    const std::string cut = JniBridge::cutUtf8(text, capacity - 1);
    std::memcpy(dst, cut.data(), cut.size());
    dst[cut.size()] = '\0';
}

void postAccountChange(int result, unsigned long long accountId, const std::string& name, const std::string& token) {
    CLIENT_ACCOUNT_CHANGE_RESULT record;
    record.result = result;
    record.accountId = accountId;
    copyText(record.name, sizeof(record.name), name);
    copyText(record.accessKey, sizeof(record.accessKey), token);
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2642, &record, sizeof(record));
}

// Main thread. Neither the id nor the token is logged.
void signInSucceeded(int loginType, const std::string& accountIdText, const std::string& name,
                     const std::string& token) {
    const unsigned long long accountId = InvokeHelper::parseAccountId(accountIdText);
    if (MainUICtrl::s_bIsChangeAccount) {
        postAccountChange(1, accountId, name, token);
    } else {
        PlayerInfoCtrl::sharePlayerInfoCtrl()->SetPlayerInfo(accountId, JniBridge::cutUtf8(name, 31).c_str(),
                                                             JniBridge::cutUtf8(token, 127).c_str());
    }
    engine::Prefs::get().setInt("LoginType", loginType);
}

void scheduleRetryDialog() {
    NetCtrl* net = NetCtrl::shareNetCtrl();
    net->scheduleOnce(ENGINE_TIMER(NetCtrl::showRetryDialog), 0.f);
}

// Main thread.
void signInFailed(int code) {
    if (MainUICtrl::s_bIsChangeAccount) {
        postAccountChange(code == -1 ? -1 : 0, 0, std::string(), std::string());
    } else if (code == -1) {
        MainViewCtrl::shareMainViewCtrl()->ScheduleShowLoginUI();
    } else {
        scheduleRetryDialog();
    }
}

}  // namespace

unsigned long long InvokeHelper::parseAccountId(const std::string& text) {
    if (text.empty() || text.size() > 20) return 0;
    for (char c : text)
        if (c < '0' || c > '9') return 0;
    errno = 0;
    const unsigned long long v = std::strtoull(text.c_str(), nullptr, 10);
    return errno == ERANGE ? 0 : v;
}

void InvokeHelper::invokeGuestLoginSuccess(const std::string& accountId, const std::string& token) {
    engine::MainQueue::post([accountId, token] {
        const char* held = PlayerInfoCtrl::sharePlayerInfoCtrl()->getRegetstName();
        const std::string name = held ? std::string(held, strnlen(held, 32)) : std::string();
        signInSucceeded(kLoginTypeGuest, accountId, name, token);
    });
}

void InvokeHelper::invokeGoogleLoginSuccess(const std::string& accountId, const std::string& name,
                                            const std::string& token) {
    engine::MainQueue::post([accountId, name, token] { signInSucceeded(kLoginTypeGoogle, accountId, name, token); });
}

void InvokeHelper::invokeFacebookLoginSuccess(const std::string& accountId, const std::string& name,
                                              const std::string& token) {
    engine::MainQueue::post(
        [accountId, name, token] { signInSucceeded(kLoginTypeFacebook, accountId, name, token); });
}

void InvokeHelper::invokeGuestLoginFailed() {
    engine::MainQueue::post([] {
        engine::Log::print("GuestLoginFailed!");
        scheduleRetryDialog();
    });
}

void InvokeHelper::invokeGoogleLoginFailed(int errorCode) {
    engine::MainQueue::post([errorCode] { signInFailed(errorCode); });
}

void InvokeHelper::invokeFacebookLoginFailed(int errorCode) {
    engine::MainQueue::post([errorCode] {
        if (errorCode == -1) {
            engine::Log::print("FacebookLoginFailed!: user canceled");
        } else {
            engine::Log::print("FacebookLoginFailed! errCode=%d", errorCode);
        }
        signInFailed(errorCode);
    });
}

void InvokeHelper::invokeBindGoogleAccountSuccess() {
    engine::MainQueue::post([] { postAccountBindResult(0); });
}

void InvokeHelper::invokeBindGoogleAccountError(int code) {
    engine::MainQueue::post([code] {
        engine::Log::print("%s code=%d", "invokeBindGoogleAccountError", code);
        postAccountBindResult(code);
    });
}

void InvokeHelper::invokeBindFacebookSuccess() {
    engine::MainQueue::post([] { postAccountBindResult(0); });
}

void InvokeHelper::invokeBindFacebookError(int code) {
    engine::MainQueue::post([code] { postAccountBindResult(code); });
}

const char* InvokeHelper::bindErrorText(int code) {
    switch (code) {
    case 0:
        return "";
    case -1:
        return "No Account";
    case -2:
        return "User Canceled";
    case -3:
        return "Get bind info error";
    case -4:
        return "Bind error";
    case -5:
        return "Google service not available";
    case -6:
        return "Get token error";
    case -7:
        return "Account had been bounds";
    default:
        return "Bind Account Error!";
    }
}

void InvokeHelper::postAccountBindResult(int code) {
    CLIENT_ACCOUNT_BIND_RESULT record;
    copyText(record.failure, sizeof(record.failure), bindErrorText(code));
    record.success = code == 0 ? 1 : 0;
    engine::Log::print("+++ m_errorString=(%d, %s)", code, record.failure);
    if (code == -2) return;
    std::vector<char> buffer(sizeof(record));
    std::memcpy(buffer.data(), &record, sizeof(record));
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2639, buffer.data(), static_cast<int>(buffer.size()));
}

void InvokeHelper::invokeSetFaceBookFriendsNotInGame(const std::vector<std::string>& names,
                                                     const std::vector<std::string>& facebookIds) {
    engine::MainQueue::post([names, facebookIds] {
        PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        auto& friends = hub->GetFriendInfoCtrl()->GetFBFriendsNotInGame();
        friends.clear();
        const size_t count = std::min(names.size(), facebookIds.size());
        if (names.size() != facebookIds.size()) {
            engine::Log::print("InvokeHelper::invokeSetFaceBookFriendsNotInGame() %zu names, %zu ids", names.size(),
                               facebookIds.size());
        }
        for (size_t i = 0; i < count; ++i) {
            FaceBookFriendInfo& info = friends[facebookIds[i]];
            info.name = names[i];
            info.socialId = facebookIds[i];
        }
        hub->SendClientMessage(2649);
    });
}

void InvokeHelper::invokeAddFriend(const std::string& accountId, const std::string& facebookId,
                                   const std::string& name) {
    engine::MainQueue::post([accountId, facebookId, name] {
        auto& friends = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetFriendInfoCtrl()->GetFBFriendsInGame();
        FaceBookFriendInfo& info = friends[facebookId];
        info.socialId = facebookId;
        info.accountId = accountId;
        info.name = name;
    });
}

void InvokeHelper::invokeAddFriendEnd() {
    engine::MainQueue::post([] { PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2648); });
}

void InvokeHelper::invokeInitLoginServer(const std::string& address, int port) {
    (void)address;
    (void)port;
}

std::string InvokeHelper::invokeGetGoogleAccountFromLocal() {
    return engine::Prefs::get().getString("GoogleAccount", "");
}

void InvokeHelper::invokeSetGoogleAccountToLocal(const std::string& account) {
    engine::Prefs& prefs = engine::Prefs::get();
    prefs.setString("GoogleAccount", account);
    prefs.flush();
}

void InvokeHelper::invokeSetAllGoogleAccount(const std::vector<std::string>& accounts) {
    std::lock_guard<std::mutex> lock(s_accountsMutex);
    s_googleAccounts = accounts;
}

std::vector<std::string> InvokeHelper::getAllGoogleAccount() {
    std::lock_guard<std::mutex> lock(s_accountsMutex);
    return s_googleAccounts;
}
