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

std::string lines(std::initializer_list<const char*> list) {
    std::string text;
    for (const char* line : list) text.append(line).append("\n");
    return text;
}

// A line count of the text as the reader counts them.
int line_count(const std::string& text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || i + 1 == text.size()) ++count;
    return count;
}

// Whatever the text, the reader gives a function that passes every check and survives a
// round trip, or a fault on a line of the text with a reason.
void expect_sound_result(const std::string& text) {
    const auto result = read_own_function_file(text);
    if (const auto* f = std::get_if<OwnFunction>(&result)) {
        EXPECT_EQ(check_points(f->points).fault, PointFault::none);
        EXPECT_TRUE(valid_own_name(f->name));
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
    const OwnFunction shapes[] = {
        square,
        {"", {{0.25L, 1}, {0.75L, -1}}},
        {"Sägezahn über T", {{1 / 24.0L, 0.05L}, {0.5L, 1.5L}, {0.5L, -1.5L}, {1, -0.0L}}},
        {"abcdefghijklmnopqrstuvwxyzä", {{0, 0}, {1, 0}}}, // 27 characters
    };
    for (const OwnFunction& f : shapes) {
        const std::string text = write_own_function_file(f);
        const auto result = read_own_function_file(text);
        ASSERT_TRUE(std::holds_alternative<OwnFunction>(result)) << text;
        EXPECT_EQ(std::get<OwnFunction>(result), f) << text;
    }
    EXPECT_EQ(write_own_function_file(square),
              lines({"WELLOSKOP-FE 1 Rechteck", "0,1", "0.5,1", "0.5,-1", "1,-1"}));
}

TEST(OwnFunctionFile, TolerantOfLineEndsBlanksAndAByteOrderMark) {
    const std::string variants[] = {
        "WELLOSKOP-FE 1 Rechteck\r\n0,1\r\n0.5,1\r\n0.5,-1\r\n1,-1\r\n",
        "\xEF\xBB\xBFWELLOSKOP-FE 1 Rechteck\n0,1\n0.5,1\n0.5,-1\n1,-1",
        "WELLOSKOP-FE 1 Rechteck\n\n 0 , 1\n0.5,\t1\n\n0.50,-1e0\n1.0,-1\n\n",
    };
    for (const std::string& text : variants) {
        const auto result = read_own_function_file(text);
        ASSERT_TRUE(std::holds_alternative<OwnFunction>(result)) << text;
        EXPECT_EQ(std::get<OwnFunction>(result), square) << text;
    }
    const auto unnamed = read_own_function_file("WELLOSKOP-FE 1\n0,0\n1,1\n");
    ASSERT_TRUE(std::holds_alternative<OwnFunction>(unnamed));
    EXPECT_EQ(std::get<OwnFunction>(unnamed).name, "");
}

TEST(OwnFunctionFile, BadFilesNameTheirLineAndReason) {
    std::string too_many = "WELLOSKOP-FE 1 x\n";
    for (int i = 0; i <= 64; ++i) too_many += std::to_string(i / 64.0) + ",0\n";
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"", "Zeile 1: die erste Zeile ist nicht \"WELLOSKOP-FE 1 <Name>\""},
        {lines({"WELLOSKOP-FE 2 x", "0,0", "1,0"}),
         "Zeile 1: die erste Zeile ist nicht \"WELLOSKOP-FE 1 <Name>\""},
        {lines({"WELLOSKOP-FE 1x", "0,0", "1,0"}),
         "Zeile 1: die erste Zeile ist nicht \"WELLOSKOP-FE 1 <Name>\""},
        {lines({"0,0", "1,0"}), "Zeile 1: die erste Zeile ist nicht \"WELLOSKOP-FE 1 <Name>\""},
        {lines({"WELLOSKOP-FE 1 abcdefghijklmnopqrstuvwxyzäö", "0,0", "1,0"}),
         "Zeile 1: der Name ist zu lang (höchstens 27 Zeichen) oder kein gültiger Text"},
        {lines({"WELLOSKOP-FE 1 a\xC3", "0,0", "1,0"}),
         "Zeile 1: der Name ist zu lang (höchstens 27 Zeichen) oder kein gültiger Text"},
        {lines({"WELLOSKOP-FE 1 a\tb", "0,0", "1,0"}),
         "Zeile 1: der Name ist zu lang (höchstens 27 Zeichen) oder kein gültiger Text"},
        {lines({"WELLOSKOP-FE 1 x", "0,0", "0,5;1", "1,0"}), "Zeile 3: keine zwei Zahlen \"t,y\""},
        {lines({"WELLOSKOP-FE 1 x", "0,0", "0,5,1", "1,0"}), "Zeile 3: keine zwei Zahlen \"t,y\""},
        {lines({"WELLOSKOP-FE 1 x", "0.5", "1,0"}), "Zeile 2: keine zwei Zahlen \"t,y\""},
        {lines({"WELLOSKOP-FE 1 x", "0.5,1x", "1,0"}), "Zeile 2: keine zwei Zahlen \"t,y\""},
        {lines({"WELLOSKOP-FE 1 x", "0.5,", "1,0"}), "Zeile 2: keine zwei Zahlen \"t,y\""},
        {lines({"WELLOSKOP-FE 1 x", "0x1,0", "1,0"}), "Zeile 2: keine zwei Zahlen \"t,y\""},
        {lines({"WELLOSKOP-FE 1 x", "0,0", "1.5,0"}), "Zeile 3: t liegt nicht zwischen 0 und 1"},
        {lines({"WELLOSKOP-FE 1 x", "nan,0", "1,0"}), "Zeile 2: t liegt nicht zwischen 0 und 1"},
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
        {"WELLOSKOP-FE 1 x\n" + std::string(wsk_max_bytes, '\n'),
         "Die Datei ist zu groß (höchstens 65536 Bytes)"},
    };
    for (const Case& c : cases) {
        const auto result = read_own_function_file(c.text);
        ASSERT_TRUE(std::holds_alternative<FileFault>(result)) << c.message;
        EXPECT_EQ(fault_message(std::get<FileFault>(result)), c.message);
    }
}

