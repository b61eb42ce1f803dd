// The progress texts of the update window: rounding, the shortest decimal form, and every line
// for fresh and resumed downloads, unknown lengths, slow starts and sizes beyond 32 bits.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "updater/update_progress.h"

namespace {

using updater::FormatUpdateProgress;
using updater::ShortDecimal;

// The values keep 13 significant digits, lose trailing zeros and never show an exponent.
// 3.14159265358979 rounds to 3.141592653590 and is shown as 3.14159265359; 1234567890123456 ends
// in three zeros.
TEST(ShortDecimalTest, Forms) {
  const std::vector<std::pair<double, std::string>> cases = {
      {0, "0"},           {12, "12"},           {1234.5, "1234.5"},       {0.25, "0.25"},
      {0.01, "0.01"},     {-3.5, "-3.5"},       {100, "100"},             {1e15, "1000000000000000"},
      {2.5e-5, "0.000025"}, {1234567890123456.0, "1234567890123000"},    {3.14159265358979, "3.14159265359"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortDecimal(c.first), c.second) << c.first;
}

TEST(RoundingTest, HalvesAwayFromZero) {
  EXPECT_DOUBLE_EQ(updater::RoundToHundredths(1.234), 1.23);
  EXPECT_DOUBLE_EQ(updater::RoundToHundredths(1.235001), 1.24);
  EXPECT_DOUBLE_EQ(updater::RoundToHundredths(-1.2351), -1.24);
  EXPECT_DOUBLE_EQ(updater::RoundToHundredths(0.004), 0);
  // 0.125 is exact in binary and so a true half: rounding to even would give 0.12.
  EXPECT_DOUBLE_EQ(updater::RoundToHundredths(0.125), 0.13);
}

// The inputs of one report and the texts expected from it. A percent of -1 means the bar is left
// where it is.
struct ProgressCase {
  const char* name;
  // total is what this download brings, not the whole file: in the resumed row 10240 plus the
  // 10240 bytes kept (done less received) gives the 20KB shown. The speed counts only received.
  int64_t total, done, ms, received;
  std::string size, doneLine, speed;
  int percent;
};

// Time left is worked out from the rounded speed and then cut to whole seconds. In the last row
// 5242880KB in 3000 s is 1747.63KB/s, and the 1048576KB left take 599.999 s, shown as 9 minutes
// 59; the unrounded speed would give 10 minutes. Elapsed time is cut as well: 90500 ms shows as 90
// seconds. So is the percentage, 83.3 becoming 83.
std::vector<ProgressCase> ProgressCases() {
  return {
      {"the first piece of a fresh download", 1048576, 10240, 10, 10240,
       "Vantiro      |      文件大小:1024KB\r\n", "10KB           |      所用时间:0秒\r\n",
       "1000KB/s        |       剩余时间:0时0分1秒", 0},
      {"half way after a minute and a half", 2048000, 1024000, 90500, 1024000,
       "Vantiro      |      文件大小:2000KB\r\n", "1000KB           |      所用时间:90秒\r\n",
       "11.05KB/s        |       剩余时间:0时1分30秒", 50},
      {"the end of a fresh download", 20480, 20480, 2000, 20480, "Vantiro      |      文件大小:20KB\r\n",
       "20KB           |      所用时间:2秒\r\n", "10KB/s        |       剩余时间:0时0分0秒", 100},
      {"a resumed download counts the bytes kept", 10240, 20480, 1000, 10240,
       "Vantiro      |      文件大小:20KB\r\n", "20KB           |      所用时间:1秒\r\n",
       "10KB/s        |       剩余时间:0时0分0秒", 100},
      {"a speed that rounds to 0 shows no time left", 1048576000, 10, 10000, 10,
       "Vantiro      |      文件大小:1024000KB\r\n", "0.01KB           |      所用时间:10秒\r\n", "0KB/s", 0},
      {"no length: no time left and the bar stays", 0, 51200, 1000, 51200, "Vantiro      |      文件大小:0KB\r\n",
       "50KB           |      所用时间:1秒\r\n", "50KB/s", -1},
      {"hours left", 1000000000, 1048576, 100000, 1048576, "Vantiro      |      文件大小:976562.5KB\r\n",
       "1024KB           |      所用时间:100秒\r\n", "10.24KB/s        |       剩余时间:26时27分47秒", 0},
      {"beyond 32 bits", 6442450944LL, 5368709120LL, 3000000, 5368709120LL,
       "Vantiro      |      文件大小:6291456KB\r\n", "5242880KB           |      所用时间:3000秒\r\n",
       "1747.63KB/s        |       剩余时间:0时9分59秒", 83},
  };
}

class ProgressTextTest : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressTextTest, Lines) {
  const ProgressCase& c = GetParam();
  SCOPED_TRACE(c.name);
  const updater::ProgressTexts t = FormatUpdateProgress("Vantiro", c.total, c.done, c.ms, c.received);
  EXPECT_EQ(t.SizeLine, c.size);
  EXPECT_EQ(t.DoneLine, c.doneLine);
  EXPECT_EQ(t.SpeedLine, c.speed);
  EXPECT_EQ(t.Percent, c.percent);
}

// The prefix names this suite Reports/ProgressTextTest, which keeps it apart from the plain TEST
// below that uses the same suite name.
INSTANTIATE_TEST_SUITE_P(Reports, ProgressTextTest, ::testing::ValuesIn(ProgressCases()));

// An empty name leaves the separators in place, so the line keeps its layout.
TEST(ProgressTextTest, EmptyFileNameAfterAFailedSecondFetch) {
  EXPECT_EQ(FormatUpdateProgress("", 1024, 1024, 10, 1024).SizeLine, "      |      文件大小:1KB\r\n");
}

}  // namespace
