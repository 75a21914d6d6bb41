package android.util;

import java.util.ArrayList;
import java.util.List;

/** Stands in for the device's log. */
public final class Log {
  private Log() {}

  public static final List<String> lines = new ArrayList<>();

  public static synchronized int d(String tag, String message) {
    lines.add(tag + ": " + message);
    return 0;
  }
}
