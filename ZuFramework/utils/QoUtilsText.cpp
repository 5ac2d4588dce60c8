// Texts, file names, and the parsers of the small formats that tables and path files use.
#include <algorithm>
#include <cstdlib>

#include "ZuFramework/utils/QoUtils.h"
#include "engine/core/PropertyList.h"
#include "engine/core/Text.h"

namespace pellora {
namespace {

constexpr size_t kNone = std::string_view::npos;
constexpr int kWidestZeroFill = 9;

// Reads a leading number and stops at the first character that does not belong to it: "12|30"
// gives 12, and text without a number gives 0. The copy supplies the terminating zero that a view
// may lack.
int toInt(std::string_view text) {
    return std::atoi(std::string(text).c_str());
}

// 7 becomes "007" at width 3. Above `kWidestZeroFill` the filling is spaces. The least width is 1,
// because printf takes a negative one as a wish for left alignment.
std::string padded(int number, int width) {
    return width > kWidestZeroFill ? format("%*d", width, number) : format("%0*d", std::max(width, 1), number);
}

// Where the file's own name begins. Without a "/" the sum wraps round to 0.
size_t nameStart(std::string_view path) {
    return path.rfind('/') + 1;
}

}

std::string QoUtils::createFileName(std::string_view prefix, int number, int digits, std::string_view extension) {
    return stringAddInt(prefix, number, digits).append(extension);
}

// The inner call uses "-" as its extension: prefix "a", numbers 3 and 7 and two digits give
// "a03-", which then serves as the prefix for "07".
std::string QoUtils::createFileNameSuffix(std::string_view prefix, int first, int second, int digits) {
    return createFileName(createFileName(prefix, first, digits, "-"), second, digits);
}

// The numbers run from `start` to `start + count - 1`; a count of 0 or less gives an empty list.
std::vector<std::string> QoUtils::createFileList(std::string_view prefix, int count, int start, int digits) {
    std::vector<std::string> list(std::max(count, 0));
    for (int i = 0; i < count; ++i) list[i] = createFileName(prefix, start + i, digits);
    return list;
}

void QoUtils::deleteFileList(std::vector<std::string>& list) {
    list.clear();
}

// The closing "/" is kept, so this and `getFileName` together give the whole path again. A path
// without "/" yields an empty string.
std::string QoUtils::getFilePath(std::string_view path) {
    return std::string(path.substr(0, nameStart(path)));
}

std::string QoUtils::getFileName(std::string_view path) {
    return std::string(path.substr(nameStart(path)));
}

// "levels/12.json" gives 12. A path lacking either "/" or "." gives -1, while a name that does not
// begin with a number gives 0.
int QoUtils::getFileNameNo(std::string_view path) {
    return path.find('/') == kNone || path.find('.') == kNone ? -1 : toInt(getFileName(path));
}

// Only the last extension is cut: "sfx/pop.up.mp3" has the key "pop.up".
std::string QoUtils::getEffectKeyByFileName(const std::string& path) {
    const std::string name = getFileName(path);
    return name.substr(0, name.rfind('.'));
}

// Cuts from the last separator up to the last dot: "ui/btn_2.png" with "_" becomes "ui/btn.png".
// Without a dot, or when the separator occurs only in a folder's name, the file comes back
// unchanged. If the last dot precedes the separator, the cut runs to the end.
std::string QoUtils::removeFileSuffix(std::string_view file, std::string_view separator) {
    std::string result(file);
    const size_t start = file.rfind(separator);
    const size_t dot = file.rfind('.');
    if (start == kNone || dot == kNone || file.find('/', start + separator.size()) != kNone) return result;
    return result.erase(start, dot < start ? kNone : dot - start);
}

// The old suffix goes first, so repeated calls replace it instead of piling up: "btn_1.png" with
// "_" and "2" gives "btn_2.png". A name without a dot stays as it is.
std::string QoUtils::addFileSuffix(std::string_view file, std::string_view separator, std::string_view suffix) {
    std::string result = removeFileSuffix(file, separator);
    if (const size_t dot = result.rfind('.'); dot != kNone) result.insert(dot, std::string(separator).append(suffix));
    return result;
}

std::string QoUtils::addFileSuffix(std::string_view file, std::string_view separator, int suffix) {
    return addFileSuffix(file, separator, std::to_string(suffix));
}

// Only the first occurrence is replaced; the result tells whether there was one.
bool QoUtils::replace(std::string& text, std::string_view from, std::string_view to) {
    const size_t at = text.find(from);
    if (at != kNone) text.replace(at, from.size(), to);
    return at != kNone;
}

std::string QoUtils::replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string copy(text);
    replace(copy, from, to);
    return copy;
}

bool QoUtils::replaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return true;
    // Searching again from the start also finds what a replacement has formed, but would never end on such a `to`.
    const bool feedsItself = to.find(from) != kNone;
    // Replacing "ab" by "b" in "aab" first gives "ab", and the search from the start then turns
    // that into "b". Replacing "a" by "aa" must instead go on behind the inserted text.
    for (size_t at = text.find(from); at != kNone; at = text.find(from, feedsItself ? at + to.size() : 0)) {
        text.replace(at, from.size(), to);
    }
    return true;
}

std::string QoUtils::replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string copy(text);
    replaceAll(copy, from, to);
    return copy;
}

void QoUtils::stringAddInt(std::string& text, int number, int width) {
    text += padded(number, width);
}

std::string QoUtils::stringAddInt(std::string_view text, int number, int width) {
    return std::string(text) + padded(number, width);
}

// Each character of `separators` separates, and a run of them counts as one. ",a,,b," appends "",
// "a" and "b": a leading separator yields an empty piece, a trailing one none. Pieces are added to
// what `out` already holds.
void QoUtils::split(std::string_view text, std::string_view separators, std::vector<std::string>& out) {
    for (size_t start = 0; start != kNone;) {
        const size_t end = text.find_first_of(separators, start);
        out.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
}

std::vector<std::string> QoUtils::split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    split(text, separators, pieces);
    return pieces;
}

void QoUtils::parsePositionCString(const char* text, float& x, float& y) {
    parsePositionString(text, x, y);
}

// Text without a comma leaves `x` and `y` untouched, so callers can set defaults beforehand.
// Otherwise the first and last characters are swapped for braces, the form handed to `parsePoint`.
void QoUtils::parsePositionString(std::string_view text, float& x, float& y) {
    if (text.find(',') == kNone) return;
    // The enclosing characters may be any.
    const Vec2 point = parsePoint("{" + std::string(text.substr(1, text.size() - 2)) + "}").value_or(Vec2{});
    x = point.x;
    y = point.y;
}

// "255|128|0" gives the three channels in order, as `toInt` stops at the next bar. Any other
// number of bars gives black. A channel keeps only its low 8 bits, so 256 becomes 0.
Color QoUtils::parseColorString(std::string_view text) {
    if (std::ranges::count(text, '|') != 2) return {0, 0, 0};
    const auto channelAt = [text](size_t start) { return static_cast<std::uint8_t>(toInt(text.substr(start))); };
    return {channelAt(0), channelAt(text.find('|') + 1), channelAt(text.rfind('|') + 1)};
}

// Numbers are appended to `out`. A closing comma adds nothing: "4,5," gives 4 and 5.
void QoUtils::parseIntString(std::string_view text, std::vector<int>& out) {
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(',', start + 1), text.size());  // a field is never empty
        out.push_back(toInt(text.substr(start, end - start)));
        start = end + 1;
    }
}

}
