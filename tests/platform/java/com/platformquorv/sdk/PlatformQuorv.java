package com.platformquorv.sdk;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import org.vostel.bridge.NativeBridge;

/** Stands in for the publisher's SDK: it writes down each call and answers from a thread of its own. */
public final class PlatformQuorv {
  private PlatformQuorv() {}

  public static final List<String> calls = new ArrayList<>();
  /** "guest", "full" or "offline": how the next sign-in ends. */
  public static volatile String signIn = "guest";
  public static volatile HashMap<?, ?> lastProperties;
  public static volatile HashMap<?, ?> lastValues;
  public static volatile Exception lastException;
  private static volatile PlatformQuorvToken token;
  private static final ExecutorService answers = Executors.newSingleThreadExecutor(r -> new Thread(r, "sdk"));

  private static synchronized void note(String call) {
    calls.add(call);
  }

  public static synchronized List<String> takeCalls() {
    List<String> taken = new ArrayList<>(calls);
    calls.clear();
    return taken;
  }

  private static void answer(String method, String json) {
    answers.submit(() -> NativeBridge.sendMessage("PluginService", method, json));
  }

  /** Returns once every answer so far has been sent. */
  public static void waitForAnswers() throws Exception {
    answers.submit(() -> {}).get();
  }

  private static String simpleName(Object object) {
    return object == null ? "null" : object.getClass().getSimpleName();
  }

  public static void setAdvertisingListener(Object listener) {
    note("setAdvertisingListener " + simpleName(listener));
  }

  public static void initialize(Object listener) {
    note("initialize " + simpleName(listener));
    answer("OnInitializeResult", "{\"is_initialized\": true, \"error_message\": \"\"}");
    answer("OnInitializationComplete", "{}");
  }

  public static void authorize() {
    note("authorize");
    switch (signIn) {
      case "offline":
        answer("OnAuthorizeResult",
            "{\"error_message\": \"java.net.UnknownHostException: Unable to resolve host \\\"id.example\\\"\"}");
        return;
      case "full":
        token = new PlatformQuorvToken("secret-full-token", 1767225600L, "full", "mail", false);
        break;
      default:
        token = new PlatformQuorvToken("secret-guest-token", 1767225600L, "guest", "device", true);
        break;
    }
    answer("OnAuthorizeResult", "{\"access_token\": \"" + token.accessToken + "\", \"expires\": " + token.expires
        + ", \"type\": \"" + token.type + "\", \"provider\": \"" + token.provider + "\", \"is_guest\": "
        + token.isGuest + ", \"error_message\": \"\"}");
  }

  public static void setSignIn(String how) {
    signIn = how;
  }

  /** The player signs out on the SDK's own screen. */
  public static void signOut() {
    token = null;
    answers.submit(() -> NativeBridge.sendMessage("PluginService", "OnLogout", null));
  }

  /** A callback whose text is whatever the test says. */
  public static void sendRaw(String method, String text) {
    answer(method, text);
  }

  public static PlatformQuorvToken getToken() {
    note("getToken");
    return token;
  }

  public static void showProfile() {
    note("showProfile");
  }

  public static void forcedApplicationReview() {
    note("forcedApplicationReview");
  }

  public static void applicationInvite() {
    note("applicationInvite");
    throw new IllegalStateException("no invitations here");
  }

  public static void getSocialFriends(com.platformquorv.authorize.social_networks.utils.PlatformQuorvSNType type) {
    note("getSocialFriends " + type);
  }

  public static void sendInviteLink(String eventName) {
    note("sendInviteLink " + eventName);
  }

  public static void analyticsTrack(String eventName, HashMap<?, ?> properties) {
    lastProperties = properties;
    note("analyticsTrack " + eventName + " " + properties);
  }

  public static void analyticsSentryTrack(String eventName, HashMap<?, ?> values) {
    lastValues = values;
    note("analyticsSentryTrack " + eventName);
  }

  public static void analyticsSentryTrack(Exception exception) {
    lastException = exception;
    note("analyticsSentryTrack " + exception.getClass().getName());
  }

  public static void crashLog(String tag, String text) {
    note("crashLog " + tag + "," + text);
  }

  public static boolean isRewardedVideoLoaded() {
    note("isRewardedVideoLoaded");
    return true;
  }

  public static void loadInterstitialAd(String id) {
    note("loadInterstitialAd " + id);
  }
}
