package com.qel.vostrel2;

import java.util.ArrayList;
import java.util.List;

// The test host: records every call the library makes, answers from fields
// the driver sets, and throws from the method named in `throwFrom`.
public final class InvokeHelper {
    public static final List<String> calls = new ArrayList<>();
    public static String version = "3.1.4";
    public static String externalPath = "/sdcard/vostrel2";
    public static String packageName = "com.qel.vostrel2";
    public static String accountName = "";
    public static String[] googleAccounts = new String[0];
    public static int language = 1;
    public static int remainSpace = 4096;
    public static int debugType = 2;
    public static int accountType = 1;
    public static int gcmStatus = 1;
    public static String passwordKey = "";
    public static long gameId = 8589934593L;
    public static boolean debugable = true;
    public static boolean hasBind = true;
    public static boolean myCard = false;
    public static boolean ignoreMaintain = true;
    public static String throwFrom = "";

    private static synchronized void record(String name, Object... args) {
        StringBuilder b = new StringBuilder(name).append('(');
        for (int i = 0; i < args.length; i++) {
            if (i > 0) b.append(',');
            b.append(args[i]);
        }
        calls.add(b.append(')').toString());
        if (name.equals(throwFrom)) throw new IllegalStateException("host failure in " + name);
    }

    public static void RequestGuestLogin() { record("RequestGuestLogin"); }
    public static void RequestSwitchGuestAccount() { record("RequestSwitchGuestAccount"); }
    public static void RequestGoogleLogin() { record("RequestGoogleLogin"); }
    public static void RequestSwitchGoogleAccount() { record("RequestSwitchGoogleAccount"); }
    public static void RequestFacebookLogin() { record("RequestFacebookLogin"); }
    public static void RequestSwitchFacebookAccount() { record("RequestSwitchFacebookAccount"); }
    public static void RequestBindGoogleAccount(String id, String token) { record("RequestBindGoogleAccount", id, token); }
    public static void RequestBindFacebookAccount(String id, String token) { record("RequestBindFacebookAccount", id, token); }
    public static void GetLoginServer() { record("GetLoginServer"); }
    public static void BuyProduct(String productId, long accountId) { record("BuyProduct", productId, accountId); }
    public static void MyCardBuyProduct(long accountId, String productId, String name, int amount) {
        record("MyCardBuyProduct", accountId, productId, name, amount);
    }
    public static void LoadURL(int kind, String url) { record("LoadURL", kind, url); }
    public static int GetRemainSpace() { record("GetRemainSpace"); return remainSpace; }
    public static void PostAdxInfo(boolean registered, int value) { record("PostAdxInfo", registered, value); }
    public static String getExternalWritePath() { record("getExternalWritePath"); return externalPath; }
    public static String getAppVersion() { record("getAppVersion"); return version; }
    public static boolean getAppDebugable() { record("getAppDebugable"); return debugable; }
    public static void showOffers() { record("showOffers"); }
    public static void showMetapsOffers(String text) { record("showMetapsOffers", text); }
    public static void sendEmail(String address) { record("sendEmail", address); }
    public static void getAllGoogleAccount() {
        record("getAllGoogleAccount");
        invokeSetAllGoogleAccount(googleAccounts);
    }
    public static void onRequestBindError(int code) { record("onRequestBindError", code); }
    public static void setBindEmail(String email) { record("setBindEmail", email); }
    public static void setEmail(String email) { record("setEmail", email); }
    public static long getGameID() { record("getGameID"); return gameId; }
    public static void setChangeFaceBookAccount(int flag) { record("setChangeFaceBookAccount", flag); }
    public static void getFaceBookFriends(int flag) { record("getFaceBookFriends", flag); }
    public static void inviteFBFriend(String id) { record("inviteFBFriend", id); }
    public static int getLanguage() { record("getLanguage"); return language; } // VARIANT-DROP
    public static int getDebugType() { record("getDebugType"); return debugType; }
    public static boolean getHasBind() { record("getHasBind"); return hasBind; }
    public static boolean isMyCardVersion() { record("isMyCardVersion"); return myCard; }
    public static boolean isIgnoreMaintain() { record("isIgnoreMaintain"); return ignoreMaintain; }
    public static String getPackageName() { record("getPackageName"); return packageName; }
    public static int getAccountType() { record("getAccountType"); return accountType; }
    public static String getAccountName() { record("getAccountName"); return accountName; }
    public static int getGcmStatus() { record("getGcmStatus"); return gcmStatus; }
    public static void setGcmStatus(int status) { record("setGcmStatus", status); }
    public static String getPasswordKey() { record("getPasswordKey"); return passwordKey; }

    public static native void initJVM();
    public static native void invokeGuestLoginSuccess(String accountId, String token);
    public static native void invokeGoogleLoginSuccess(String accountId, String name, String token);
    public static native void invokeFacebookLoginSuccess(String accountId, String name, String token);
    public static native void invokeGuestLoginFailed();
    public static native void invokeGoogleLoginFailed(int errorCode);
    public static native void invokeFacebookLoginFailed(int errorCode);
    public static native void invokeBindGoogleAccountSuccess();
    public static native void invokeBindGoogleAccountError(int code);
    public static native void invokeBindFacebookSuccess();
    public static native void invokeBindFacebookError(int code);
    public static native void invokeInitLoginServer(String address, int port);
    public static native String invokeGetGoogleAccountFromLocal();
    public static native void invokeSetGoogleAccountToLocal(String account);
    public static native void invokeSetAllGoogleAccount(String[] accounts);
    public static native void invokeSetFaceBookFriendsNotInGame(String[] names, String[] facebookIds);
    public static native void invokeAddFriend(String accountId, String facebookId, String name);
    public static native void invokeAddFriendEnd();
}
