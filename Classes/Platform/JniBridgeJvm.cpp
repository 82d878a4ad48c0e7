// The JNI glue: JNI_OnLoad, the JVM back end of the bridge and the 18
// natives of com.qel.vostrel2.InvokeHelper. Built only with the JNI headers
// (VOSTREL_WITH_JNI); the natives convert their arguments and hand them to
// InvokeHelper.
#ifdef VOSTREL_WITH_JNI

#include "Platform/JniBridgeJvm.h"

#include <jni.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "Platform/InvokeHelper.h"
#include "Platform/JniBridge.h"
#include "engine/Log.h"

namespace JniBridge {

namespace {

// Written by initJVM and read by attachedEnv() on whichever thread makes a call, hence atomic.
// While it is null, jvmCall() returns false.
std::atomic<JavaVM*> s_vm{nullptr};
std::mutex s_initMutex;  // guards the class and the ids
// A global reference, so it stays valid on every thread and after the native that created it has
// returned. It is set once and then reused.
jclass s_class = nullptr;
// Indexed by Method. A null entry means the id has not been resolved yet.
jmethodID s_ids[kMethodCount] = {};
// Counts attempts, failed ones included. It is atomic because jvmMethodLookups() reads it without
// taking s_initMutex.
std::atomic<int> s_lookups{0};

// Describes and clears a pending exception; true when there was one.
bool clearException(JNIEnv* env, const char* where, const char* what) {
    // With an exception pending, most JNI functions may not be called, so this has to run before
    // the thread goes on using env.
    if (!env->ExceptionCheck()) return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    engine::Log::print("JniBridge::%s() %s threw", where, what);
    return true;
}

// Fills the cache, class first and then the ids in Method order, and may be called any number of
// times. It stops at the first method it cannot find, and the next call resumes there. If index 5
// is missing, the first call makes 6 lookups and each later one makes 1, since 0 to 4 are skipped.
// jvmCall() needs true from here, so one missing method holds back calls to all of them.
bool jniInitMethod(JNIEnv* env) {
    std::lock_guard<std::mutex> lock(s_initMutex);
    if (!s_class) {
        if (!env) {
            engine::Log::print("(env == NULL)");
            return false;
        }
        engine::Log::print("%s", "jniInitMethod");
        // FindClass searches with the class loader of the calling Java code. A thread attached
        // from native code gets the system loader, which does not know the application's classes,
        // so the first run from JNI_OnLoad matters.
        jclass local = env->FindClass(kHostClass);
        if (!local) {
            if (env->ExceptionCheck()) {
                env->ExceptionDescribe();
                env->ExceptionClear();
            }
            engine::Log::print("%s, failed!", "jniInitMethod");
            return false;
        }
        // The local reference from FindClass ends with the current native call, so only a global
        // one can be kept.
        s_class = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
        engine::Log::print("%s OK", "jniInitMethod");
    }
    // Reached with a null env only when the class was cached earlier; the ids cannot be checked
    // without one.
    if (!env) return false;
    for (int i = 0; i < kMethodCount; ++i) {
        if (s_ids[i]) continue;
        const MethodInfo& m = methodInfo(i);
        s_lookups.fetch_add(1);
        s_ids[i] = env->GetStaticMethodID(s_class, m.name, m.signature);
        if (!s_ids[i]) {
            // A failed lookup leaves NoSuchMethodError pending, which must be cleared before the
            // next JNI call.
            if (env->ExceptionCheck()) {
                env->ExceptionDescribe();
                env->ExceptionClear();
            }
            engine::Log::print("jniInitMethod: no method %s%s", m.name, m.signature);
            return false;
        }
    }
    return true;
}

// The calling thread's environment, attaching it when needed.
JNIEnv* attachedEnv() {
    JavaVM* vm = s_vm.load();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    // An env belongs to one thread, so it is asked for on every call and not stored. Only
    // JNI_EDETACHED leads to an attach; any other error gives null.
    const jint got = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (got == JNI_OK) return env;
    if (got == JNI_EDETACHED && vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) == JNI_OK) return env;
    engine::Log::print("JniBridge::attachedEnv() cannot attach the thread");
    return nullptr;
}

// Goes through UTF-16 because NewStringUTF expects modified UTF-8, which encodes characters
// outside the basic plane differently. Returns a local reference the caller must delete or hand to
// Java, or null with an exception pending.
jstring newString(JNIEnv* env, const std::string& text) {
    const std::u16string wide = utf8ToUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(wide.data()), static_cast<jsize>(wide.size()));
}

