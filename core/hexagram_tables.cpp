/*
 * Defines the 64-hexagram table and the 8-trigram table, and checks at compile time that the
 * hexagram table fits the row scheme. A pattern's row comes from RowOf, where each '7' (yang) at
 * index i sets bit i. HexTable is laid out so that row r holds the record whose pattern gives r.
 * TableIsConsistent proves this at compile time, along with each number 1..64 occurring once and
 * governing rulers being present. IndexByNumber inverts the table into HexIndexByNumber, which
 * HexByNumber uses to go from a hexagram number to its record. Both lookups use at(), so input out
 * of range throws std::out_of_range.
 */
#include "core/hexagram_tables.h"

namespace quenlark {

namespace {

// Weighs a pattern: a '7' at index i adds 2^i and an '8' adds nothing. For example, "778888" gives
// 1 + 2 = 3, the row of Lin.
constexpr std::optional<int> RowOf(std::string_view pattern)
{
    // Exactly six characters. Any other length, the empty view included, is no pattern.
    if (pattern.size() != 6)
        return std::nullopt;
    int row = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Any character other than '7' or '8' rejects the whole pattern, even after earlier bits
        // were set.
        if (pattern[i] == '7')
            row |= 1 << i;
        else if (pattern[i] != '8')
            return std::nullopt;
    }
    return row;
}

} // namespace

