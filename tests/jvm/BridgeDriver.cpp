// Natives of com.qel.vostrel2.BridgeDriver: step the engine, run a platform
// operation, read what the hub, the user defaults and the notification
// centre got. Links the shared library, so there is one copy of every
// singleton.
#include <jni.h>

#include <map>
#include <string>
#include <vector>

#include "Common/Helpers/SMessage.h"
#include "DataCtrl/FriendInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "MainViewCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/ApplicationInfo.h"
#include "Platform/JniBridgeJvm.h"
#include "Platform/PlatformImpl.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Prefs.h"
#include "engine/Stage.h"

namespace {

class Posts : public engine::Object {
public:
    void onMsg(engine::Object* object) { counts[static_cast<SMessage*>(object)->GetMsgIDInt()]++; }
    std::map<int, int> counts;
};

Posts* s_posts = nullptr;

std::string text(JNIEnv* env, jstring s) {
    const char* c = env->GetStringUTFChars(s, nullptr);
    std::string out = c ? c : "";
    if (c) env->ReleaseStringUTFChars(s, c);
    return out;
}

jbyteArray bytes(JNIEnv* env, const std::string& s) {
    jbyteArray a = env->NewByteArray(static_cast<jsize>(s.size()));
    env->SetByteArrayRegion(a, 0, static_cast<jsize>(s.size()), reinterpret_cast<const jbyte*>(s.data()));
    return a;
}

std::string run(const std::string& op) {
    PlatformImpl* p = PlatformImpl::getInstance();
    std::string email = "pilot\xF0\x9F\x9A\x80@example.com";
    if (op == "retrieveGuestAuth") p->retrieveGuestAuth();
    else if (op == "getAppVersion") return p->getAppVersion();
    else if (op == "appGameId") return std::to_string(ApplicationInfo::getInstance()->getGameId());
    else if (op == "appVersion") return ApplicationInfo::getInstance()->getVersionStr();
    else if (op == "appServerInfoUrl") return ApplicationInfo::getInstance()->getServerInfoUrl(0);
    else if (op == "appAnnounceUrl") return ApplicationInfo::getInstance()->getAnnounceUrl();
    else if (op == "appProductsInfoUrl") return ApplicationInfo::getInstance()->getProductsInfoUrl();
    else if (op == "appStoreUrl") return ApplicationInfo::getInstance()->getAppStoreAppraiseUrl();
    else if (op == "requestBuyProduct") p->requestBuyProduct(18446744073709551615ULL, "credits_100");
    else if (op == "requestMyCardBuyProduct") p->requestMyCardBuyProduct(42, "mc_1", "Credits \xF0\x9F\x9A\x80", 150);
    else if (op == "getFaceBookFriendsTrue") p->getFaceBookFriends(true);
    else if (op == "setGoogleAccountEmail") p->setGoogleAccountEmail(email);
    else if (op == "getCurrentAccountName") return PlatformImpl::getCurrentAccountName();
    else if (op == "getCurrentAccountType") return std::to_string(PlatformImpl::getCurrentAccountType());
    else if (op == "getGcmStatus") return std::to_string(PlatformImpl::getGcmStatus());
    else if (op == "getDebugType") return std::to_string(PlatformImpl::getDebugType());
    else if (op == "getHasBind") return std::to_string(PlatformImpl::getHasBind());
    else if (op == "isIgnoreMaintain") return std::to_string(PlatformImpl::isIgnoreMaintain());
    else if (op == "getPackageName") return PlatformImpl::getPackageName();
    else if (op == "isMyCardVersion") return std::to_string(p->isMyCardVersion());
    else if (op == "requestRemainSpace") return std::to_string(p->requestRemainSpace());
    else if (op == "getLanguage") return std::to_string(p->getLanguage());
    else if (op == "getGameID") return std::to_string(p->getGameID());
    else if (op == "getAppDebugable") return std::to_string(p->getAppDebugable());
    else if (op == "getExternalWritePath") return p->getExternalWritePath();
    else if (op == "requestUrlFile") p->requestUrl(4, "file:///etc/passwd");
    else if (op == "requestUrl") p->requestUrl(4, "https://example.com/news");
    else if (op == "getGoogleAccount") {
        std::vector<std::string> list = {"kept"};
        p->getGoogleAccount(list);
        std::string joined;
        for (const std::string& a : list) joined += (joined.empty() ? "" : ",") + a;
        return joined;
    } else {
        return "unknown operation " + op;
    }
    return std::string();
}

}  // namespace

