// The platform interface: the one door to the host application (sign-in,
// account switch and bind, purchases, web pages, storage, version, language,
// Google accounts, social-network friends, offer walls, e-mail, push). The
// instance is always the Android variant, which goes through the bridge.
// Main thread unless noted.
#pragma once

#include <string>
#include <vector>

class PlatformImpl {
public:
    // The Android variant; the same instance on every call.
    static PlatformImpl* getInstance();

    virtual void retrieveGuestAuth() = 0;
    virtual void switchGuestAccount() = 0;
    virtual void retrieveGoogleAndGameCenterAuth() = 0;
    virtual void switchGoogleAccount() = 0;
    // The account id in decimal and the current login's token; result as 2639.
    virtual void bindGoogleAndGameCenterAccount(const char* accountId, const char* token) = 0;
    virtual void requestFacebookLogin() = 0;
    virtual void requestSwitchFacebookAccount() = 0;
    virtual void bindFacebookAccount(const char* accountId, const char* token) = 0;
    // The temporary-server setting ("TempServerAddress", "TempServerPort", port 458).
    virtual void retrieveTempServer(std::string& address, int& port) = 0;
    virtual void requestBuyProduct(unsigned long long accountId, const char* productId) = 0;
    virtual void requestMyCardBuyProduct(unsigned long long accountId, const char* productId,
                                         const char* productName, int amount) = 0;
    // Kinds: 0 update and store pages, 4 service and information pages, 5
    // social pages. Only http, https, mailto and market addresses are passed on.
    virtual void requestUrl(int kind, const char* url) = 0;
    // Free space as the host measures it.
    virtual int requestRemainSpace() = 0;
    virtual void postADXInformation(bool newlyRegistered, int value) = 0;
    // The engine's writable folder, ending with "/" (the host is not asked). Any thread.
    virtual std::string getExternalWritePath() = 0;
    virtual void requestShowOffers() = 0;
    virtual void requestShowMetapsOffers(const char* text) = 0;
    virtual void requestSendEmail(const char* address) = 0;
    // Asked once; "1.0" when the host cannot be reached.
    virtual std::string getAppVersion() = 0;
    virtual bool getAppDebugable() = 0;
    // 1 Chinese, anything else English. Any thread.
    virtual int getLanguage() = 0;
    virtual bool isMyCardVersion() = 0;
    // Appends the device's Google accounts to `accounts`.
    virtual void getGoogleAccount(std::vector<std::string>& accounts) = 0;
    virtual void bindGoogleAccountError(int code) = 0;
    virtual void setGoogleAccountBindEmail(std::string& email) = 0;
    virtual void setGoogleAccountEmail(std::string& email) = 0;
    virtual long long getGameID() = 0;
    virtual void setChangeFaceBookAccount(int flag) = 0;
    // The lists arrive through the friend natives (2648, 2649).
    virtual void getFaceBookFriends(bool flag) = 0;
    virtual void inviteFBFriend(std::string facebookId) = 0;

    static int getDebugType();
    static bool getHasBind();
    static bool isIgnoreMaintain();
    static std::string getPackageName();
    static int getCurrentAccountType();
    static std::string getCurrentAccountName();
    static int getGcmStatus();
    static void setGcmStatus(int status);
    // The key provider of the stored password's protection: the host's key
    // store; "" when the host has none. Never logged.
    static std::string getPasswordKey();

    static constexpr int kDefaultTempServerPort = 458;

protected:
    PlatformImpl() = default;
    ~PlatformImpl();
};
