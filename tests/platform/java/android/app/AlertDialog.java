package android.app;

import java.util.ArrayList;
import java.util.List;

/** Stands in for the device's dialog: showing one writes down its message, whether it cancels, and the thread. */
public final class AlertDialog {
  public static final List<String> shown = new ArrayList<>();

  private final String message;
  private final boolean cancelable;

  private AlertDialog(String message, boolean cancelable) {
    this.message = message;
    this.cancelable = cancelable;
  }

  public void show() {
    synchronized (shown) {
      shown.add(message + "|" + cancelable + "|" + Thread.currentThread().getName());
    }
  }

  public static final class Builder {
    private CharSequence message = "";
    private boolean cancelable;

    public Builder(org.vostel.app.GameActivity context) {
      if (context == null) throw new NullPointerException("context");
    }

    public Builder setMessage(CharSequence message) {
      this.message = message;
      return this;
    }

    public Builder setCancelable(boolean cancelable) {
      this.cancelable = cancelable;
      return this;
    }

    public AlertDialog create() {
      return new AlertDialog(message.toString(), cancelable);
    }
  }
}
