/*
 * Shortens large amounts by dropping three zeros at a time and naming the dropped zeros with a
 * letter code.
 */
#include "core/framework/EconomyUtils.h"

#include <cmath>
#include <map>

#include "core/framework/NumberText.h"

namespace {
constexpr double kLargestPlainAmount = 100000;
}

// Negative amounts are below the limit and print in full.
std::string EconomyUtils::BigNumberToString(double amount) {
  // An endless amount would never come down to the plain range.
  if (!std::isfinite(amount) || amount <= kLargestPlainAmount) return NumberText::Grouped(amount);
  int zeros = 0;
  // 123,456,789 becomes 123,456.789, still above the limit, then 123.456789 with zeros at 6,
  // giving "123 M".
  while (amount > kLargestPlainAmount) {
    amount /= 1000;
    zeros += 3;
  }
  return NumberText::Grouped(amount) + " " + ZerosToNumbericLetter(zeros);
}

std::string EconomyUtils::ZerosToNumbericLetter(int zeros) {
  static const std::map<int, std::string> letters = {
      {3, "K"},   {6, "M"},   {9, "B"},  {12, "t"}, {15, "q"}, {18, "Q"}, {21, "s"},  {24, "S"},
      {27, "o"},  {30, "n"},  {33, "d"}, {36, "U"}, {39, "D"}, {42, "T"}, {45, "Qt"}, {48, "Qd"},
      {51, "Sd"}, {54, "St"}, {57, "O"}, {60, "N"}, {63, "v"}, {66, "c"}};
  auto found = letters.find(zeros);
  return found == letters.end() ? std::string() : found->second;
}
