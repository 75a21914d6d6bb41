package org.vostel.app;

import java.util.concurrent.CountDownLatch;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/** Stands in for the game's activity, with an interface thread of its own that a test can hold. */
public final class GameActivity {
  public static final GameActivity currentActivity = new GameActivity();
  private static final ExecutorService ui = Executors.newSingleThreadExecutor(r -> new Thread(r, "ui"));
  private static volatile CountDownLatch hold = new CountDownLatch(0);

  public void runOnUiThread(Runnable task) {
    ui.submit(task);
  }

  /** Keeps the interface thread busy until release. */
  public static void holdUi() {
    hold = new CountDownLatch(1);
    final CountDownLatch held = hold;
    ui.submit(() -> {
      try {
        held.await();
      } catch (InterruptedException e) {
        Thread.currentThread().interrupt();
      }
    });
  }

  public static void release() {
    hold.countDown();
  }

  /** Returns once every task so far has run. */
  public static void waitForUi() throws Exception {
    ui.submit(() -> {}).get();
  }
}
