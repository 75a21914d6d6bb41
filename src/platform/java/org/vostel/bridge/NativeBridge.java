package org.vostel.bridge;

/** The Java side's way to the game: a message to one of its objects, naming a method, with one text or none. */
public final class NativeBridge {
  private NativeBridge() {}

  /** Safe from any thread; the game takes the message on its main thread in its next frame. */
  public static native void sendMessage(String object, String method, String message);
}
