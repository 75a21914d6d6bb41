package org.vostel.test;

import java.util.HashMap;
import java.util.Map;

/** Tells a test what a value became on the Java side. */
public final class Probe {
  private Probe() {}

  /** "class|text", and "|length" for a String, from the entry of a map; "null" for none. */
  public static String describe(Map<?, ?> map, String key) {
    Object value = map.get(key);
    if (value == null) return map.containsKey(key) ? "null" : "missing";
    String text = value.getClass().getName() + "|" + value;
    return value instanceof String ? text + "|" + ((String) value).length() : text;
  }

  public static HashMap<String, Object> sample() {
    HashMap<String, Object> map = new HashMap<>();
    map.put("text", "Añ\uD834\uDD1E");
    map.put("truth", Boolean.TRUE);
    map.put("int", 7);
    map.put("long", 5000000000L);
    map.put("double", 2.5);
    return map;
  }
}
