package com.platformquorv.sdk;

/** The account's token, as the SDK hands it out. */
public final class PlatformQuorvToken {
  public final String accessToken;
  public final long expires;
  public final String type;
  public final String provider;
  public final boolean isGuest;

  public PlatformQuorvToken(String accessToken, long expires, String type, String provider, boolean isGuest) {
    this.accessToken = accessToken;
    this.expires = expires;
    this.type = type;
    this.provider = provider;
    this.isGuest = isGuest;
  }
}
