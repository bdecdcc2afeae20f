#pragma once
// Big amounts as short texts for the gold pool and the piggy bank: "100,000",
// then thousands dropped three zeros at a time with a letter code ("123 K").

#include <string>

class EconomyUtils {
 public:
  // Up to 100000: grouped with "," and no decimals; above: divided by 1000 until
  // at most 100000, then that text, a blank and the letter code of the zeros removed.
  static std::string BigNumberToString(double amount);
  // The letter code of a count of removed zeros: 3 "K", 6 "M", 9 "B", 12 "t", ...; "" for any other.
  static std::string ZerosToNumbericLetter(int zeros);
};
