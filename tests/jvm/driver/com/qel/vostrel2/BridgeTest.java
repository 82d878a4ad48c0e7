package com.qel.vostrel2;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;
import java.util.stream.Stream;

// The bridge in a real JVM. Argument "full" runs against the complete host
// class, "missing" against the variant without getLanguage (index 28),
// "appinfo" the service settings over the complete host class.
public final class BridgeTest {
    private static int failures = 0;

    private static void check(boolean ok, String what) {
        if (!ok) {
            failures++;
            System.err.println("FAIL: " + what);
        }
    }

    private static String call(String op) {
        return new String(BridgeDriver.call(op), StandardCharsets.UTF_8);
    }

    // The run's writable folder and all it holds, deepest first.
    private static void deleteTree(Path dir) throws IOException {
        try (Stream<Path> paths = Files.walk(dir)) {
            for (Path p : (Iterable<Path>) paths.sorted(Comparator.reverseOrder())::iterator) Files.deleteIfExists(p);
        }
    }

    private static boolean called(String entry) {
        synchronized (InvokeHelper.class) {
            return InvokeHelper.calls.contains(entry);
        }
    }

    public static void main(String[] args) throws Exception {
        final String mode = args.length > 0 ? args[0] : "full";
        // The library's own JNI_OnLoad caches the host class and its methods.
        System.loadLibrary("vostrel2");
        System.loadLibrary("vostrel2_jvmtest");
        final Path dir = Files.createTempDirectory("vostrel2-jvm");
        BridgeDriver.setUp(dir.toString());
        try {
            if (mode.equals("missing")) missingMethod();
            else if (mode.equals("appinfo")) applicationInfo();
            else full();
        } finally {
            BridgeDriver.tearDown();
            deleteTree(dir);
        }
        if (failures > 0) {
            System.err.println(failures + " failure(s)");
            System.exit(1);
        }
        System.out.println("OK");
    }

    private static void full() throws Exception {
        check(BridgeDriver.classCached(), "class cached at load");
        for (int i = 0; i < 39; i++) check(BridgeDriver.methodCached(i), "method " + i + " cached at load");
        check(BridgeDriver.methodLookups() == 39, "39 lookups, got " + BridgeDriver.methodLookups());
        check(BridgeDriver.logContains("JNI_OnLoad(), jniInitMethod() OK"), "load hook logged OK");

        // Before initJVM the bridge does not reach the JVM.
        call("retrieveGuestAuth");
        check(!called("RequestGuestLogin()"), "no host call before initJVM");
        InvokeHelper.initJVM();

        check(call("getAppVersion").equals("3.1.4"), "version");
        InvokeHelper.version = "9.9";
        check(call("getAppVersion").equals("3.1.4"), "version cached");
        call("requestBuyProduct");
        check(called("BuyProduct(credits_100,-1)"), "BuyProduct product id first, account id second");
        call("requestMyCardBuyProduct");
        check(called("MyCardBuyProduct(42,mc_1,Credits \uD83D\uDE80,150)"), "MyCardBuyProduct order and text");
        call("getFaceBookFriendsTrue");
        check(called("getFaceBookFriends(1)"), "getFaceBookFriends(true) passes 1");
        call("setGoogleAccountEmail");
        check(called("setEmail(pilot\uD83D\uDE80@example.com)"), "non-basic-plane character reaches Java");
        InvokeHelper.accountName = "Zo\u00eb \uD83D\uDE80";
        check(call("getCurrentAccountName").equals("Zo\u00eb \uD83D\uDE80"), "non-basic-plane character back");
        check(call("requestRemainSpace").equals("4096"), "remain space as int");
        check(call("getLanguage").equals("1"), "language");
        check(call("getGameID").equals("8589934593"), "game id");
        check(call("getAppDebugable").equals("1"), "debugable");
        check(call("getPackageName").equals("com.qel.vostrel2"), "package name");
        check(call("getExternalWritePath").startsWith("/") && !called("getExternalWritePath()"),
              "writable path without asking the host");
        call("requestUrlFile");
        check(!called("LoadURL(4,file:///etc/passwd)"), "file address dropped");
        call("requestUrl");
        check(called("LoadURL(4,https://example.com/news)"), "web address passed");

        InvokeHelper.googleAccounts = new String[] {"a@example.com", null, "b@example.com"};
        check(call("getGoogleAccount").equals("kept,a@example.com,b@example.com"), "google accounts appended");

        // A throwing host method gives the default and leaves nothing pending.
        InvokeHelper.throwFrom = "getLanguage";
        check(call("getLanguage").equals("0"), "throwing method gives its default");
        check(BridgeDriver.logContains("getLanguage threw"), "throw logged");
        InvokeHelper.throwFrom = "getAccountName";
        check(call("getCurrentAccountName").equals(""), "throwing text method gives empty text");
        InvokeHelper.throwFrom = "";
        check(call("getLanguage").equals("1"), "next call works");

        // A Google sign-in from another thread acts on the next engine step.
        Thread host = new Thread(() -> InvokeHelper.invokeGoogleLoginSuccess("12345678901234", "Pilot", "tok-secret-77"));
        host.start();
        host.join();
        check(BridgeDriver.qelId() == 0, "nothing before the step");
        BridgeDriver.step();
        check(BridgeDriver.qelId() == 12345678901234L, "account id after the step");
        check(BridgeDriver.prefInt("LoginType") == 2, "LoginType 2");
        check(BridgeDriver.loadingStep() == 4, "loading step 4");
        check(!BridgeDriver.logContains("tok-secret-77"), "token not logged");
        check(!BridgeDriver.logContains("12345678901234"), "account id not logged");

        // Friends: three names, two ids.
        InvokeHelper.invokeSetFaceBookFriendsNotInGame(new String[] {"Ann", "Bob", "Cid"}, new String[] {"f1", "f2"});
        InvokeHelper.invokeSetFaceBookFriendsNotInGame(new String[] {"Ann", null}, new String[] {"f1", "f2"});
        BridgeDriver.step();
        check(BridgeDriver.friendsNotInGame() == 1, "null name skipped");
        check(BridgeDriver.messageCount(2649) == 2, "2649 per list");
        InvokeHelper.invokeSetFaceBookFriendsNotInGame(new String[] {"Ann", "Bob", "Cid"}, new String[] {"f1", "f2"});
        BridgeDriver.step();
        check(BridgeDriver.friendsNotInGame() == 2, "two-entry map");
        InvokeHelper.invokeAddFriend("11", "g1", "First");
        InvokeHelper.invokeAddFriend("12", "g1", "Second");
        InvokeHelper.invokeAddFriendEnd();
        BridgeDriver.step();
        check("Second".equals(BridgeDriver.friendInGameName("g1")), "second name kept");
        check(BridgeDriver.messageCount(2648) == 1, "2648 once");

        // Remembered account, at once.
        InvokeHelper.invokeSetGoogleAccountToLocal("pilot@example.com");
        check("pilot@example.com".equals(InvokeHelper.invokeGetGoogleAccountFromLocal()), "remembered account");

        // Bind result and account change.
        InvokeHelper.invokeBindGoogleAccountError(-7);
        InvokeHelper.invokeBindGoogleAccountError(-2);
        BridgeDriver.step();
        check(BridgeDriver.messageCount(2639) == 1, "bind error posted once");
        BridgeDriver.setChangeAccount(true);
        InvokeHelper.invokeFacebookLoginFailed(-1);
        BridgeDriver.step();
        check(BridgeDriver.messageCount(2642) == 1, "account change failure posts 2642");
        BridgeDriver.setChangeAccount(false);
    }