extern "C" {

// Its own load hook: without it the JVM would find and run the shared
// library's one a second time through this library's dependencies.
JNIEXPORT jint JNI_OnLoad(JavaVM*, void*) {
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_com_qel_vostrel2_BridgeDriver_setUp(JNIEnv* env, jclass, jstring dir) {
    engine::Files::get().setWritablePath(text(env, dir));
    engine::Prefs::get().wipe();
    MainViewCtrl::shareMainViewCtrl();
    PlayerInfoCtrl::sharePlayerInfoCtrl();
    s_posts = new Posts();
    for (int id : {2639, 2642, 2648, 2649})
        engine::Notifier::get().addObserver(s_posts, ENGINE_NOTIFY(Posts::onMsg), std::to_string(id));
}

JNIEXPORT void JNICALL Java_com_qel_vostrel2_BridgeDriver_tearDown(JNIEnv*, jclass) {
    engine::Notifier::get().removeAllObservers(s_posts);
    s_posts->release();
    s_posts = nullptr;
    NetCtrl::shareNetCtrl()->closeNetworkThread();
}

JNIEXPORT void JNICALL Java_com_qel_vostrel2_BridgeDriver_step(JNIEnv*, jclass) {
    engine::Stage::get().step(1.f / 60);
}

JNIEXPORT jbyteArray JNICALL Java_com_qel_vostrel2_BridgeDriver_call(JNIEnv* env, jclass, jstring op) {
    return bytes(env, run(text(env, op)));
}

JNIEXPORT jboolean JNICALL Java_com_qel_vostrel2_BridgeDriver_classCached(JNIEnv*, jclass) {
    return JniBridge::jvmClassCached();
}

JNIEXPORT jboolean JNICALL Java_com_qel_vostrel2_BridgeDriver_methodCached(JNIEnv*, jclass, jint i) {
    return JniBridge::jvmMethodCached(i);
}

JNIEXPORT jint JNICALL Java_com_qel_vostrel2_BridgeDriver_methodLookups(JNIEnv*, jclass) {
    return JniBridge::jvmMethodLookups();
}

JNIEXPORT jlong JNICALL Java_com_qel_vostrel2_BridgeDriver_qelId(JNIEnv*, jclass) {
    return static_cast<jlong>(PlayerInfoCtrl::sharePlayerInfoCtrl()->getQelId());
}

JNIEXPORT jint JNICALL Java_com_qel_vostrel2_BridgeDriver_prefInt(JNIEnv* env, jclass, jstring key) {
    return engine::Prefs::get().getInt(text(env, key), -1);
}

JNIEXPORT jint JNICALL Java_com_qel_vostrel2_BridgeDriver_loadingStep(JNIEnv*, jclass) {
    return MainViewCtrl::shareMainViewCtrl()->getLoadingStep();
}

JNIEXPORT jint JNICALL Java_com_qel_vostrel2_BridgeDriver_messageCount(JNIEnv*, jclass, jint id) {
    return s_posts ? s_posts->counts[id] : 0;
}

JNIEXPORT jboolean JNICALL Java_com_qel_vostrel2_BridgeDriver_logContains(JNIEnv* env, jclass, jstring s) {
    return engine::Log::contains(text(env, s));
}

JNIEXPORT jint JNICALL Java_com_qel_vostrel2_BridgeDriver_friendsNotInGame(JNIEnv*, jclass) {
    return static_cast<jint>(PlayerInfoCtrl::sharePlayerInfoCtrl()->GetFriendInfoCtrl()->GetFBFriendsNotInGame().size());
}

JNIEXPORT jstring JNICALL Java_com_qel_vostrel2_BridgeDriver_friendInGameName(JNIEnv* env, jclass, jstring id) {
    auto& map = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetFriendInfoCtrl()->GetFBFriendsInGame();
    auto it = map.find(text(env, id));
    return it == map.end() ? nullptr : env->NewStringUTF(it->second.name.c_str());
}

JNIEXPORT void JNICALL Java_com_qel_vostrel2_BridgeDriver_setChangeAccount(JNIEnv*, jclass, jboolean on) {
    MainUICtrl::s_bIsChangeAccount = on;
}

}  // extern "C"