// In row order: the record in row r is the hexagram whose pattern weighs r.
constexpr std::array<HexRecord, kHexagramCount> HexTable = {
    HexRecord{2, "888888", "K'un", "The Receptive", "", "2"},                                   // row 0
    HexRecord{24, "788888", "Fu", "Return (The Turning Point)", "", "1"},                       // row 1
    HexRecord{7, "878888", "Shih", "The Army", "", "25"},                                       // row 2
    HexRecord{19, "778888", "Lin", "Approach", "", "12"},                                       // row 3
    HexRecord{15, "887888", "Ch'ien", "Modesty", "", "3"},                                      // row 4
    HexRecord{36, "787888", "Ming I", "Darkening of the Light", "6", "25"},                     // row 5
    HexRecord{46, "877888", "Shêng", "Pushing Upward", "1", "5"},                               // row 6
    HexRecord{11, "777888", "T'ai", "Peace", "3", "5"},                                         // row 7
    HexRecord{16, "888788", "Yü", "Enthusiasm", "", "4"},                                       // row 8
    HexRecord{51, "788788", "Chên", "The Arousing (Shock, Thunder)", "", "1"},                  // row 9
    HexRecord{40, "878788", "Hsieh", "Deliverance", "", "25"},                                  // row 10
    HexRecord{54, "778788", "Kuei", "The Marrying Maiden", "36", "5"},                          // row 11
    HexRecord{62, "887788", "Hsaio", "Preponderance of the Small", "", "25"},                   // row 12
    HexRecord{55, "787788", "Fêng", "Abundance [Fullness]", "", "5"},                           // row 13
    HexRecord{32, "877788", "Hêng", "Duration", "", "2"},                                       // row 14
    HexRecord{34, "777788", "Ta Chuang", "The Power of the Great", "", "4"},                    // row 15
    HexRecord{8, "888878", "Pi", "Holding Together [Union]", "", "5"},                          // row 16
    HexRecord{3, "788878", "Chun", "Difficulty in the Begining", "", "15"},                     // row 17
    HexRecord{29, "878878", "K'an", "The Abysmal (Water)", "", "25"},                           // row 18
    HexRecord{60, "778878", "Chieh", "Limitation", "", "5"},                                    // row 19
    HexRecord{39, "887878", "Chien", "Obstruction", "", "5"},                                   // row 20
    HexRecord{63, "787878", "Chi Chi", "After Completion", "", "2"},                            // row 21
    HexRecord{48, "877878", "Ching", "The Well", "", "5"},                                      // row 22
    HexRecord{5, "777878", "Hsü", "Waiting (Nourishment)", "", "5"},                            // row 23
    HexRecord{45, "888778", "Ts'ui", "Gathering Together [Massing]", "", "45"},                 // row 24
    HexRecord{17, "788778", "Sui", "Following", "", "15"},                                      // row 25
    HexRecord{47, "878778", "K'un", "Oppression (Exhaustion)", "", "25"},                       // row 26
    HexRecord{58, "778778", "Tui", "The Joyous, Lake", "36", "25"},                             // row 27
    HexRecord{31, "887778", "Hsien", "Influence (Wooing)", "", "45"},                           // row 28
    HexRecord{49, "787778", "Ko", "Revolution (Molting)", "", "5"},                             // row 29
    HexRecord{28, "877778", "Ta Kuo", "Preponderance of the Great", "", "24"},                  // row 30
    HexRecord{43, "777778", "Kuai", "Break-through (Resoluteness)", "6", "5"},                  // row 31
    HexRecord{23, "888887", "Po", "Splitting Apart", "", "6"},                                  // row 32
    HexRecord{27, "788887", "I", "The Corners of the Mouth (Providing Nourishment)", "", "56"}, // row 33
    HexRecord{4, "878887", "Mêng", "Youthful Folly", "", "25"},                                 // row 34
    HexRecord{41, "778887", "Sun", "Decrease", "36", "5"},                                      // row 35
    HexRecord{52, "887887", "Kên", "Keeping Still, Mountain", "", "6"},                         // row 36
    HexRecord{22, "787887", "Pi", "Grace", "", "26"},                                           // row 37
    HexRecord{18, "877887", "Ku", "Work on What Has Been Spoiled [Decay]", "", "5"},            // row 38
    HexRecord{26, "777887", "Ta Ch'u", "The Taming Power of the Great", "", "56"},              // row 39
    HexRecord{35, "888787", "Chin", "Progress", "", "5"},                                       // row 40
    HexRecord{21, "788787", "Shih Ho", "Biting Through", "", "5"},                              // row 41
    HexRecord{64, "878787", "Wei Chi", "Before Completion", "", "5"},                           // row 42
    HexRecord{38, "778787", "K'uei", "Opposition", "", "25"},                                   // row 43
    HexRecord{56, "887787", "Lü", "The Wanderer", "", "5"},                                     // row 44
    HexRecord{30, "787787", "Li", "The Clinging, Fire", "", "25"},                              // row 45
    HexRecord{50, "877787", "Ting", "The Cauldron", "", "56"},                                  // row 46
    HexRecord{14, "777787", "Ta Yu", "Possession in Great Measure", "", "5"},                   // row 47
    HexRecord{20, "888877", "Kuan", "Contemplation (View)", "", "56"},                          // row 48
    HexRecord{42, "788877", "I", "Increase", "14", "25"},                                       // row 49
    HexRecord{59, "878877", "Huan", "Dispersion [Dissolution]", "24", "5"},                     // row 50
    HexRecord{61, "778877", "Chung Fu", "Inner Truth", "34", "5"},                              // row 51
    HexRecord{53, "887877", "Chien", "Development (Gradual Progress)", "", "25"},               // row 52
    HexRecord{37, "787877", "Chia Jên", "The Family [The Clan]", "", "25"},                     // row 53
    HexRecord{57, "877877", "Sun", "The Gentle (The Penetrating, Wind)", "14", "5"},            // row 54
    HexRecord{9, "777877", "Hsiao Ch'u", "The Taming Power of the Small", "4", "5"},            // row 55
    HexRecord{12, "888777", "P'i", "Standstill [Stagnation]", "2", "5"},                        // row 56
    HexRecord{25, "788777", "Wu Wang", "Innocence (The Unexpected)", "", "15"},                 // row 57
    HexRecord{6, "878777", "Sun", "Conflict", "", "5"},                                         // row 58
    HexRecord{10, "778777", "Lü", "Treading [Conduct]", "3", "5"},                              // row 59
    HexRecord{33, "887777", "Tun", "Retreat", "12", "5"},                                       // row 60
    HexRecord{13, "787777", "T'ung Jên", "Fellowship with Men", "", "25"},                      // row 61
    HexRecord{44, "877777", "Kou", "Coming to Meet", "1", "25"},                                // row 62
    HexRecord{1, "777777", "Ch'ien", "The Creative", "", "5"},                                  // row 63
};

