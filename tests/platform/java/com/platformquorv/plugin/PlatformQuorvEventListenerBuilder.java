package com.platformquorv.plugin;

public final class PlatformQuorvEventListenerBuilder {
  public static final class PlatformQuorvEventListener {}

  public static final PlatformQuorvEventListener listener = new PlatformQuorvEventListener();
}
