package org.Harbex.Kvor;

/** Stands in for the app's activity. It has no "GetDeviceMode" and no "GetChildChannelId" on purpose. */
public class Kvor {
    private static Kvor instance = new Kvor();
    private static String lastCall = "";

    public static native void SendMessage(String tag, String kind, String payload);
    public static native void VideoFinished();
    private static native int runTests();

    /** Arguments: the library, and "--run-tests" when it holds the native tests. */
    public static void main(String[] arguments) {
        System.load(arguments[0]);
        if (arguments.length > 1)
            System.exit(runTests());
        SendMessage("sdk", "InitResult", null);
        VideoFinished();
    }

    public static Object GetInstance() { return instance; }
    public static String GetAndroidId() { return "android-7"; }
    public static String getLocalIpAddress() { throw new IllegalStateException("no network"); }
    public String GetDeviceId() { return "设备-é-🚀"; }
    public String GetAppVersion() { return null; }
    public int GetPlatformNum() { return 2009; }
    public void restartApplication() { lastCall = "restart"; }

    public static void onPurchase(String item, int count, double price) {
        lastCall = item + " (" + item.codePointCount(0, item.length()) + ") " + count + " " + price;
    }

    public static void PlayVideo(String path) throws InterruptedException {
        Thread other = new Thread(() -> {
            SendMessage("sdk", "InitResult", "true");
            VideoFinished();
        });
        other.start();
        other.join();
    }

    public static String lastCall() { return lastCall; }
    public static void setActivityExists(int exists) { instance = exists != 0 ? new Kvor() : null; }
}