    // The service settings ask the host through the bridge: its game id and
    // version, not the headless defaults.
    private static void applicationInfo() {
        InvokeHelper.gameId = 4242L;
        InvokeHelper.version = "3.1.0";
        InvokeHelper.language = 0;
        InvokeHelper.myCard = true;
        InvokeHelper.packageName = "com.qel.vostrel2.phone";
        InvokeHelper.initJVM();
        String id = call("appGameId");
        check(id.equals("4242"), "game id 4242, got " + id);
        String version = call("appVersion");
        check(version.equals("3.1.0"), "version 3.1.0, got " + version);
        check(called("getGameID()") && called("getAppVersion()"), "the host was asked");
        String config = call("appServerInfoUrl");
        check(config.endsWith("/appconf/4242/server_config"), "configuration address carries 4242: " + config);
        String announce = call("appAnnounceUrl");
        check(announce.endsWith("/api/event_notice.php?gid=4242"), "announcement address carries 4242: " + announce);
        String products = call("appProductsInfoUrl");
        check(products.endsWith("?g_id=4242&p_name=android"), "language 0 keeps the device channel: " + products);
        String store = call("appStoreUrl");
        check(store.equals("market://details?id=com.qel.vostrel2.phone"), "package name from the host: " + store);
    }

    private static void missingMethod() {
        final int absent = 28;  // getLanguage
        check(BridgeDriver.classCached(), "class cached");
        for (int i = 0; i < absent; i++) check(BridgeDriver.methodCached(i), "method " + i + " cached");
        for (int i = absent; i < 39; i++) check(!BridgeDriver.methodCached(i), "method " + i + " not cached");
        check(BridgeDriver.logContains("JNI_OnLoad(), jniInitMethod() error2: jniInitMethod() error"), "error2 logged");
        InvokeHelper.initJVM();
        int lookups = BridgeDriver.methodLookups();
        check(lookups == absent + 1, "lookups stop at the missing method, got " + lookups);

        String[][] defaults = {
            {"getAppVersion", "1.0"}, {"getLanguage", "0"}, {"requestRemainSpace", "0"},
            {"getAppDebugable", "0"}, {"getGameID", "0"}, {"getPackageName", ""},
            {"getCurrentAccountName", ""}, {"getCurrentAccountType", "0"}, {"getGcmStatus", "0"},
            {"getDebugType", "0"}, {"getHasBind", "0"}, {"isIgnoreMaintain", "0"}, {"isMyCardVersion", "0"},
            {"getGoogleAccount", "kept"},
        };
        for (String[] d : defaults) {
            String got = call(d[0]);
            check(got.equals(d[1]), d[0] + " gives its default, got " + got);
        }
        for (String op : new String[] {"retrieveGuestAuth", "requestBuyProduct", "getFaceBookFriendsTrue", "requestUrl"}) {
            call(op);
        }
        synchronized (InvokeHelper.class) {
            check(InvokeHelper.calls.isEmpty(), "the host is never called: " + InvokeHelper.calls);
        }
        // Each later call looks up only the missing id again.
        int after = BridgeDriver.methodLookups();
        check(after == lookups + defaults.length + 4, "one lookup per call, got " + (after - lookups));
        for (int i = 0; i < absent; i++) check(BridgeDriver.methodCached(i), "method " + i + " still cached");
    }
}