// A null string gives "", so callers that must tell null from empty have to test the reference
// themselves.
std::string fromString(JNIEnv* env, jstring s) {
    if (!s) return std::string();
    // The length is in UTF-16 units, not characters: one character outside the basic plane counts
    // as 2.
    const jsize n = env->GetStringLength(s);
    std::u16string wide(static_cast<size_t>(n), u'\0');
    if (n > 0) env->GetStringRegion(s, 0, n, reinterpret_cast<jchar*>(&wide[0]));
    return utf16ToUtf8(wide);
}

// The back end that initJVM installs. It turns the arguments into jvalues by walking the method's
// signature, picks the Call function from the return type and stores the answer in `result`. False
// means no answer was obtained, and the caller then gives its default.
bool jvmCall(int method, const std::vector<HostValue>& args, HostValue& result) {
    JNIEnv* env = attachedEnv();
    if (!env || !jniInitMethod(env)) return false;
    const MethodInfo& m = methodInfo(method);
    const std::string sig = m.signature;

    std::vector<jvalue> values;
    std::vector<jobject> locals;
    // Starts behind the "(" and moves in step with the arguments. In "(Ljava/lang/String;J)V",
    // index 1 is 'L', its ';' is at 18, so the next argument reads 'J' at 19.
    size_t i = 1;
    for (const HostValue& a : args) {
        jvalue v;
        // Clears the whole union, so a narrower member set below leaves no undefined bytes.
        v.j = 0;
        const char kind = i < sig.size() ? sig[i] : 'V';
        if (kind == 'L') {
            jstring s = newString(env, a.text);
            if (!s) {
                // The call is given up: the pending exception is cleared and the strings made so
                // far are released.
                clearException(env, "jvmCall", "NewString");
                for (jobject o : locals) env->DeleteLocalRef(o);
                return false;
            }
            // Kept for release after the call. On a thread attached from native code no return to
            // Java frees local references, so they would pile up.
            locals.push_back(s);
            v.l = s;
            i = sig.find(';', i) + 1;
        } else {
            if (kind == 'I') v.i = static_cast<jint>(a.number);
            else if (kind == 'Z') v.z = a.number ? JNI_TRUE : JNI_FALSE;
            else v.j = static_cast<jlong>(a.number);
            ++i;
        }
        values.push_back(v);
    }
    const jvalue* argv = values.empty() ? nullptr : values.data();
    // The return type follows the ")": "(I)Z" gives 'Z'. An object type starts with 'L' and takes
    // the default branch, whose result is read as a string.
    const char ret = sig[sig.find(')') + 1];
    jobject object = nullptr;
    switch (ret) {
    case 'V':
        env->CallStaticVoidMethodA(s_class, s_ids[method], argv);
        break;
    case 'I':
        result.number = env->CallStaticIntMethodA(s_class, s_ids[method], argv);
        break;
    case 'Z':
        result.number = env->CallStaticBooleanMethodA(s_class, s_ids[method], argv) ? 1 : 0;
        break;
    case 'J':
        result.number = env->CallStaticLongMethodA(s_class, s_ids[method], argv);
        break;
    default:
        object = env->CallStaticObjectMethodA(s_class, s_ids[method], argv);
        break;
    }
    // DeleteLocalRef is one of the few functions allowed while an exception is pending, so the
    // release can come before the check.
    for (jobject o : locals) env->DeleteLocalRef(o);
    // After a throw the returned value means nothing, so `result` is reset before reporting
    // failure.
    if (clearException(env, "jvmCall", m.name)) {
        if (object) env->DeleteLocalRef(object);
        result = HostValue();
        return false;
    }
    // A null string from the host still counts as success and leaves result.text as it was, so the
    // caller does not fall back to its default.
    if (object) {
        result.text = fromString(env, static_cast<jstring>(object));
        env->DeleteLocalRef(object);
    }
    return true;
}

