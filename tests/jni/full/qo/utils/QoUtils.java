package qo.utils;

/** A Java side that shows what reached it: it answers with the texts that it was sent. */
public class QoUtils {
    private static String lastSent = "";

    static native void cppcallback(int result, String data, int code);

    static native String javaActionRetString(int code);

    static void load(String library) {
        System.load(library);
    }

    static void cpp_actionvoid(int code, String argument) {
        if (code == 117) throw new IllegalStateException("no vibrator");
        lastSent = code + ":" + argument + ":" + argument.codePointCount(0, argument.length());
    }

    static void cpp_actionvoid_callback(int code, int param, String argument) {
        cppcallback(param + 1, argument.isEmpty() ? null : argument + " \u597d\ud83c\udf66", code);
    }

    static String cpp_action_retstring(int code, String argument) {
        switch (code) {
            case 114: return argument + "=" + lastSent;
            case 106: return "[" + javaActionRetString(code) + "]";
            case 107: throw new IllegalStateException("no device");
            default: return null;
        }
    }
}