TEST(OwnFunctionFile, WriterRefusesWhatTheReaderWouldRefuse) {
    EXPECT_THROW(write_own_function_file({"x", {{0, 0}}}), RangeError);
    EXPECT_THROW(write_own_function_file({"a\nb", square.points}), RangeError);
    EXPECT_THROW(write_own_function_file({std::string(28, 'x'), square.points}), RangeError);
}

TEST(OwnFunctionFile, FuzzedFilesNeverCrashOrHang) {
    std::mt19937 random(20261217);
    const std::string good = write_own_function_file(
        {"Fuzz", {{0, 0.2L}, {0.3125L, 1.2L}, {0.3125L, -0.4L}, {0.875L, 0.3L}}});
    const std::string alphabet = "0123456789.,-+eE \t\r\nnaifWELOSKP1x\xC3\xA4\xFF";
    const auto pick = [&](int below) { return static_cast<int>(random() % below); };

    for (std::size_t cut = 0; cut <= good.size(); ++cut) expect_sound_result(good.substr(0, cut));
    for (int round = 0; round < 3000; ++round) {
        std::string text = pick(2) ? good.substr(0, good.find('\n') + 1) : "";
        const int length = pick(120);
        for (int i = 0; i < length; ++i)
            text += pick(8) ? alphabet[pick(static_cast<int>(alphabet.size()))]
                            : static_cast<char>(pick(256));
        expect_sound_result(text);
    }
    for (int round = 0; round < 3000; ++round) {
        std::string text = good;
        for (int flips = 1 + pick(3); flips > 0; --flips)
            text[pick(static_cast<int>(text.size()))] =
                alphabet[pick(static_cast<int>(alphabet.size()))];
        expect_sound_result(text);
    }
}