// The texts of a string array, index by index; `present` marks non-null ones.
std::vector<std::string> fromArray(JNIEnv* env, jobjectArray array, std::vector<bool>& present) {
    std::vector<std::string> out;
    // Kept the same length as the returned list, so index k means the same element in both.
    present.clear();
    if (!array) return out;
    const jsize n = env->GetArrayLength(array);
    for (jsize k = 0; k < n; ++k) {
        jobject item = env->GetObjectArrayElement(array, k);
        present.push_back(item != nullptr);
        // A null element becomes "" here; only `present` tells it from a real empty text.
        out.push_back(fromString(env, static_cast<jstring>(item)));
        // Released on each pass, so a long array does not fill the local reference table.
        if (item) env->DeleteLocalRef(item);
    }
    return out;
}

}  // namespace

bool jvmClassCached() {
    std::lock_guard<std::mutex> lock(s_initMutex);
    return s_class != nullptr;
}

// An index outside 0 to kMethodCount - 1 gives false and never reaches the array.
bool jvmMethodCached(int index) {
    std::lock_guard<std::mutex> lock(s_initMutex);
    return index >= 0 && index < kMethodCount && s_ids[index] != nullptr;
}

int jvmMethodLookups() {
    return s_lookups.load();
}

}  // namespace JniBridge

using JniBridge::fromString;

extern "C" {

// Fills the cache while the library loads, but does not store the VM or install the back end; that
// waits for initJVM.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
        vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
        engine::Log::print("JNI_OnLoad(), jniInitMethod() error1");
        return -1;
    }
    if (JniBridge::jniInitMethod(env)) {
        engine::Log::print("JNI_OnLoad(), jniInitMethod() OK");
    } else {
        engine::Log::print("JNI_OnLoad(), jniInitMethod() error2: jniInitMethod() error");
    }
    // Returned even when the cache could not be filled: the library still loads, and jvmCall()
    // tries again on each call.
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_com_qel_vostrel2_InvokeHelper_initJVM(JNIEnv* env, jclass) {
    JavaVM* vm = nullptr;
    // Without a VM the back end is not installed, so the bridge keeps its earlier route.
    if (env->GetJavaVM(&vm) != JNI_OK || !vm) return;
    // Stored before the back end is installed, so a call routed to jvmCall() finds the VM in
    // place.
    JniBridge::s_vm.store(vm);
    JniBridge::setJvmBackend(&JniBridge::jvmCall);
}

// Like the natives below, this converts its arguments and calls InvokeHelper directly on the
// thread Java used. Null texts arrive as "".
JNIEXPORT void JNICALL Java_com_qel_vostrel2_InvokeHelper_invokeGuestLoginSuccess(JNIEnv* env, jclass, jstring id,
                                                                                   jstring token) {
    InvokeHelper::invokeGuestLoginSuccess(fromString(env, id), fromString(env, token));
}

JNIEXPORT void JNICALL Java_com_qel_vostrel2_InvokeHelper_invokeGoogleLoginSuccess(JNIEnv* env, jclass, jstring id,
                                                                                    jstring name, jstring token) {
    InvokeHelper::invokeGoogleLoginSuccess(fromString(env, id), fromString(env, name), fromString(env, token));
}

JNIEXPORT void JNICALL Java_com_qel_vostrel2_InvokeHelper_invokeFacebookLoginSuccess(JNIEnv* env, jclass, jstring id,
                                                                                      jstring name, jstring token) {
    InvokeHelper::invokeFacebookLoginSuccess(fromString(env, id), fromString(env, name), fromString(env, token));
}

JNIEXPORT void JNICALL Java_com_qel_vostrel2_InvokeHelper_invokeGuestLoginFailed(JNIEnv*, jclass) {
    InvokeHelper::invokeGuestLoginFailed();
}

JNIEXPORT void JNICALL Java_com_qel_vostrel2_InvokeHelper_invokeGoogleLoginFailed(JNIEnv*, jclass, jint code) {
    InvokeHelper::invokeGoogleLoginFailed(code);
}

JNIEXPORT void JNICALL Java_com_qel_vostrel2_InvokeHelper_invokeFacebookLoginFailed(JNIEnv*, jclass, jint code) {
    InvokeHelper::invokeFacebookLoginFailed(code);
}

JNIEXPORT void JNICALL Java_com_qel_vostrel2_InvokeHelper_invokeBindGoogleAccountSuccess(JNIEnv*, jclass) {
    InvokeHelper::invokeBindGoogleAccountSuccess();
}

