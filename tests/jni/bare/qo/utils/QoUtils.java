package qo.utils;

/** A Java side that loads the library and offers none of the bridge's methods. */
public class QoUtils {
    static void load(String library) {
        System.load(library);
    }
}
