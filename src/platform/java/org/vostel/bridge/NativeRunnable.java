package org.vostel.bridge;

/** A task of the game's that Java runs once, on whichever thread it chooses. */
public final class NativeRunnable implements Runnable {
  private final long id;

  public NativeRunnable(long id) {
    this.id = id;
  }

  @Override
  public native void run();
}
