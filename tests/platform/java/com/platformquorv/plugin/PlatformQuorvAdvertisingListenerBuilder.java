package com.platformquorv.plugin;

public final class PlatformQuorvAdvertisingListenerBuilder {
  public static final class PlatformQuorvAdvertisingListener {}

  public static final PlatformQuorvAdvertisingListener listener = new PlatformQuorvAdvertisingListener();
}
