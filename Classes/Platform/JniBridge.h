// The outward half of the bridge to the host class InvokeHelper
// ("com/qel/vostrel2/InvokeHelper"): one function per host static method, in
// the host's lookup order. Each goes to the JVM once the host has handed its
// VM over (initJVM), else to engine::HostDouble; when the host cannot be
// reached it returns the method's default. Texts are standard UTF-8 both ways.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace JniBridge {

constexpr const char* kHostClass = "com/qel/vostrel2/InvokeHelper";

// The 39 host methods, in lookup order.
enum Method {
    kRequestGuestLogin,
    kRequestSwitchGuestAccount,
    kRequestGoogleLogin,
    kRequestSwitchGoogleAccount,
    kRequestFacebookLogin,
    kRequestSwitchFacebookAccount,
    kRequestBindGoogleAccount,
    kRequestBindFacebookAccount,
    kGetLoginServer,
    kBuyProduct,
    kMyCardBuyProduct,
    kLoadURL,
    kGetRemainSpace,
    kPostAdxInfo,
    kGetExternalWritePath,
    kGetAppVersion,
    kGetAppDebugable,
    kShowOffers,
    kShowMetapsOffers,
    kSendEmail,
    kGetAllGoogleAccount,
    kOnRequestBindError,
    kSetBindEmail,
    kSetEmail,
    kGetGameID,
    kSetChangeFaceBookAccount,
    kGetFaceBookFriends,
    kInviteFBFriend,
    kGetLanguage,
    kGetDebugType,
    kGetHasBind,
    kIsMyCardVersion,
    kIsIgnoreMaintain,
    kGetPackageName,
    kGetAccountType,
    kGetAccountName,
    kGetGcmStatus,
    kSetGcmStatus,
    kGetPasswordKey,
    kMethodCount
};

struct MethodInfo {
    const char* name;
    const char* signature;
};
const MethodInfo& methodInfo(int method);

// One argument or result crossing to the host.
struct HostValue {
    long long number = 0;  // I, Z (0/1) and J
    std::string text;      // Ljava/lang/String;
};

// The JVM back end: false when the host cannot be reached (the caller then
// gives the default). Installed by the JNI glue on initJVM.
using JvmCall = bool (*)(int method, const std::vector<HostValue>& args, HostValue& result);
void setJvmBackend(JvmCall call);
bool hasJvmBackend();

// Standard UTF-8 <-> UTF-16 (surrogate pairs for characters outside the
// basic plane); malformed input becomes U+FFFD.
std::u16string utf8ToUtf16(const std::string& text);
std::string utf16ToUtf8(const std::u16string& text);
// The longest prefix of at most `maxBytes` bytes ending on a character boundary.
std::string cutUtf8(const std::string& text, size_t maxBytes);

void androidRequestGuestLogin();
void androidRequestSwitchGuestAccount();
void androidRequestGoogleLogin();
void androidRequestSwitchGoogleAccount();
void androidRequestFacebookLogin();
void androidRequestSwitchFacebookAccount();
void androidRequestBindGoogleAccount(const char* accountId, const char* token);
void androidRequestBindFacebookAccount(const char* accountId, const char* token);
void androidRequestLoginServer();
void androidRequestBuyProduct(const char* productId, unsigned long long accountId);
void androidRequestMyCardBuyProduct(unsigned long long accountId, const char* productId, const char* productName,
                                    int amount);
void androidRequestOpenUrl(int kind, const char* url);
int androidRequestSpaceRemain();
void androidPostADX(bool newlyRegistered, int value);
std::string androidGetExternalWritePath();
std::string androidGetAppVersion();
bool androidGetAppDebugable();
void androidShowOffers();
void androidShowMetapsOffers(const char* text);
void androidSendEmail(const char* address);
// The host answers through invokeSetAllGoogleAccount before returning; the
// chooser's list is then appended to `accounts`.
void androidGetGoogleAccount(std::vector<std::string>& accounts);
void androidbindGoogleAccountError(int code);
void androidSetGoogleAccountBindEmail(const char* email);
void androidSetGoogleAccountEmail(const char* email);
long long androidGetGameID();
void androidSetChangeFaceBookAccount(int flag);
void androidGetFaceBookFriends(int flag);
void androidinviteFBFriend(const char* facebookId);
int androidGetLanguage();
int androidGetDebugType();
bool androidGetHasBind();
bool androidIsMyCardVersion();
bool androidIsIgnoreMaintain();
std::string androidGetPackageName();
int androidGetAccountType();
std::string androidGetAccountName();
int androidGetGcmStatus();
void androidSetGcmStatus(int status);
// The key that protects the stored password (the host's key store); "" when none.
std::string androidGetPasswordKey();

}  // namespace JniBridge
