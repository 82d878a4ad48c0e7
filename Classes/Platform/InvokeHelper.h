// The inward half of the bridge: what the host's natives do, as plain
// functions that the JNI entry points call after converting their arguments
// (and that the desktop host and tests call directly). Natives that touch
// game state copy their arguments and run on the main thread through
// engine::MainQueue; the others act at once on the calling thread.
#pragma once

#include <string>
#include <vector>

class InvokeHelper {
public:
    static constexpr int kLoginTypeFacebook = 1;
    static constexpr int kLoginTypeGoogle = 2;
    static constexpr int kLoginTypeGuest = 4;

    // ---- queued to the main thread ----
    static void invokeGuestLoginSuccess(const std::string& accountId, const std::string& token);
    static void invokeGoogleLoginSuccess(const std::string& accountId, const std::string& name,
                                         const std::string& token);
    static void invokeFacebookLoginSuccess(const std::string& accountId, const std::string& name,
                                           const std::string& token);
    static void invokeGuestLoginFailed();
    static void invokeGoogleLoginFailed(int errorCode);
    static void invokeFacebookLoginFailed(int errorCode);
    static void invokeBindGoogleAccountSuccess();
    static void invokeBindGoogleAccountError(int code);
    static void invokeBindFacebookSuccess();
    static void invokeBindFacebookError(int code);
    // Pairs index by index up to the shorter list; the map is replaced, then 2649.
    static void invokeSetFaceBookFriendsNotInGame(const std::vector<std::string>& names,
                                                  const std::vector<std::string>& facebookIds);
    static void invokeAddFriend(const std::string& accountId, const std::string& facebookId,
                                const std::string& name);
    static void invokeAddFriendEnd();

    // ---- at once, any thread ----
    static void invokeInitLoginServer(const std::string& address, int port);
    static std::string invokeGetGoogleAccountFromLocal();
    static void invokeSetGoogleAccountToLocal(const std::string& account);
    // Replaces the device's Google account list the account chooser shows.
    static void invokeSetAllGoogleAccount(const std::vector<std::string>& accounts);
    static std::vector<std::string> getAllGoogleAccount();

    // Unsigned 64-bit decimal; anything else gives 0.
    static unsigned long long parseAccountId(const std::string& text);
    // Fills and posts 2639 (nothing for -2, the user cancelled). Main thread.
    static void postAccountBindResult(int code);
    static const char* bindErrorText(int code);
};