JNIEXPORT void JNICALL Java_com_qel_vostrel2_InvokeHelper_invokeBindGoogleAccountError(JNIEnv*, jclass, jint code) {
    InvokeHelper::invokeBindGoogleAccountError(code);
}

JNIEXPORT void JNICALL Java_com_qel_vostrel2_InvokeHelper_invokeBindFacebookSuccess(JNIEnv*, jclass) {
    InvokeHelper::invokeBindFacebookSuccess();
}

JNIEXPORT void JNICALL Java_com_qel_vostrel2_InvokeHelper_invokeBindFacebookError(JNIEnv*, jclass, jint code) {
    InvokeHelper::invokeBindFacebookError(code);
}

JNIEXPORT void JNICALL Java_com_qel_vostrel2_InvokeHelper_invokeInitLoginServer(JNIEnv* env, jclass, jstring address,
                                                                                 jint port) {
    InvokeHelper::invokeInitLoginServer(fromString(env, address), port);
}

// The local reference goes back to Java as the return value, so it is not deleted here.
JNIEXPORT jstring JNICALL Java_com_qel_vostrel2_InvokeHelper_invokeGetGoogleAccountFromLocal(JNIEnv* env, jclass) {
    return JniBridge::newString(env, InvokeHelper::invokeGetGoogleAccountFromLocal());
}

JNIEXPORT void JNICALL Java_com_qel_vostrel2_InvokeHelper_invokeSetGoogleAccountToLocal(JNIEnv* env, jclass,
                                                                                         jstring account) {
    InvokeHelper::invokeSetGoogleAccountToLocal(fromString(env, account));
}

// Drops null entries and keeps the order: {"a", null, "b"} becomes {"a", "b"}. A null array still
// makes the call, with an empty list.
JNIEXPORT void JNICALL Java_com_qel_vostrel2_InvokeHelper_invokeSetAllGoogleAccount(JNIEnv* env, jclass,
                                                                                     jobjectArray accounts) {
    std::vector<bool> present;
    std::vector<std::string> texts = JniBridge::fromArray(env, accounts, present);
    std::vector<std::string> kept;
    for (size_t i = 0; i < texts.size(); ++i)
        if (present[i]) kept.push_back(texts[i]);
    InvokeHelper::invokeSetAllGoogleAccount(kept);
}

// Names {"A", null, "C"} with ids {"1", "2"} give the single pair "A" and "1": index 1 has a null
// name and index 2 has no id.
JNIEXPORT void JNICALL Java_com_qel_vostrel2_InvokeHelper_invokeSetFaceBookFriendsNotInGame(JNIEnv* env, jclass,
                                                                                             jobjectArray names,
                                                                                             jobjectArray ids) {
    std::vector<bool> nameOk;
    std::vector<bool> idOk;
    const std::vector<std::string> n = JniBridge::fromArray(env, names, nameOk);
    const std::vector<std::string> f = JniBridge::fromArray(env, ids, idOk);
    // Pairs up to the shorter array; a null on either side drops the pair.
    std::vector<std::string> keptNames;
    std::vector<std::string> keptIds;
    for (size_t i = 0; i < n.size() && i < f.size(); ++i) {
        if (!nameOk[i] || !idOk[i]) continue;
        keptNames.push_back(n[i]);
        keptIds.push_back(f[i]);
    }
    // Both lists have the same length here, and equal indexes belong together.
    InvokeHelper::invokeSetFaceBookFriendsNotInGame(keptNames, keptIds);
}

// Unlike the paired lists above, a null text does not drop the friend; it is passed on as "".
JNIEXPORT void JNICALL Java_com_qel_vostrel2_InvokeHelper_invokeAddFriend(JNIEnv* env, jclass, jstring accountId,
                                                                           jstring facebookId, jstring name) {
    InvokeHelper::invokeAddFriend(fromString(env, accountId), fromString(env, facebookId), fromString(env, name));
}

JNIEXPORT void JNICALL Java_com_qel_vostrel2_InvokeHelper_invokeAddFriendEnd(JNIEnv*, jclass) {
    InvokeHelper::invokeAddFriendEnd();
}

}  // extern "C"

#endif  // VOSTREL_WITH_JNI
