/*
 * Builds the lamp pictures from letters stored as rows of text. A word becomes six joined rows,
 * the rows become masks of set pixels, and the masks are painted in layers onto a silver picture,
 * the enabled look on the left half and the disabled look on the right. Lamp keeps each finished
 * picture by word and state, so a change of language draws new ones and leaves the earlier ones in
 * place.
 */
#include "game/display/hold_lamps.h"

#include <QCoreApplication>

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr QRgb Silver = 0xFFC0C0C0;
constexpr QRgb Yellow = 0xFFFFFF00;
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Maroon = 0xFF800000;
constexpr QRgb Olive = 0xFF808000;
constexpr QRgb Grey = 0xFF808080;
constexpr QRgb White = 0xFFFFFFFF;

constexpr int GlyphWidth = HoldLampWidth;
constexpr int GlyphHeight = HoldLampHeight;

// The lamp's capitals, six pixels high and five wide (I three), one column apart.
const std::map<QChar, std::array<const char*, 6>>& Capitals() {
    // A letter's six rows must be equally long: the width of a whole word is later read from its
    // first row alone.
    static const std::map<QChar, std::array<const char*, 6>> letters{
        {u'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#"}},
        {u'B', {"####.", "#...#", "####.", "#...#", "#...#", "####."}},
        {u'C', {".###.", "#...#", "#....", "#....", "#...#", ".###."}},
        {u'D', {"####.", "#...#", "#...#", "#...#", "#...#", "####."}},
        {u'E', {"#####", "#....", "####.", "#....", "#....", "#####"}},
        {u'F', {"#####", "#....", "####.", "#....", "#....", "#...."}},
        {u'G', {".###.", "#....", "#.###", "#...#", "#...#", ".###."}},
        {u'H', {"#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {u'I', {"###", ".#.", ".#.", ".#.", ".#.", "###"}},
        {u'J', {"..###", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
        {u'K', {"#...#", "#..#.", "###..", "#..#.", "#...#", "#...#"}},
        {u'L', {"#....", "#....", "#....", "#....", "#....", "#####"}},
        {u'M', {"#...#", "##.##", "#.#.#", "#...#", "#...#", "#...#"}},
        {u'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
        {u'O', {".###.", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {u'P', {"####.", "#...#", "#...#", "####.", "#....", "#...."}},
        {u'Q', {".###.", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
        {u'R', {"####.", "#...#", "#...#", "####.", "#..#.", "#...#"}},
        {u'S', {".####", "#....", ".###.", "....#", "....#", "####."}},
        {u'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#.."}},
        {u'U', {"#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {u'V', {"#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
        {u'W', {"#...#", "#...#", "#...#", "#.#.#", "##.##", "#...#"}},
        {u'X', {"#...#", ".#.#.", "..#..", "..#..", ".#.#.", "#...#"}},
        {u'Y', {"#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
        {u'Z', {"#####", "...#.", "..#..", ".#...", "#....", "#####"}},
    };
    return letters;
}

// The letters fill rows 2 to 7 of 10, and their white copy reaches row 8, so the lit frame's rows
// 0 and 9 stay free.
constexpr int WordTop = 2;

// The word's six rows, its letters one column apart; letters the lamp has none of are left out.
std::array<std::string, 6> WordRows(const QString& word) {
    std::array<std::string, 6> rows;
    for (const QChar c : word) {
        const auto letter = Capitals().find(c);
        if (letter == Capitals().end())
            continue;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            // The gap goes in only once something stands before it, so a left-out letter leaves no
            // double gap. HOLD comes out as 4 * 5 + 3 = 23 columns.
            if (!rows[row].empty())
                rows[row] += '.';
            rows[row] += letter->second[row];
        }
    }
    return rows;
}

using Mask = std::array<std::array<bool, GlyphWidth>, GlyphHeight>;

// Where the word's first column lies: centred, with room for the lit frame's two columns.
int WordLeft(const std::array<std::string, 6>& word) {
    // HOLD, 23 wide, starts at (32 - 23) / 2 = 4. The widest word allowed, 28, starts at 2, which
    // leaves exactly the two columns the frame takes on each side.
    return (GlyphWidth - static_cast<int>(word[0].size())) / 2;
}

// The shift dx, dy moves the letters within the glyph. Nothing here checks bounds, so the word
// must keep to 28 columns: shifted by one it then ends at column 30 of 0 to 31.
Mask WordMask(const std::array<std::string, 6>& word, int dx, int dy) {
    Mask mask{};
    const int left = WordLeft(word);
    for (int row = 0; row < static_cast<int>(word.size()); ++row)
        for (int col = 0; col < static_cast<int>(word[row].size()); ++col)
            if (word[row][col] == '#')
                mask[WordTop + row + dy][left + col + dx] = true;
    return mask;
}

// Pixels that the letters enclose: not reachable from the glyph's edge.
Mask Counters(const Mask& letters) {
    Mask outside{};
    std::vector<std::pair<int, int>> todo;
    // Starting from the top and bottom rows is enough: the letters touch neither, and the free
    // columns at the sides are reached from there.
    for (int x = 0; x < GlyphWidth; ++x) {
        todo.emplace_back(x, 0);
        todo.emplace_back(x, GlyphHeight - 1);
    }
    while (!todo.empty()) {
        // A copy, since pop_back destroys the element.
        const auto [x, y] = todo.back();
        todo.pop_back();
        // The bounds are tested first, as the masks may be indexed only after that.
        if (x < 0 || y < 0 || x >= GlyphWidth || y >= GlyphHeight || outside[y][x] || letters[y][x])
            continue;
        outside[y][x] = true;
        // Only straight neighbours, no diagonal ones: the O's corners join diagonally, and a
        // diagonal step would leak through them and lose its counter.
        todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    Mask inside{};
    for (int y = 0; y < GlyphHeight; ++y)
        for (int x = 0; x < GlyphWidth; ++x)
            inside[y][x] = !outside[y][x] && !letters[y][x];
    return inside;
}

// left is the picture column where the glyph begins: 0 for the enabled half, GlyphWidth for the
// disabled one.
void Paint(QImage& picture, int left, const Mask& mask, QRgb colour) {
    for (int y = 0; y < GlyphHeight; ++y)
        for (int x = 0; x < GlyphWidth; ++x)
            if (mask[y][x])
                picture.setPixel(left + x, y, colour);
}

// Grey letters over a white copy one pixel lower right, as a disabled caption looks.
void PaintDisabled(QImage& picture, const std::array<std::string, 6>& word) {
    // White goes first so that the grey letters cover it where the two overlap.
    Paint(picture, GlyphWidth, WordMask(word, 1, 1), White);
    Paint(picture, GlyphWidth, WordMask(word, 0, 0), Grey);
}

QImage BlankLamp() {
    QImage picture(2 * GlyphWidth, GlyphHeight, QImage::Format_RGB32);
    picture.fill(Silver);
    return picture;
}

// The word on a red field in a maroon frame with rounded corners: a lamp that is on.
QImage DrawLit(const std::array<std::string, 6>& word) {
    QImage picture = BlankLamp();
    const Mask letters = WordMask(word, 0, 0);
    const Mask counters = Counters(letters);
    // The frame's outer columns, with one red column between frame and letters: HOLD covers
    // columns 4 to 26, so the frame runs from 2 to 28.
    const int left = WordLeft(word) - 2;
    const int right = WordLeft(word) + static_cast<int>(word[0].size()) + 1;
    for (int y = 0; y < GlyphHeight; ++y) {
        for (int x = left; x <= right; ++x) {
            const bool edge = y == 0 || y == GlyphHeight - 1 || x == left || x == right;
            const bool corner = (y == 0 || y == GlyphHeight - 1) && (x == left || x == right);
            // The four corner pixels keep the silver, which rounds the frame.
            if (!corner)
                picture.setPixel(x, y, edge ? Maroon : Red);
        }
    }
    // Counters and letters go over the red field, so they must follow it.
    Paint(picture, 0, counters, Olive);
    Paint(picture, 0, letters, Yellow);
    PaintDisabled(picture, word);
    return picture;
}

QImage DrawUnlit(const std::array<std::string, 6>& word) {
    QImage picture = BlankLamp();
    Paint(picture, 0, WordMask(word, 0, 0), Maroon);
    PaintDisabled(picture, word);
    return picture;
}

// The lamp of the interface's language, drawn once for each word.
const QImage& Lamp(bool lit) {
    // Callers get references into this map. A std::map does not move its elements on insertion, so
    // a lamp handed out earlier stays valid when another word is added.
    static std::map<std::pair<QString, bool>, QImage> drawn;
    const QString word = HoldLampWord();
    auto found = drawn.find({word, lit});
    if (found == drawn.end()) {
        const auto rows = WordRows(word);
        found = drawn.emplace(std::pair{word, lit}, lit ? DrawLit(rows) : DrawUnlit(rows)).first;
    }
    return found->second;
}

} // namespace

QString HoldLampWord() {
    //: The word on the lamp under a held card: capitals A to Z only, at most 28 pixels wide
    //: (five letters, or six with an I).
    return QCoreApplication::translate("HoldLamp", "HOLD");
}

int HoldLampWordWidth(const QString& word) {
    // Rows are equally long, so the first gives the width; a word with no known letter gives 0.
    return static_cast<int>(WordRows(word)[0].size());
}

const QImage& HoldLampLit() {
    return Lamp(true);
}

const QImage& HoldLampUnlit() {
    return Lamp(false);
}
