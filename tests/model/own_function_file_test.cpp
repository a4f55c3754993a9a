// SPDX-License-Identifier: GPL-3.0-or-later
// The .wsk file of an own function: good files read back what was written, every kind of
// bad file is refused with its line and reason, and random, mutated and truncated files
// never crash or hang the reader.
#include "model/own_function_file.h"
#include "model/run_time_errors.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <variant>

using namespace model;

namespace {

const OwnFunction square{"Rechteck", {{0, 1}, {0.5L, 1}, {0.5L, -1}, {1, -1}}};

// Appends a "\n" after every line, the last one too, because the writer ends each of its lines so.
// For example {"a", "b"} gives "a\nb\n", which is how the expected file in
// WrittenFilesReadBackExactly is built.
std::string lines(std::initializer_list<const char*> list) {
    std::string text;
    for (const char* line : list) text.append(line).append("\n");
    return text;
}

std::string times(int n, const std::string& s) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// A line count of the text as the reader counts them.
int line_count(const std::string& text) {
    // Counts each '\n' and also a last character that is not a line end, counting it only once. So
    // "a\nb" counts 2 lines, "a\n" counts 1 and "" counts 0.
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || i + 1 == text.size()) ++count;
    return count;
}

// Whatever the text, the reader gives a function that passes every check and survives a
// round trip, or a fault on a line of the text with a reason.
void expect_sound_result(const std::string& text) {
    // A function that is read must pass check_points, have a name valid at the file's name limit,
    // and come back equal after it is written and read again. A refusal must give a reason and a
    // line that lies inside the text.
    const auto result = read_own_function_file(text);
    if (const auto* f = std::get_if<OwnFunction>(&result)) {
        EXPECT_EQ(check_points(f->points).fault, PointFault::none);
        EXPECT_TRUE(valid_own_name(f->name, own_file_name_max_chars));
        const auto again = read_own_function_file(write_own_function_file(*f));
        ASSERT_TRUE(std::holds_alternative<OwnFunction>(again));
        EXPECT_EQ(std::get<OwnFunction>(again), *f);
    } else {
        const FileFault& fault = std::get<FileFault>(result);
        EXPECT_FALSE(fault.reason.empty());
        EXPECT_GE(fault.line, text.size() > wsk_max_bytes ? 0 : 1);
        EXPECT_LE(fault.line, std::max(1, line_count(text)));
    }
}

} // namespace

TEST(OwnFunctionFile, WrittenFilesReadBackExactly) {
    // 1/24 has no finite decimal form, so the equality checks that the written number text gives
    // back the same long double. The two names of 14 and 27 characters sit at the typed limit and
    // the file limit.
    const OwnFunction shapes[] = {
        square,
        {"", {{0.25L, 1}, {0.75L, -1}}},
        {"Sägezahn über", {{1 / 24.0L, 0.05L}, {0.5L, 1.5L}, {0.5L, -1.5L}, {1, -0.0L}}},
        {"abcdefghijklmä", {{0, 0}, {1, 0}}},              // the longest typed name
        {"Sägezahn mit Gleichanteil 2", {{0, 0}, {1, 0}}}, // the longest in a file
    };
    for (const OwnFunction& f : shapes) {
        const std::string text = write_own_function_file(f);
        const auto result = read_own_function_file(text);
        ASSERT_TRUE(std::holds_alternative<OwnFunction>(result)) << text;
        EXPECT_EQ(std::get<OwnFunction>(result), f) << text;
    }
    // The exact text is the title "WELLOSKOP-FE 2 <name>", then one "t,y" line per point with no
    // trailing zeros (0.5, not 0.50), then "END <number of points>". Every line ends in "\n".
    EXPECT_EQ(write_own_function_file(square),
              lines({"WELLOSKOP-FE 2 Rechteck", "0,1", "0.5,1", "0.5,-1", "1,-1", "END 4"}));
}