// Indexed by the weight of three lines, bottom line weighing 1, so it matches LowerTrigram and
// UpperTrigram. For row 7 (T'ai, "777888"), the lower index is 7 (Ch'ien, Heaven) and the upper
// index is 0 (K'un, Earth).
constexpr std::array<TrigramRecord, kTrigramCount> TrigramTable = {
    //            attribute,           family,            image,        name,     englishName
    TrigramRecord{"Devoted, yielding", "Mother", "Earth", "K'un", "the receptive"},
    TrigramRecord{"Inciting movement", "First son", "Thunder", "Chên", "the arousing"},
    TrigramRecord{"Dangerous", "Second son", "Water", "K'an", "the abysmal"},
    TrigramRecord{"Joyful", "Third daughter", "Lake", "Tui", "the joyous"},
    TrigramRecord{"Resting", "Third son", "Mountain", "Ken", "keeping still"},
    TrigramRecord{"Light-giving", "Second daughter", "Fire", "Li", "the clinging"},
    TrigramRecord{"Penetrating", "First daughter", "Wind, wood", "Sun", "the gentle"},
    TrigramRecord{"Strong", "Father", "Heaven", "Ch'ien", "the creative"},
};

namespace {

// Inverts HexTable: entry n receives the row whose record carries number n. It indexes with the
// numbers unchecked, so it must only run on a table whose numbers are all 1..64.
constexpr std::array<std::int32_t, kHexagramCount + 1> IndexByNumber()
{
    // Every entry starts at -1, so a number that no record claims stays negative and
    // TableIsConsistent can spot it. Entry 0 is never claimed and keeps -1.
    std::array<std::int32_t, kHexagramCount + 1> index{};
    for (auto& entry : index)
        entry = -1;
    // A duplicated number makes the later row overwrite the earlier one, which leaves some other
    // number unclaimed at -1.
    for (int row = 0; row < kHexagramCount; ++row)
        index[static_cast<std::size_t>(HexTable[static_cast<std::size_t>(row)].number)] = row;
    return index;
}

// True only when every row's pattern weighs exactly that row, every number is in 1..64, every
// record has governing rulers, and no number is repeated.
constexpr bool TableIsConsistent()
{
    for (int row = 0; row < kHexagramCount; ++row) {
        const HexRecord& rec = HexTable[static_cast<std::size_t>(row)];
        // A pattern that RowOf rejects also fails here, because a nullopt never compares equal to
        // an int row.
        if (RowOf(rec.pattern) != row || !IsHexagramNumber(rec.number) || rec.governingRulers.empty())
            return false;
    }
    // The index is built only after the loop above has proved each number lies in 1..64, so the
    // indexing inside IndexByNumber stays in bounds during constant evaluation.
    const auto index = IndexByNumber();
    for (int number = 1; number <= kHexagramCount; ++number)
        if (index[static_cast<std::size_t>(number)] < 0)
            return false; // a number missing means another occurs twice
    return true;
}

// An edit to HexTable that breaks any of these rules stops the build instead of giving wrong
// readings at run time.
static_assert(TableIsConsistent(), "every row must hold the pattern that weighs it, each number once");

} // namespace

// Computed at compile time from HexTable itself, so its rows always agree with the table's order.
constexpr std::array<std::int32_t, kHexagramCount + 1> HexIndexByNumber = IndexByNumber();

// Makes the constexpr RowOf available outside this file, with the same results.
std::optional<int> RowOfPattern(std::string_view pattern) { return RowOf(pattern); }

// Throws std::out_of_range for a row outside 0..63. A negative row converts to a huge size_t and
// throws as well.
const HexRecord& HexByRow(int row) { return HexTable.at(static_cast<std::size_t>(row)); }

// Takes two steps: number to row through HexIndexByNumber, then row to record. Number 0 finds -1,
// which as a size_t is far past 63, so the second at() throws. Numbers above 64 or below 0 throw
// at the first at().
const HexRecord& HexByNumber(int number)
{
    return HexTable.at(static_cast<std::size_t>(HexIndexByNumber.at(static_cast<std::size_t>(number))));
}

} // namespace quenlark
