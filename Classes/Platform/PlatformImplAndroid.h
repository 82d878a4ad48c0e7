// The platform interface over the bridge to the host class: each operation
// calls one host method (the host double until the host hands its VM over).
#pragma once

#include <string>
#include <vector>

#include "Platform/PlatformImpl.h"

// Has no fields of its own: the version cache and its mutex are file-level objects in the source
// file, shared by any instance. Code reaches it mostly through the base pointer, while the bridge
// decides whether a call ends at the JVM or at the double.
class PlatformImplAndroid : public PlatformImpl {
public:
    // Created on first use, destroyed at exit.
    static PlatformImplAndroid* getInstance();

    void retrieveGuestAuth() override;
    void switchGuestAccount() override;
    void retrieveGoogleAndGameCenterAuth() override;
    void switchGoogleAccount() override;
    void bindGoogleAndGameCenterAccount(const char* accountId, const char* token) override;
    void requestFacebookLogin() override;
    void requestSwitchFacebookAccount() override;
    void bindFacebookAccount(const char* accountId, const char* token) override;
    // Reads stored preferences and makes no bridge call.
    void retrieveTempServer(std::string& address, int& port) override;
    void requestBuyProduct(unsigned long long accountId, const char* productId) override;
    void requestMyCardBuyProduct(unsigned long long accountId, const char* productId, const char* productName,
                                 int amount) override;
    void requestUrl(int kind, const char* url) override;
    int requestRemainSpace() override;
    void postADXInformation(bool newlyRegistered, int value) override;
    // Answered by the engine's file layer, so it works the same with or without a VM.
    std::string getExternalWritePath() override;
    void requestShowOffers() override;
    void requestShowMetapsOffers(const char* text) override;
    void requestSendEmail(const char* address) override;
    // Asks the bridge until it gets a non-empty text, then repeats that one; takes a lock, so it
    // may wait for another thread's call.
    std::string getAppVersion() override;
    bool getAppDebugable() override;
    int getLanguage() override;
    bool isMyCardVersion() override;
    // The caller's list goes to the bridge as it is, without being cleared first.
    void getGoogleAccount(std::vector<std::string>& accounts) override;
    void bindGoogleAccountError(int code) override;
    void setGoogleAccountBindEmail(std::string& email) override;
    void setGoogleAccountEmail(std::string& email) override;
    long long getGameID() override;
    void setChangeFaceBookAccount(int flag) override;
    // The flag crosses to the bridge as 1 or 0.
    void getFaceBookFriends(bool flag) override;
    void inviteFBFriend(std::string facebookId) override;

    // For tests: forget the cached version.
    static void resetVersionCacheForTest();

    PlatformImplAndroid();
    // Not virtual, like the base destructor, which is also protected: the instance cannot be
    // deleted through a PlatformImpl pointer.
    ~PlatformImplAndroid() = default;
};