TEST(OwnFunctionFile, TolerantOfLineEndsBlanksAByteOrderMarkAndVersionOne) {
    struct Case {
        const char* name;
        std::string text;
        int version;
    };
    // The reader ignores CR before LF, a leading byte order mark and a missing last line end. It
    // also skips blanks around numbers and blank lines, and parses "0.50" and "-1e0" to the same
    // values as "0.5" and "-1". Version 1 files have no END line.
    const Case cases[] = {
        {"CR LF", "WELLOSKOP-FE 2 Rechteck\r\n0,1\r\n0.5,1\r\n0.5,-1\r\n1,-1\r\nEND 4\r\n", 2},
        {"mark, no last line end",
         "\xEF\xBB\xBFWELLOSKOP-FE 2 Rechteck\n0,1\n0.5,1\n0.5,-1\n1,-1\nEND 4", 2},
        {"blanks and blank lines",
         "WELLOSKOP-FE 2 Rechteck\n\n 0 , 1\n0.5,\t1\n\n0.50,-1e0\n1.0,-1\n END\t4 \n\n", 2},
        {"version 1", "WELLOSKOP-FE 1 Rechteck\n0,1\n0.5,1\n0.5,-1\n1,-1\n", 1},
        {"version 1, CR LF and mark",
         "\xEF\xBB\xBFWELLOSKOP-FE 1 Rechteck\r\n0,1\r\n0.5,1\r\n0.5,-1\r\n1,-1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = read_own_function_file(c.text);
        ASSERT_TRUE(std::holds_alternative<OwnFunction>(result));
        EXPECT_EQ(std::get<OwnFunction>(result), square);
        // The version is still found behind a byte order mark and with CR LF line ends.
        EXPECT_EQ(own_function_file_version(c.text), c.version);
    }
    // A title with nothing after the version gives an empty name, not a refusal.
    const auto unnamed = read_own_function_file("WELLOSKOP-FE 2\n0,0\n1,1\nEND 2\n");
    ASSERT_TRUE(std::holds_alternative<OwnFunction>(unnamed));
    EXPECT_EQ(std::get<OwnFunction>(unnamed).name, "");
}

// Names that earlier versions wrote and read (up to 27 code points) open whole, in either
// version, and are written back whole.
TEST(OwnFunctionFile, NamesEarlierVersionsWroteOpenWhole) {
    // Three emoji joined by two zero-width joiners make five code points, so five families make 25
    // code points.
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    struct Case {
        const char* row;
        std::string name;
    };
    // Each name has at most 27 code points, within own_file_name_max_chars. For example the
    // "marks" row is 9 × (a, combining diaeresis, b), which is 27 code points.
    const Case cases[] = {
        {"16 characters", "Gerades Rechteck"},
        {"25 characters", "Sägezahn mit Gleichanteil"},
        {"27 W", std::string(27, 'W')},
        {"27 code points with marks", times(9, "a\u0308b")},
        {"five families (25 code points)", times(5, family)},
    };
    for (const Case& c : cases) {
        for (const char* version : {"1", "2"}) {
            SCOPED_TRACE(std::string(c.row) + ", version " + version);
            // The file is built by hand in each version. Only version 2 ends with "END 4", while
            // version 1 stops after the last point.
            const std::string text = std::string("WELLOSKOP-FE ") + version + " " + c.name +
                                     "\n0,1\n0.5,1\n0.5,-1\n1,-1\n" +
                                     (version == std::string("2") ? "END 4\n" : "");
            const auto result = read_own_function_file(text);
            ASSERT_TRUE(std::holds_alternative<OwnFunction>(result));
            const OwnFunction& f = std::get<OwnFunction>(result);
            EXPECT_EQ(f.name, c.name);
            // Writing always produces version 2, so this checks that a version 1 name survives the
            // change of version unchanged.
            EXPECT_EQ(read_own_function_file(write_own_function_file(f)), result);
        }
    }
}

// Every cut of a version-2 file is refused, save the one that drops only its last line end.
TEST(OwnFunctionFile, AVersionTwoFileCutAnywhereIsRefused) {
    const std::string whole = write_own_function_file(
        {"Sägezahn", {{0, 0.2L}, {0.3125L, 1.2L}, {0.3125L, -0.4L}, {0.875L, 0.3L}}});
    // Each prefix from the empty text up to one that drops the last two bytes is tested. Each of
    // these lacks a complete "END 4" line, so every one must be refused.
    for (std::size_t cut = 0; cut + 1 < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_TRUE(std::holds_alternative<FileFault>(read_own_function_file(whole.substr(0, cut))))
            << whole.substr(0, cut);
    }
    // Only the final "\n" is dropped here, and a missing last line end is tolerated, so the file
    // still reads.
    EXPECT_TRUE(std::holds_alternative<OwnFunction>(
        read_own_function_file(whole.substr(0, whole.size() - 1))));
}

TEST(OwnFunctionFile, BadFilesNameTheirLineAndReason) {
    std::string too_many = "WELLOSKOP-FE 1 x\n";
    for (int i = 0; i <= 64; ++i) too_many += std::to_string(i / 64.0) + ",0\n";
    struct Case {
        std::string text;
        std::string message;
    };
    // The message names version 2 even when the file tried version 1 or 3, or had no title at all.
    const std::string first_line = "Zeile 1: die erste Zeile ist nicht \"WELLOSKOP-FE 2 <Name>\"";
    // In version 2, a broken last line ("EN", "END", "1,") or a missing END counts as a cut file
    // and is reported on that last line. A bad line in the middle ("rubbish" before "END 2") is
    // reported as a bad pair. A bad "t" on an earlier point still comes first.
    const std::string cut = "die Datei ist unvollständig: die letzte Zeile \"END <Anzahl der "
                            "Punkte>\" fehlt";
    // "0,5;1" and "0,5,1" fail as pairs because ',' only separates t from y. "END 2" in a version
    // 1 file is just another line that is no pair. A file with too few points is refused on its
    // last line: the title line, the last point, or the END line.
    const Case cases[] = {
        {"", first_line},
        {lines({"WELLOSKOP-FE 3 x", "0,0", "1,0"}), first_line},
        {lines({"WELLOSKOP-FE 1x", "0,0", "1,0"}), first_line},
        {lines({"0,0", "1,0"}), first_line},
        {lines({"WELLOSKOP-FE 1 x", "0,0", "0,5;1", "1,0"}), "Zeile 3: keine zwei Zahlen \"t,y\""},
        {lines({"WELLOSKOP-FE 1 x", "0,0", "0,5,1", "1,0"}), "Zeile 3: keine zwei Zahlen \"t,y\""},
        {lines({"WELLOSKOP-FE 1 x", "0.5", "1,0"}), "Zeile 2: keine zwei Zahlen \"t,y\""},
        {lines({"WELLOSKOP-FE 1 x", "0.5,1x", "1,0"}), "Zeile 2: keine zwei Zahlen \"t,y\""},
        {lines({"WELLOSKOP-FE 1 x", "0.5,", "1,0"}), "Zeile 2: keine zwei Zahlen \"t,y\""},
        {lines({"WELLOSKOP-FE 1 x", "0x1,0", "1,0"}), "Zeile 2: keine zwei Zahlen \"t,y\""},
        {lines({"WELLOSKOP-FE 1 x", "0,0", "1,0", "END 2"}), "Zeile 4: keine zwei Zahlen \"t,y\""},
        {lines({"WELLOSKOP-FE 1 x", "0,0", "1.5,0"}), "Zeile 3: t liegt nicht zwischen 0 und 1"},
        {lines({"WELLOSKOP-FE 1 x", "0,0", "", "0.7,0", "0.6,0"}),
         "Zeile 5: t ist kleiner als beim Punkt davor"},
        {lines({"WELLOSKOP-FE 1 x", "0,0", "0.5,1", "0.5,0", "0.5,-1"}),
         "Zeile 5: mehr als zwei Punkte beim selben t (t = 0 und t = 1 zählen zusammen)"},
        {lines({"WELLOSKOP-FE 1 x", "0,0", "0.5,1.6"}),
         "Zeile 3: Wert liegt nicht zwischen -1.5 und 1.5"},
        {lines({"WELLOSKOP-FE 1 x", "0,0"}), "Zeile 2: zu wenige Punkte (mindestens 2)"},
        {lines({"WELLOSKOP-FE 1 x"}), "Zeile 1: zu wenige Punkte (mindestens 2)"},
        {too_many, "Zeile 66: zu viele Punkte (höchstens 64)"},
        // A fault of the points comes before a later line that is no point at all.
        {lines({"WELLOSKOP-FE 1 x", "2,0", "rubbish"}), "Zeile 2: t liegt nicht zwischen 0 und 1"},
        {lines({"WELLOSKOP-FE 2 x", "2,0", "0.5,"}), "Zeile 2: t liegt nicht zwischen 0 und 1"},
        {lines({"WELLOSKOP-FE 2 x", "0,0", "1,0"}), "Zeile 3: " + cut},
        {lines({"WELLOSKOP-FE 2 x", "0,0", "1,0", "EN"}), "Zeile 4: " + cut},
        {lines({"WELLOSKOP-FE 2 x", "0,0", "1,0", "END"}), "Zeile 4: " + cut},
        {lines({"WELLOSKOP-FE 2 x", "0,0", "1,"}), "Zeile 3: " + cut},
        {lines({"WELLOSKOP-FE 2 x", "0,0", "rubbish", "1,0", "END 2"}),
         "Zeile 3: keine zwei Zahlen \"t,y\""},
        {lines({"WELLOSKOP-FE 2 x", "0,0", "1,0", "END 3"}),
         "Zeile 4: END nennt 3 Punkte, die Datei hat 2"},
        {lines({"WELLOSKOP-FE 2 x", "0,0", "1,0", "END 2", "0.5,1"}),
         "Zeile 4: nach der Zeile \"END <Anzahl der Punkte>\" folgt noch etwas"},
        {lines({"WELLOSKOP-FE 2 x", "0,0", "END 1"}), "Zeile 3: zu wenige Punkte (mindestens 2)"},
        {"WELLOSKOP-FE 1 x\n" + std::string(wsk_max_bytes, '\n'),
         "Die Datei ist zu groß (höchstens 65536 Bytes)"},
    };
    // fault_message puts "Zeile <line>: " before the reason. The size refusal gets no such prefix.
    for (const Case& c : cases) {
        const auto result = read_own_function_file(c.text);
        ASSERT_TRUE(std::holds_alternative<FileFault>(result)) << c.message;
        EXPECT_EQ(fault_message(std::get<FileFault>(result)), c.message);
    }
}

// Files from strangers: a name with markup is only text and kept as it is (the writers of
// each format escape it); everything that could hide or garble the title line is refused.
TEST(OwnFunctionFile, HostileFilesAreKeptAsTextOrRefused) {
    // Builds a version 2 file around a name. By default it has two points and a matching "END 2".
    const auto file = [](const std::string& name, const std::string& points = "0,0\n1,1\nEND 2\n") {
        return "WELLOSKOP-FE 2 " + name + "\n" + points;
    };
    const std::string forbidden = "Zeile 1: " + name_fault_text(NameFault::forbidden);
    const std::string invalid = "Zeile 1: " + name_fault_text(NameFault::invalid_text);
    struct Case {
        const char* name;
        std::string text;
        std::string refusal; // empty: read, the name as written
    };
    // NaN and infinity are read as numbers and fail the range checks: NaN on y, inf on t. An
    // exponent too large for a number makes the line no pair. A cut version 1 file stays a valid
    // shorter function, as its row's name says.
    const Case cases[] = {
        {"script", file("<script>alert"), ""},
        {"markup and quotes", file("<a&b>\"']]>--"), ""},
        {"escape sequence", file("\x1B[2J"), forbidden},
        {"NUL", file(std::string("a\0b", 3)), forbidden},
        {"C1 control", file("a\xC2\x85"), forbidden},
        {"right-to-left override", file("a\u202Eb"), forbidden},
        {"left-to-right mark", file("a\u200Eb"), forbidden},
        {"first strong isolate", file("a\u2068b"), forbidden},
        {"Arabic letter mark", file("a\u061Cb"), forbidden},
        {"line separator", file("a\u2028b"), forbidden},
        {"paragraph separator", file("a\u2029b"), forbidden},
        {"noncharacter FFFE", file("a\xEF\xBF\xBE"), forbidden},
        {"noncharacter FFFF", file("a\xEF\xBF\xBF"), forbidden},
        {"broken sequence", file("a\xC3"), invalid},
        {"overlong slash", file("a\xC0\xAF"), invalid},
        {"surrogate", file("a\xED\xA0\x80"), invalid},
        {"too long", file(std::string(own_file_name_max_chars + 1, 'W')),
         "Zeile 1: der Name ist zu lang (höchstens 27 Zeichen)"},
        {"joined by zero-width joiners", file(times(100, "W\u200D")),
         "Zeile 1: der Name ist zu lang (höchstens 27 Zeichen)"},
        {"huge", file("x", std::string(wsk_max_bytes, '0')),
         "Die Datei ist zu groß (höchstens 65536 Bytes)"},
        {"NaN", file("x", "0,0\n0.5,nan\n1,0\nEND 3\n"),
         "Zeile 3: Wert liegt nicht zwischen -1.5 und 1.5"},
        {"infinite t", file("x", "0,0\ninf,0\nEND 2\n"), "Zeile 3: t liegt nicht zwischen 0 und 1"},
        {"huge exponent", file("x", "0,0\n1e99999,0\nEND 2\n"),
         "Zeile 3: keine zwei Zahlen \"t,y\""},
        {"cut version 1 (another function, not detectable)", "WELLOSKOP-FE 1 x\n0,0\n0.5,1\n", ""},
        {"cut version 2", file("x", "0,0\n0.5,1\n"),
         "Zeile 3: die Datei ist unvollständig: die letzte Zeile \"END <Anzahl der Punkte>\" "
         "fehlt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = read_own_function_file(c.text);
        if (c.refusal.empty()) {
            ASSERT_TRUE(std::holds_alternative<OwnFunction>(result));
            // "WELLOSKOP-FE 2 " and "WELLOSKOP-FE 1 " are 15 bytes long. The substring runs from
            // there through the first '\n', and the length find - 14 takes the name plus that line
            // end. This is why "\n" is added to the name that was read.
            EXPECT_EQ(std::get<OwnFunction>(result).name + "\n",
                      c.text.substr(15, c.text.find('\n') - 14));
        } else {
            ASSERT_TRUE(std::holds_alternative<FileFault>(result));
            EXPECT_EQ(fault_message(std::get<FileFault>(result)), c.refusal);
        }
    }
}

TEST(OwnFunctionFile, WriterRefusesWhatTheReaderWouldRefuse) {
    // The writer throws RangeError for a single point, a name with a line end, and a name one
    // character over the file limit. Each of these would be refused by the reader.
    EXPECT_THROW(write_own_function_file({"x", {{0, 0}}}), RangeError);
    EXPECT_THROW(write_own_function_file({"a\nb", square.points}), RangeError);
    EXPECT_THROW(
        write_own_function_file({std::string(own_file_name_max_chars + 1, 'x'), square.points}),
        RangeError);
}

TEST(OwnFunctionFile, FuzzedFilesNeverCrashOrHang) {
    // A fixed seed makes every run try the same texts.
    std::mt19937 random(20261217);
    const std::string good =
        write_own_function_file({"Fuzz \xC3\xA4\xF0\x9F\x98\x80",
                                 {{0, 0.2L}, {0.3125L, 1.2L}, {0.3125L, -0.4L}, {0.875L, 0.3L}}});
    // The alphabet holds the format's digits, signs, separators and line ends, letters of "nan",
    // "inf" and the title words, a UTF-8 "ä" and a stray 0xFF byte.
    const std::string alphabet = "0123456789.,-+eE \t\r\nnaifWELOSKPND12x\xC3\xA4\xFF";
    // The modulo makes some values slightly more likely. below must be positive.
    const auto pick = [&](int below) { return static_cast<int>(random() % below); };

    // Every prefix of a good file is tried, from the empty text to the whole file.
    for (std::size_t cut = 0; cut <= good.size(); ++cut) expect_sound_result(good.substr(0, cut));
    for (int round = 0; round < 3000; ++round) {
        std::string text = pick(2) ? good.substr(0, good.find('\n') + 1) : "";
        const int length = pick(120);
        // Seven bytes in eight come from the alphabet, and the rest can be any byte.
        for (int i = 0; i < length; ++i)
            text += pick(8) ? alphabet[pick(static_cast<int>(alphabet.size()))]
                            : static_cast<char>(pick(256));
        expect_sound_result(text);
    }
    for (int round = 0; round < 3000; ++round) {
        std::string text = good;
        // Overwrites 1 to 3 randomly chosen bytes of the good file with alphabet characters. The
        // same position may be chosen twice.
        for (int flips = 1 + pick(3); flips > 0; --flips)
            text[pick(static_cast<int>(text.size()))] =
                alphabet[pick(static_cast<int>(alphabet.size()))];
        expect_sound_result(text);
    }
}
